// Icons that fly to where a gain is counted.

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/Ids.h"
#include "frame/sound/SoundManager.h"
#include "platform/core/Random.h"
#include "platform/ui/Ui.h"
#include "ui/BasePanel.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

constexpr int kIconsFromCentre = 10;
constexpr int kIconOrder = 4;
constexpr float kDelayToCounter = 0.2f;
// Added once per icon: in a burst of ten the last one waits 9 * 0.05 = 0.45 s longer than the
// first.
constexpr float kDelayBetweenIcons = 0.05f;
constexpr float kScatterSeconds = 0.35f;
constexpr float kHopSeconds = 0.2f;
constexpr float kHopLength = 50;
constexpr float kFlightSeconds = 0.5f;
constexpr Vec2 kItemIconSize{125, 126};
// As big as the counters' own icons, so that a burst does not hide the view it crosses.
constexpr Vec2 kCurrencyIconSize{96, 96};
constexpr Vec2 kCentre{0.5f, 0.5f};

// What flies for a currency and who hears of it. A null `counter` rules out the overloads that
// look up their target in the top bar; such a currency can still fly between two given points.
struct Currency {
    int type;
    const char* picture;
    const char* counter;  ///< its child of the top bar, or null
    int notification;
};

constexpr Currency kCurrencies[] = {
    {ItemId::Gold, "ui://Main2/Money_01", "m_money1", NotificationIDs::ID_UpdateMoney1},
    {ItemId::Gems, "ui://Main2/Money_02", "m_money2", NotificationIDs::ID_UpdateMoney2},
    {ItemId::Stamina, "ui://Main2/Money_03", "m_power", NotificationIDs::ID_UpdatePower},
    {GlobalFunction::kFightMoney, "ui://Main2/Money_01", nullptr, NotificationIDs::ID_UpdateTempMoney2},
};

// Null for a type without a row. The pointer leads into a constant table, so tween callbacks may
// keep it after the call that started them has returned.
const Currency* findCurrency(int type) {
    const auto* found = std::ranges::find(kCurrencies, type, &Currency::type);
    return found != std::end(kCurrencies) ? found : nullptr;
}

// Stamina has its sound here, at the arrival; the other currencies have theirs in `flyMoney`, at
// the start.
void announceArrival(const Currency& currency) {
    if (currency.type != ItemId::Stamina) return NotificationIDsMgr::send(currency.notification);
    NotificationIDsMgr::send(currency.notification, true);
    SoundManager::play("Audio_power");
}

// A random offset around 0. The minus applies before the shift, and shifting a negative number
// rounds down: a width of 5 gives the bounds -3 and 2.
float scatter(int width) {
    return static_cast<float>(rng().below(-width >> 1, width >> 1));
}

// One of two entrances. The icon starts at the common point and spreads to its own spot, where
// `flyAndVanish` picks it up.
Tween& burstOut(ui::Image& icon, Vec2 start, Vec2 spot) {
    icon.setPosition(start);
    return icon.tweenPosition(spot, kScatterSeconds);
}

// The other entrance: the icon appears at its scattered spot at once and moves 50 along y, so its
// flight begins there and not at `spot`.
Tween& hop(ui::Image& icon, Vec2 spot) {
    icon.setPosition(spot);
    return icon.tweenY(spot.y + kHopLength, kHopSeconds);
}

// Icons also fly over a paused fight, so they count real time.
void flyAndVanish(ui::Image& icon, Vec2 end, float delay, const Currency* announced) {
    // `announced` is null for all but the last icon of a burst. The icon is gone before the
    // listeners hear of the arrival.
    icon.tweenPosition(end, kFlightSeconds).delay(delay).unscaled().onComplete(&icon, [&icon, announced] {
        icon.dispose();
        if (announced) announceArrival(*announced);
    });
}

}  // namespace

// Root coordinates let objects with different parents serve as the two ends of one flight.
Vec2 GlobalFunction::centreInRoot(const ui::Object& object) {
    return object.toRoot(object.size() / 2.0f);
}

void GlobalFunction::flyMoney(int type, int offX, int offY) {
    flyMoney(type, ui::root().size() / 2.0f, offX, offY, kIconsFromCentre);
}

