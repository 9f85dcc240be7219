/*
 * Keeps two records on separate schedules: the player's, written at most every few seconds unless
 * forced, and the resume record of a fight, written shortly after the last request. Requests
 * mostly set flags or due times, and the tick in `onNextDay` carries them out along with the cloud
 * upload. The tick also compares the stored dates with the calendar and resets daily and weekly
 * counters, saving by force afterwards. `player` must be loaded before the tick runs, since the
 * date checks read it directly.
 */
#include "meta/DataManager.h"

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerManager.h"
#include "fight/actors/PlayerObject.h"
#include "fight/drops/SceneItemDropManager.h"
#include "fight/run/FightManager.h"
#include "fight/run/TalentManager.h"
#include "meta/DirectGiftManager.h"
#include "meta/EquipManager.h"
#include "meta/PlaceManager.h"
#include "meta/RedManager.h"
#include "meta/RollManager.h"
#include "meta/TacticalPackageManager.h"
#include "meta/TaskManager.h"
#include "platform/core/Clocks.h"
#include "services/CloudSaveManager.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

constexpr float kSecondsBetweenSaves = 3;
constexpr float kSecondsBetweenUploads = 300;
constexpr float kFightWriteDelay = 1;
// Only times above 0 count as due, so this value and the initial 0 both mean that nothing is
// scheduled.
constexpr float kNoWriteDue = -1;
constexpr float kSecondsOfTheWarning = 6;
/// Fewer videos than fill the chest carry over to the next day.
constexpr int kVideosPerChest = 5;

float secondsSince(float moment) {
    return clocks().time() - moment;
}

/// Whether a fight can enter the stage, as `FightManager::enter` asks; a damaged record may name any.
bool isStage(int chapter, int level) {
    const CfgRef<ChapterCfg> table = GlobalConfigManager::ChapterCfg2();
    const auto* row = table ? table->cfg.find(chapter) : nullptr;
    return row && row->list.has(level);
}

}  // namespace

void DataManager::readData() {
    player = makeRef<PlayerData>();
    player->read();
    PlayerManager::resetPlayerAtt();
    EquipManager::updateStarSkill();
    // With another record version the resume file is not even read, and `fight` stays empty.
    if (player->cur_version != PlayerData::version) return;

    if (const std::optional<Bytes> bytes = Files::read(fightFilePath(), FightData::kFileLimit)) {
        // The result may be null; `ReadDataintoGame` accepts that and leaves no fight to resume.
        fight = FightData::fromBytes(*bytes);
    } else if (Files::isLargerThan(fightFilePath(), FightData::kFileLimit)) {
        Log::failure("The resume record is too large to read, and is set aside as {}",
                     Files::setAside(fightFilePath()).value_or(fightFilePath()).string());
    }
    ReadDataintoGame();
}

void DataManager::ReadDataintoGame() {
    if (!fight) return;
    // Both must hold: a record of the right version can still name a stage that the config lacks.
    if (fight->version == GlobalFunction::getFightVersion() && isStage(fight->chapter, fight->chapter_level)) {
        TacticalPackageManager::ReadTactNum();
        return;
    }
    player->_curMaxWave = 0;
    fight = nullptr;
}

// The checks run in order: a refused save is dropped without a trace, a held one is remembered,
// and only then does the time since the last write matter.
void DataManager::saveData(bool force) {
    if (!FightManager::canSaveData() || !player) return;
    if (_heldSaves > 0) {
        _save = true;
        return;
    }
    // After a write at 10, an unforced request at 12 only sets the flag, and the first tick past
    // 13 writes. A forced one writes now and clears the flag, as it covers the waiting request.
    _save = !force && secondsSince(_lastSaveTime) <= kSecondsBetweenSaves;
    if (_save) return;

    _save2 = true;
    writePlayer();
}

void DataManager::writePlayer() {
    // Stamped before the attempt, so a failing disk is retried every few seconds and not on every
    // tick.
    _lastSaveTime = clocks().time();
    if (player->save()) {
        // Rearms the warning, so a new failure after a good write is shown again.
        _saveFails = false;
        return;
    }
    // The file on disk is still the last good record. The tick tries again, and the player learns why once.
    _save = true;
    if (std::exchange(_saveFails, true)) return;
    PanelMgr::showTip(GlobalConfigManager::getContent("save_failed"), kSecondsOfTheWarning);
}

DataManager::SaveTogether::~SaveTogether() {
    // Scopes may nest, and only the end of the outermost one saves. The save is forced because
    // requests made meanwhile left nothing but a flag.
    if (--_heldSaves == 0) saveData(true);
}

Path DataManager::fightFilePath() {
    return Files::dataFolder() / "FightData.data";
}

