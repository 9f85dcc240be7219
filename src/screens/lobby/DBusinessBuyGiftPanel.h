#pragma once

#include <vector>

#include "data/config/ShopCfg.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// The packs of the day: a title, the time left today, and one row for each pack of today's weekday.
class DBusinessBuyGiftPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DBusinessBuyGiftPanel";
    /// The price kind of a pack that a tap grants.
    static constexpr int kGrantedOnTap = 6;

    /// One pack's row.
    class RenderAwd : public Shared {
    public:
        RenderAwd(ui::Component& obj, const ShopCfg::C_s_immbuy_gift& awd);
        void update(const ShopCfg::C_s_immbuy_gift& awd);
        /// Grants the pack if its price kind allows and it was not taken today.
        void onClick();

        const ShopCfg::C_s_immbuy_gift* m_awd = nullptr;
        int currentype = 0;  ///< the price kind
        CfgText id;          ///< the pack id

    private:
        void renderCell(int index, ui::Component& cell);
        void onClickCell(ui::TouchEvent& event);

        Handle<ui::Component> obj;
        Handle<ui::Controller> cuencyctr, pricectr, mulctr;
        Handle<ui::Text> name, multiple, price, price2;
        Handle<ui::List> n10;
        Handle<ui::Component> TipTag;
        Handle<ui::Controller> takenctr;  ///< "c4": on offer, or taken today
    };

    DBusinessBuyGiftPanel();

    /// Today's weekday, Monday 1 to Sunday 7.
    int weak = 1;
    std::vector<Ref<RenderAwd>> renderAwds;

protected:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;

private:
    std::string provide(int index) const;
    void renderItem(int index, ui::Component& item);
    void onClickItem(ui::Component& item);
    const CfgList<ShopCfg::C_s_immbuy_gift>& packsOfToday() const;

    Handle<ui::List> n38;
};

}  // namespace GameWorld::UI::Panel
