/*
 * Drives a stage from its first wave to its last. A plan, _CurRefGroup, has a row for each max
 * wave; the row names a library, MaxWaveCfg, which lists the waves that CurWave steps through.
 * TimeRefreshMonster() runs when a wave's time is up or its last monster is gone, and follows
 * ChapterState() to the result, to the next wave, or through collectStep(), eventsStep() and
 * advanceStep() to the next max wave. Steps that run from timers and callbacks test isFighting
 * again, because the fight may have ended meanwhile. Grass monsters are refilled by a timer of
 * their own.
 */
#include "data/config/GlobalConfigManager.h"
#include "fight/actors/PlayerObject.h"
#include "fight/drops/SceneItemDropManager.h"
#include "fight/run/ContinueKillManager.h"
#include "fight/run/FightManager.h"
#include "fight/run/TalentManager.h"
#include "fight/weapons/GunManager.h"
#include "fight/weapons/SkillObject.h"
#include "frame/scenes/GameWorld.h"
#include "meta/ChapterManager.h"
#include "meta/ChapterTaskManager.h"
#include "meta/DataManager.h"
#include "meta/TacticalPackageManager.h"
#include "meta/TalkManager.h"
#include "monsters/MonsterManager.h"
#include "monsters/MonsterObject.h"
#include "platform/core/Random.h"
#include "platform/core/Timers.h"
#include "screens/fight/DFightPanel.h"
#include "services/LogEventManager.h"
#include "services/PhoneDataManager.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

constexpr int kScriptedChapter = 1;
constexpr int kTutorialLevel = 7;
/// The tutorial's first wave waits for this many kills.
constexpr int kTutorialKills = 6;
/// Chapter 1's first stage shows monster hints up to this max wave.
constexpr int kHintedMaxWaves = 3;
/// Chapter 1's stages on which the gun checks its magazine at a max-wave end.
constexpr int kBulletCheckFirst = 3;
constexpr int kBulletCheckLast = 6;
/// The shop car that a row's element 3 of exactly 1 brings.
constexpr int kShopCarMonster = 25;
constexpr float kViewBackSeconds = 1.5f;
constexpr float kDropFlightSeconds = 2;
constexpr int kBoxLogNode = 6611;
/// A reward box's value is its library × 1000 + its monster entry.
constexpr int kBoxLibrary = 1000;
/// A capture of this monster holds up even the level's end.
constexpr int kLastCaptive = 310;

// Elements of a plan's row.
constexpr int kLibraryKey = 1;
constexpr int kFirstWaveDelay = 2;
constexpr int kCarElement = 3;
constexpr int kPassElement = 4;
constexpr int kFlyDelayElement = 8;
constexpr int kAirDropElement = 9;
constexpr int kBoxElement = 10;

bool isTutorialMaxWave1() {
    return FightManager::CurChapter == kScriptedChapter && FightManager::CurLevel == kTutorialLevel &&
           FightManager::CurMaxWave() == 1;
}

bool isHintedStage() {
    return FightManager::CurChapter == kScriptedChapter && FightManager::CurLevel == 1 &&
           FightManager::CurMaxWave() <= kHintedMaxWaves;
}

// A missing row and a row too short for the index both read as 0, which callers take as no delay
// or no event.
float element(const FloatList* row, int index) {
    return row ? row->valueOr(index, 0) : 0;
}

// Used while drops fly and events play, so that these waits are not counted against the kill
// streak.
void freezeComboClock() {
    ContinueKillManager::Instance().timeStep = 0;
}

std::string text(int number) {
    return std::to_string(number);
}

void sendProgress(const std::string& kind, int type, int id) {
    PhoneDataManager::ProgressHandler(kind, "Chapter_" + text(FightManager::CurChapter),
                                      "Level_" + text(FightManager::CurLevel), "Wave_" + text(type), text(id));
}

void spawnLaterWave() {
    // A delayed call may come after the fight has ended, when no monsters may be created any more.
    // True marks a wave that does not open its max wave.
    if (FightManager::isFighting) FightManager::RefreshMonster(true);
}

void spawnFirstWave() {
    if (FightManager::isFighting) FightManager::RefreshMonster(false);
}

