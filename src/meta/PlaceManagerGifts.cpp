// Collecting the hang income and its mystery gifts.

#include <algorithm>

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerManager.h"
#include "meta/DataManager.h"
#include "meta/NewGuideManager.h"
#include "meta/PlaceManager.h"
#include "meta/WeightedDraw.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

/// The element of a library's row [_, item id, count, weight].
constexpr int kGiftWeight = 3;

const PlaceCfg::C_p_gift& giftRules() {
    return *GlobalConfigManager::PlaceCfg2()->gift;
}

// Unlike `getHangTime`, this is neither capped nor 0 for a `place_gift` of 0.
int64_t secondsSinceCollection() {
    return int64_t{GlobalFunction::nowTime()} - DataManager::player->place_gift;
}

}  // namespace

int PlaceManager::giftNum() {
    return divide(getHangTime(), giftRules().t);
}

const PlaceCfg::C_p_gift_lib* PlaceManager::giftLibrary() {
    const IntList& byProgress = giftRules().chapter;
    const int index = byProgress.nearestOr(DataManager::player->chapter + 1);
    const PlaceCfg::C_p_gift_lib* library = giftRules().lib.find(index);
    if (!library) Log::warning("未找到放置神秘大礼库索引:{0}", index);
    return library;
}

// `place_gift_num` counts the periods already drawn, so repeated calls roll only for new ones:
// with 5 periods, 3 of them drawn, and a library `num` of 2, 4 draws follow.
std::optional<AwardRows> PlaceManager::createGift() {
    PlayerData& player = *DataManager::player;
    const int periods = giftNum();
    if (periods < 1) return std::nullopt;
    const int newPeriods = periods - player.place_gift_num;
    if (newPeriods <= 0) return player.place_gift_awd;

    if (!player.place_gift_awd) player.place_gift_awd.emplace();
    const PlaceCfg::C_p_gift_lib* library = giftLibrary();
    // The count has not moved yet, so these periods can still be drawn once a library is found.
    if (!library) return std::nullopt;

    player.place_gift_num = saturate<int16_t>(periods);
    const int draws = std::max(library->num, 1) * newPeriods;
    for (int draw = 0; draw < draws; ++draw) {
        const IntList* gift = drawRow(library->list, kGiftWeight);
        if (gift) mergeAward(*player.place_gift_awd, (*gift)[1], (*gift)[2]);
    }
    // Saves the gifts together with their count, so that a reload does not roll for the same
    // periods again.
    DataManager::saveData();
    return player.place_gift_awd;
}

bool PlaceManager::GetAwdHang(bool adv) {
    // Must be read before `place_gift` is set to now, after which the hang time is 0.
    int money = GetHarvestMoney();
    // The video raises the gold only, cut to a whole number: 101 becomes 151.
    if (adv) money = truncToInt(static_cast<float>(money) * kVideoCollectRate);
    const bool hasGifts = createGift().has_value();
    if (money == 0 && !hasGifts) return false;

    // The record may hold gifts that `createGift` no longer answers, once the clock has been set back.
    PlayerData& player = *DataManager::player;
    // A copy, because the record is emptied before the grant.
    AwardRows awards = player.place_gift_awd.value_or(AwardRows{});
    awards.push_back({ItemId::Gold, money});

    // Granting saves, and that save must not hold both the income and the claim to it.
    player.place_gift = GlobalFunction::nowTime();
    // A leftover count of 5 would keep the next 5 periods from giving gifts.
    player.place_gift_num = 0;
    player.place_gift_awd.reset();

    PlayerManager::addItem(awards, true, 0);
    NotificationIDsMgr::send(NotificationIDs::ID_HangAwd);
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateMainRed);

    constexpr auto kLesson = NewGuideManager::Type_Plant;
    if (NewGuideManager::CurGuideType == kLesson) NewGuideManager::ConstSaveGuide(kLesson);
    return true;
}

bool PlaceManager::canAwdHand() {
    return secondsSinceCollection() >= giftRules().cd;
}

bool PlaceManager::moneyFull() {
    // Without the first test, a `place_gift` of 0 would make the whole clock value count as
    // elapsed time.
    return DataManager::player->place_gift != 0 && secondsSinceCollection() >= giftRules().maxT;
}

}  // namespace GameWorld::GameScripts::Manager
