#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::GameScripts::Manager {
class EquipData;
}

namespace GameWorld::UI::Panel {

/// A placeholder that keeps the piece it was given and shows nothing of it.
class DEquipChoosePanel : public BasePanel {
public:
    static constexpr const char* NAME = "DEquipChoosePanel";
    DEquipChoosePanel() : BasePanel(NAME) {}

    static inline int _need = 0;
    Ref<EquipData> equip;

private:
    void OnShowed() override;
};

}  // namespace GameWorld::UI::Panel