void spawnFirstWaveWithHint() {
    if (!FightManager::isFighting) return;
    // Sent before the monsters are created, and only on the stage and max waves that
    // isHintedStage() names.
    if (isHintedStage()) NotificationIDsMgr::send(NotificationIDs::ID_ShowMonsterSpec, "Guide_4");
    FightManager::RefreshMonster(false);
}

/// Waits the row's delay on real time before `spawn`.
void afterFirstWaveDelay(void (*spawn)()) {
    const float delay = element(FightManager::CurMaxWaveCfg(), kFirstWaveDelay);
    if (delay > 0) {
        timers().after(delay, spawn);
    } else {
        spawn();
    }
}

}  // namespace

// The config's lists are read from index 1 and their size() is one past the last index, so a plan
// of five max waves has size 6. Null means there is no plan or CurMaxWave() has run past it.
const FloatList* FightManager::CurMaxWaveCfg() {
    return _CurRefGroup ? _CurRefGroup->find(CurMaxWave()) : nullptr;
}

// Clears what an earlier stage may have left behind: the one-time payment mark, waiting finish
// actions and the grass timer with its places.
void FightManager::resetWaveState() {
    isMovingOn_ = false;
    isResultDone_ = false;
    finishAction.clear();
    isOpenSceneValid = false;
    timers().remove(&FightManager::delay_grass);
    idxs.clear();
    Rands.clear();
    lib_cfg = nullptr;
}

void FightManager::RefreshLevel() {
    bRefreshWave1 = bSetWave1 = false;
    if (!ChapterCfg_1 || !ChapterCfg_1->list.has(CurLevel)) return;
    // Has to be set before RefeshWave() below, which picks the plan from it.
    LevelCfg = &ChapterCfg_1->list[CurLevel];
    node_cfg = GlobalConfigManager::NodeCfg()->chapter.find(stageKey());
    // A resumed fight goes on from its recorded progress; without a record it starts at 0.
    CurPro = DataManager::fight ? DataManager::fight->CurPro : 0;
    if (!ChapterTaskManager::ReadTask()) ChapterTaskManager::initTaskList();
    CurWave = 1;
    RefeshWave();
}

void FightManager::RefeshWave() {
    // Goes first because the wave is then looked up in the library this selects.
    RefreshMaxWave();
    if (!_CurRefGroup || CurMaxWave() >= _CurRefGroup->size() || !MaxWaveCfg) return;
    // The past-the-end return above leaves Wavecfg, the node and the kill count as they were for
    // the wave before.
    Wavecfg = MaxWaveCfg->list.find(CurWave);
    LogEventManager::sendFB(1, CurChapter, CurLevel, CurMaxWave(), 0, 0);
    if (node_cfg) node_wave_cfg = node_cfg->wave.find(CurMaxWave());
    // Kills are counted per wave; the tutorial's hold and the kill log both read this number.
    CurMonsterKillNum = 0;
}

void FightManager::RefreshMaxWave() {
    // The plan is chosen once. Later calls find _CurRefGroup set and only move MaxWaveCfg on to
    // the current row's library.
    if (LevelCfg && !_CurRefGroup) {
        // Plans to draw from that hold none, as in a damaged table, are as good as none.
        if (LevelCfg->randlist.rowCount() == 0 || RandListIdx != 0) {
            if (LevelCfg->reflist) _CurRefGroup = &LevelCfg->reflist;
        } else {
            FightData* fight = DataManager::fight.get();
            // A damaged record may name a plan that the stage lacks: a new one is drawn for it.
            const bool isRecorded =
                fight && fight->CurRandGroupIndx > 0 && fight->CurRandGroupIndx < LevelCfg->randlist.size();
            // A recorded plan is taken up again, so that a resumed fight meets the same waves.
            // With three plans the size is 4, so 1 to 3 are accepted and 0 or 4 leads to a new
            // draw.
            RandListIdx = isRecorded ? fight->CurRandGroupIndx : rng().between(1, LevelCfg->randlist.rowCount());
            if (fight) {
                fight->CurRandGroupIndx = RandListIdx;
                // Written at once, so that leaving the fight right after the draw does not lead to
                // another plan.
                DataManager::saveFightData(false, false);
            }
            _CurRefGroup = &LevelCfg->randlist[RandListIdx];
        }
    }
    if (const FloatList* row = CurMaxWaveCfg()) {
        // Rows hold floats, so the library's key is cut to an int for the lookup.
        MaxWaveCfg = &GlobalConfigManager::ChapterLibCfg()->cfg[truncToInt((*row)[kLibraryKey])];
    }
    ShowLevelPro();
}

