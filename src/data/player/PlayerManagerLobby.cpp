// What comes before a fight: stamina, the offer to resume, and the aim's sensitivity.

#include "data/GlobalFunction.h"
#include "data/config/ChapterCfg.h"
#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerManager.h"
#include "fight/run/FightManager.h"
#include "frame/device/ResolutionManager.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "meta/NewGuideManager.h"
#include "meta/advManager.h"
#include "platform/core/Preferences.h"
#include "platform/core/Timers.h"
#include "services/LogEventManager.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

constexpr float kTickSeconds = 5;
constexpr int kBoughtIconScatter = 200;

// The rows of `FightCfg::buyPower`, and their columns.
constexpr int kGemDeal = 1;
constexpr int kStaminaColumn = 1;
constexpr int kDailyLimitColumn = 2;
constexpr int kPriceColumn = 3;

constexpr int kMapSceneBase = 100;

constexpr std::string_view kSensitivityKey = "touchSensitivity";
constexpr int kDefaultSensitivity = 48;

int staminaCap() {
    return GlobalConfigManager::FightCfg2()->power[1];
}

int secondsPerStamina() {
    return GlobalConfigManager::FightCfg2()->power[2];
}

// `change` is negative.
void spendStamina(int change) {
    PlayerData& player = *DataManager::player;
    // The refill clock stands idle while stamina is full, so it starts with the first spending.
    // Otherwise the next tick would pay out all the time since it last ran. Below the maximum it
    // is left alone, to keep the time already waited. The test must come before the stamina is
    // lowered.
    if (player.power >= staminaCap()) player.power_time = GlobalFunction::nowTime();
    player.power = std::max(saturate(int64_t{player.power} + change), 0);
    // Subtracting the negative change makes this a running total of stamina spent. It counts the
    // whole amount even where the stock above stopped at 0.
    player._usePower = saturate<int16_t>(int64_t{player._usePower} - change);
    LogEventManager::sendLogStr(fmt::format("Resource:Energy:{}_energy", player._usePower));
}

// `buyPower` has already checked the gems and the daily limit, and `_buyPower1` is the counter
// that it checks.
void buyStaminaForGems(const IntList& deal) {
    PlayerData& player = *DataManager::player;
    if (player._buyPowerTime == 0) player._buyPowerTime = GlobalFunction::nowTime();
    player._buyPower1 += 1;
    PlayerManager::updateMoney(ItemId::Gems, -deal[kPriceColumn], true, "game", "energy100");
    PlayerManager::updatePower(deal[kStaminaColumn], true);
    PanelMgr::hide("DBuyPowerPanel");
}

/// The player won the stage but never claimed its multiplied award, so it is opened to be won again.
void takeBackVictory(FightData& fight) {
    PlayerData& player = *DataManager::player;
    player.chapter -= 1;
    // Chapters and stages count from 1 and the lists from 0: stage 5 of chapter 3 is entry 4 of
    // list 2. A list too short to hold the stage is left as it is.
    if (fight.chapter <= countOf(player.chapterStar)) {
        std::vector<int>& stars = player.chapterStar.at(fight.chapter - 1);
        if (fight.chapter_level <= countOf(stars)) stars.at(fight.chapter_level - 1) = 0;
    }
    fight.chapter_level -= 1;
    fight.CurMaxWave = 1;
    DataManager::saveData(true);

    // Makes the next `showFightGoto` that would ask the player return quietly instead.
    PlayerManager::bDontShowMsgbox = true;
    NewGuideManager::StopGuide();
    ChapterManager::LoadScene(player.chapter_select + kMapSceneBase);
}

}  // namespace

void PlayerManager::updatePower(int value, bool buy) {
    if (value == 0) return;
    PlayerData& player = *DataManager::player;

    if (value < 0) {
        spendStamina(value);
    } else {
        // Stamina above the maximum was bought and must not be cut. With a maximum of 100 and a
        // stock of 130, a refill of 5 would otherwise end at 100 in the `std::min` below.
        if (!buy && player.power >= staminaCap()) return;
        const int raised = saturate(int64_t{player.power} + value);
        player.power = buy ? raised : std::min(raised, staminaCap());
    }

    // A purchase shows flying icons in place of the plain update message.
    if (buy) {
        _buyPowerNum = value;
        GlobalFunction::flyMoney(ItemId::Stamina, kBoughtIconScatter, kBoughtIconScatter);
    } else {
        NotificationIDsMgr::send(NotificationIDs::ID_UpdatePower);
    }
    DataManager::saveData();
}

void PlayerManager::startPowerTimer() {
    // A clock that was set back must not hold up the refill.
    int& refillSince = DataManager::player->power_time;
    refillSince = std::min(refillSince, GlobalFunction::nowTime());
    timers().every(kTickSeconds, &PlayerManager::onPowerTimer);
}

