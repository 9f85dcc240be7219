/*
 * Runs the orchard screen: the shop at the top, with its customers and gift, and below it floors
 * of two plots each. Floors exist as pooled objects just around the view; refresh builds those
 * that scroll in and recycles those that scroll out. A one-second tick advances the built stations
 * and sends produce off from floors that are not built, while frame timers move the flying icons
 * and fade marks under the top bar. Notifications redraw the parts they concern. Hiding stops the
 * timers, returns floors and customers to their pools and empties _render, which the other methods
 * take as having no floors.
 */
#include "screens/progression/DPlaceMainPanel.h"

#include <fmt/format.h>

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerData.h"
#include "frame/Pool.h"
#include "meta/DataManager.h"
#include "meta/EquipManager.h"
#include "meta/NewGuideManager.h"
#include "platform/core/Random.h"
#include "platform/core/Timers.h"
#include "platform/render/canvas/Figure.h"
#include "platform/ui/Ui.h"
#include "screens/lobby/DMainTopPanel.h"
#include "screens/progression/DPlaceIncomePanel.h"
#include "ui/PanelMgr.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr int kPlotsPerFloor = 2;
/// Floors of plots not yet owned that hang below the last owned one.
constexpr int kFloorsAhead = 2;
/// The default view shows the shop and the first floor, with this much of the second.
constexpr float kSecondFloorInView = 200;
/// A street mark is gone once it lies this far under the top bar, and takes no taps once faded below this share.
constexpr float kMarkFadeDepth = 16;
constexpr float kMarkTapsFrom = 0.5f;
/// What a floor shows over its stations. The stations' own tips keep their fades.
constexpr const char* kFloorMarks[] = {"n25",         "n26",        "Zombie0/TimePro", "Zombie1/TimePro",
                                       "Zombie0/new", "Zombie1/new"};
/// Scrolling to a plot leaves its floor this far above the bottom of the view.
constexpr float kLightScrollOffset = 350;
constexpr float kPipeSegmentDrop = 4;
constexpr const char* kPipeMiddle = "ui://Simulation/Pipe_02";
constexpr const char* kPipeEnd = "ui://Simulation/Pipe_03";

constexpr int kFirstCustomerRole = 1;
constexpr int kLastCustomerRole = 5;
constexpr int kTallCustomerRole = 4;
constexpr float kCustomerScale = 50;
constexpr float kTallCustomerScale = 60;
constexpr float kQueueStartX = 600;
/// Customers stand with their feet on the street, the shop block's lower edge.
constexpr float kCustomerHeight = 300;

constexpr int kAdvertRole = 101;
constexpr int kUmbrellaRole = 105;
constexpr float kAdvertScale = 50;
constexpr float kUmbrellaScale = 55;
/// Away from the gift, the advert figure rests this far above the umbrella's graph.
constexpr float kAdvertRestLift = 320;
constexpr const char* kIdleAct = "act_1";
constexpr const char* kWaveAct = "act_2";

/// The produce icon that leaves a floor that is not built.
constexpr int kPipeX = 50;
constexpr Vec2 kFlyIconSize{79, 60};
constexpr float kFlyIconRotation = 90;

constexpr int kGiftReadyPage = 1;
constexpr int kPlainFloorPage = 0;

// Elements of a plot's `att` and `p`.
constexpr int kPeriod = 2;
constexpr int kPivotX = 1;
constexpr int kPivotY = 2;
// Elements of a skin's `bg`.
constexpr int kPicture = 1;
constexpr int kOffsetX = 2;
constexpr int kOffsetY = 3;

const PlaceCfg& table() {
    return *GlobalConfigManager::PlaceCfg2();
}

Ref<FruitsData> plotData(int index) {
    return valueOr(DataManager::player->fruitsData, index);
}

/// Shows one character of a rolling counter, rolling it in when it changed.
void showDigit(ui::Component& item, const std::string& character) {
    // n0 holds the outgoing character and n1 the current one. A cell showing 3 that gets 7 puts 3
    // in n0 and 7 in n1 and plays the roll; getting 3 again does nothing. A cell that is still
    // empty takes its character without rolling.
    auto& oldDigit = item.child<ui::Text>("n0");
    auto& newDigit = item.child<ui::Text>("n1");
    if (newDigit.text().empty()) {
        oldDigit.setText(character);
        newDigit.setText(character);
    } else if (newDigit.text() != character) {
        oldDigit.setText(newDigit.text());
        newDigit.setText(character);
        item.transition("t0").play();
    }
}

