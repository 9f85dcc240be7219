#pragma once

#include <vector>

#include "ui/BasePanel.h"

namespace GameWorld::GameScripts::GameObjects {
class BufferObject;
}

namespace GameWorld::UI::Panel {

/// Lists fight talents (icon ids 1000 to 1999) and buffs (2000 to 2999) with their descriptions and, for a buff the
/// player holds, the seconds left.
class DFightBuff : public BasePanel {
public:
    static constexpr const char* NAME = "DFightBuff";
    /// An icon id is its family's first id plus the row in the family's table.
    static constexpr int kTalentIcons = 1000, kBuffIcons = 2000, kIconsPerFamily = 1000;

    /// The player's own buff of row `row` while it lasts, or null.
    static const BufferObject* heldBuff(int row);
    /// The whole seconds left until `endtime`, as the title of a buff's icon.
    static std::string secondsLeft(float endtime);

    DFightBuff();

    Handle<ui::List> iconlist;
    /// The opener's own list, not a copy.
    const std::vector<int>* _icon = nullptr;

    void update();
    void RenderListItem(int index, ui::Component& item);
    void onTimer();

protected:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void HandleNotification(int notify_id, const Value& arg) override;
};

}  // namespace GameWorld::UI::Panel