void PlayerManager::onPowerTimer() {
    // Comes before the check for full stamina, so that a player with nothing to refill still gets
    // the change of day.
    DataManager::onNextDay();

    PlayerData& player = *DataManager::player;
    if (player.power >= staminaCap()) return;
    const int now = GlobalFunction::nowTime();
    // At 300 seconds a unit, 650 elapsed seconds give 2 units.
    const int refilled = divide(saturate(int64_t{now} - player.power_time), secondsPerStamina());
    // Leaves `power_time` untouched, so that short ticks add up until a whole unit is due.
    if (refilled < 1) return;

    // Set before `updatePower`, which saves, so that the new time and the new stamina are stored
    // together. Seconds beyond the last whole unit are not carried over.
    player.power_time = now;
    updatePower(refilled);
}

void PlayerManager::buyPower(int type) {
    const PlayerData& player = *DataManager::player;
    const IntRows& deals = GlobalConfigManager::FightCfg2()->buyPower;
    const bool isForGems = type == kGemDeal;
    // Checked ahead of the daily limit, so a player short of gems is told so even when no purchase
    // is left today.
    if (isForGems && player.Diamonds < deals[kGemDeal][kPriceColumn]) {
        return GlobalFunction::noMoney(ItemId::Gems, deals[kGemDeal][kPriceColumn]);
    }

    const IntList* deal = deals.find(type);
    // Gem and video purchases have separate daily counters.
    const int boughtToday = isForGems ? player._buyPower1 : player._buyPower2;
    // A type without a row, or one whose limit is used up, ends here without a message.
    if (!deal || deal->empty() || boughtToday >= (*deal)[kDailyLimitColumn]) return;
    if (isForGems) return buyStaminaForGems(*deal);

    LogEventManager::sendUIClick("rewardvideo", "energy");
    // No stamina is added here: the video is started with stamina named as its reward.
    advManager::playVoide(VideoReward::Stamina);
}

void PlayerManager::showFightGoto() {
    if (!DataManager::fight) return;
    // No offer is made before the guide is complete or for a fight with no health left. This is
    // the same call that ends `fightCancel`.
    if (!DataManager::player->comguide || DataManager::fight->hp == 0) return DataManager::saveFightData(true);
    // Reading the flag also clears it, so it silences one offer only.
    if (std::exchange(bDontShowMsgbox, false)) return;

    PanelMgr::showMsgBox(GlobalConfigManager::getContent("fight_12"), "", "", &fightOk, &fightCancel, true);
}

void PlayerManager::fightOk() {
    // A reference of its own keeps the fight alive during `enter`, even if `DataManager::fight` is
    // replaced meanwhile.
    const Ref<FightData> fight = DataManager::fight;
    if (fight) FightManager::enter(fight->chapter, fight->chapter_level, fight->CurMaxWave);
}

void PlayerManager::fightCancel() {
    const Ref<FightData> fight = DataManager::fight;
    if (!fight) return;

    // Progress is one number, with the chapter as quotient and the stage as remainder. If a
    // chapter had 100 stages, 305 would be stage 5 of chapter 3.
    const int furthestChapter = DataManager::player->chapter / kStagesPerChapter;
    const int furthestStage = DataManager::player->chapter % kStagesPerChapter;
    const auto* chapter = GlobalConfigManager::ChapterCfg2()->cfg.find(fight->chapter);
    // The row is looked up by the furthest stage, and the test below accepts it only if the fight
    // was on that very stage.
    const auto* stage = chapter ? chapter->list.find(furthestStage) : nullptr;
    if (!stage) {
        Log::error("fightCancel can't get GlobalConfigManager.ChapterCfg2.cfg msg: chapter~~ {}, level {}",
                   fight->chapter, fight->chapter_level);
    } else if (stage->awdMultiply > 1 && fight->chapter == furthestChapter && fight->chapter_level == furthestStage) {
        takeBackVictory(*fight);
    }
    DataManager::saveFightData(true);
}

int PlayerManager::getTouch() {
    // High quality reads entry 1, every other quality entry 2.
    return GlobalConfigManager::FightCfg2()->touch[ResolutionManager::systemQuality == Quality::High ? 1 : 2];
}

float PlayerManager::getGunSensitivity() {
    // The lower bound of 1 keeps a configured 0 from becoming the divisor. The default of 48 with
    // a touch value of 24 gives 2.
    return ratio(getTouchSensitivity(), std::max(1, getTouch()));
}

int PlayerManager::getTouchSensitivity() {
    return preferences().getInt(kSensitivityKey, kDefaultSensitivity);
}

void PlayerManager::setGunSensitivity(int value) {
    preferences().setInt(kSensitivityKey, value);
}

}  // namespace GameWorld::GameScripts::Manager
