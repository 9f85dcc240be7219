#pragma once

#include <map>
#include <memory>

#include "data/config/CfgTypes.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// The daily sign-in: a row for each day of the table with its rewards and a claim button. Days are claimed in
/// order, one on each calendar day.
class DSigninpanel : public BasePanel {
public:
    static constexpr const char* NAME = "DSigninpanel";

    /// The controller of one day's row, made on its item's first render and kept for the panel's life.
    class Render : public Tracked {
    public:
        explicit Render(ui::Component& item);

        /// Draws the row as day `day`: title, rewards, the button's state and, for tomorrow's day, its countdown.
        void update(int day);
        void onClickGet();
        void onClickItem(ui::Component& cell);
        void renderAward(int index, ui::Component& cell);

        Handle<ui::Component> root;
        int _day = 0;
        /// The day's award rows.
        const IntRows* awdcfg = nullptr;
        Handle<ui::Button> getButton;
        Handle<ui::Text> dayTextField;
        Handle<ui::Text> timeTextField;
        Handle<ui::List> itemList;
        Handle<ui::Controller> sigController;
        Handle<ui::Controller> selectController;
    };

    DSigninpanel();

    /// Draws every day again.
    void update();
    void renderDay(int index, ui::Component& item);
    /// Refreshes the countdown of tomorrow's row.
    void onTime();

    Handle<ui::List> dayList;
    std::map<const ui::Component*, std::unique_ptr<Render>> renderList;
    /// The row of the day that is next but already claimed today; none while hidden.
    static inline Render* timeRender = nullptr;

protected:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void HandleNotification(int notify_id, const Value& arg) override;
};

}  // namespace GameWorld::UI::Panel
