#include "screens/progression/DCollectPanel1.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DCollectPanel1);

uint8_t& DCollectPanel1::field() const {
    NOT_BUILT();
    static uint8_t none = 0;
    return none;
}

const IntRows& DCollectPanel1::rows() const {
    NOT_BUILT();
    static const IntRows none;
    return none;
}

int DCollectPanel1::earned() const {
    NOT_BUILT();
    return 0;
}

int DCollectPanel1::pageOf(int /*collected*/, int /*earnedParts*/) const {
    NOT_BUILT();
    return kNothing;
}

int DCollectPanel1::activated(int earnedParts) const {
    NOT_BUILT();
    return earnedParts;
}

}  // namespace GameWorld::UI::Panel