/// The floor of a plot, counting from 1; plot 0 is on none.
int floorOfPlot(int plot) {
    // Plots 1 and 2 give floor 1, plot 3 gives 1.5 and so floor 2. Without the cast, integer
    // division would drop the half before it could be rounded up.
    return ceilToInt(static_cast<double>(plot) / kPlotsPerFloor);
}

}  // namespace

DPlaceMainPanel::DPlaceMainPanel()
    : BasePanel(NAME, {ID_ActiveFruit, ID_PlantFruit, ID_HarvestMoney, ID_HangAwd, ID_CancelLight, ID_ChangeMilkSkin,
                       ID_UpdateAllData, ID_KiwiChange, ID_UseKiwi, ID_PlaceLvUp, ID_PlaceStarUp}) {}

REGISTER_PANEL(DPlaceMainPanel);

void DPlaceMainPanel::CreateComponents() {
    bind(m_milk, "m_milk");
    bind(MoneySpeed, "m_milk/m_speed/MoneySpeed");
    bind(m_gift, "m_milk/m_gift");
    // Each mark is stored with its touchability as it is now, before any fading changes it. The
    // fade code needs that value so that it does not make a mark tappable that was not so to begin
    // with.
    for (const char* mark : {"m_milk/n13", "m_milk/m_sign", "m_milk/m_speed", "m_milk/m_gift"})
        _streetMarks.push_back({&child(mark), child(mark).isTouchable()});
    bind(pos2, "m_milk/pos2");
    bind(pos2Graph, "m_milk/pos2/n0");
    bind(pos3Graph, "m_milk/pos3");
    bind(n24, "m_milk/n24");
    bind(m_money, "m_milk/m_gift/m_money");
    bind(m_num, "m_milk/m_gift/m_num");
    giftControl = m_gift->controller("c1");
    giftAttention = m_gift->transition("t0");
    // Remembered because updateMoney moves pos2 away and later has to put it back.
    pos2Start = pos2->position();
    bind(LastFloor, "LastFloor");
    bind(_role, "role");
    _role->setName("_role");
    bind(_fruit, "fruit");
    bind(Store1, "m_milk/Store1");
    bind(Store2, "m_milk/Store2");
    bindClick("m_milk/m_gift", &DPlaceMainPanel::onGift);
    bindClick("m_milk/n13", &DPlaceMainPanel::onSkin);
    m_money->itemRenderer = {this, &DPlaceMainPanel::RenderListItem};
    m_num->itemRenderer = {this, &DPlaceMainPanel::RenderListItem2};

    // The two layers lie in columns of the package, which keep them over the floors on any width of screen.
    _pipe = ui::make<ui::Component>();
    _pipe->setTouchable(false);
    content()->child<ui::Component>("pipes").addChild(*_pipe);
    _milkRender = makeRef<MilkRender>(*Store2, false);
    _people = ui::make<ui::Component>();
    _people->setTouchable(false);
    content()->child<ui::Component>("people").addChild(*_people);

    scroll = content()->scrollPane();
    scroll->onScroll.add(this, &DPlaceMainPanel::refresh);
}

float DPlaceMainPanel::shopY() const {
    return m_milk->y();
}

// Puts the bottom of the view one floor and kSecondFloorInView below the shop's lower edge. With
// the shop's edge at 800, a view of 1200 and floors of 400, the scroll is 200 and the view ends at
// 1400, which is 800 + 400 + 200.
float DPlaceMainPanel::shopPosition() const {
    return shopY() - viewHeight() + _layHeight + kSecondFloorInView;
}

float DPlaceMainPanel::viewHeight() const {
    return scroll->viewSize().y;
}

