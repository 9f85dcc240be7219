#pragma once

#include <optional>
#include <string>
#include <vector>

#include "screens/progression/PlaceRender.h"
#include "ui/BasePanel.h"
#include "ui/renders/MilkRender.h"

namespace GameWorld::UI::Panel {

/// The idle business: the milk-tea shop above its floors of fruit plots. Only the floors in view are built; produce
/// rises up the pipe to the counter, and customers queue and are served.
class DPlaceMainPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DPlaceMainPanel";
    DPlaceMainPanel();

    /// Height of one floor, distance between queued customers, and the pool of floors.
    static constexpr int _layHeight = 713;
    static constexpr int _customerWidth = 250;
    static constexpr const char* _poolName = "PlaceLayItem";

    /// One slot per floor of the list, empty where it is not built; absent while the screen is hidden.
    std::optional<std::vector<Ref<PlaceRender>>> _render;
    int _lastStart = 0, _lastEnd = -1;
    std::vector<Ref<PlaceMoveIcon>> _moveIcon;
    /// The customers in the queue, front first, and those who are walking away.
    std::vector<Ref<SkeletonRender>> _customer, _customer2;
    /// Customer roles not drawn since the last refill, and the last one drawn.
    std::vector<int> _waitWant;
    int _lastWait = 0;
    Ref<SkeletonRender> _advSkeleton, _umbrellaSkeleton;
    Ref<MilkRender> _milkRender;
    /// What the two rolling counters show, digit by digit.
    std::string m_moneyStr, m_toolStr;
    /// The hang income at the last refresh or money fly.
    int m_flyLast = 0;
    /// The floor container, the pipe layer, the flying-icon layer and the customer layer.
    Handle<ui::Component> _role, _pipe, _fruit, _people;

    // The customers call these as their visits go on.
    void MoneyFly();
    void updateMoney();
    void addCustomer();
    void startWait();
    /// Moves up the customer behind the given `SkeletonRender`, or with none the front one.
    void moveNext(const Value& cur);

    /// A flying icon has reached the counter.
    void startGetFruit();
    /// The counter's badge shows the fruit of `plot` as what it sells now; hidden for a plot without a row.
    void showSale(int plot);
    /// Sends a station's produce up the pipe.
    void playMove(int index, Handle<ui::Image> icon, PlaceRenderItem& from);
    /// Sends produce up the pipe from a floor that is not built.
    void playMove(int index, const std::string& url, int x, int y, float pivotX, float pivotY);

    void updateAllData();
    /// Builds the floors in view and releases the others.
    void refresh();
    /// The floor list's length: every floor with an owned plot and two more.
    static int floorCount();
    /// Where the street in front of the shop runs, which is also the top of the first floor.
    float shopY() const;

protected:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void HandleNotification(int notify_id, const Value& arg) override;

private:
    void showFirstSale();
    float viewHeight() const;
    /// The scroll position that shows the shop over the first floor.
    float shopPosition() const;
    void updatePro();
    void sendProduceFromHiddenFloor(int floor, int plot, int now);
    void updateIconPos();
    /// The street's signs and buttons fade while they lie under the see-through top bar, rather than read through it.
    void hideMarksUnderTheBar();
    void updateMoneySpeed();
    void updateMilkSkin();
    void updateStar();
    void updateKiwi();
    void scrollLightPos(int index);
    void cancelLight(int index);
    void onGift();
    void onSkin();
    void OnTouchBegin(ui::TouchEvent& event);
    void RenderListItem(int index, ui::Component& item);
    void RenderListItem2(int index, ui::Component& item);
    void releaseFloor(int floor);

    Handle<ui::Component> m_milk, m_gift, pos2, n24, Store2;
    struct StreetMark {
        Handle<ui::Object> object;
        bool takesTaps;
    };
    std::vector<StreetMark> _streetMarks;
    Handle<ui::Object> LastFloor;
    Handle<ui::Graph> pos2Graph, pos3Graph;
    Handle<ui::Text> MoneySpeed;
    Handle<ui::List> m_money, m_num;
    Handle<ui::Controller> giftControl;
    Handle<ui::Transition> giftAttention;
    Handle<ui::Image> Store1;
    Handle<ui::ScrollPane> scroll;
    Vec2 pos2Start;
};

}  // namespace GameWorld::UI::Panel
