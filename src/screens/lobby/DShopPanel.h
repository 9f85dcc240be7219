#pragma once

#include <array>

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// The shop tab of the main menu: the two chests, ten super chests at once, gold packs and gem packs, on one scrolling
/// page. It keeps no purchase state of its own; `ShopManager` does the buying and reports back.
class DShopPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DShopPanel";
    /// Where `_scrollType` opens the page.
    static constexpr int kScrollTop = 0, kScrollGold = 1, kScrollGems = 2;

    /// The section that the next show scrolls to: 1 gold, 2 gems, 0 none. Hiding sets it back.
    static inline int _scrollType = 0;

    DShopPanel();

    /// Redraws both chests: their pages, countdowns and badges, and the guarantee text.
    void updateBox();

protected:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void HandleNotification(int notify_id, const Value& arg) override;

private:
    static constexpr int kChests = 2;

    /// Ticks the chests' countdowns, once a second while one runs.
    void onTimer();
    void onStay15s();
    void showChestEffects();

    void renderMoney(int index, ui::Component& item);
    void renderDiamond(int index, ui::Component& item);
    void onClickBox(ui::TouchEvent& event);
    void onClickTenBox();
    void onClickMoney(ui::Component& item);
    void onClickDiamond(ui::Component& item);

    /// Per chest: the page (0 gems, 1 keys, 2 free), the buy button's price page, the countdown, the button and its
    /// badge, and the real time at which the countdown ends (0 when none runs).
    std::array<Handle<ui::Controller>, kChests> _c, _num;
    std::array<Handle<ui::Text>, kChests> _cd;
    std::array<Handle<ui::Button>, kChests> BuyBtn;
    std::array<Handle<ui::Component>, kChests> TipTag;
    std::array<float, kChests> _endTime{};

    Handle<ui::List> _moneyList, _moneyList2;
    Handle<ui::Component> _scroll;
    Handle<ui::Text> m_count;
    Ref<ModelRender> _model, _model2, _model3;
    Handle<ui::Graph> holder, holder2, holder3;
};

}  // namespace GameWorld::UI::Panel
