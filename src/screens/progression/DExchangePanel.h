#pragma once

#include <string>

#include "data/config/ExchangeCfg.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Component {
class DTextField;
}

namespace GameWorld::UI::Panel {

/// The exchange: one tab of offers at a time, in lines of four with a spacer after each full line, and the player's
/// gold, gems and exchange currencies.
class DExchangePanel : public BasePanel {
public:
    static constexpr const char* NAME = "DExchangePanel";
    DExchangePanel() : BasePanel(NAME, {ID_ExchangeSuc, ID_UpdateMoney1, ID_UpdateMoney2}) {}

    /// Offers per line.
    static constexpr int kLine = 4;

    /// The tab on show.
    const ExchangeCfg::C_e_list* _shopCfg = nullptr;
    /// The number of list slots, spacers included.
    int _max = 0;

    /// Refreshes the list of the tab on show.
    void update();
    /// The counters of the two exchange currencies.
    void updateItem();
    void updateMoney1();
    void updateMoney2();
    /// Whether list slot `i` of `max` is a spacer.
    static bool isSpacer(int i, int max);
    /// The offer row of a list slot, counting from 1.
    static int rowOfSlot(int i) { return i + 1 - i / (kLine + 1); }
    /// The slots for a tab whose list has `count` elements, the placeholder included.
    static int slotsFor(int count);

private:
    void CreateComponents() override;
    void OnShowed() override;
    void HandleNotification(int notify_id, const Value& arg) override;

    std::string slotUrl(int i) const;
    void RenderListItem(int index, ui::Component& cell);
    void onClickItem(ui::Component& cell);

    Handle<ui::List> m_list;
    Handle<ui::Controller> m_tab;
    Handle<ui::Text> paneltitle;
    Handle<ui::Text> _money1, _money2, _money3, _money4;
};

}  // namespace GameWorld::UI::Panel
