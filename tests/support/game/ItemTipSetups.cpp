/*
 * Returns what each item tip opens on: an item id, or body equipment 0.
 */
#include "data/player/PlayerManager.h"
#include "support/game/Panels.h"

PANEL_SETUP(DItemTipPanel1) {
    return int16_t{3001};
}

PANEL_SETUP(DItemTipPanel) {
    return GameWorld::PlayerManager::getBodyEquip(0);
}