void DPlaceMainPanel::OnShowed() {
    content()->onTouchBegin.add(this, &DPlaceMainPanel::OnTouchBegin);
    // The highest plot number sets both the height of the street and, if a plot can be activated,
    // where the view opens.
    const int maxIndex = PlaceManager::fruits_maxIndex();
    // Whole floors: the height stops short of a floor whose second plot is not open.
    const int floors = maxIndex / kPlotsPerFloor + kFloorsAhead;
    // With 5 as the highest plot this makes 5 / 2 + 2 = 4 floors of height, and with 6 it makes 5.
    _role->setSize({1, shopY() + static_cast<float>(_layHeight * floors)});
    if (PlaceManager::canActiveFruit()) {
        scrollLightPos(maxIndex);
    } else {
        scroll->setY(shopPosition());
    }
    updateMilkSkin();
    showFirstSale();
    timers().every(1, this, &DPlaceMainPanel::updatePro);
    timers().everyFrame(this, &DPlaceMainPanel::updateIconPos);
    // Run once directly, so the marks have the right fade before the first frame tick.
    hideMarksUnderTheBar();
    timers().everyFrame(this, &DPlaceMainPanel::hideMarksUnderTheBar);

    // Both figures are dropped on hiding, so a new show builds them again; the tests keep a
    // repeated call from making a second pair.
    if (!_advSkeleton) {
        _advSkeleton = makeRef<SkeletonRender>(kAdvertRole, pos2Graph);
        _advSkeleton->change({0, 0, 1}, Vec3(kAdvertScale));
    }
    if (!_umbrellaSkeleton) {
        _umbrellaSkeleton = makeRef<SkeletonRender>(kUmbrellaRole, pos3Graph);
        _umbrellaSkeleton->change({0, 0, 1}, Vec3(kUmbrellaScale));
    }

    // Two customers start the queue, one to be served and one behind. Each is placed by the length
    // of the queue at that time, so the second stands one width further along.
    addCustomer();
    addCustomer();
    updateAllData();
    // Comes after the advert figure is made, because this call also chooses its animation and
    // position.
    updateMoney();
    startWait();

    if (NewGuideManager::CurGuideType == NewGuideManager::Type_Online_Place) {
        giftAttention->play();
        NewGuideManager::StopGuide();
    }
}

void DPlaceMainPanel::OnHided() {
    content()->onTouchBegin.remove(this, &DPlaceMainPanel::OnTouchBegin);
    timers().remove(this, &DPlaceMainPanel::updatePro);
    timers().remove(this, &DPlaceMainPanel::updateIconPos);
    timers().remove(this, &DPlaceMainPanel::hideMarksUnderTheBar);

    // Covers the icons still being moved; the loop after it clears those that stay on the layer
    // without an entry in the list.
    for (const Ref<PlaceMoveIcon>& icon : _moveIcon) icon->remove();
    _moveIcon.clear();
    // Icons on their last two moves have left the list; they are still on the fly layer.
    for (const Handle<ui::Object>& landing : _fruit->children()) landing->dispose();

    for (const Ref<SkeletonRender>& customer : _customer) customer->recover();
    for (const Ref<SkeletonRender>& customer : _customer2) customer->recover();
    _customer.clear();
    _customer2.clear();
    _milkRender->clear();
    // The member is emptied as the figure is removed, so the next show finds null and makes a new
    // one.
    if (_advSkeleton) std::exchange(_advSkeleton, nullptr)->remove();
    if (_umbrellaSkeleton) std::exchange(_umbrellaSkeleton, nullptr)->remove();

    if (_render) {
        for (Ref<PlaceRender>& floor : *_render) {
            if (!floor) continue;
            // A floor goes into the pool detached from both layers, since refresh adds it to them
            // again when it is next taken out.
            floor->obj->removeFromParent();
            floor->_pipe->removeFromParent();
            floor->remove();
            Pool::recover(_poolName, floor);
        }
    }
    // An empty _render makes refresh, updatePro and the update methods return early until
    // updateAllData creates the list anew.
    _render.reset();
    if (giftAttention->isPlaying()) giftAttention->stop();
}

