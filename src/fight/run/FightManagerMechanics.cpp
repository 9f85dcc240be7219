/*
 * Runs three set pieces of a fight: capturing a downed boss, the crab that clamps the player, and
 * the aircraft opening. Each is a chain of callbacks, where a view turn, a timer or an asset load
 * leads to the next step. ArrestMonster and TargetCrab hold the monster concerned between steps,
 * so later steps check it again instead of relying on the earlier test. The aircraft opening ends
 * in onBlack, which creates the player and hands over to LoadingComplete.
 */
#include "data/config/GlobalConfigManager.h"
#include "fight/actors/PickUpObject.h"
#include "fight/actors/PlayerObject.h"
#include "fight/run/CloseUpManager.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/GunManager.h"
#include "frame/Pool.h"
#include "frame/assets/AssetProxy.h"
#include "frame/helpers/UObjectHelper.h"
#include "meta/ChapterTaskManager.h"
#include "meta/DataManager.h"
#include "meta/PlaceManager.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterObject.h"
#include "platform/animation/Timeline.h"
#include "platform/core/Clocks.h"
#include "platform/core/Timers.h"
#include "platform/scene/Node.h"
#include "services/LogEventManager.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

/// The monster that carries a downed boss off.
constexpr int kCapturer = 12;
/// The capture tool in the player's hand.
constexpr int kCaptureTool = 8001;
constexpr int kCaptureStartNode = 13300;
constexpr int kCaptureEndNode = 13400;
constexpr float kCaptureTurnSeconds = 1.5f;
constexpr float kClampTurnSeconds = 0.1f;

constexpr const char* kAircraftAddress = "Actor/Prefabs/Monster/57/A_P_Monster_57_Root.prefab";
constexpr int kAircraftModel = 57;
constexpr Vec3 kAircraftPlace{2.609738f, 10, -16.47293f};
constexpr Vec3 kAircraftAngles{2.451f, -180, 0};
constexpr int kAircraftCloseUp = 8;
constexpr float kFirstFightDoneDelay = 2;

// A captive is a monster that is dead but whose object has not been disposed of yet. Once it is
// disposed, a capture can neither start nor be credited.
bool isLyingCaptive(const Ref<MonsterObject>& monster) {
    return monster && monster->isDead && !monster->isDisposed;
}

void switchToCaptureTool() {
    // This runs after the view has turned, when the player may already be gone.
    if (FightManager::_player) FightManager::_player->changeGun(kCaptureTool, false);
    // Nothing else tells a player that the net in hand is fired by holding, as the throws are.
    NotificationIDsMgr::send(NotificationIDs::ID_ShowGuideDesc, std::string("Guide_capture"));
    LogEventManager::sendLog(kCaptureStartNode);
}

/// The view's turn, relative to the player's base, that brings the aiming node onto `target`.
Vec2 turnToward(const PlayerObject& player, Vec3 target) {
    // The node is turned for real, its local angles are read, and the old rotation is put back, so
    // nothing is seen to move. The result holds the turn about the vertical axis in x and the tilt
    // in y. With a reading of 350 and a base of 10, the difference of 340 becomes -20.
    Node& aim = *player._root2;
    const Quat before = aim.rotation();
    aim.lookAt(target);
    const Vec3 looking = aim.localEulerAngles();
    aim.setRotation(before);
    const Vec3 base = player.LocalBaseTransform ? player.LocalBaseTransform->localEulerAngles() : kZero;
    return {FightManager::CheckAngle(looking.y - base.y), FightManager::CheckAngle(looking.x - base.x)};
}

}  // namespace

// ---- Capture.

bool FightManager::CanArrest() {
    return ArrestMonster && ArrestMonster->isArrest;
}

bool FightManager::CloseUpOnArrest() {
    if (!ArrestMonster) return false;
    ArrestMonster->SetCmaeraClose();
    return true;
}

