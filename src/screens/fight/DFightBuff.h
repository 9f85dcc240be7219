#pragma once

#include <vector>

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// Lists fight talents (icon ids 1000 to 1999) and buffs (2000 to 2999) with their descriptions and, for a buff the
/// player holds, the seconds left.
class DFightBuff : public BasePanel {
public:
    static constexpr const char* NAME = "DFightBuff";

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