void DPlaceMainPanel::HandleNotification(int notify_id, const Value& arg) {
    switch (notify_id) {
        case ID_ActiveFruit:
            updateStar();
            updateMoneySpeed();
            break;
        case ID_PlantFruit:
            // The lesson goes on at the gift, which the view on the plot leaves under the top bar.
            if (NewGuideManager::CurGuideType == NewGuideManager::Type_Plant)
                scroll->setY(shopPosition(), ui::Scroll::Animated);
            updateMoney();
            // A counter that already shows a fruit keeps it; this fills one that had nothing to
            // sell before the planting.
            if (!Store2->child("sale").isVisible()) showFirstSale();
            break;
        case ID_HarvestMoney:
        case ID_HangAwd: updateMoney(); break;
        // The argument is the plot number, which DPlaceLightPanel sends as it hides.
        case ID_CancelLight: cancelLight(arg.as<int>()); break;
        case ID_ChangeMilkSkin: updateMilkSkin(); break;
        case ID_UpdateAllData: updateAllData(); break;
        case ID_KiwiChange:
        case ID_UseKiwi: updateKiwi(); break;
        case ID_PlaceLvUp:
        case ID_PlaceStarUp: updateStar(); break;
        default: break;
    }
}

// Floors that are owned, counting a half-open one as whole, plus those ahead, but no more than the
// table has plots for. With 20 plots in the table, a highest plot of 5 gives 3 + 2 = 5 floors, and
// 18 gives 9 + 2 = 11, cut to 10.
int DPlaceMainPanel::floorCount() {
    const int plots = table().fruits.rowCount();
    const int ownedFloors = (PlaceManager::fruits_maxIndex() + kPlotsPerFloor - 1) / kPlotsPerFloor;
    return std::min((plots + kPlotsPerFloor - 1) / kPlotsPerFloor, ownedFloors + kFloorsAhead);
}

void DPlaceMainPanel::updateAllData() {
    if (!isReady()) return;
    const int count = floorCount();
    LastFloor->setY(shopY() + static_cast<float>(count * _layHeight));
    // Creates empty slots; refresh fills the ones near the view.
    if (!_render) _render.emplace(count);
    // Floors that the list no longer has go back first, or a later refresh would look past the end.
    for (int floor = count; floor < static_cast<int>(_render->size()); ++floor) releaseFloor(floor);
    _render->resize(count);
    refresh();
    updateMilkSkin();
    updateMoneySpeed();
}

void DPlaceMainPanel::refresh() {
    if (!isReady() || !_render || _render->empty()) return;
    const int last = static_cast<int>(_render->size()) - 1;
    // The scroll position measured from the top of the first floor. It is negative while the shop
    // is in view, which the clamp below turns into floor 0.
    const float top = scroll->position().y - shopY();
    const int start = std::clamp(truncToInt(top / _layHeight), 0, last);
    // Rounding up takes in one floor beyond the view. With floors of 400, a top of 900 and a view
    // of 1200, start is 2 and 2100 / 400 = 5.25 gives 6, or the last floor if that comes first.
    const int end = std::min(last, ceilToInt((top + viewHeight()) / _layHeight));

    // Floors that left the window go back before new ones are taken, so the same pooled objects
    // can serve again in this pass. Moving from floors 2 to 6 to floors 4 to 8 releases 2 and 3
    // here; scrolling back up releases through the next loop.
    for (int floor = _lastStart; floor < start; ++floor) releaseFloor(floor);
    for (int floor = end + 1; floor <= _lastEnd; ++floor) releaseFloor(floor);

    const int now = GlobalFunction::nowTime();
    for (int floor = start; floor <= end; ++floor) {
        Ref<PlaceRender>& slot = (*_render)[floor];
        if (!slot) {
            slot = Pool::getItemByClass<PlaceRender>(_poolName, true);
            const float y = shopY() + static_cast<float>(floor * _layHeight);
            slot->obj->setY(y);
            slot->obj->setName(fmt::format("FloorPlant_{0}", floor));
            _role->addChild(*slot->obj);
            slot->_pipe->setY(y + kPipeSegmentDrop);
            _pipe->addChildAt(*slot->_pipe, 0);
            slot->_pipe->setUrl(floor == last ? kPipeEnd : kPipeMiddle);
            // Plots are numbered from 1 and floors from 0, so floor 3 holds plots 7 and 8.
            slot->_item[0]->update(0, floor * kPlotsPerFloor + 1);
            slot->_item[1]->update(1, floor * kPlotsPerFloor + 2);
            slot->updateBg(floor);
        }
        // Runs for floors that were already built too, so each scroll event also brings their
        // progress up to date.
        for (const Ref<PlaceRenderItem>& station : slot->_item) station->updatePro(now);
    }
    _lastStart = start;
    _lastEnd = end;
}

