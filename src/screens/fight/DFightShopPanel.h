#pragma once

#include "screens/fight/FightShopScreen.h"

namespace GameWorld::UI::Panel {

/// The talent shop between max waves: one pick from a hand, paid with the fight's second currency, with a paid redraw.
class DFightShopPanel : public FightShopScreen {
public:
    static constexpr const char* NAME = "DFightShopPanel";
    DFightShopPanel() : FightShopScreen(NAME) {}

private:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void refresh() override;
    void clickItem(ui::Component& cell);
    void onRefresh();
    void updateRefresh();

    Handle<ui::Button> m_ref;
};

}  // namespace GameWorld::UI::Panel
