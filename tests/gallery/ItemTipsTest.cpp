/*
 * Photographs the tips of items and of equipment in a lobby whose player already owns some items.
 * Each test gets its own fixture, which starts the game, fills the bag and waits for the lobby.
 * The tests then open a tip through showItemTip, by id or by equipment object, and name the panel
 * that the camera is to photograph.
 */
#include <gmock/gmock.h>

#include "data/player/PlayerManager.h"
#include "platform/host/Screen.h"
#include "screens/progression/DItemTipPanel.h"
#include "screens/progression/DItemTipPanel1.h"
#include "support/game/Gallery.h"
#include "support/game/Lobby.h"
#include "support/game/Panels.h"

namespace GameWorld {
namespace {

class ItemTips : public testing::Test {
protected:
    ItemTips() { support::waitForLobby(game); }

    // Must stay declared before the camera, which is built from it. Both exist by the time the
    // constructor's body waits for the lobby.
    support::GameDriver game{{}, [](PlayerData& player) {
                                 player.comguide = true;
                                 player.item = {{4101, 3}, {3002, 23}, {6002, 4}, {3001, 12}};
                             }};
    support::Photographer camera{game, {.hide = true}};
};

TEST_F(ItemTips, EveryKindOfItem) {
    struct Shot {
        int16_t id;
        bool isBag;
        const char* picture;
    };
    // Four of these ids are in the fixture's bag, such as 3002 with a count of 23; 7 is not among
    // them.
    for (const Shot& shot :
         {Shot{3001, false, "tip-item"}, Shot{4101, true, "tip-gift"}, Shot{3002, true, "tip-fragments"},
          Shot{6002, false, "tip-skin-item"}, Shot{7, false, "tip-tokens"}}) {
        PanelMgr::showItemTip(shot.id, shot.isBag);
        camera.photograph(shot.picture, {DItemTipPanel1::NAME});
    }
    screen().setNativeResolution({768, 1024});
    PanelMgr::showItemTip(int16_t{7}, false);
    camera.photograph("tip-tokens-768x1024", {DItemTipPanel1::NAME});
    screen().setNativeResolution({540, 960});
}

TEST_F(ItemTips, Equipment) {
    game.player().Money = 5000;
    // Replaces the fixture's count of 12 with 3 before the first tip opens.
    game.player().item[3001] = 3;
    PanelMgr::showItemTip(PlayerManager::getBodyEquip(0));
    camera.photograph("tip-gear-worn", {DItemTipPanel::NAME});

    const auto rifle = makeRef<EquipData>(203, 4, false);
    // This rifle joins the player's equipment before its tip is shown, while the 1105 piece below
    // is shown without being added.
    game.player().equip.push_back(rifle);
    PanelMgr::showItemTip(rifle, true);
    camera.photograph("tip-gear-bag", {DItemTipPanel::NAME});

    PanelMgr::showItemTip(makeRef<EquipData>(1105, 20, false), true);
    camera.photograph("tip-gear-top", {DItemTipPanel::NAME});

    PanelMgr::showItemTip(int16_t{302});
    camera.photograph("tip-gear-reward", {DItemTipPanel::NAME});
}

}  // namespace
}  // namespace GameWorld
