#include "support/game/Panels.h"

PANEL_SETUP(DItemTipPanel1) {
    return int16_t{3001};
}
