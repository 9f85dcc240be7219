#include "support/game/Panels.h"

// The level detail opens with the number of a level in the chapter on view.
PANEL_SETUP(DFightEnter2) {
    return 1;
}