void DPlaceMainPanel::releaseFloor(int floor) {
    // The remembered window may come from an earlier show or a longer list, so an index outside
    // the list is ignored, as is a slot that is already empty.
    if (floor < 0 || floor >= static_cast<int>(_render->size())) return;
    Ref<PlaceRender>& slot = (*_render)[floor];
    if (!slot) return;
    slot->obj->removeFromParent();
    slot->_pipe->removeFromParent();
    for (const Ref<PlaceRenderItem>& station : slot->_item) station->cancelDrop();
    Pool::recover(_poolName, slot);
    // The slot has to be emptied: updatePro takes null as the sign to send this floor's produce
    // itself, and refresh as the sign to build the floor again. Left set, it would point at an
    // object the pool may hand to another floor.
    slot = nullptr;
}

// Walks the whole list and not just the window, so plots out of view go on producing. Built floors
// do this through their stations, the others through sendProduceFromHiddenFloor.
void DPlaceMainPanel::updatePro() {
    if (!_render) return;
    const int now = GlobalFunction::nowTime();
    for (int floor = 0; floor < static_cast<int>(_render->size()); ++floor) {
        if (const Ref<PlaceRender>& built = (*_render)[floor]) {
            for (const Ref<PlaceRenderItem>& station : built->_item) station->updatePro(now);
            continue;
        }
        for (int plot = floor * kPlotsPerFloor + 1; plot <= (floor + 1) * kPlotsPerFloor; ++plot) {
            sendProduceFromHiddenFloor(floor, plot, now);
        }
    }
}

void DPlaceMainPanel::sendProduceFromHiddenFloor(int floor, int plot, int now) {
    const Ref<FruitsData> data = plotData(plot);
    // Skips plots without data, not planted or beyond the table, and those whose _startTime is
    // set, which means their produce is already on its way.
    if (!data || data->time <= 0 || plot >= table().fruits.size() || data->_startTime != 0) return;
    const PlaceCfg::C_p_fruits& row = table().fruits[plot];
    const int cycle = row.att[kPeriod];
    if (now - data->time < cycle) return;
    // Set to the moment the cycle ended, not to the moment of the tick. Planted at 1000 with a
    // cycle of 60 and seen at 1065, the start is 1060, so a late tick does not shift it. The value
    // also stops the next tick from sending the same fruit again.
    data->_startTime = data->time + cycle;
    playMove(plot, EquipManager::getIconPath(IconKind::Fruit, row.icon), kPipeX,
             truncToInt(shopY() + static_cast<float>(floor * _layHeight)), row.p[kPivotX], row.p[kPivotY]);
}

// Serves floors that are not built and so have no icon to copy: size and rotation come from
// constants, the pivot from the plot's row.
void DPlaceMainPanel::playMove(int index, const std::string& url, int x, int y, float pivotX, float pivotY) {
    auto& loader = ui::make<ui::Image>();
    loader.setSize(kFlyIconSize);
    loader.setPivot({pivotX, pivotY}, true);
    loader.setRotation(kFlyIconRotation);
    loader.setUrl(url);
    loader.setPosition({static_cast<float>(x), static_cast<float>(y)});
    loader.setTouchable(false);
    _fruit->addChild(loader);
    _moveIcon.push_back(makeRef<PlaceMoveIcon>(index, loader, *this));
}

// Serves built stations. A copy flies on the fruit layer while the station's own icon is hidden,
// so the fruit is not seen twice.
void DPlaceMainPanel::playMove(int index, Handle<ui::Image> icon, PlaceRenderItem& from) {
    if (!isReady() || !icon || !_render) return;
    auto& copy = ui::make<ui::Image>();
    copy.setSize(icon->size());
    copy.setUrl(icon->url());
    copy.setRotation(icon->rotation());
    copy.setPivot(icon->pivot(), true);
    copy.setTouchable(false);
    copy._key = index;
    icon->setVisible(false);
    // The icon's position is relative to the object that holds it, so that object's position is
    // added: an icon at 120 in a holder at 2000 starts at 2120.
    copy.setPosition(icon->position() + from.obj->obj->position());
    _fruit->addChild(copy);
    _moveIcon.push_back(makeRef<PlaceMoveIcon>(index, copy, *this));
}

