/*
 * Photographs message boxes, reward panels and the shared buttons over a running game. The first
 * two tests only open panels and take pictures, while the third also taps each button it builds
 * and counts the clicks. The fixture puts the story away first so that it does not cover what is
 * being pictured.
 */
#include <gmock/gmock.h>

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/AwardRows.h"
#include "data/player/Ids.h"
#include "platform/ui/Ui.h"
#include "support/game/Gallery.h"
#include "support/game/Panels.h"
#include "support/game/Story.h"

namespace GameWorld {
namespace {

class Boxes : public testing::Test {
protected:
    Boxes() { support::dismissStory(game); }

    // The package is loaded before the item is created from it. The object becomes a child of the
    // UI root, so the position is in the root's coordinates.
    template <class T>
    static T& addCommon(std::string_view item, Vec2 position) {
        ui::loadPackage("Common");
        T& object = ui::create<T>("Common", item);
        ui::root().addChild(object);
        object.setPosition(position);
        return object;
    }

    // Declared before the camera, which is built with a reference to it.
    support::GameDriver game;
    support::Photographer camera{game, {.settle = 1.5f, .hide = true}};
};

TEST_F(Boxes, Questions) {
    PanelMgr::showMsgBox(GlobalConfigManager::getContent("fight_12"), "", "", nullptr);
    camera.photograph("box-question", {"DMessageBox"});
    PanelMgr::showMsgBox3(GlobalConfigManager::getContent("cloud_1"), "", "", nullptr);
    camera.photograph("box-cloud", {"DMessageBox3"});
    // No panel is named here: noMoney brings up DMessageBox2 itself.
    GlobalFunction::noMoney(ItemId::Gold, 1250);
    camera.photograph("box-gold", {"DMessageBox2"});
}

TEST_F(Boxes, Rewards) {
    PanelMgr::ShowPanel("DItemGetPanel", AwardRows{{ItemId::Gold, 1200}, {ItemId::Gems, 30}});
    camera.photograph("rewards", {"DItemGetPanel"});
    PanelMgr::ShowPanel("DItemGetPanel1", AwardRows{{1, 450}, {2, 5}, {3, 10}, {4, 80}, {101, 1}, {3001, 2}});
    camera.photograph("rewards-stage", {"DItemGetPanel1"});
}

TEST_F(Boxes, SharedButtonsHaveAllThatTheirWrappersBind) {
    constexpr int16_t kStamina = 3;
    int clicks = 0;
    // One callback serves all the buttons, so the total at the end covers every wrapper.
    const Callback<ui::TouchEvent&> count{forever, [&](ui::TouchEvent&) { ++clicks; }};
    for (int page = 0; page < 3; ++page) {
        // The three buttons stand side by side at x 15, 370 and 725.
        const auto button =
            GlobalFunction::GetCommonbtn(addCommon<ui::Button>("CommonBtn", Vec2(15 + 355 * page, 500)));
        button.typectr->setPage(page);
        if (page > 0) button.setItem(ItemId::Gems);
        // In the player's language, so that the Chinese picture shows no English.
        button.title->setText(page > 0 ? "120" : GlobalConfigManager::getContent("global_1"));
        button.title2->setText(GlobalConfigManager::getContent("tip_upgrade"));
        button.onClick().add(count);
        game.step();
        game.tap(*button.btn);
    }
    for (int page = 0; page < 2; ++page) {
        const float x = 280.0f + 360 * page;
        const auto item = GlobalFunction::GetTacticalBtn(addCommon<ui::Button>("TacticalButton", {x, 780}), count);
        item.Icon->setIcon("ui://Theme/energy");
        item.Tex->setText(page == 0 ? "3" : "0");
        item.Tex2->setText(GlobalFunction::getItemName(kStamina));
        item.typectr->setPage(page);
        // The two controllers take opposite pages, 0 with 1 and then 1 with 0, so one picture
        // shows both pages of each.
        item.aniController->setPage(1 - page);
        item.ficker->play();

        const auto slot = GlobalFunction::GetTacticalBtn2(addCommon<ui::Component>("TacticalButton2", {x - 20, 1080}));
        slot.setIcon(ItemId::Gems);
        slot.Tex->setText("2");
        slot.Tex2->setText("2");
        slot.typectr->setPage(page);
        // Both buttons are bound on each pass, but only one of them is tapped.
        slot.btntips->onClick.add(count);
        slot.btnclose->onClick.add(count);
        game.step();
        game.tap(*item.root);
        // A row's icon offers its detail; a carried slot can be emptied.
        game.tap(page == 0 ? *slot.btntips : *slot.btnclose);
    }
    // Three common buttons, two tactical buttons and one tap on each of two slots make 3 + 2 + 2 =
    // 7. The exact count also catches a handler that fires twice.
    EXPECT_EQ(clicks, 7);
    game.stepSeconds(1);
    game.savePicture("shared-buttons");
}

}  // namespace
}  // namespace GameWorld
