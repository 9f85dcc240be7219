#include "support/game/Panels.h"

PANEL_SETUP(DMessageBox2) {
    return 500;
}