// Without the top bar, a known currency or its counter, nothing flies and no notification goes
// out, so a caller can't count on the arrival being announced.
void GlobalFunction::flyMoney(int type, Vec2 start, int offX, int offY, int itemNum) {
    const Handle<BasePanel> topBar = PanelMgr::GetPanel("DMainTopPanel");
    const Currency* currency = findCurrency(type);
    if (!topBar || !currency || !currency->counter) return;
    const Handle<ui::Object> counter = topBar->findChild(currency->counter);
    if (!counter) return;

    // A counter leads with its icon, a square as tall as the counter, which the icons land on.
    const float iconCentre = counter->height() / 2;
    // Half the height serves for both x and y: a counter 40 high is hit at (20, 20) from its
    // corner, however wide its number is.
    flyMoney(type, start, counter->toRoot({iconCentre, iconCentre}), offX, offY, itemNum, 1, kDelayToCounter, false);
}

void GlobalFunction::flyMoney(int type, Handle<ui::Object> orig, Handle<ui::Object> target, int offX, int offY,
                              int itemNum, float scale, float delay, bool scat) {
    if (orig && target) {
        flyMoney(type, centreInRoot(*orig), centreInRoot(*target), offX, offY, itemNum, scale, delay, scat);
    }
}

// The overload that the others end in; both points are in root coordinates. An unknown type still
// flies, but without picture, sound or notification. With `itemNum` 0 or less no icon is made and
// so nothing is announced, though a known currency's sound still plays.
void GlobalFunction::flyMoney(int type, Vec2 start, Vec2 end, int offX, int offY, int itemNum, float scale, float delay,
                              bool scat) {
    const Currency* currency = findCurrency(type);
    if (currency && type != ItemId::Stamina) SoundManager::play("Audio_Getcoins");

    for (int index = 0; index < itemNum; ++index) {
        ui::Image& icon = ui::make<ui::Image>();
        icon.setSize(kCurrencyIconSize);
        icon.setFit(ui::Image::Fit::Contain);
        // The points are where the icon's centre goes: placed by its corner, it would land beside its counter.
        icon.setPivot(kCentre, true);
        if (currency) icon.setUrl(currency->picture);
        icon.setScale(scale);
        icon.setSortingOrder(kIconOrder);
        // It flies over the screens for a moment, on its way to the purse.
        icon.setOverlay(true);
        ui::root().addChild(icon);

        const Vec2 spot = start + Vec2{scatter(offX), scatter(offY)};
        const float wait = delay + static_cast<float>(index) * kDelayBetweenIcons;
        // The last icon has the longest wait, so the one notification goes out when the whole
        // burst has landed.
        const Currency* announced = index == itemNum - 1 ? currency : nullptr;
        Tween& entrance = scat ? burstOut(icon, start, spot) : hop(icon, spot);
        // The values are copied because the loop's locals are gone when the entrance ends. `icon`
        // refers to the object in the root, which stays there until `flyAndVanish` disposes of it.
        entrance.unscaled().onComplete(&icon, [=, &icon] { flyAndVanish(icon, end, wait, announced); });
    }
}

// Returns the flying icon, or null for an unknown item, in which case `complete` is never called.
Handle<ui::Image> GlobalFunction::FlyItemIcon(int item_id, Vec2 start, Vec2 end, float dur,
                                              Callback<const Value&> complete, Handle<ui::Window> panel,
                                              Ease easeType) {
    if (!GlobalConfigManager::findItem(item_id)) return nullptr;

    const Handle<ui::Image> icon = ui::make<ui::Image>();
    icon->setSize(kItemIconSize);
    icon->setFit(ui::Image::Fit::Contain);
    icon->setPivot(kCentre, true);
    icon->setUrl(getItemIconPth(static_cast<int16_t>(item_id)));
    icon->setPosition(start);
    icon->_key = item_id;
    icon->setOverlay(true);
    // `start` and `end` count in the coordinates of this parent: the panel's content if a panel is
    // given, else the root.
    ui::Component& parent = panel ? *panel->content() : ui::root();
    parent.addChild(*icon);

    icon->tweenPosition(end, dur).ease(easeType).unscaled().onComplete(icon.get(), [icon, complete] {
        // `complete` runs while the icon still exists, and can read the item id from `_key`. The
        // handle is tested afterwards because `complete` may itself have disposed of the icon.
        guarded([&] { complete(icon); });
        if (icon) icon->dispose();
    });
    return icon;
}

}  // namespace GameWorld::GameScripts::Manager
