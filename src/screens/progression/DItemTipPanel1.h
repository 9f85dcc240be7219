#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Component {
class MilkRender;
}

namespace GameWorld::UI::Panel {

/// Tells about a plain item. Its parameter is the `int16_t` item id. Opened from the bag it also opens gift packs and
/// composes fragments, several at a time; a milk-tea skin item shows its progress and leads to the skins.
class DItemTipPanel1 : public BasePanel {
public:
    static constexpr const char* NAME = "DItemTipPanel1";
    DItemTipPanel1() : BasePanel(NAME) {}

    /// It was opened from the bag. Hiding clears it.
    static inline bool m_isBag = false;

    /// The pages of "c1".
    enum Page { kPlain, kGift, kFragment, kMilk };

    int16_t id = 0;
    /// How many to open or compose, at least 1.
    int m_useSelect = 1;

    void onUse();

private:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;

    void showMilk(int owned, int needed, int skin);
    /// How far the counter may go on this page; 0 where it does not count.
    int upperBound() const;
    void setSelect(int count);
    void onDown();
    void onUp();
    void onMin();
    void onMax();
    void onMilk();
    /// A long press steps the counter; the click that ends it then adds no step of its own.
    void holdDown();
    void holdUp();
    void startPress();

    Handle<ui::Component> ItemIcon;
    Handle<ui::Text> m_name, m_num, m_des, m_usenum, m_milkDes, m_bonus;
    Handle<ui::Controller> m_c1;
    Handle<ui::Button> Btn1;
    Handle<ui::Component> m_useBadge;  ///< "n5" of "Btn1"
    Handle<ui::ProgressBar> m_milkBar, CombiePro;
    Handle<ui::Component> m_milkPoint;  ///< "n42"
    Ref<MilkRender> _milkRender;
    bool _held = false;
};

}  // namespace GameWorld::UI::Panel
