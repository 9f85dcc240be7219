/*
 * Carries a fight from the request to enter a stage through to leaving or restarting it. enter
 * charges for the fight and asks for the scene change; EnterChapter, InitFightMap and
 * LoadingComplete then set up the stage in that order, each relying on state set by the one
 * before. That state is static and shared, so the timer callbacks started here test isFighting or
 * _player before they act. A DataManager::fight record that already exists on entry means that the
 * fight is being resumed. exit and againFught undo the setup, and againFught then runs the first
 * two steps again.
 */
#include "data/config/GlobalConfigManager.h"
#include "data/player/Ids.h"
#include "data/player/PlayerManager.h"
#include "fight/actors/PickUpObject.h"
#include "fight/actors/PlayerObject.h"
#include "fight/drops/SceneItemDropManager.h"
#include "fight/run/CloseUpManager.h"
#include "fight/run/ContinueKillManager.h"
#include "fight/run/FightManager.h"
#include "fight/run/SharedHitPoints.h"
#include "fight/run/TalentManager.h"
#include "fight/weapons/GunManager.h"
#include "frame/Pool.h"
#include "frame/assets/AssetProxy.h"
#include "frame/device/QualitySettingManager.h"
#include "frame/scenes/GameWorld.h"
#include "frame/scenes/SceneBase.h"
#include "frame/sound/SoundManager.h"
#include "meta/ChapterManager.h"
#include "meta/ChapterTaskManager.h"
#include "meta/DataManager.h"
#include "meta/NewGuideManager.h"
#include "meta/TacticalPackageManager.h"
#include "meta/TalkManager.h"
#include "meta/TaskManager.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterManager.h"
#include "monsters/MonsterObject.h"
#include "monsters/MonsterView.h"
#include "platform/core/Preferences.h"
#include "platform/core/Timers.h"
#include "services/LogEventManager.h"
#include "services/PhoneDataManager.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

constexpr int kScriptedChapter = 1;
/// The scripted tutorial stage of chapter 1, whose screens start the waves.
constexpr int kTutorialLevel = 7;
// Written to the player's objectResid before onInitialize runs.
constexpr int kPlayerResource = 1;
constexpr float kOpeningTalkDelay = 1;
constexpr float kFirstFightDoneDelay = 2;
constexpr float kStopDanceDelay = 3;
// Serves as both the radius and the height of the search for dancers in onStopDance.
constexpr float kNearPlayer = 100;
/// A car id above this opens the shop.
constexpr int kShowsCar = 1;

/// The fight's panels that leaving hides, shown or not.
constexpr std::array kFightPanels = {"DFightResultPanel", "DFightDevice",     "DFightTopPanel",  "DFightPanel",
                                     "DFightShopPanel",   "DFightShopPanel1", "DLevelUpPanel",   "DPosArrowPanel",
                                     "DBossPanel",        "DNPCTalkPanel",    "DNPCTalkPanel2",  "DFightBossSkill",
                                     "DFightPausePanel",  "DGuideNewPanel",   "DGuideNewPanel1", "DFightShoptalkPanel",
                                     "DFightRelivePanel"};

bool isTutorialStage() {
    return FightManager::CurChapter == kScriptedChapter && FightManager::CurLevel == kTutorialLevel;
}

void openingTalkDone() {
    // The talk can outlast the fight, and starting a wave after exit has reset the state would act
    // on a fight that is gone.
    if (!FightManager::isFighting) return;
    FightManager::WaveNode(FightManager::kNodeWaveStart);
    FightManager::RefreshMonster(false);
}

void playOpeningTalk() {
    // Leaving does not remove this timer, so a fight left during the delay has to be caught here.
    if (!FightManager::isFighting) return;
    TalkManager::talkThen(FightManager::LevelCfg->talk_s, &openingTalkDone);
}

/// The player is placed at the end of the last walk that the earlier max waves of a resumed fight made.
void placeAfterEarlierWalks(Vec3& position, Vec3& angles) {
    // Rows count from 1, and column 1 of a row is the key of its library entry. The loop includes
    // the current max wave. Each walk overwrites the one before: at max wave 3 with walks in rows
    // 1 and 3, the player stands at the last point of row 3. An angle of 0 means that none is
    // given, so the angle of an earlier walk is kept. Without any walk both arguments stay as the
    // caller set them.
    const FloatRows* group = FightManager::CurRefGroup();
    if (!group) return;
    auto& library = GlobalConfigManager::ChapterLibCfg()->cfg;
    for (int k = 1; k <= FightManager::CurMaxWave() && k < group->size(); ++k) {
        const auto& entry = library[truncToInt((*group)[k][1])];
        if (!entry.move || entry.move->pos.empty()) continue;
        position = entry.move->pos.back();
        if (entry.move->angle != 0) angles = Vec3(0, entry.move->angle, 0);
    }
}