void DPlaceMainPanel::hideMarksUnderTheBar() {
    const Handle<BasePanel> bar = PanelMgr::GetPanel(DMainTopPanel::NAME);
    // Without a shown bar its bottom edge counts as 0, so marks begin to fade only as they pass
    // the top of the screen.
    const bool isBarShown = bar && bar->content() && PanelMgr::IsShow(DMainTopPanel::NAME);
    // How far a mark stands clear of the bar, from 1 (whole) to 0 (under it). The bar is see-through between its
    // pills: what lies over a mark is the lowest of the pills above it.
    const auto clearOf = [&](const ui::Object& mark) {
        const Rect box = mark.rootBounds();
        float barBottom = 0;
        if (isBarShown) {
            for (const Handle<ui::Object>& part : bar->content()->children()) {
                // Parts of the bar count only if they overlap the mark sideways; a mark passing
                // through a gap between them stays visible.
                const Rect partBox = part->rootBounds();
                if (part->isShown() && partBox.min().x < box.max().x && box.min().x < partBox.max().x)
                    barBottom = std::max(barBottom, partBox.max().y);
            }
        }
        // With the bar's edge at 100, a mark whose top is at 100 or lower is fully visible, at 92
        // it is half faded and at 84 it is gone. At exactly half it no longer takes taps, as the
        // test below asks for more than kMarkTapsFrom.
        return std::clamp(1 - (barBottom - box.min().y) / kMarkFadeDepth, 0.0f, 1.0f);
    };
    for (const auto& [mark, takesTaps] : _streetMarks) {
        const float clear = clearOf(*mark);
        mark->setAlpha(clear);
        // Faded out under the bar, a button would still take a tap.
        mark->setTouchable(takesTaps && clear > kMarkTapsFrom);
    }
    // The floors' pills and bars, as they scroll up under it.
    if (!_render) return;
    for (const Ref<PlaceRender>& floor : *_render) {
        if (!floor || !floor->obj->parent()) continue;
        for (const char* path : kFloorMarks) {
            ui::Object& mark = floor->obj->child(path);
            mark.setAlpha(clearOf(mark));
        }
    }
}

void DPlaceMainPanel::updateIconPos() {
    // Goes backwards because erasing shifts the later entries down; going forwards would skip the
    // icon after each one erased.
    for (int i = static_cast<int>(_moveIcon.size()) - 1; i >= 0; --i) {
        if (_moveIcon[i]->update()) _moveIcon.erase(_moveIcon.begin() + i);
    }
}

void DPlaceMainPanel::startGetFruit() {
    if (isReady()) _milkRender->startMake2();
}

void DPlaceMainPanel::showSale(int plot) {
    if (!isReady()) return;
    const PlaceCfg::C_p_fruits* row = PlaceManager::getFruits(plot);
    ui::Component& sale = Store2->child<ui::Component>("sale");
    // A plot without a table row clears the counter. showFirstSale relies on this when it passes 0
    // for nothing planted.
    sale.setVisible(row != nullptr);
    if (row) sale.child<ui::Image>("fruit").setUrl(EquipManager::getIconPath(IconKind::Fruit, row->icon));
}

void DPlaceMainPanel::showFirstSale() {
    // Until a fruit comes up the pipe, the counter sells that of the first planted plot.
    int first = 0;
    // Looks for the lowest planted plot, whatever the order of the container: with 4 and 2 planted
    // it picks 2. Zero means none found so far.
    for (const auto& [plot, fruit] : DataManager::player->fruitsData) {
        if (fruit->time > 0 && (first == 0 || plot < first)) first = plot;
    }
    showSale(first);
}