void FightManager::ShowLevelPro() {
    // Covers only the opening wave of a stage. The progress of later max waves is added in
    // advanceStep().
    if (CurMaxWave() != 1 || CurWave != 1 || !MaxWaveCfg || !MaxWaveCfg->addpro) return;
    isShowed = true;
    CurPro += MaxWaveCfg->addpro.valueOr(1);
    ProDuration = static_cast<float>(MaxWaveCfg->addpro.valueOr(2));
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateLevelPro);
}

int FightManager::RefreshMonster(bool b) {
    // From here on the monster count decides again, so UpdateMonsterNum() may end the wave that is
    // about to appear.
    isMovingOn_ = false;
    if (isTutorialMaxWave1()) {
        if (bRefreshWave1 && PanelMgr::IsShow("DFightPanel")) {
            PanelMgr::GetPanel<DFightPanel>()->OnTweenMoveHander(false);
        } else if (!bRefreshWave1 && CurMonsterKillNum < kTutorialKills) {
            // The held wave is set up a second time later, and ShowLevelPro() then adds its
            // progress again. Taking it off here keeps it counted once: with 20, the steps are
            // +20, -20, +20.
            if (MaxWaveCfg) CurPro -= MaxWaveCfg->addpro.valueOr(1);
            return 0;
        }
    }
    // False marks the first wave of a max wave, the one time its start is logged and its grass
    // monsters are placed.
    if (!b) {
        WaveNode(kNodeWaveStart);
        CreateMaxWaveOtherMonster();
    }
    if (Wavecfg) {
        if (Wavecfg->ret > 0) {
            // Brings the next wave when the time is up, even if monsters are left. Timerate()
            // holds the timer while PauseOther is set.
            timers().add(Wavecfg->ret, 1, &FightManager::TimeRefreshMonster, {.scaled = true, .rate = &Timerate});
        }
        if (Wavecfg->talk_s > 0) TalkManager::talk(Wavecfg->talk_s);
        if (Wavecfg->tipitem > 0) {
            NotificationIDsMgr::send(NotificationIDs::ID_ShowGuide,
                                     std::vector<int>{Wavecfg->tipitem, Wavecfg->tipstate});
        }
        if (Wavecfg->tipgun > 0 && _player && _player->gun_type() == Wavecfg->tipgun) {
            NotificationIDsMgr::send(NotificationIDs::ID_ShowChangeGuide, Wavecfg->tipgun);
        }
    }
    const IntList& refm = LevelCfg->refm;
    // isrefmed remembers the max wave already handled, so that its later waves do not trigger the
    // special monster again.
    if (refm && isrefmed != refm.valueOr(2) && CurMaxWave() == refm.valueOr(2)) {
        isrefmed = refm.valueOr(2);
        // The monster may have been disposed of before its max wave comes; the reference is
        // dropped either way.
        if (refmMonster && !refmMonster->isDisposed) refmMonster->onRefreshMonster({});
        refmMonster = nullptr;
    }
    return MonsterManager::CreateChapterMonsters(nullptr) ? 1 : 0;
}

void FightManager::UpdateMonsterNum(int val) {
    _CurMonsterNum += val;
    // While the fight moves on to the next wave, the last monster of the one before decides nothing.
    if (_CurMonsterNum < 1 && !isMovingOn_) TimeRefreshMonster();
}