/// Releases everything in the scene, the objects still waiting to enter too.
void emptyScene() {
    const Ref<SceneBase> scene = GameWorld::Instance().Cur_Scene;
    if (!scene) return;
    scene->DeleteAllObjExceptMainPlayer();
    scene->Update();
}

}  // namespace

int FightManager::stageKey() {
    return Manager::stageKey(CurChapter, CurLevel);
}

// Keeps the static number and the record in step, so change the max wave through here. The record
// may not exist yet, as on a new entry, where EnterChapter calls this before resetFight.
void FightManager::setCurMaxWave(int maxWave) {
    _CurMaxWave = maxWave;
    if (DataManager::fight) DataManager::fight->CurMaxWave = maxWave;
}

// ---- Preferences.

int FightManager::FightState() {
    return preferences().getInt("fight_state", 0);
}

void FightManager::setFightState(int value) {
    preferences().setInt("fight_state", value);
}

// Shock is on until a player turns it off, because a missing entry reads as 1. A stored value
// other than 1 reads as off.
bool FightManager::isShock() {
    return preferences().getInt("fight_shock", 1) == 1;
}

void FightManager::setShock(bool on) {
    preferences().setInt("fight_shock", on ? 1 : 0);
}

int FightManager::show_yaogan() {
    return preferences().getInt("show_yaogan", 0);
}

void FightManager::setShow_yaogan(int value) {
    preferences().setInt("show_yaogan", value);
}

int FightManager::close_yaogan() {
    return preferences().getInt("close_yaogan", 0);
}

void FightManager::setClose_yaogan(int value) {
    preferences().setInt("close_yaogan", value);
}

void FightManager::OnYaoGanChangeHandler() {
    OnYaoGanChangeEvent.raise();
}

// ---- Coming in.

void FightManager::enter(int chapter, int level, int maxwave) {
    // An unknown chapter or level ends the request here, before power is spent or the scene
    // changes.
    const auto* chapterRow = GlobalConfigManager::ChapterCfg2()->cfg.find(chapter);
    if (!chapterRow || !chapterRow->list.has(level)) return;
    const int stage = Manager::stageKey(chapter, level);
    // Chapter 1, level 1 at max wave 0 or 1 is exempt from the check that other stages with a key
    // below checkgui start.
    const bool isVeryFirstFight = chapter == kScriptedChapter && level == 1 && maxwave <= 1;
    if (stage < GlobalConfigManager::FightCfg2()->checkgui && !isVeryFirstFight) startCheck();
    // Still the chapter of the fight before.
    if (CurChapter == kScriptedChapter) checkSceneClick();

    // Only a new fight costs power; a resumed one skips both the test and the charge. If the
    // chapter asks for 5, a player with 4 gets the power panel and stays where they are. A player
    // with 5 goes in, but pays only once comguide is set, which firstFightDone does during the
    // first fight.
    if (!DataManager::fight) {
        const int power = chapterRow->power;
        if (DataManager::player->power < power) {
            PanelMgr::ShowPanel("DBuyPowerPanel", true);
            return;
        }
        if (DataManager::player->comguide) PlayerManager::updatePower(-power, false);
    }
    _PassChapter = false;
    LogEventManager::sendFB(1, chapter, level, 0, 0, 0);
    _exit = false;
    GameWorld::Instance().StartChangeScene(chapter, 0, level, maxwave);
}

