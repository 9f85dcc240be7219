#include "data/player/EquipData.h"
#include "data/player/PlayerManager.h"
#include "meta/DataManager.h"
#include "support/game/Panels.h"
#include "ui/PanelMgr.h"

namespace {

using GameWorld::EquipData;
using GameWorld::PlayerManager;

/// A common pistol and what three of it become: the next quality, at the level that the first kept.
GameWorld::Params beforeAndAfter() {
    return {platform::makeRef<EquipData>(101, 3, false), platform::makeRef<EquipData>(102, 3, false)};
}

}  // namespace

PANEL_SETUP(DEquipRecoverPanel) {
    const auto piece = platform::makeRef<EquipData>(203, 4, false);
    GameWorld::DataManager::player->equip.push_back(piece);
    PlayerManager::reestNum();
    return piece;
}

// A rare piece, whose host opens the skills tab.
PANEL_SETUP(DEquipSkillDes) {
    const auto piece = platform::makeRef<EquipData>(203, 4, false);
    GameWorld::DataManager::player->equip.push_back(piece);
    return piece;
}

PANEL_SETUP(DEquipSuccesPanel) {
    return beforeAndAfter();
}

PANEL_SETUP(DCombieSuccessPanel) {
    return beforeAndAfter();
}

PANEL_SETUP(DEquipPanel) {
    return PlayerManager::getBodyEquip(0);
}

PANEL_SETUP(DExchangeItemPanel) {
    // The first offer of the first tab.
    return 1001;
}
