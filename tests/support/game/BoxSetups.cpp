/*
 * Supplies sample content for message boxes, tips and reward screens. The setups for texts look
 * them up by key, call the PanelMgr function that shows them and return true. The others open
 * nothing themselves and just return a value: a number for one box, award rows for the reward
 * screens.
 */
#include "data/config/GlobalConfigManager.h"
#include "data/player/AwardRows.h"
#include "data/player/Ids.h"
#include "support/game/Panels.h"

using namespace GameWorld;

PANEL_SETUP(DMessageBox2) {
    return 500;
}

// A question box and a toast keep their text, which comes with the call that opens them.
PANEL_SETUP(DMessageBox) {
    PanelMgr::showMsgBox(GlobalConfigManager::getContent("fight_12"), "", "", nullptr);
    return true;
}

PANEL_SETUP(DMessageBox3) {
    PanelMgr::showMsgBox3(GlobalConfigManager::getContent("cloud_1"), "", "", nullptr);
    return true;
}

PANEL_SETUP(DTipCenter) {
    PanelMgr::showTip(GlobalConfigManager::getContent("panel_2", 1, 4));
    return true;
}

PANEL_SETUP(DTipCenter1) {
    PanelMgr::showTipImg(GlobalConfigManager::getContent("place_30", 120));
    return true;
}

PANEL_SETUP(DTipTop) {
    PanelMgr::showTopTip(GlobalConfigManager::getContent("buyPower_1", 5));
    return true;
}

PANEL_SETUP(DTipTop1) {
    PanelMgr::showTopTip1(GlobalConfigManager::getContent("place_30", 120));
    return true;
}

PANEL_SETUP(DItemGetPanel) {
    return AwardRows{{ItemId::Gold, 1200}, {ItemId::Gems, 30}};
}

PANEL_SETUP(DItemGetPanel1) {
    // Each pair is an id and then an amount, so {1, 450} is 450 of item 1. The six rows give a
    // longer list than the two above.
    return AwardRows{{1, 450}, {2, 5}, {3, 10}, {4, 80}, {101, 1}, {3001, 2}};
}
