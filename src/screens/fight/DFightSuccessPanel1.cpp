#include "screens/fight/DFightSuccessPanel1.h"

namespace GameWorld::UI::Panel {

void DFightSuccessPanel1::UpdateData(int /*awdmul*/) {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
