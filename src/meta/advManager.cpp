/*
 * Carries the one pending video reward from request to payment. playVoide stores the type and its
 * parameter, then plays a loaded video or falls back to the game's own advert or a toast.
 * voideSucc later reads them back, hands the reward to the system that owns it, counts the video,
 * notifies listeners, saves and clears the type. Since a single static pair holds the request, a
 * new one replaces the last, and a success with nothing pending pays nothing.
 */
#include "meta/advManager.h"

#include "data/GlobalFunction.h"
#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/NodeCfg.h"
#include "data/config/PlaceCfg.h"
#include "data/player/PlayerManager.h"
#include "fight/run/FightManager.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "meta/DirectGiftManager.h"
#include "meta/PlaceManager.h"
#include "meta/RollManager.h"
#include "meta/ShopManager.h"
#include "meta/TacticalPackageManager.h"
#include "meta/TaskManager.h"
#include "screens/fight/DFightSuccessPanel1.h"
#include "services/LogEventManager.h"
#include "services/MobileAdsManager.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

constexpr const char* kOwnAdvertScreen = "DMainAdPanel";
constexpr int kDirectGiftTypes = 1000;
constexpr int kVideosPerBoostChest = 5;

constexpr int kVideoPurchaseRow = 2;
constexpr int kStaminaColumn = 1;
constexpr int kStaminaScatter = 200;

constexpr int kMultipliedAward = 1;

void extendPlaceBoost() {
    PlayerData& player = *DataManager::player;
    // A running boost is extended from its end and a lapsed one from now: with now at 900, an end
    // of 1000 and a configured time of 600, it ends at 1600.
    const int from = std::max(player.adv_end, GlobalFunction::nowTime());
    player.adv_end = saturate(int64_t{from} + GlobalConfigManager::PlaceCfg2()->adv->time);
    // The equality adds a chest as the count reaches 5, not at 6 or 10.
    if (++player.adv_num == kVideosPerBoostChest) ++player.adv_awdCount;
}

void grantStamina() {
    PlayerData& player = *DataManager::player;
    // The time is stamped only while it is 0, so later purchases keep the first one's.
    if (player._buyPowerTime == 0) player._buyPowerTime = GlobalFunction::nowTime();
    ++player._buyPower2;
    PlayerManager::updatePower(GlobalConfigManager::FightCfg2()->buyPower[kVideoPurchaseRow][kStaminaColumn], true);
    PanelMgr::hide("DBuyPowerPanel");
    GlobalFunction::flyMoney(ItemId::Stamina, kStaminaScatter, kStaminaScatter);
}

void revive() {
    --DataManager::fight->_aliveLeft;
    DataManager::player->_aliveTime = GlobalFunction::nowTime();
    // The spent revive is saved before the fight resumes.
    DataManager::saveData(true);
    PanelMgr::hide("DFightRelivePanel");
    FightManager::alive();
}

void collectHangIncome() {
    PlaceManager::GetAwdHang(true);
    PanelMgr::hide("DPlaceIncomePanel");
}

// The range is half open, 8000 to 8999: 8203 is node type 2 at level 3.
bool isDirectGift(int type) {
    return type >= advManager::GIFT_DIRECT && type < advManager::GIFT_DIRECT + kDirectGiftTypes;
}

void grant(int type, const Value& param, bool isOwnAdvert) {
    if (isDirectGift(type)) return DirectGiftManager::voideBack(type);
    switch (type) {
        case VideoReward::PlaceBoost: extendPlaceBoost(); break;
        case VideoReward::Stamina: grantStamina(); break;
        case VideoReward::FreeChest: ShopManager::op_prize(ShopManager::Chest, ShopManager::ForFree, 0); break;
        case VideoReward::Revive: revive(); break;
        case VideoReward::Supply: TacticalPackageManager::VoideBack(); break;
        case VideoReward::HangIncome: collectHangIncome(); break;
        case VideoReward::ShopOffer: ShopManager::buy1_succ(param.toInt()); break;
        case VideoReward::TreasureBox: ChapterManager::StartBox(isOwnAdvert); break;
        case VideoReward::MultipliedWin: PanelMgr::GetPanel<DFightSuccessPanel1>()->UpdateData(kMultipliedAward); break;
        case VideoReward::VariationFruit: PlaceManager::OnUseVariationFruit(param.as<FruitData>(), false); break;
        case VideoReward::LuckyRoll: RollManager::OnRollHandler(); break;
        // AirDrop ends here unpaid; its screen pays it on ID_VideoSuc, which voideSucc sends
        // afterwards.
        default: break;
    }
}

// The pending type is left set, so that voideSucc can still pay it once the own advert succeeds.
void offerFallback() {
    if (advManager::hasOwnAdvert()) {
        if (!PanelMgr::IsShow(kOwnAdvertScreen)) PanelMgr::ShowPanel(kOwnAdvertScreen);
        return;
    }
    PanelMgr::showTip(GlobalConfigManager::getContent("adv_1"));
    // Only the roll waits on its video with its button locked; no other screen hears of the failure.
    if (advManager::_type == VideoReward::LuckyRoll) RollManager::ShiBaiBack();
}

}  // namespace

bool advManager::playVoide(int type, const Value& param) {
    // Set first, because advertName and offerFallback both read the pending type.
    _type = type;
    _param = param;
    if (const std::string name = advertName(); !name.empty())
        LogEventManager::sendAttribution(name + "_video_ad_click");
    if (MobileAdsManager::IsLoaded()) return MobileAdsManager::ShowRewarded();

    offerFallback();
    // Starts a load after the miss, so that a later tap can find a video.
    prepareVideo();
    return false;
}

void advManager::prepareVideo() {
    if (!MobileAdsManager::rewardedAd) MobileAdsManager::loadRewarded();
}

void advManager::voideSucc(bool isprivate) {
    const int type = _type;
    if (type == VideoReward::None) return;
    grant(type, Value(_param), isprivate);
    // updateTask counts at least 1, so the 0 still adds one video.
    TaskManager::updateTask(TaskManager::ETaskType::Num_Watch_Video, 0, true);
    NotificationIDsMgr::send(NotificationIDs::ID_VideoSuc, type);
    DataManager::saveData();
    LogEventManager::advSucc();
    _type = VideoReward::None;
}

bool advManager::hasOwnAdvert() {
    return _type == VideoReward::FreeChest || _type == VideoReward::TreasureBox || _type == VideoReward::MultipliedWin;
}

std::string advManager::advertName() {
    return GlobalConfigManager::NodeCfg()->advName.valueOr(_type);
}

}  // namespace GameWorld::GameScripts::Manager