// Returns false when the chapter or level is not configured; by then only CurChapter has changed.
// A level or max wave below 1 is taken as 1.
bool FightManager::EnterChapter(int scene_id, int level, int maxwave) {
    CurChapter = scene_id;
    const CfgRef<ChapterCfg> table = GlobalConfigManager::ChapterCfg2();
    C_c_cfg* chapterRow = table ? table->cfg.find(CurChapter) : nullptr;
    if (!chapterRow || !chapterRow->list.has(std::max(level, 1))) return false;

    MonsterManager::newFight();
    ReadDropItem();
    TalentManager::init();
    SceneItemDropManager::instance().readDropEquipData();

    ChapterCfg_1 = chapterRow;
    CurLevel = std::max(level, 1);
    setCurMaxWave(std::max(maxwave, 1));
    isResultDone_ = false;
    // Each entry makes a fresh player object. It joins the scene later, in CreatePlayer.
    _player = makeRef<PlayerObject>();
    // Has to follow the level and max wave set above and come before the record is handled, since
    // the code below reads the plan in _CurRefGroup and RandListIdx.
    RefreshLevel();

    if (DataManager::fight) {
        // Saved after the last max wave had ended, a record points past the plan.
        if (_CurRefGroup && CurMaxWave() >= _CurRefGroup->size()) {
            // With a plan whose size() is 6, a stored max wave of 6 or more is pulled back to
            // rowCount(). The level is then refreshed again, because the first refresh worked with
            // the number that was too high.
            setCurMaxWave(_CurRefGroup->rowCount());
            RefreshLevel();
        }
        TalentManager::reapplyStored();
    } else {
        DataManager::resetFight(CurChapter, CurLevel);
        // The plan was drawn before the record existed.
        if (DataManager::fight) DataManager::fight->CurRandGroupIndx = RandListIdx;
    }

    TacticalPackageManager::RecordIniNum();
    // From here on CreatePlayer and LoadingComplete do their work; both return at once while this
    // is false.
    isFighting = true;
    SceneItemDropManager::instance().init();
    if (!LevelCfg->bmic.empty()) SoundManager::play(LevelCfg->bmic, SoundType::Music, false);
    return true;
}

void FightManager::InitFightMap() {
    // EnterChapter sets ChapterCfg_1 only after it has found the chapter's row. Without it there
    // is no player and there are no pick-ups, but the kill counter and the top task are still set
    // up.
    if (ChapterCfg_1) {
        CreatePlayer();
        RefreshSpecial();
        PickUpManager::init(LevelCfg->pick);
    }
    ContinueKillManager::Instance().init();
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateTopTask);
}

// Position and angle each come from the earlier walks if the fight is resumed, else from the
// level's start list. Both must be set on the player before onInitialize, and the player enters
// the scene last.
void FightManager::CreatePlayer() {
    if (!isFighting || !_player) return;
    _player->objectResid = kPlayerResource;
    Vec3 position = kZero;
    Vec3 angles = kZero;
    if (CurMaxWave() > 1) {
        placeAfterEarlierWalks(position, angles);
        // The next walk is skipped once, since it has been walked.
        _player->CanMove = false;
    }
    const FloatList& start = LevelCfg->pos;
    if (start) {
        // A zero vector stands for "not set yet", so the start list fills in only what the walks
        // left open. Items 1 to 3 are the position and item 4, if there is one, is the turn about
        // the vertical axis.
        if (position == kZero) position = Vec3(start.valueOr(1), start.valueOr(2), start.valueOr(3));
        if (angles == kZero && start.size() > 4) angles = Vec3(0, start[4], 0);
    } else {
        Log::warning("未找到地图配置:{}", CurChapter);
    }
    _player->position = position;
    _player->angle = angles;
    _player->onInitialize(0);
    AddSceneObject(_player);
}

// Picks one of four openings. The tutorial stage walks the player and starts waves from here only
// when resumed past max wave 1. A level with an opening talk waits, talks and then starts its
// first wave, without a walk. Otherwise the player walks, and then either the monsters come or,
// with a car id above 1, the shop opens first.
void FightManager::LoadingComplete() {
    if (!isFighting) return;
    if (qua_type == 2) QualitySettingManager::setQuality();
    CreateCarMonster();
    RefreshLevel();
    bScaleCamera = false;

    if (isTutorialStage()) {
        PlayerMove(CurMaxWave() > 1 ? Action(&FightManager::Rmonster) : Action());
    } else if (LevelCfg->talk_s >= 1) {
        timers().after(kOpeningTalkDelay, &playOpeningTalk);
    } else if (GetShowCar() <= kShowsCar) {
        PlayerMove(&FightManager::Rmonster);
    } else {
        PlayerMove(&FightManager::ShowTanlentPanel);
    }
    timers().after(kFirstFightDoneDelay, &FightManager::firstFightDone);
    TaskManager::updateTask(TaskManager::ETaskType::Num_Combat_Level, 0);
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateChapter);
}

void FightManager::firstFightDone() {
    if (!isFighting) return;
    // Setting comguide ends the free entry that enter grants, so it is saved at once and only the
    // first time.
    if (!DataManager::player->comguide) {
        DataManager::player->comguide = true;
        DataManager::saveData(false);
    }
    NewGuideManager::FastGuide(NewGuideManager::Type_Aim_Tree, true);
    NewGuideManager::OnTriggerGuide();
}