void FightManager::RemoveArrest() {
    if (!ArrestMonster) return;
    // Has to come before the reference is cleared, since the scene finds the object through it.
    RemoveObject(ArrestMonster);
    ArrestMonster = nullptr;
}

void FightManager::arrestRecoverView(Ref<MonsterObject> monster) {
    // Stays at zero, a return to the neutral view, unless the monster's configuration asks through
    // tarveiw for the view to turn to it.
    Vec2 turn{0, 0};
    if (monster && monster->MonsterCfg && monster->MonsterCfg->tarveiw && _player && _player->_root2) {
        turn = turnToward(*_player, monster->getCurPosition());
    }
    GunManager::Instance().RecoverView(&switchToCaptureTool, turn.x, true, turn.y, kCaptureTurnSeconds);
}

void FightManager::StartArrest() {
    if (!isLyingCaptive(ArrestMonster)) return;
    // Sent without a text here, whereas switchToCaptureTool sends the same id with one.
    NotificationIDsMgr::send(NotificationIDs::ID_ShowGuideDesc);
    SummonMonster(kCapturer, false, {}, kZero);
}

// Credits the capture, then carries on with the fight. reach is called in every case, so a captive
// that has vanished costs the reward but does not hold up the fight.
void FightManager::EndArrest(const Value&) {
    // Cleared first, so that a repeated or failed capture does not show the plant of an earlier
    // one.
    isPopPlace = false;
    plantstar = planteid = 0;
    if (isLyingCaptive(ArrestMonster)) {
        using Task = ChapterTaskManager::ETaskType;
        if (ChapterTaskManager::hasTask(Task::Arrest)) {
            const TaskData* task = ChapterTaskManager::getTaskData(Task::Arrest);
            // Adds one to the present count; without task data the count becomes 1.
            ChapterTaskManager::updateTask(Task::Arrest, (task ? task->cur : 0) + 1);
        }
        PlayerData& player = *DataManager::player;
        // Only the first capture of a monster id unlocks its plant and is saved. Later ones still
        // count for the task above.
        if (!player.Arrest.contains(ArrestMonster->monsterid)) {
            isPopPlace = true;
            planteid = ArrestMonster->planteid;
            plantstar = ArrestMonster->plantstar;
            player.Arrest[ArrestMonster->monsterid] = true;
            DataManager::saveData(false);
            PlaceManager::fruits_active(planteid);
        }
    }
    PanelMgr::hide("DBossPanel");
    if (ArrestMonster && ArrestMonster->MonsterCfg) BossItem = ArrestMonster->MonsterCfg->head;
    reach();
    LogEventManager::sendLog(kCaptureEndNode);
}

// ---- The crab's clamp.

void FightManager::ShakeClampingCrab(Ref<BaseObject> by) {
    // The local reference keeps the crab alive through the damage call, even if that call leads to
    // ClearClamp and empties TargetCrab.
    if (const Ref<MonsterObject> crab = TargetCrab)
        crab->onTakeDamage(std::move(by), crab->GetClampHit(), nullptr, nullptr);
}

// The clamp counts as active at once, but the bar starts to drain only in `hold`, after the view
// has turned.
void FightManager::ClampPlayer(Ref<MonsterObject> crab) {
    if (!crab || !_player) return;
    TargetCrab = crab;
    IsClampIng = true;
    const Vec3 aim = _player->_root2 ? _player->_root2->localEulerAngles() : kZero;
    // The crab may die, or the fight end, while the view turns.
    const Action hold(forever, [life = LifeLink<MonsterObject>(*crab)] {
        const MonsterObject* same = life.ofLife();
        // A clamp that starts in the meantime replaces TargetCrab, so the crab must still be the
        // same one as well as alive.
        if (!isFighting || !same || TargetCrab.get() != same || same->isDead) return;
        IsClampIng = true;
        const auto& bar = *GlobalConfigManager::FightCfg2()->playerclamp;
        MaxValue = bar.max;
        // The bar starts full and UpdateClamp drains it to zero.
        CurVaue = MaxValue;
        DownValue = bar.down;
        Speed = bar.speed;
        NotificationIDsMgr::send(NotificationIDs::ID_UpdatePlayerClamp);
        if (_player) _player->CrabClamp(true);
        // Runs without end; ClearClamp is what removes it.
        timers().add(0.001f, Timers::kEndless, &FightManager::UpdateClamp, {.scaled = true, .rate = &Timerate});
    });
    GunManager::Instance().RecoverView(hold, CheckAngle(aim.y), false, CheckAngle(aim.x), kClampTurnSeconds);
}