void DPlaceMainPanel::updateMoney() {
    if (!isReady()) return;
    const int money = PlaceManager::GetHarvestMoney();
    // Takes the new total as already seen, so that MoneyFly stays quiet until the total changes
    // again.
    m_flyLast = money;
    m_moneyStr = GlobalFunction::numToStr(money);
    m_money->setCount(static_cast<int>(m_moneyStr.size()));

    int gifts = 0;
    if (const std::optional<AwardRows> rows = PlaceManager::createGift()) {
        // Element 1 of a row is its count, so rows with counts of 3 and 2 add up to 5 gifts.
        for (const std::vector<int>& row : *rows) gifts += row.at(1);
    }
    m_toolStr = std::to_string(gifts);
    // One cell for each character: 12 gifts make two cells. The string must be set first, because
    // the renderer cuts its character out of it.
    m_num->setCount(static_cast<int>(m_toolStr.size()));

    const bool ready = PlaceManager::canAwdHand();
    // The gift also shows its ready page for a red mark on the skins, even when there is nothing
    // to collect yet.
    giftControl->setPage(ready || PlaceManager::hasMilkRed() ? kGiftReadyPage : 0);

    if (_advSkeleton && _advSkeleton->skeleton()) {
        const char* wanted = ready ? kWaveAct : kIdleAct;
        // Changes the animation only if another one is running, so that repeated updates do not
        // restart it.
        if (_advSkeleton->skeleton()->animation() != wanted) {
            if (ready) {
                _advSkeleton->startMake(true);
            } else {
                _advSkeleton->idle();
            }
        }
    }
    pos2->setPosition(ready ? pos2Start : Vec2(pos3Graph->x(), pos3Graph->y() - kAdvertRestLift));
}

void DPlaceMainPanel::RenderListItem(int index, ui::Component& item) {
    showDigit(item, m_moneyStr.substr(index, 1));
}

void DPlaceMainPanel::RenderListItem2(int index, ui::Component& item) {
    showDigit(item, m_toolStr.substr(index, 1));
}

void DPlaceMainPanel::updateMoneySpeed() {
    // A rate a minute, as every other screen of the orchard gives it: the table's period is not a second.
    MoneySpeed->setText(GlobalConfigManager::getContent(
        "place_speed", GlobalFunction::numToStr(PlaceManager::perMinute(PlaceManager::fruits_money()))));
}

void DPlaceMainPanel::MoneyFly() {
    if (!isReady()) return;
    const int money = PlaceManager::GetHarvestMoney();
    // Plays once for each change of the total. The text that flies is fruits_money, not the
    // difference between the two totals.
    if (money == m_flyLast) return;
    m_flyLast = money;
    n24->child<ui::Text>("n1").setText(std::to_string(PlaceManager::fruits_money()));
    n24->setVisible(true);
    n24->transition("t0").play();
}

void DPlaceMainPanel::addCustomer() {
    if (!isReady()) return;
    // Roles are drawn from a bag without putting them back, so each comes up once before the bag
    // is refilled. The refill leaves out the role drawn last, so none comes twice in a row: after
    // a 3 the bag holds 1, 2, 4 and 5.
    if (_waitWant.empty()) {
        for (int role = kFirstCustomerRole; role <= kLastCustomerRole; ++role) {
            if (role != _lastWait) _waitWant.push_back(role);
        }
    }
    const int drawn = rng().below(0, static_cast<int>(_waitWant.size()));
    const int role = _waitWant[drawn];
    _lastWait = role;
    _waitWant.erase(_waitWant.begin() + drawn);

    // The pool is keyed by role, so a recycled figure already has the right skeleton; a new one is
    // made when the pool has none.
    Ref<SkeletonRender> customer = Pool::getItemByClass<SkeletonRender>(SkeletonRender::poolSign(role));
    if (customer) {
        // It may have served a screen that a change of language has since destroyed.
        customer->panel = this;
    } else {
        customer = makeRef<SkeletonRender>(role, nullptr, this);
    }
    customer->change({0, 0, 1}, Vec3(role == kTallCustomerRole ? kTallCustomerScale : kCustomerScale));
    // The place depends on the queue's length before this customer joins it, so this has to come
    // before the push_back. The first stands at kQueueStartX, the next one width further.
    customer->obj->setPosition(
        {kQueueStartX + static_cast<float>(_customerWidth * _customer.size()), shopY() - kCustomerHeight});
    _people->addChild(*customer->obj);
    _customer.push_back(customer);
}

void DPlaceMainPanel::startWait() {
    if (!isReady() || _customer.empty()) return;
    _milkRender->startMake();
    _customer.front()->startTime();
}