// Answers -1 to wait for monsters, 0 for the end of the chapter's last stage, 1 for the end of a
// stage, 2 for the next max wave and 3 for the next wave. With istime set, living monsters do not
// hold the answer back.
int FightManager::ChapterState(bool istime) {
    if (_CurMonsterNum > 0 && !istime) return -1;
    if (isTutorialMaxWave1() && !bRefreshWave1) {
        // Set while answering, so the tutorial's opening gives its extra 3 only once; asking has
        // an effect here.
        bRefreshWave1 = true;
        return 3;
    }
    const int groupSize = _CurRefGroup ? _CurRefGroup->size() : 0;
    // Reached after advanceStep() has gone past the plan: with size 6, max wave 6 ends the stage.
    if (CurMaxWave() >= groupSize) return 1;
    const int waves = MaxWaveCfg ? MaxWaveCfg->list.size() : 0;
    const bool isLastMaxWave = CurMaxWave() + 1 >= groupSize;
    const bool isLastWave = CurWave + 1 >= waves;
    if (CurLevel + 1 >= ChapterCfg_1->list.size() && isLastMaxWave && isLastWave) return 0;
    const FloatList* row = CurMaxWaveCfg();
    // A row without element 8 has neither a flight delay nor the later events, so the stage ends
    // at once. A longer row answers 2, so its drops and event run first, and the stage ends once
    // advanceStep() has passed the plan.
    if (isLastMaxWave && isLastWave && (!row || row->size() <= kFlyDelayElement)) return 1;
    // A library of three waves has size 4: after wave 2, 3 < 4 gives 3, and after wave 3 the
    // answer is 2.
    return CurWave + 1 < waves ? 3 : 2;
}

void FightManager::TimeRefreshMonster(const Value&) {
    // The last kill can come here before the wave's timer does. Left running, the timer would
    // later move the fight on a second time.
    timers().remove(&FightManager::TimeRefreshMonster);
    const int state = ChapterState(true);
    if (state == 0 || state == 1) {
        // Time may run out on the last wave while monsters live. The stage then waits until
        // UpdateMonsterNum() calls again.
        if (_CurMonsterNum > 0) return;
        // Banked before reach(), as the result is paid from TotalMoney.
        bankGold();
        if (isHintedStage()) NotificationIDsMgr::send(NotificationIDs::ID_ShowMonsterSpec);
        if (state == 1) Log::warning("【{}】关卡完成", CurLevel);
        const bool isCapturing =
            ArrestMonster && (ArrestMonster->isArrest || (state == 1 && ArrestMonster->monsterid == kLastCaptive));
        // The capture's end starts the result instead.
        if (!isCapturing) reach();
        return;
    }
    if (state == 2) {
        // Stays set until RefreshMonster() brings the next wave, so that a late change of the
        // monster count does not advance the fight twice.
        isMovingOn_ = true;
        freezeComboClock();
        if (isHintedStage()) NotificationIDsMgr::send(NotificationIDs::ID_ShowMonsterSpec);
        if (CurChapter == kScriptedChapter && CurLevel >= kBulletCheckFirst && CurLevel <= kBulletCheckLast) {
            GunManager::Instance().CheckBulletRatio();
        }
        isShowed = false;
        // These counters hold for one max wave; advanceStep() writes the zeros to the record
        // through SaveDropItem().
        MaxWaveDropNum = MaxWaveDropNum_Tact = 0;
        SceneItemDropManager::MaxWaveEquipDropNum = 0;
        if (DataManager::fight) DataManager::fight->MaxWaveEquipDropNum = 0;
        WaveNode(kNodeWaveEnd);
        // Skills of living monsters may still be in the scene. The collecting then waits for
        // sceneFinish(), which runs it when they are gone.
        if (sceneValidObjectCheck()) {
            addFinishAction(&FightManager::collectStep);
        } else {
            collectStep();
        }
        return;
    }
    if (state == 3) {
        isMovingOn_ = true;
        // Still the finished wave's config; after RefeshWave() below, Wavecfg is the coming wave
        // and dret is the delay before it.
        if (Wavecfg && Wavecfg->talk_e > 0) TalkManager::talk(Wavecfg->talk_e);
        if (isTutorialMaxWave1() && bRefreshWave1 && !bSetWave1) {
            // CurWave stays at 1, because RefreshMonster() held this wave back and it has yet to
            // appear.
            bSetWave1 = true;
        } else {
            ++CurWave;
        }
        RefeshWave();
        const float delay = Wavecfg ? Wavecfg->dret : 0;
        if (delay > 0) {
            timers().after(delay, &spawnLaterWave);
        } else {
            spawnLaterWave();
        }
    }
}

