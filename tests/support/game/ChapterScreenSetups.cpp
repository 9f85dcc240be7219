#include "support/game/Panels.h"

// The new-chapter screen presents the chapter whose number it is opened with.
PANEL_SETUP(DChapterNew) {
    return 2;
}

// The star chests open at the chapter on view.
PANEL_SETUP(DChapterRewardPanel) {
    return 1;
}
