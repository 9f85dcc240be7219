#pragma once

#include <array>

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// Sells stamina: a deal for gems and a deal for a rewarded video, each a few times a day. A purchase closes it.
class DBuyPowerPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DBuyPowerPanel";
    /// The deals as `PlayerManager::buyPower` numbers them.
    static constexpr int kGemDeal = 1, kVideoDeal = 2;

    DBuyPowerPanel();

    /// Shows how many videos are left today.
    void update();

protected:
    void CreateComponents() override;
    void OnShowed() override;
    void HandleNotification(int notify_id, const Value& arg) override;

private:
    void onClickBuy(ui::TouchEvent& event);

    std::array<Handle<ui::Text>, 2> PowerNum;
    std::array<Handle<ui::Button>, 2> Btn;
    Handle<ui::Text> LeftTimes;
    Handle<ui::Controller> c1;
};

}  // namespace GameWorld::UI::Panel
