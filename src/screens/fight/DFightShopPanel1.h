#pragma once

#include "platform/core/OrderedMap.h"
#include "screens/fight/FightShopScreen.h"

namespace GameWorld::UI::Panel {

/// The talent shop in which several offers of one hand are taken. It closes by itself after the last pick.
class DFightShopPanel1 : public FightShopScreen {
public:
    static constexpr const char* NAME = "DFightShopPanel1";
    DFightShopPanel1() : FightShopScreen(NAME) {}

private:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void refresh() override;
    bool rollsCell() override;
    void RenderListBuyed(int index, ui::Component& slot);
    void clickItem(ui::Component& cell);
    void OnCanHide();
    void showNeed();
    /// Chapter 1 and stage 7 go on while it shows.
    static bool pausesFight();

    /// Offer id to the position of its cell, in the order of picking.
    OrderedMap<int, int> _buyed;
    int _needSelectCount = 0;
    int _nCountPlayer = 0;
    bool _playScroll = false;

    Handle<ui::List> m_listBuyed;
    Handle<ui::Text> m_needBuyTF;
};

}  // namespace GameWorld::UI::Panel
