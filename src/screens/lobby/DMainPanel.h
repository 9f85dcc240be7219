#pragma once

#include <array>

#include "data/config/PanelCfg.h"
#include "ui/BaseTabPanel.h"

namespace GameWorld::UI::Panel {

/// The lobby's frame: five tabs along the bottom, two side menus from the panel table, red dots on the tabs, and the
/// top bar, which comes and goes with it. A whole number as its parameter picks the first tab; anything else tab 0.
class DMainPanel : public BaseTabPanel {
public:
    static constexpr const char* NAME = "DMainPanel";

    /// The tabs as the rest of the game knows them.
    enum Tab { kFightTab = 0, kPlaceTab = 1, kEquipTab = 2, kTalentTab = 3, kShopTab = 4, kTabCount = 5 };

    DMainPanel();

    /// Refuses a locked tab; `kNoTab` only forgets the current one.
    bool ChangeChildSelect(int index) override;
    /// Whether the panel of that tab is unlocked; a negative index counts as open.
    bool isOpen(int index) const;

    /// True until the first show of the run, which looks for a player coming back after a long while.
    static inline bool _online = true;

protected:
    int GetTweenStartIndex(int index) override;
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void HandleNotification(int notify_id, const Value& arg) override;

private:
    void welcomeBack();
    void updateLock();
    void updateMenuL();
    void updateMenuR();
    void updateMenu(ui::List& list, const ui::Button& toggle, int side);
    void renderMenuL(int index, ui::Component& item);
    void renderMenuR(int index, ui::Component& item);
    void renderMenuItem(int side, int index, ui::Component& item);
    void showMenuMarks(const PanelCfg::C_p_menu& entry, ui::Component& item);
    void updateMenuMarks();
    void onClickMenuItem(ui::Component& item);
    void onClickTab(ui::TouchEvent& event);
    void onTabPage(int page);
    /// Restarts the red-dot refresh every 3 s and refreshes at once.
    void addRedTimer();
    void updateRed();
    void onTouchBegin(ui::TouchEvent& event);

    Handle<ui::Image> Bg;
    std::array<Handle<ui::Component>, kTabCount> TipTag;
    std::array<Handle<ui::Button>, kTabCount> _btns;
    Handle<ui::Controller> m_btnsControl;
    Handle<ui::Component> SideL, SideR;
    Handle<ui::List> listL, listR;
    Handle<ui::Button> FlexBtnL, FlexBtnR;
    /// The fight entry tab has announced itself since the menu was shown, which starts the red-dot refresh.
    bool _fightEnterShowed = false;
};

}  // namespace GameWorld::UI::Panel