// Runs `complete` once on either path: at once if there is no walk or no player, at once if the
// walk has `refm`, and otherwise when the walk is done. With `refm` the walk gets an empty action,
// or the waves would be started twice.
void FightManager::PlayerMove(const Action& complete) {
    const auto* move = MaxWaveCfg ? MaxWaveCfg->move.get() : nullptr;
    if (!move || !_player) {
        complete();
        return;
    }
    const auto points = move->pos.rows();
    // With `refm` the waves start while the player walks.
    _player->setMove({points.begin(), points.end()}, move->t, move->refm ? Action() : complete, move->angle);
    if (move->refm) complete();
}

// Works once per loading and only in the first max wave; LoadingComplete clears the flag. A camera
// value below 1 means no close-up, so the talk follows directly.
void FightManager::ScaleCamera() {
    if (CurMaxWave() > 1 || bScaleCamera) return;
    if (LevelCfg->camera < 1) {
        onTalk();
    } else {
        CloseUpManager::Closer(_player->LocalBaseTransform, LevelCfg->camera, {}, &FightManager::onTalk, false, false,
                               false);
    }
    bScaleCamera = true;
}

// Whatever the talk does, the fight goes on through the action given here: the shop if the car id
// is above 1, else the end of the close-up.
void FightManager::onTalk() {
    TalkManager::talkThen(LevelCfg->talk_s, GetShowCar() > kShowsCar ? Action(&FightManager::ShowTanlentPanel)
                                                                     : Action(&FightManager::StopDanceFunc));
}

void FightManager::StopDanceFunc() {
    CloseUpManager::Restore(nullptr);
    if (isTutorialStage()) timers().after(kStopDanceDelay, &FightManager::onStopDance);
}

void FightManager::onStopDance() {
    // The player is gone if the fight was left during the delay, and the search needs a position.
    if (!_player) return;
    for (const Ref<MonsterObject>& monster :
         GetMonstersByRadius(_player->getCurPosition(), kNearPlayer, kNearPlayer, 0)) {
        if (monster->monsterTYpe == MonsterKind::Dancer && !monster->isDead) monster->DanceOver();
    }
}

// Gives 0 when the current row is missing, has fewer than 4 items or the talents show no car. The
// table holds floats, so 2.0 becomes id 2. Ids 0 and 1 bring neither a car nor a shop.
int FightManager::GetShowCar() {
    const FloatList* row = CurMaxWaveCfg();
    if (!row || row->size() < 4 || !TalentManager::ShowCar()) return 0;
    return truncToInt((*row)[3]);
}

void FightManager::CreateCarMonster() {
    const int car = GetShowCar();
    // The car id is also the id of the monster that is summoned.
    if (car > kShowsCar) CarMonster = SummonMonster(car, false, {}, kZero);
}

void FightManager::RemoveCarMonster() {
    // RemoveObject ignores null and disposed objects, so this may be called without a car. The
    // reference itself stays until releaseScene.
    RemoveObject(CarMonster.get());
}

void FightManager::ShowTanlentPanel() {
    if (!isFighting) return;
    const auto* lib = GlobalConfigManager::FightCfg2()->talent_lib.find(LevelCfg->talent);
    // A talent library that is missing or has a select below 1 gets the plain panel. Both panels
    // receive Rmonster, so the monsters follow from either one.
    const bool plain = !lib || lib->select < 1;
    PanelMgr::ShowPanel(plain ? "DFightShopPanel" : "DFightShopPanel1", Action(&FightManager::Rmonster));
}

// ---- Going out.

void FightManager::resetFightState() {
    // Clears the values that must not leak into the next fight. Clearing isFighting also stops the
    // delayed callbacks that test it.
    RandListIdx = 0;
    _CurMonsterNum = 0;
    CurLevelTotalExp = 0;
    isrefmed = 0;
    LevelDropNum = MaxWaveDropNum = LevelDropNum_Tact = MaxWaveDropNum_Tact = 0;
    setCurMaxWave(0);
    _CurRefGroup = nullptr;
    TempExp = TempGold = TempLevel = 0;
    isFighting = alived = isShowed = TimePause = IsFlyIteming = Isresult = false;
    deploy_monster.clear();
    isDeploying = false;
    grass_num = 0;
    resetWaveState();
}

