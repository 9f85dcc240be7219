/*
 * Ends a stage: sends the remaining drops flying, waits out the kill streak, plays the closing
 * talk, then judges and pays. Control runs from reach() through result() and delayresult() to
 * resultStep(), with timers and callbacks in between, so resultStep() tests the fight's state
 * again before it acts. A win moves the player's chapter progress on; a defeat may raise the
 * stored best max wave.
 */
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerManager.h"
#include "fight/actors/PlayerObject.h"
#include "fight/drops/SceneItemDropManager.h"
#include "fight/run/ContinueKillManager.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/GunManager.h"
#include "meta/ChapterManager.h"
#include "meta/ChapterTaskManager.h"
#include "meta/DataManager.h"
#include "meta/RedManager.h"
#include "meta/TalkManager.h"
#include "meta/TaskManager.h"
#include "platform/core/Timers.h"
#include "services/LogEventManager.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

constexpr float kDropFlightSeconds = 2;
constexpr float kResultDelay = 1;
/// The player's rate attribute that raises the gold of a stage.
constexpr int kGoldRate = 40;
/// Rates are in 1/10000.
constexpr float kUnit = 10000;

void flyDropsThenResult() {
    SceneItemDropManager& drops = SceneItemDropManager::instance();
    // The drops are saved before the flight, so what is stored does not depend on the flight
    // finishing.
    drops.save();
    drops.flySceneItemNew(&FightManager::result, kDropFlightSeconds);
}

/// Every main objective of the stage is met.
bool isWon(const IntRows& main) {
    // The first unmet objective ends the search, and a list without rows counts as won. Element 1
    // of a row is the objective's type.
    for (const IntList& row : main.rows()) {
        const auto type = static_cast<ChapterTaskManager::ETaskType>(row.valueOr(1));
        if (!ChapterTaskManager::isTaskComplete(type, FightManager::CurChapter, FightManager::CurLevel, false, 0)) {
            return false;
        }
    }
    return true;
}

}  // namespace

void FightManager::reach() {
    SceneItemDropManager& drops = SceneItemDropManager::instance();
    if (!drops.hasFlyItem) {
        result();
        return;
    }
    // Cleared before the wait, so another call during it does not start a second flight.
    drops.hasFlyItem = false;
    timers().after(GetFltItemTime(), &flyDropsThenResult);
}

void FightManager::result() {
    Log::error("result");
    // Set before the return below, so the stage already counts as ended while the streak is still
    // on display.
    _result = true;
    // The HUD calls again once the kill streak's display is over.
    if (!ContinueKillManager::Instance().combeItems.empty()) return;
    timers().after(kResultDelay, &FightManager::delayresult);
}

void FightManager::delayresult(const Value&) {
    Log::error("delayresult");
    // A talk_e below 1 means the stage has no closing talk.
    if (!LevelCfg || LevelCfg->talk_e < 1) {
        resultStep();
    } else {
        TalkManager::talkThen(LevelCfg->talk_e, &FightManager::resultStep);
    }
}

void FightManager::resultStep() {
    // The player's death and the last monster's can both end the stage; it is paid once.
    if (!isFighting || isResultDone_) return;
    // resetWaveState() clears this again; left set, it would keep the next stage from being paid.
    isResultDone_ = true;
    ChapterTaskManager::save(false);
    const C_c_cfg_list_cond* cond = ChapterTaskManager::getTaskCond(CurChapter, CurLevel);
    // Without main objectives nothing is judged or paid and no panel opens; only RemoveArrest()
    // below still runs.
    if (cond && cond->main) {
        const bool won = isWon(cond->main);
        // A lost stage does not pay the max wave it fell in. With exp 20 per max wave, a loss in
        // the fifth pays 4 × 20 = 80 and a win there 5 × 20 = 100.
        const int paid = won ? CurMaxWave() : CurMaxWave() - 1;
        PlayerData& player = *DataManager::player;
        // Taken before addExp below, so the experience and level from before the payment remain
        // available.
        TempExp = player.exp;
        TempLevel = player.level;
        FightData& fight = *DataManager::fight;
        fight.exp = roundToInt(LevelCfg->exp * static_cast<float>(paid));
        // An attribute of 2500 gives 1 + 2500 / 10000 = 1.25; without a player the rate is 1.
        const float rate = 1 + static_cast<float>(_player ? _player->getRateAttValue(kGoldRate) : 0) / kUnit;
        const int levelGold = roundToInt(LevelCfg->gold * static_cast<float>(paid));
        // The rate raises the banked gold as well as the stage's own. With 200 banked, 400 from
        // the stage and a rate of 1.25, the total becomes 750. As the total is overwritten, a
        // second pass would multiply it again.
        fight.TotalMoney = roundToInt(rate * static_cast<float>(fight.TotalMoney + levelGold));
        SceneItemDropManager::instance().saveDropEquipData(false);
        PlayerManager::addExp(fight.exp);

        if (won) {
            updateChapter();
            TaskManager::updateTask(TaskManager::ETaskType::Level_Through,
                                    ChapterManager::getLevelStar(CurChapter, CurLevel));
            if (!Isresult) {
                Isresult = true;
                LogEventManager::sendFB(2, CurChapter, CurLevel, CurMaxWave(), CurStar,
                                        static_cast<float>(roundToInt(fight.fightTime)));
                WaveNode(kNodeWin1);
                PanelMgr::ShowPanel(SpecialLevel() ? "DFightSuccessPanel1" : "DFightSuccessPanel");
            }
        } else {
            const int best = std::max(0, CurMaxWave() - 1);
            // The best max wave only rises here: falling in the sixth stores 5, unless 5 or more
            // is already there.
            if (player._curMaxWave < best) player._curMaxWave = static_cast<uint8_t>(best);
            LogEventManager::sendFB(3, CurChapter, CurLevel, CurMaxWave(), 0, 0);
            PanelMgr::ShowPanel("DFightDefeatPanel");
        }
        fightResult = true;
        sendClickNum();
        GunManager::Instance().IsTouchDown = false;
    }
    RemoveArrest();
}

void FightManager::updateChapter() {
    PlayerData& player = *DataManager::player;
    const int stage = stageKey();
    // Progress only moves forward, so replaying an earlier stage changes nothing: the best max
    // wave is kept and no red mark is reset.
    if (player.chapter >= stage) return;
    player.chapter = stage;
    player._curMaxWave = 0;
    _PassChapter = true;
    RedManager::resetRed(RedManager::ChapterAwd, RedManager::kChanged);
}

bool FightManager::SpecialLevel() {
    const auto* chapter = GlobalConfigManager::ChapterCfg2()->cfg.find(CurChapter);
    const auto* level = chapter ? chapter->list.find(CurLevel) : nullptr;
    // A chapter or level missing from the config counts as not special.
    return level && level->spelv > 0;
}

}  // namespace GameWorld::GameScripts::Manager