// May be called when no clamp is running, as exit does, and copes with a missing or disposed
// player.
void FightManager::ClearClamp() {
    TargetCrab = nullptr;
    timers().remove(&FightManager::UpdateClamp);
    IsClampIng = false;
    // The clamp's view turn kept the view; once the crab has let go the player aims again.
    GunManager::Instance().waitingAngle = false;
    if (_player && !_player->isDisposed) _player->CrabClamp(false);
    NotificationIDsMgr::send(NotificationIDs::ID_UpdatePlayerClamp);
}

void FightManager::UpdateClamp(const Value&) {
    // Waggling multiplies the drain by Speed. With DownValue 10, Speed 3 and a delta of 0.02, a
    // step takes 0.2 off the bar, or 0.6 while waggling, so a bar of 100 lasts 500 steps or about
    // 167.
    value = DownValue * clocks().delta() * (IsWaggle ? Speed : 1);
    CurVaue -= value;
    if (CurVaue > 0) return;
    CurVaue = 0;
    // The crab is thrown off before the clamp forgets it.
    BreakCrab();
    ClearClamp();
}

void FightManager::BreakCrab() {
    if (TargetCrab && !TargetCrab->isDisposed) TargetCrab->ClampEndCrabOut(true);
}

void FightManager::RebuildFirstFlyMonster() {
    std::vector<Ref<MonsterObject>> flyers = GetMonstersByAiType(AiType::BalloonBoss, 1);
    for (auto it = flyers.rbegin(); it != flyers.rend(); ++it) (*it)->SummonFlySpel(false);
}

// ---- The aircraft opening.

void FightManager::Videos() {
    if (const Handle<Node> aircraft = Pool::getItemByClass<Node>(kAircraftAddress)) {
        AircraftHand(aircraft);
        return;
    }
    AssetProxy::Load(kAircraftAddress, kAircraftModel, {forever, [](const Value& loaded, const Value& data) {
                                                            onLoadAircraft(loaded.handle<Node>(), data);
                                                        }});
}

void FightManager::onLoadAircraft(Handle<Node> obj, const Value& data) {
    // A failed load is only logged: invideos stays as it was and no close-up starts.
    if (!obj) {
        Log::warning("资源加载失败:{}", data.describe());
        return;
    }
    AircraftHand(obj);
}

void FightManager::AircraftHand(Handle<Node> obj) {
    // Stays set until onBlack, which also destroys the aircraft.
    invideos = true;
    Aircraft = obj;
    obj->setPosition(kAircraftPlace);
    obj->setEulerAngles(kAircraftAngles);
    playableDirector = obj->findComponentInChildren<TimelinePlayer>();
    CloseUpManager::Closer(obj, kAircraftCloseUp, {}, nullptr, false, false, false);
}

void FightManager::onBlack() {
    UObjectHelper::Destroy2(Aircraft);
    Aircraft = nullptr;
    invideos = false;
    // The player has to be in place before LoadingComplete, which may start the opening walk.
    CreatePlayer();
    if (LevelCfg) PickUpManager::init(LevelCfg->pick);
    LoadingComplete();
    CloseUpManager::Restore(nullptr);
    timers().after(kFirstFightDoneDelay, &FightManager::firstFightDone);
}

}  // namespace GameWorld::GameScripts::Manager