// Needs `FightManager::_player` to exist already, since the starting health is its maximum.
void DataManager::resetFight(int chapter, int level) {
    fight = makeRef<FightData>();
    fight->chapter = chapter;
    fight->chapter_level = level;
    fight->version = GlobalFunction::getFightVersion();
    fight->hp = FightManager::_player->getAttValue(PlayerManager::ESP_MAX_HP);
    FightManager::updateEquipTalent();
    // This overload does not ask `canSaveData`, so the new record is written at once in any state.
    saveFightData();
}

void DataManager::saveFightData(bool del, bool force) {
    if (!FightManager::canSaveData() || !fight) return;

    if (del) {
        // A write still scheduled cannot bring the file back, because `saveFightData` does nothing
        // while `fight` is empty.
        fight = nullptr;
        TalentManager::clear();
        if (!Files::remove(fightFilePath())) Log::warning("Could not delete {}", fightFilePath().string());
    } else if (force) {
        // The write below covers the scheduled one, so that is cancelled.
        _lastFightDataTime = kNoWriteDue;
        saveFightData();
    } else {
        // Every request moves the due time: asked at 10 and again at 10.5, the record is written
        // once, after 11.5.
        _lastFightDataTime = clocks().time() + kFightWriteDelay;
    }
}

void DataManager::saveFightData() {
    if (!fight) return;
    if (!Files::write(fightFilePath(), fight->toBytes())) Log::warning("Could not write {}", fightFilePath().string());
}

void DataManager::onNextDay() {
    if (isNewDay()) {
        rollDayOver();
    } else {
        // Skipped on the tick that rolls a day over, which saves the player record itself; other
        // due writes wait for the next tick.
        flushDueWrites();
    }
    if (isNewWeek()) rollWeekOver();
}

void DataManager::seeNewDay() {
    // A record still to be set up has no yesterday.
    if (!player || player->_new) return;
    if (isNewDay()) rollDayOver();
    if (isNewWeek()) rollWeekOver();
}

bool DataManager::isNewDay() {
    return GlobalFunction::getDiffDaysFromTime(player->saveTime) >= 1;
}

bool DataManager::isNewWeek() {
    return GlobalFunction::getDiffWeekFromTime(player->saveWeekTime) >= 1;
}

void DataManager::flushDueWrites() {
    if (_save && secondsSince(_lastSaveTime) > kSecondsBetweenSaves) {
        // Cleared before the write, because `writePlayer` sets it again on failure; the other
        // order would lose the retry.
        _save = false;
        writePlayer();
    }
    if (_lastFightDataTime > 0 && clocks().time() > _lastFightDataTime) {
        _lastFightDataTime = kNoWriteDue;
        saveFightData();
    }
    // The last upload time starts at 0, so the first upload waits until the game clock has passed
    // 300.
    if (_save2 && secondsSince(_lastSaveTime2) > kSecondsBetweenUploads) {
        _save2 = false;
        _lastSaveTime2 = clocks().time();
        CloudSaveManager::WriteData();
    }
}

void DataManager::rollDayOver() {
    player->boxAwdNum = 0;
    player->boxTime = GlobalFunction::nowTime();
    player->_buyPower1 = 0;
    player->_buyPower2 = 0;
    player->_aliveLeftDay = 0;
    player->roll_num = 0;
    player->roll_time = 0;
    TaskManager::onNextDay();
    // A count of 4 is kept for tomorrow, while 5 or more starts again from 0.
    if (player->adv_num >= kVideosPerChest) player->adv_num = 0;
    player->Supply = 0;
    player->_usePower = 0;
    player->_shopMoneyAdv.clear();
    DirectGiftManager::clearData(/*week=*/false, 0);
    SceneItemDropManager::instance().clearDropEquipData(false);
    RollManager::UpdateTime();

    // Stamped here because a fight refuses the save, and the day must still roll over only once.
    player->saveTime = GlobalFunction::nowTime();
    saveData(true);
    // Sent last, so that listeners read the counters after the reset.
    NotificationIDsMgr::send(NotificationIDs::ID_SpanDay);
}

void DataManager::rollWeekOver() {
    player->saveWeekTime = GlobalFunction::nowTime();
    DirectGiftManager::clearData(/*week=*/true, 0);
    saveData(true);
}

void DataManager::readCloudDataSucc(Ref<PlayerData> p) {
    if (!p || !player || player->data_version >= p->data_version) return;
    if (FightManager::isFighting) {
        // A later copy that arrives in the same fight takes the place of the waiting one.
        _tempPlayer = std::move(p);
    } else {
        PanelMgr::ShowPanel("DCloudDataPanel", p);
    }
}

void DataManager::replacePlayer(Ref<PlayerData> p) {
    // The swap comes first so that the steps below work on the new record. Nothing is written
    // here; the record reaches the file with the next save.
    player = std::move(p);
    PlayerManager::reestNum();
    PlayerManager::_newEquip.clear();
    PlayerManager::resetPlayerAtt();
    RedManager::forgetAll();
    PlaceManager::forgetCaches();
}

}  // namespace GameWorld::GameScripts::Manager