// The order matters: the state is reset and timers and panels are stopped first, then the data is
// saved, then the scene is emptied. The references to the player and the captive are dropped only
// after that.
void FightManager::exit() {
    _applicationPause = false;
    _exit = true;
    _result = false;
    PhoneDataManager::fps_start(false);
    CurStar = 0;
    shopFirst = true;
    SharedHitPoints::ClearTotalHP();

    pause(false);
    pauseOther(false);
    resetFightState();

    SceneItemDropManager::instance().release();
    TacticalPackageManager::UnEquipAll();
    // A close-up cut short must not leave the next fight's gun waiting for it.
    CloseUpManager::cancel();
    ChapterManager::remove();
    SoundManager::stop("", SoundType::Music, true);
    timers().remove(&FightManager::TimeRefreshMonster);

    for (const char* panel : kFightPanels) PanelMgr::hide(panel);

    TacticalPackageManager::result();
    DataManager::saveFightData(true, false);
    DataManager::saveData(true);

    releaseScene();
    if (GameWorld::Instance().Cur_Scene) {
        GameWorld::Instance().Cur_Scene->UnInitialize(false);
        GameWorld::Instance().Cur_Scene = nullptr;
    }

    _player = nullptr;
    GunManager::Instance().CurGunIdx = -1;
    PlayerManager::resetPlayerAtt();
    ArrestMonster = nullptr;
    timers().remove(&FightManager::EndArrest);

    SceneItemDropManager::instance().disposed();
    ChapterTaskManager::clear();
    clearPool();
    NewGuideManager::StopGuide();
    NewGuideManager::blueGuideOver = false;
    // By now _player and TargetCrab are null, so this mainly stops the clamp's timer and clears
    // its flags.
    ClearClamp();
    SceneItemDropManager::instance().clearDropEquipData(true);

    // Player data waiting in _tempPlayer is handed to the cloud panel once the fight has been
    // taken down. Clearing the pointer keeps it from being shown again on the next exit.
    if (DataManager::_tempPlayer) {
        PanelMgr::ShowPanel("DCloudDataPanel", DataManager::_tempPlayer);
        DataManager::_tempPlayer = nullptr;
    }

    endCheck();
    isPopGuide = false;
    resetClickNum();
    ContinueKillManager::Instance().disposed();
}

void FightManager::releaseScene() {
    emptyScene();
    // These are references to objects of the emptied scene; keeping them would let later code
    // reach objects that have left it.
    CarMonster = Chicken = refmMonster = TargetCrab = nullptr;
    _npc = nullptr;
}

// Restarts the same level at max wave 1 without a scene change. It clears less than
// resetFightState: CurLevel, for one, has to survive, because EnterChapter is called with it
// below.
void FightManager::againFught() {
    _player = nullptr;
    _CurMonsterNum = 0;
    CurLevelTotalExp = 0;
    setCurMaxWave(1);
    isFighting = TimePause = IsFlyIteming = false;
    // A restarted stage starts its result and its purse afresh.
    _result = Isresult = false;
    TempGold = 0;
    grass_num = 0;
    resetWaveState();
    pause(false);
    timers().remove(&FightManager::TimeRefreshMonster);
    DataManager::saveFightData(true, false);
    DataManager::saveData(true);
    releaseScene();
    SceneItemDropManager::instance().disposed();
    ChapterTaskManager::clear();
    clearPool();
    EnterChapter(CurChapter, CurLevel, CurMaxWave());
    InitFightMap();
}

// Destroys the pooled scene objects and drops their entries; other pooled values stay. Both
// callers empty the scene first.
void FightManager::clearPool() {
    for (auto& [sign, items] : Pool::_poolDic()) {
        std::erase_if(items, [](const Value& item) {
            // A pooled object owns a node in baseObject that has to be destroyed with it, while a
            // bare node is destroyed directly.
            if (const Ref<BaseObject> object = item.ref<BaseObject>()) {
                AssetProxy::Destroy(object->baseObject);
                return true;
            }
            if (const Handle<Node> node = item.handle<Node>()) {
                AssetProxy::Destroy(node);
                return true;
            }
            return false;
        });
    }
}

// ---- The level chain.

void FightManager::levelorevent() {
    // When addExp returns true, nothing more happens here and the next level does not start from
    // this call.
    if (!TalentManager::addExp(CurLevelTotalExp)) showRndEvent();
}

void FightManager::showRndEvent() {
    enterNextLevel();
}

void FightManager::enterNextLevel() {
    CurLevelTotalExp = 0;
    // A random stage uses up its flag instead of a level number. At level 3 with isrand set, the
    // first call stays at 3 and the next one goes to 4.
    if (isrand) {
        isrand = false;
    } else {
        ++CurLevel;
    }
    RefreshLevel();
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateChapter);
}

void FightManager::createNpc() {}

}  // namespace GameWorld::GameScripts::Manager