void FightManager::collectStep() {
    if (!SceneItemDropManager::instance().hasFlyItem) {
        eventsStep();
        return;
    }
    timers().after(GetFltItemTime(), forever, [] {
        if (!isFighting) return;
        IsFlyIteming = true;
        freezeComboClock();
        SceneItemDropManager& drops = SceneItemDropManager::instance();
        // Cleared and saved before the flight, so eventsStep() follows with no drops left waiting.
        drops.hasFlyItem = false;
        drops.save();
        drops.flySceneItemNew(&FightManager::eventsStep, kDropFlightSeconds);
    });
}

void FightManager::eventsStep() {
    if (!isFighting) return;
    IsFlyIteming = false;
    const FloatList* row = CurMaxWaveCfg();
    const int box = truncToInt(element(row, kBoxElement));
    // At most one event is played, in the order shop car, air drop, reward box. Each passes
    // advanceStep on as its callback, and without an event it is called directly; a branch that
    // left it out would stop the fight between two waves.
    if (row && row->size() > kCarElement && (*row)[kCarElement] == 1) {
        freezeComboClock();
        GunManager::Instance().RecoverView({forever,
                                            [] {
                                                // The test is repeated because the fight may end
                                                // while the view moves back.
                                                if (isFighting)
                                                    CarMonster = SummonMonster(kShopCarMonster, false,
                                                                               Action(&advanceStep), kZero);
                                            }},
                                           0, true, 0, kViewBackSeconds);
    } else if (const int airDrop = truncToInt(element(row, kAirDropElement)); airDrop > 0) {
        freezeComboClock();
        GunManager::Instance().RecoverView({forever,
                                            [airDrop] {
                                                if (isFighting) ChapterManager::CreateParap(airDrop, &advanceStep);
                                            }},
                                           0, true, 0, kViewBackSeconds);
    } else if (box > 0 && ChapterManager::canTrigBoxAwd()) {
        freezeComboClock();
        // A box value of 2003 means library 2 and, by the remainder below, monster entry 3.
        ChapterManager::setBoxLib(box / kBoxLibrary);
        LogEventManager::sendLog(kBoxLogNode);
        const auto& monsters = GlobalConfigManager::ChapterCfg2()->boxawd->monsters;
        MonsterManager::CreateMonsterBycfg(nullptr, &monsters[box % kBoxLibrary], 0, false, kZero, Action(&advanceStep),
                                           nullptr, false);
    } else {
        advanceStep();
    }
}

void FightManager::advanceStep() {
    if (!isFighting) return;
    bankGold();
    ChapterTaskManager::saveTempTask();
    TalentManager::save();
    GunManager::Instance().waitingAngle = false;
    TacticalPackageManager::CheckFunct();
    // Comes before the saves below, so a resumed fight starts at the new max wave and does not
    // repeat the one just won.
    setCurMaxWave(CurMaxWave() + 1);
    SaveDropItem();
    ContinueKillManager::Instance().save();
    if (!_CurRefGroup || CurMaxWave() >= _CurRefGroup->size()) {
        // Past the plan no further wave will clear this mark. TimeRefreshMonster() now gets the
        // end of the stage as its answer.
        isMovingOn_ = false;
        TimeRefreshMonster();
        return;
    }
    CurWave = 1;
    RefeshWave();
    if (MaxWaveCfg && MaxWaveCfg->addpro) {
        CurPro += MaxWaveCfg->addpro.valueOr(1);
        ProDuration = static_cast<float>(MaxWaveCfg->addpro.valueOr(2));
        // Kept in the record because RefreshLevel() takes the progress from there when a fight is
        // resumed.
        if (DataManager::fight) DataManager::fight->CurPro = CurPro;
        NotificationIDsMgr::send(NotificationIDs::ID_UpdateLevelPro);
    }
    if (_player) _player->CanMove = true;
    // The next wave is left to this callback; nothing else in this function creates it.
    PlayerMove(&FightManager::firstWaveOfMaxWave);
    TacticalPackageManager::saveTactNum();
    DataManager::saveFightData(false, true);
}

void FightManager::firstWaveOfMaxWave() {
    afterFirstWaveDelay(&spawnFirstWaveWithHint);
}

