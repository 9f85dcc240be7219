#pragma once

#include <set>

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// A panel that shows other panels as tabs. Its table row names them; its controller "c1" is the tab bar, and its child
/// "container" marks where they go. Call `ChangeChildSelect` from `OnShowed`, and with `kNoTab` from `OnHided`.
class BaseTabPanel : public BasePanel {
public:
    static constexpr int kNoTab = -1;

    /// The tab that the opener asked for.
    int tab_want_index = 0;
    int m_curTabIndex = kNoTab;

    /// Turns to the tab of a page of the tab bar, and answers whether the tab changed. A negative page only forgets the
    /// current tab.
    virtual bool ChangeChildSelect(int index);

protected:
    using BasePanel::BasePanel;

    /// Where a page's panel lies on the sliding strip, in widths of the container.
    virtual int GetTweenStartIndex(int index) { return index; }

    void OnInit() override;
    /// An override must call this.
    void CreateComponents() override;

    /// The tab of each page; empty when they are the same.
    std::vector<int> m_tabSort;
    std::vector<std::string> m_tabString;
    std::vector<std::string> m_tabName;
    Handle<ui::Controller> m_tabControl;
    /// The placeholder "container", if there is one.
    Handle<ui::Object> _pos;
    /// The sliding strip.
    Handle<ui::Component> _con;
    /// Without it, tabs change at once.
    bool _hasTween = true;

private:
    int tabOfPage(int page) const;
    int pageOfTab(int tab) const;
    void leaveTab(int tab);
    void slideTo(BasePanel& tab, int slot);
    void hideLeftTabs();

    /// They stay in sight until the slide ends.
    std::set<int> leftTabs_;
};

}  // namespace GameWorld::UI::Panel