// Passes the step forward down the queue. The argument is the customer who has just moved, and the
// one behind follows: after index 1, index 2 moves to kQueueStartX plus two widths. Without a
// customer in the argument it starts at the front, and it ends at the last one or if the given
// customer has left the queue.
void DPlaceMainPanel::moveNext(const Value& cur) {
    if (!isReady()) return;
    size_t next = 0;
    if (const Handle<SkeletonRender> moved = cur.handle<SkeletonRender>()) {
        const auto found = std::ranges::find(_customer, moved.get(), &Ref<SkeletonRender>::get);
        if (found == _customer.end()) return;
        next = static_cast<size_t>(found - _customer.begin()) + 1;
    }
    if (next >= _customer.size()) return;
    _customer[next]->moveForward(kQueueStartX + static_cast<float>(next * _customerWidth));
}

void DPlaceMainPanel::updateMilkSkin() {
    if (!isReady()) return;
    const int skin = DataManager::player->milkUsing;
    _milkRender->show(skin);
    const PlaceCfg::C_p_milkShop* row = PlaceManager::getMilkShop(skin);
    // Without a row, the shop back and the customers stay where the previous skin put them.
    if (!row) return;
    Store1->setUrl(EquipManager::getIconPath(IconKind::ShopBack, row->bg[kPicture]));
    // The back picture is placed relative to Store2, by the offsets in the skin's row.
    Store1->setPosition(
        {Store2->x() + static_cast<float>(row->bg[kOffsetX]), Store2->y() + static_cast<float>(row->bg[kOffsetY])});
    _people->setX(static_cast<float>(row->cx));
}

void DPlaceMainPanel::updateStar() {
    if (!_render) return;
    const int now = GlobalFunction::nowTime();
    for (int floor = 0; floor < static_cast<int>(_render->size()); ++floor) {
        const Ref<PlaceRender>& built = (*_render)[floor];
        // Floors that are not built need no update, because refresh reads their state afresh when
        // it builds them.
        if (!built) continue;
        built->_item[0]->update(0, floor * kPlotsPerFloor + 1);
        built->_item[1]->update(1, floor * kPlotsPerFloor + 2);
        for (const Ref<PlaceRenderItem>& station : built->_item) station->updatePro(now);
    }
}

void DPlaceMainPanel::updateKiwi() {
    if (!_render) return;
    for (const Ref<PlaceRender>& built : *_render) {
        if (!built) continue;
        for (const Ref<PlaceRenderItem>& station : built->_item) station->RefreshKiwi();
    }
}

// With the shop's edge at 800, floors of 400 and a view of 1200, plot 5 is on floor 3, which ends
// at 2000. The scroll becomes 2000 + 350 - 1200 = 1150, so the view ends at 2350.
void DPlaceMainPanel::scrollLightPos(int index) {
    const int floorsDown = floorOfPlot(index);
    scroll->setY(shopY() + static_cast<float>(floorsDown * _layHeight) + kLightScrollOffset - viewHeight());
}

void DPlaceMainPanel::cancelLight(int index) {
    // Slots count from 0 and floorOfPlot from 1, so plot 5 is in slot 2. Plot 0 gives -1 and is
    // turned away by the test below.
    const int floor = floorOfPlot(index) - 1;
    if (!_render || floor < 0 || floor >= static_cast<int>(_render->size())) return;
    if (const Ref<PlaceRender>& built = (*_render)[floor]) built->_controll->setPage(kPlainFloorPage);
}

void DPlaceMainPanel::onGift() {
    // Opening the gift answers the call for attention, which would otherwise play on behind the
    // income panel.
    if (giftAttention->isPlaying()) giftAttention->stop();
    PanelMgr::ShowPanel(DPlaceIncomePanel::NAME, true);
}

void DPlaceMainPanel::onSkin() {
    PanelMgr::ShowPanel("DPlaceMilkPanel");
}

void DPlaceMainPanel::OnTouchBegin(ui::TouchEvent& event) {
    if (NewGuideManager::CurGuideType != NewGuideManager::Type_Back_Checkpoint || !event.target) return;
    bool onButton = false;
    // The touch may land on a part inside a button, so its parents are searched as well. A touch
    // on a button or directly on an image ends this guide step; one elsewhere leaves it running.
    for (Handle<ui::Object> object = event.target; object; object = object->parent()) {
        if (dynamic_cast<ui::Button*>(object.get())) onButton = true;
    }
    if (onButton || dynamic_cast<ui::Image*>(event.target.get())) NewGuideManager::StopGuide();
}

}  // namespace GameWorld::UI::Panel