// Starts the first wave like firstWaveOfMaxWave(), with the same delay but without the hint.
void FightManager::Rmonster() {
    afterFirstWaveDelay(&spawnFirstWave);
}

void FightManager::RefreshSpecial() {
    const IntList& refm = LevelCfg->refm;
    if (refm) SummonMonster(refm.valueOr(1), false, {}, kZero);
    const bool isTutorial = CurChapter == kScriptedChapter && CurLevel == kTutorialLevel;
    const auto& dairys = LevelCfg->dairys;
    for (int k = 1; k < dairys.size(); ++k) {
        // In the tutorial, max wave 1 places every entry, max wave 2 only those from 7 on, and
        // later ones none.
        if (isTutorial && (CurMaxWave() > 2 || (k <= 6 && CurMaxWave() > 1))) continue;
        if (DataManager::fight) {
            const int* hp = findValue(DataManager::fight->DairyMonster, k);
            // A recorded value below 1 marks a monster already beaten, which must not come back in
            // a resumed fight. An entry without a record is placed.
            if (hp && *hp < 1) continue;
        }
        MonsterManager::Parse(&dairys[k], 0, false, kZero, Value(k), nullptr, 0, 0);
    }
}

void FightManager::CreateMaxWaveOtherMonster() {
    lib_cfg = MaxWaveCfg;
    if (!lib_cfg || !lib_cfg->grass) return;
    const auto& grass = *lib_cfg->grass;
    Rands = {0};
    // One mark for each place, 1 when taken. Index 0 is not a place, as the places count from 1.
    idxs.assign(std::max(0, grass.randps.size()), 0);
    for (int k = 1; k < grass.monsters.size(); ++k) {
        ++grass_num;
        if (k < countOf(idxs)) idxs[k] = 1;
        // The monster is given its place number k, the same number by which SetGrass() frees a
        // place.
        MonsterManager::Parse(&grass.monsters[k], 0, false, kZero, Value(k), nullptr, 0, 0);
    }
    // A time of 0 or less means the grass is never refilled.
    if (grass.t > 0) {
        timers().add(grass.t, Timers::kEndless, &FightManager::delay_grass, {.scaled = true, .rate = &Timerate});
    }
}

void FightManager::delay_grass(const Value&) {
    // The timer has no end of its own, so it removes itself once the fight or its config is gone.
    if (!isFighting || !lib_cfg || !lib_cfg->grass) {
        timers().remove(&FightManager::delay_grass);
        return;
    }
    const auto& grass = *lib_cfg->grass;
    // At the limit nothing is added, even if places are free, until SetGrass() lowers the count.
    if (grass_num >= grass.max) return;
    Rands.clear();
    for (int k = 1; k < countOf(idxs); ++k) {
        if (idxs[k] == 0) Rands.push_back(k);
    }
    if (Rands.empty() || !grass.monsters.has(1)) return;
    // Picks one free place at random. With marks 0, 1, 0, 0 the free places are 2 and 3, and one
    // of them is drawn. Refills use the first monster entry.
    const int slot = Rands[rng().below(0, countOf(Rands))];
    idxs[slot] = 1;
    ++grass_num;
    MonsterManager::CreateMonsterByid(grass.monsters[1].id, false, grass.randps[slot], Value(slot));
}

void FightManager::SetGrass(int idx) {
    // Once delay_grass_end() has emptied the marks, any number is out of range here and the count
    // stays as it is.
    if (idx <= 0 || idx >= countOf(idxs)) return;
    idxs[idx] = 0;
    --grass_num;
}

void FightManager::delay_grass_end() {
    timers().remove(&FightManager::delay_grass);
    idxs.clear();
    Rands.clear();
}

bool FightManager::sceneValidObjectCheck() {
    const Ref<SceneBase> scene = GameWorld::Instance().Cur_Scene;
    if (!scene) return false;
    for (const auto& [gid, object] : scene->ObjList()) {
        const auto* skill = dynamic_cast<const SkillObject*>(object.get());
        // Only skills with a living monster as owner count; the player's own do not hold up the
        // fight.
        if (skill && !skill->isDisposed && dynamic_cast<const MonsterObject*>(skill->liveOwner())) return true;
    }
    return false;
}

