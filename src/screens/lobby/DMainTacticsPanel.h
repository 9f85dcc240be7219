#pragma once

#include <array>
#include <map>

#include "data/GlobalFunction.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// The tactical packages: the three carried slots, and every package of the table to level, buy and carry.
class DMainTacticsPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DMainTacticsPanel";
    static constexpr int kSlots = 3;
    static constexpr int kTrackMarks = 10;

    /// One package's row.
    class Render : public Shared {
    public:
        Render(ui::Component& obj, int index);
        void update();

        int id = 0;     ///< the package's item id
        int index = 0;  ///< its row in the table, from 1

    private:
        void onClickTips();
        void onClickLevel();
        /// Buys one unit for gold, offering the missing gold for gems when short.
        void onClickBuy();
        void onClickEquip();
        void showLock();

        Handle<ui::Component> obj;
        GlobalFunction::TacticalButton2 item;
        Handle<ui::Text> name;
        std::array<Handle<ui::Controller>, kTrackMarks> progctr;
        GlobalFunction::CommonBtn levelBtn, buyBtn;
        Handle<ui::Button> equipBtn;
        Handle<ui::Controller> equipctr, equipctr2, unlockctr;
        Handle<ui::Text> unlock;
    };

    DMainTacticsPanel();

    /// Shows what each slot carries.
    void updateEquip();

protected:
    void CreateComponents() override;
    void OnShowed() override;
    void HandleNotification(int notify_id, const Value& arg) override;

private:
    void renderRow(int index, ui::Component& obj);
    void onClickUnEquip(ui::TouchEvent& event);
    void updateRows();

    std::array<GlobalFunction::TacticalButton2, kSlots> equipItems;
    Handle<ui::List> list;
    std::map<int, Ref<Render>> renders;
};

}  // namespace GameWorld::UI::Panel