void FightManager::addFinishAction(Action action) {
    isOpenSceneValid = true;
    finishAction.push_back(std::move(action));
}

void FightManager::sceneFinish() {
    if (sceneValidObjectCheck() || !isOpenSceneValid) return;
    // The list is taken out before it runs, so an action may add another through addFinishAction()
    // without disturbing this loop; the new one waits for the next call.
    const std::vector<Action> actions = std::exchange(finishAction, {});
    isOpenSceneValid = false;
    for (const Action& action : actions) action();
}

float FightManager::GetFltItemTime() {
    const FloatList* row = CurMaxWaveCfg();
    // One is added to the row's delay: 0.5 gives 1.5, and a row without the element gives 1.
    return row && row->size() > kFlyDelayElement ? (*row)[kFlyDelayElement] + 1 : 1;
}

float FightManager::passPeople() {
    if (!_CurRefGroup) return 0;
    // After the last advance the max wave is one past the plan, such as 6 of 5. It is set back to
    // the last one, which changes the fight's state and not just this reading.
    if (CurMaxWave() > _CurRefGroup->rowCount()) setCurMaxWave(_CurRefGroup->rowCount());
    return element(CurMaxWaveCfg(), kPassElement);
}

// A wave's people are saved once it is won, so a lost stage counts those of the wave before the one it fell in.
float FightManager::peopleOfWavesWon() {
    if (!_CurRefGroup) return 0;
    // With a plan of size 6, falling in max wave 4 reads row 3, and having passed the plan at 6
    // reads row 5. In the first max wave nothing is won, so the result is 0.
    const int won = std::min(CurMaxWave(), static_cast<int>(_CurRefGroup->size())) - 1;
    return won < 1 ? 0 : element(_CurRefGroup->find(won), kPassElement);
}

const C_c_cfg_list_parap* FightManager::CetParapCfg() {
    const FloatList* row = CurMaxWaveCfg();
    if (!row || row->size() <= kAirDropElement) return nullptr;
    // An index of 0 means the max wave has no air drop.
    const int index = truncToInt((*row)[kAirDropElement]);
    return index > 0 && LevelCfg ? LevelCfg->parap.find(index) : nullptr;
}

void FightManager::WaveNode(int type) {
    // Both are null where the config has no nodes, and nothing is logged then.
    const auto* wave = node_wave_cfg;
    const auto* stage = node_cfg;
    switch (type) {
        case kNodeWaveStart:
        case kNodeWaveEnd:
            if (!wave) return;
            LogEventManager::sendLog(type == kNodeWaveStart ? wave->s : wave->e);
            sendProgress(text(type), type, type == kNodeWaveStart ? wave->s : wave->e);
            return;
        case kNodeKill:
            // Kills beyond the wave's list are not logged, and neither is a count of 0, as the
            // list is read from 1.
            if (wave && CurMonsterKillNum > 0 && CurMonsterKillNum < wave->k.size()) {
                LogEventManager::sendLog(wave->k[CurMonsterKillNum]);
            }
            return;
        case kNodeWin1:
        case kNodeWin2:
        case kNodeWin3:
            // kNodeWin1 gives index 1, so the three win types must have consecutive values to
            // match entries 1 to 3.
            if (const int index = type - kNodeWin1 + 1; stage && stage->win.has(index)) {
                LogEventManager::sendLog(stage->win[index]);
                sendProgress("3", type, stage->win[index]);
            }
            return;
        case kNodeMap:
            if (stage) LogEventManager::sendLog(stage->map);
            return;
        case kNodeShop1:
            if (wave) LogEventManager::sendLog(wave->shop1);
            return;
        case kNodeShop2:
            if (wave) LogEventManager::sendLog(wave->shop2);
            return;
        case kNodeKong1:
            if (wave) LogEventManager::sendLog(wave->kong1);
            return;
        case kNodeKong2:
            if (wave) LogEventManager::sendLog(wave->kong2);
            return;
        case kNodeKong3:
            if (wave) LogEventManager::sendLog(wave->kong3);
            return;
        default: return;
    }
}

}  // namespace GameWorld::GameScripts::Manager
