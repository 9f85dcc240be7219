// Set-up after loading and emergence: mounts, layers, ragdoll, the entry animation, placement and close-up.
#include "data/config/GlobalConfigManager.h"
#include "fight/actors/PlayerObject.h"
#include "fight/components/AnimatorComponent.h"
#include "fight/components/ColliderComponent.h"
#include "fight/components/PendantController.h"
#include "fight/components/PuppetComponent.h"
#include "fight/effects/EffectObject.h"
#include "fight/effects/EffectsManager.h"
#include "fight/run/CloseUpManager.h"
#include "fight/run/ContinueKillManager.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "fight/run/SharedHitPoints.h"
#include "fight/weapons/GunManager.h"
#include "frame/helpers/LayerHelper.h"
#include "frame/helpers/UObjectHelper.h"
#include "frame/scenes/SceneProxy.h"
#include "frame/sound/SoundManager.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "meta/NewGuideManager.h"
#include "meta/TalkManager.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/ArcFlight.h"
#include "monsters/kinds/Behaviour.h"
#include "monsters/kinds/Boomer.h"
#include "monsters/kinds/Crab.h"
#include "monsters/kinds/GrownWeapons.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/Timers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Muscle.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderer.h"
#include "platform/ui/ScenePanel.h"
#include "services/LogEventManager.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

using State = EAnimatorState;
using Ids = NotificationIDs;

// Monster ids that the rules name.
constexpr int kEnemyLayerMonster = 128;

// Resource ids whose models are built differently.
constexpr int kResourcePropRagdoll = 2;
constexpr int kResourceBigLeftWeapon = 3;

constexpr int kQualityWithShadows = 2;
constexpr int kAimGuide = 3;
// `initPuppet` also uses this count to reach the seventh muscle, at index 6, so lowering it
// changes which muscle is reset.
constexpr int kFewestMuscles = 7;
constexpr float kRaiseOfAWalkIn = 3;
constexpr float kGuideZombieSoundDelay = 1.8f;
constexpr float kCloseUpDelay = 1;
constexpr float kSpecDelayInFirstWave = 0.5f;
constexpr float kAimEffectDelay = 0.2f;
constexpr float kBossCloseUpRetry = 0.1f;

void resumeFight() {
    FightManager::pause(false);
}

// These states play an entrance that must end before the monster counts as emerged. Walk and Walk2
// are not among them: such a monster is emerged from the start, and `ondelaySetPos` calls
// `EmergeComple` for it directly.
bool isEntryState(int state) {
    return state == static_cast<int>(State::Emerge) || state == static_cast<int>(State::Grass_Emerge) ||
           state == static_cast<int>(State::Emerge2) || state == static_cast<int>(State::Closeup);
}

bool isOneOf(int value, std::initializer_list<int> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Moves this node alone and accepts null, so optional mounts can be passed without a test;
// `moveTreeToLayer` is the one that also syncs the layer below the node.
void moveToLayer(Handle<Node> node, int layer) {
    if (!node || node->layer() == layer) return;
    node->setLayer(layer);
}

void moveTreeToLayer(Handle<Node> node, int layer) {
    if (!node) return;
    node->setLayer(layer);
    UObjectHelper::SyncLayer(node);
}

void enable(Handle<Collider> collider, bool enabled) {
    if (collider) collider->setEnabled(enabled);
}

}  // namespace

std::string MonsterObject::getResLoadPath() const {
    return resPathCombine(fmt::format("Monster/{0}/A_P_Monster_{0}_Root.prefab", objectResid));
}

// The folder comes from the resource id and the file name from the controller id, so one model can
// use several controllers: resource 12 with id 40 gives "Monster/12/A_C_Monster_40.controller".
std::string MonsterObject::getAnimatorPath(int id) const {
    return resPathCombine(fmt::format("Monster/{0}/A_C_Monster_{1}.controller", objectResid, id));
}

std::string MonsterObject::getMaterialPath(const std::string& name) {
    return fmt::format("Actor/Materials/{}.mat", name);
}

// Most models lack most of the rarer mounts; asking only for those that are there keeps the log quiet.
Handle<Node> MonsterObject::optionalMount(BodyPoint point) {
    const std::optional<std::string_view> name = PendantController::tryGetSkeletonName(bodyPointName(point));
    if (!name || !loadObject || !loadObject->findDeep(*name)) return nullptr;
    return GetObjectPendant(point);
}

// ---- After loading.

void MonsterObject::onInitObject() {
    // Must come before `initMonster`, which clears `isDead` and would bring back a monster that
    // was killed while it loaded.
    if (isDead) {
        FightManager::RemoveObject(this);
        // One killed while it loaded (a boss's allies die with it) has left the wave already.
        if (!_countedDead && stat != 1 && dmonster < 1) {
            _countedDead = true;
            FightManager::UpdateMonsterNum(-1);
        }
        return;
    }
    if (chaptercfg) sus = chaptercfg->sus;
    placeOnTerrain();

    canAttack(false);
    UpdateAnimatorSpeed(false, 1);
    // Has to run before `initComponents`, which records the current shared materials as the
    // originals. In the other order, a material swapped in during an earlier life would be
    // recorded as the original.
    recoverMaterial();
    initComponents();
    initMonster();
    initLayer();
    initPuppet();

    // Added after `placeOnTerrain`, so a walk-in starts 3 above the ground that was just picked.
    if (anistate == static_cast<int>(State::Walk)) position.y += kRaiseOfAWalkIn;
    playEntryAnimation();
    // A monster with an entrance, or the guide zombie, puts off the base step; `emergeAsFighter`
    // makes up for it later if `isInitObject` is still false.
    if (!isEntryState(anistate) && !isguidezombie) {
        isInitObject = true;
        FightObject::onInitObject();
    }
    if (isBoss) initBoss();

    if (aniControllerID < 1) {
        isInitObject = true;
        FightObject::onInitObject();
        NotificationIDsMgr::send(Ids::ID_UpdateArrow);
    } else {
        changeAnimator(aniControllerID);
    }
    // Last, because `initMonster` sets the hit points to the maximum and would overwrite a stored
    // value.
    ReadHp();
}

// Drops the monster to the ground unless it walks in with Walk2, keeps its given height or flies.
// An airdrop or item layer is left alone either way: with `plb` below 1 it keeps its height, and
// from 1 up it counts as flying.
void MonsterObject::placeOnTerrain() {
    if (anistate != static_cast<int>(State::Walk2)) {
        const bool keepsHeight =
            monsterTYpe == MonsterKind::GroundSeeker || monsterTYpe == MonsterKind::ShopCar ||
            (MonsterCfg->plb < 1 && (monsterTYpe == MonsterKind::Airdrop || monsterTYpe == MonsterKind::ItemLayer));
        const bool flies =
            monsterTYpe == MonsterKind::Capturer || sus || aiType == AiType::Boomer || MonsterCfg->plb >= 1;
        if (!keepsHeight && !flies) position.y = SceneProxy::PickTerrainY(position);
    }
    // The helicopter's model faces backwards; it is turned once for the object.
    if (monsterTYpe == MonsterKind::Helicopter && !bInitCopterDir && baseObject && baseObject->childCount() > 0 &&
        baseObject->child(0).childCount() > 0) {
        // The turn is relative, so a second call on a reused object would make the model face
        // backwards again; `bInitCopterDir` prevents that.
        baseObject->child(0).child(0).rotate({0, -180, 0});
        bInitCopterDir = true;
    }
}

// `isguidezombie` takes precedence over the dancer and over the configured state. It is set in
// `initMonster`, which must therefore have run. The guide zombie's head collider is switched off
// here, after `initMonster` may have enabled it.
void MonsterObject::playEntryAnimation() {
    if (isguidezombie) {
        playAnimation(State::Born);
        enable(headcollider, false);
        timers().after(kGuideZombieSoundDelay, this, &MonsterObject::PlayAudio);
    } else if (monsterTYpe == MonsterKind::Dancer) {
        playAnimation(State::Dance);
        isDance = true;
        setBaseLayer(LayerHelper::Idx_Logic);
    } else {
        playAnimation(static_cast<State>(anistate));
    }
}

// Needs `maxhp`, so it runs after `initMonster`. A boss with a `pid` becomes the arrest target in
// any case, but is flagged `isArrest` only if the player's record does not list it as arrested.
void MonsterObject::initBoss() {
    if (DataManager::player && MonsterCfg->pid >= 1) {
        if (!valueOr(DataManager::player->Arrest, monsterid, false)) isArrest = true;
        FightManager::ArrestMonster = this;
    }
    if (!aiLeveled) aiLeveled.emplace();
    aileveljson = MonsterCfg->ai;
    NotificationIDsMgr::send(Ids::ID_UpdateBossMaxHP, maxhp);
}

void MonsterObject::AnimatorControllerInitComple() {
    FightObject::AnimatorControllerInitComple();
    if (MonsterCfg && MonsterCfg->pend && MonsterCfg->pend->type == 3) {
        // Before emergence is over `curState` is not used: the pendant follows the configured
        // entry state, so that it starts in step with the body.
        pendPlayAnimation(emergeEnd ? curState : static_cast<State>(anistate));
    }
    if (animatorComponent) animatorComponent->SetAnimatorFloat("AttSpeed", attSpeed);
    if (monsterTYpe != MonsterKind::Ordinary) {
        isInitObject = true;
        FightObject::onInitObject();
    }
}

// Gathers the parts the later set-up steps work on, so it must precede `initMonster` and
// `initLayer`. The head and helmet colliders are looked up only while unset, whereas the body's
// collider, renderers and rigid body are fetched afresh each time.
void MonsterObject::initComponents() {
    if (animatorComponent && animatorComponent->targetAnimatorTrans) {
        Node& body = *animatorComponent->targetAnimatorTrans;
        collider = body.findComponent<CapsuleCollider>();
        renderer = body.componentsInChildren<Renderer>(Search::All);
        // Rebuilt in the order of `renderer`, because `recoverMaterial` pairs the two lists by
        // index.
        origMaterial.clear();
        for (const Handle<Renderer>& each : renderer) origMaterial.push_back(each->sharedMaterial());
        rigidbody = body.findComponent<RigidBody>();
        if (!headcollider) {
            if (const Handle<Node> head = GetObjectPendant(BodyPoint::Head))
                headcollider = head->findComponent<Collider>();
        }
        blueberry = optionalMount(BodyPoint::blueberry);
        if (!helmetCollider) {
            if (const Handle<Node> helmet = optionalMount(BodyPoint::Helmet)) {
                helmetCollider = helmet->findComponent<Collider>();
            }
        }
    }
    // Runs after the shared lookups, so a kind's own step can rely on them or replace what they
    // found.
    if (const auto step = behaviourOf(aiType).findParts; step && loadObject) step(*this);
    if (monsterTYpe == MonsterKind::Capturer && animatorComponent && loadObject && loadObject->childCount() > 0) {
        animatorComponent->TargetAnimator = loadObject->child(0).findComponentInChildren<Animator>(Search::All);
    }
}

void MonsterObject::initMonster() {
    // A table without a walk speed would divide by zero; such a monster plays its walk at rate 1.
    walkvrecip = walkv != 0 ? 1 / walkv : 1;
    if (sumParam.isInteger()) isguidezombie = sumParam.toInt() == kGuideZombieParam;
    if (aiType == AiType::Thicket) isWatch = true;
    if (MonsterCfg->refm > 0) FightManager::refmMonster = this;
    // From here the state of one life is cleared. A monster taken from the pool still carries the
    // values of its last life, so a new per-life field needs its reset here too.
    isRunAway = false;
    isOpenRunAway = false;
    runAwaySpeed = 0;
    wayIdx = 0;
    showDamage = true;
    isgetup = false;
    selfkill = false;
    isDead = false;
    pathed = false;
    arrested = false;
    isRebuild = true;
    lifetime = 0;
    RebuildTime = 0;
    isDrowning = false;
    collision.reset();
    origobj = nullptr;
    isWaying = !way.empty();
    // Must precede `showBossBar`, which shows the shared bar only if the group totals already
    // exist.
    InitTkData();
    showBossBar();
    emergeEnd = !isEntryState(anistate);
    initKindByType();

    if (isOneOf(monsterTYpe, {MonsterKind::DeathBlast, MonsterKind::Convert, MonsterKind::Chicken}) ||
        aiType == AiType::Pumpkin) {
        canAttack(false);
        // These kinds do not attack on their own and live for a limited time; an `alivetime` of
        // practically zero sets no timer, so they then stay until something else removes them.
        if (alivetime > 0.00001f) timers().add(alivetime, 1, {this, &MonsterObject::DelayRemove}, {.param = true});
    } else {
        canAttack(true);
    }
    maxhp = getAttValue(kMaxHp);
    // The maximum is read afresh for each life and the monster starts full; `ReadHp` may lower
    // this afterwards for a cow.
    setHp(maxhp);
    canRecove = true;
    // Kinematic during set-up, so that physics does not move the body while it is being placed and
    // animated.
    if (rigidbody && collider) rigidbody->setKinematic(true);
    if (MonsterCfg->pend) onLoadPendant(MonsterCfg->pend->id);
    enable(collider, true);
    if (animatorComponent && animatorComponent->targetAnimatorTrans) {
        UObjectHelper::Normalize(animatorComponent->targetAnimatorTrans);
    }
    const bool aimGuidePending = NewGuideManager::IsOpen && !NewGuideManager::IsCompleteGudieID(kAimGuide);
    // The head cannot be hit while a tutorial target still waits for the aim lesson, or when the
    // chapter entry sets `att_n`.
    enable(headcollider, !(isTutorialTarget() && aimGuidePending) && !(chaptercfg && chaptercfg->att_n));

    initKindByAiType();
    if (chaptercfg && chaptercfg->talk_s > 0) TalkManager::talk(chaptercfg->talk_s);
    if (isBoss) keepCarDoor();
    if (MonsterCfg->plb > 0) OnLoadTimeLine(MonsterCfg->plb);
    SetSummon();
    takeLeftWeapon();
    if (isOneOf(monsterTYpe,
                {MonsterKind::DirectCaster, MonsterKind::Airdrop, MonsterKind::ItemLayer, MonsterKind::Capturer}) ||
        sus)
        ReviseY = false;
    if (kindRulesOf(monsterTYpe).facesTargetAtSetUp) faceTargetPoint();
    InitTrans();
    initElude();
    shadowTransform = optionalMount(BodyPoint::Shadow);
    if (shadowTransform) shadowTransform->setActive(false);
    if (ContinueKillManager::Instance().hasLastData) ContinueKillManager::Instance().start();
}

// A close-up takes precedence over the bar. For a boss the bar then follows from `ShowHp`, which
// `SetCmaeraClose` registers to run when the camera is restored. The shared bar is requested once
// only, however many monsters of the groups are set up.
void MonsterObject::showBossBar() {
    if (canplayCloser()) {
        FightManager::IscloseMonster = true;
    } else if (isBoss) {
        NotificationIDsMgr::send(Ids::ID_ShowBossHp);
    } else if (SharedHitPoints::MonsterTotalMaxHp && !SharedHitPoints::showedHp) {
        SharedHitPoints::showedHp = true;
        NotificationIDsMgr::send(Ids::ID_ShowBossHp);
    }
}

void MonsterObject::keepCarDoor() {
    cardoor = optionalMount(BodyPoint::Car_Door);
    // A stored position of zero means that nothing is recorded yet. Later set-ups keep the first
    // pose, because the door may have been moved or detached since.
    if (!cardoor || cardoorPos != kZero) return;
    cardoorPos = cardoor->localPosition();
    cardoorEuler = cardoor->localEulerAngles();
    cardoorParent = cardoor->parent();
}

void MonsterObject::takeLeftWeapon() {
    LeftWeapon = optionalMount(BodyPoint::LeftWeapon);
    if (!LeftWeapon) return;
    leftWeapParent = LeftWeapon->parent();
    LeftWeapon->setActive(true);
    LeftWeaponRig = LeftWeapon->findComponent<RigidBody>();
    // Made kinematic before its transform is reset, as a weapon that physics still drives would
    // drift from its mount.
    if (LeftWeaponRig) {
        LeftWeaponRig->setKinematic(true);
        UObjectHelper::Normalize(LeftWeapon);
    }
    if (objectResid == kResourceBigLeftWeapon) LeftWeapon->setLocalScale(kOne * 3.0f);
}

void MonsterObject::faceTargetPoint() {
    const Handle<Node> model = animatorComponent && animatorComponent->targetAnimatorTrans
                                   ? animatorComponent->targetAnimatorTrans
                                   : loadObject;
    if (!model) return;
    // The model is still out of sight here, so it turns from its spawn point, and only about the vertical: a tilt
    // would carry over into the place of its hit-point head.
    const Vec3 target = getTargetpos();
    const Vec3 level{target.x, position.y, target.z};
    // A target straight above, below or at the spawn point leaves no horizontal direction, so the
    // model keeps its present turn.
    if (level == position) return;
    model->setEulerAngles(FightManager::GetDirEulerAngle(position, level, kUp));
}

void MonsterObject::initLayer() {
    // The layer step of the monster type wins; camp 2 is considered only for types without one.
    if (const auto layer = kindRulesOf(monsterTYpe).layer) {
        layer(*this);
    } else if (camp == 2) {
        setBaseLayer(LayerHelper::Idx_Player);
    }
}

// Picks the layer for the time before emergence ends; `emergeAsFighter` later replaces it. For the
// two emerging entries the head alone is moved to the enemy layer, so it differs from the rest of
// the body during the entrance.
void MonsterObject::layerAsFighter() {
    const bool onEnemy = monsterid == kEnemyLayerMonster || isTombstoneBoss() || aiType == AiType::Garbage ||
                         aiType == AiType::TreasureBox;
    setBaseLayer(onEnemy ? LayerHelper::Idx_Enemy : LayerHelper::Idx_Emerge);
    if ((anistate == static_cast<int>(State::Grass_Emerge) || anistate == static_cast<int>(State::Emerge)) &&
        headcollider) {
        moveToLayer(headcollider->node(), LayerHelper::Idx_Enemy);
    }
}

// Brings the ragdoll back to its starting state for a new life: alive, unfrozen, kinematic and
// with no influence on the pose. `emergeAsFighter` switches it to active once the entrance is
// over.
void MonsterObject::initPuppet() {
    if (!isActivePuppet || !puppetComponent) return;
    PuppetComponent& puppet = *puppetComponent;
    puppet.Init();
    puppet.SetPuppetState(RagdollState::Alive);
    puppet.SetPuppetMode(RagdollMode::Disabled);
    puppet.SetMuscleRemovedDeleg({this, &MonsterObject::onMuscleRemoved});
    puppet.SetFrozen(false);
    // The body can be knocked down by itself only when `force` is positive; `BlowHandle` lifts
    // this restriction before a blast throws it.
    if (puppet.puppetController) puppet.puppetController->canDown = force > 0;
    puppet.setIsKinematic(true);
    maplerpvalue = 0;
    if (objectResid == kResourcePropRagdoll) {
        puppet.SetAllMusicsWeight(0, MuscleGroup::Prop);
        puppet.SetAllMusicsWeight(1, MuscleGroup::Head);
    }
    if (puppet.puppetController) puppet.puppetController->mappingWeight = 0;
    islerpmapp = false;
    weiginter = anistate == static_cast<int>(State::Walk2) ? 3 : 1;
    const int muscles = puppet.puppetController ? countOf(puppet.puppetController->muscles()) : 0;
    // With fewer than 7 muscles index 6 does not exist, so the method logs the count and leaves
    // before the scale reset below.
    if (muscles < kFewestMuscles) {
        Log::error("找不到布娃娃部件！ len= {}", muscles);
        return;
    }
    Muscle& seventh = *puppet.puppetController->muscles()[kFewestMuscles - 1];
    seventh.node().setLocalScale(kOne);
    seventh.target().setLocalScale(kOne);
}

// ---- Placement.

void MonsterObject::ondelaySetPos() {
    FightObject::ondelaySetPos();
    // The boomer is moved by physics, so its base object gets a rigid body that is not kinematic,
    // reused if the object already has one.
    if (aiType == AiType::Boomer && baseObject) {
        baseObject->setLayer(LayerHelper::Idx_Default);
        boomer().bCheckGround = false;
        RigidBody& body = baseObject->findOrAddComponent<RigidBody>();
        body.setKinematic(false);
        SoundManager::play(MonsterCfg->kfh);
    }
    InitHead2();
    startEntryCloseUp();
    // Only the lesson is begun here: the monster's own mark is set by its first move, which then shows the sight.
    if (!NewGuideManager::flyGuideOver && NewGuideManager::canGuideFly(*this)) NewGuideManager::flyGuideOver = true;
    if (kindRulesOf(monsterTYpe).turnsToCast) updateRotation(true);
    PlayEmergEffect();
    RevisePosOne = SceneProxy::PickTerrainPos(position);
    // A monster that arrives from the air gets no path here, and neither does one that flies,
    // follows way points or moves in an arc, since path-finding would compete with that movement.
    const bool fromTheAir = anistate == static_cast<int>(State::Walk2) || anistate == static_cast<int>(State::Walk);
    if (MonsterCfg->openpath && !fromTheAir && !arc().isParab && !isWaying && !sus &&
        monsterid != kMonsterScriptedOpening) {
        InitAIPath();
    }
    if (chaptercfg && chaptercfg->pathid > 0) InitPathPoint(chaptercfg->pathid);
    // The same test as in `onInitObject`: without an entrance there is no animation whose end
    // could complete the emergence, so it is completed here, after placement.
    if (!isEntryState(anistate) && !isguidezombie) EmergeComple();
    NotificationIDsMgr::send(Ids::ID_UpdateArrow);
}

void MonsterObject::startEntryCloseUp() {
    if (!canplayCloser()) return;
    if (isBoss) {
        retryBossCloseUp();
        return;
    }
    // With these two entries the camera closes in at once; otherwise it waits one second, and the
    // delayed call checks again that the monster is still alive and not disposed.
    if (anistate == static_cast<int>(State::Closeup) || anistate == static_cast<int>(State::Emerge)) {
        playEntryCloseUp();
    } else {
        timers().after(kCloseUpDelay, this, &MonsterObject::playEntryCloseUpLater);
    }
}

// A boss's close-up waits until no other close-up, walk or view turn runs; without it the boss would refuse all
// damage, as `closered` stays false.
void MonsterObject::retryBossCloseUp() {
    // Ends the polling: it repeats every 0.1 seconds, so a boss that dies, is disposed or gets its
    // close-up elsewhere must stop it here.
    if (closered || isDead || isDisposed) return;
    const bool playerWalks = FightManager::_player && FightManager::_player->ismoveing;
    if (playerWalks || GunManager::Instance().waitingAngle || CloseUpManager::isRun) {
        timers().after(kBossCloseUpRetry, this, &MonsterObject::retryBossCloseUp);
        return;
    }
    SetCmaeraClose();
}

void MonsterObject::playEntryCloseUpLater() {
    if (isDead || isDisposed) return;
    playEntryCloseUp();
}

void MonsterObject::playEntryCloseUp() {
    sendCloseNode(1);
    if (monsterid == kMonsterScriptedOpening) CloseUpManager::AddRestoreAction(&resumeFight);
    CloseUpManager::Closer(closeUpTarget(), close, MonsterCfg, {this, &MonsterObject::PlayAudio}, false, true, true);
    closered = true;
}

Handle<Node> MonsterObject::closeUpTarget() const {
    return animatorComponent && animatorComponent->targetAnimatorTrans ? animatorComponent->targetAnimatorTrans
                                                                       : loadObject;
}

// Needs a `close` value of 1 or more. An ordinary monster's close-up plays only while the level
// has no star yet; a boss's plays on every run.
bool MonsterObject::canplayCloser() const {
    if (close < 1) return false;
    return ChapterManager::getLevelStar(FightManager::CurChapter, FightManager::CurLevel) < 1 || isBoss;
}

void MonsterObject::SetCmaeraClose() {
    // It plays once, whichever of placement and the player's walk-in gets to it first.
    if (closered || !canplayCloser() || CloseUpManager::isRun) return;
    sendCloseNode(1);
    // Registered before the close-up starts, so the restore action is in place however soon the
    // camera returns.
    CloseUpManager::AddRestoreAction({this, &MonsterObject::ShowHp});
    CloseUpManager::Closer(closeUpTarget(), close, MonsterCfg, {this, &MonsterObject::WaitpComplete}, false, true,
                           true);
    closered = true;
}

// Type 1 reports the start of a close-up and any other type its end. A node of zero or less means
// that nothing is logged.
void MonsterObject::sendCloseNode(int type) {
    const int node = type == 1 ? close_node1 : close_node2;
    if (node > 0) LogEventManager::sendLog(node);
}

void MonsterObject::WaitpComplete() {
    sendCloseNode(2);
    // Only a monster with `waitp` set needs waking here: its animator and its pendant's both
    // return to rate 1, so that they stay in step.
    if (!waitp) return;
    closered = true;
    if (animatorComponent && animatorComponent->TargetAnimator) animatorComponent->TargetAnimator->speed = 1;
    updatePendantAnimatorSpeed(1);
}

void MonsterObject::PlayAudio() {
    sendCloseNode(2);
    if (MonsterCfg && MonsterCfg->caud) SoundManager::play(MonsterCfg->caud);
}

void MonsterObject::ShowHp() {
    NotificationIDsMgr::send(Ids::ID_ShowBossHp);
}

// ---- Emergence.

void MonsterObject::EmergeComple() {
    // Can be reached after death, for instance when the monster is killed during its entrance;
    // going on would give a corpse its attacks and layers back.
    if (isDead) return;
    emergeEnd = true;
    // `colliderC` doubles as the mark that the water check is installed, so a reused monster does
    // not get a second component.
    if (HasWater() && !colliderC && animatorComponent && animatorComponent->targetAnimatorTrans) {
        SetColliderState(true);
        colliderC = animatorComponent->targetAnimatorTrans->addComponent<ColliderComponent>();
        colliderC->OnTriggeEnterAct = {this, &MonsterObject::OnTriggeEnterAct};
    }
    if (const auto emerge = kindRulesOf(monsterTYpe).emerge) {
        emerge(*this);
    } else if (spec) {
        if (FightManager::CurWave == 1) {
            // In the first wave the notice is delayed by half a second, and `showSpecLater` checks
            // again that the monster has not died meanwhile.
            timers().after(kSpecDelayInFirstWave, this, &MonsterObject::showSpecLater);
        } else {
            NotificationIDsMgr::send(Ids::ID_ShowMonsterSpec, std::string(spec));
        }
    }
    // A passer-by walks only once a skill choice has said that the player is out of its reach, and no other step
    // would ever let it choose.
    if (monsterTYpe == MonsterKind::PasserBy) isskillcomplete(true);
    emergeByAiType();
    if (anger2) checkAnger(0);
    if (chaptercfg && chaptercfg->transp != 0) IsTransing = true;
    if (anistate != static_cast<int>(State::Walk2) && anistate != static_cast<int>(State::Walk)) {
        moveToLayer(blueberry, LayerHelper::Idx_Enemy);
    }
    if (MonsterCfg->emaud) SoundManager::play(MonsterCfg->emaud);
    // Both weapons must be present; with just one, neither changes layer.
    if (weapons().l_w && weapons().r_w) {
        moveToLayer(weapons().l_w, LayerHelper::Idx_Mskill);
        moveToLayer(weapons().r_w, LayerHelper::Idx_Mskill);
    }
    if (helmetCollider) moveToLayer(helmetCollider->node(), LayerHelper::Idx_Enemy);
}

// Turns a monster that has finished its entrance into a fighter: final layers, attacks and skills
// allowed, colliders on and ragdoll active. The garbage type keeps the layer it was given, and the
// pumpkin still may not attack.
void MonsterObject::emergeAsFighter() {
    if (aiType != AiType::Garbage) {
        setBaseLayer(LayerHelper::Idx_Logic);
        if (aiType == AiType::Lemon || aiType == AiType::BasketBoss) setBaseLayer(LayerHelper::Idx_Enemy);
    }
    if (headcollider && headcollider->node().layer() != LayerHelper::Idx_Logic) {
        // After the entrance the separate head collider has done its work, so it leaves the enemy
        // layer and is switched off. A head already on the logic layer is left as it is.
        headcollider->node().setLayer(LayerHelper::Idx_Logic);
        headcollider->setEnabled(false);
    }
    moveToLayer(cardoor, LayerHelper::Idx_Enemy);
    if (pendantObject) {
        const bool onGround = MonsterCfg->pend && MonsterCfg->pend->type == 3;
        moveTreeToLayer(pendantObject, onGround ? LayerHelper::Idx_Pendant : LayerHelper::Idx_Enemy);
    }
    canAttack(aiType != AiType::Pumpkin);
    isskillcomplete(true);
    if (rigidbody && collider) collider->setEnabled(true);
    if (isActivePuppet && puppetComponent) {
        puppetComponent->SetPuppetMode(RagdollMode::Active);
        // Clears forces gathered during the entrance once the ragdoll is active, so that they do
        // not throw the body on its first frame.
        puppetComponent->ClearForce();
        islerpmapp = anistate != static_cast<int>(State::Walk2);
        if (monsterTYpe != MonsterKind::Dancer && puppetComponent->puppetController) {
            moveTreeToLayer(puppetComponent->puppetController->node(), LayerHelper::Idx_Puppet);
        }
    } else {
        if (rigidbody) rigidbody->setKinematic(true);
        if (monsterTYpe != MonsterKind::Dancer && animatorComponent) {
            moveTreeToLayer(animatorComponent->targetAnimatorTrans, LayerHelper::Idx_Enemy);
        }
    }
    if (pendantObject && !pendantObject->isActive() && MonsterCfg->pend && MonsterCfg->pend->type == 1 &&
        monsterid != kMonsterScriptedOpening) {
        pendantObject->setActive(true);
    }
    // The base step must run once per set-up; `isInitObject` shows whether `onInitObject` or the
    // animator callback has already done it.
    if (!isInitObject) {
        isInitObject = true;
        FightObject::onInitObject();
    }
    // `nextreset` is used up here, so the close-up after a refresh happens once. The aim effect
    // then waits until the camera is restored, plus 0.2 seconds; in all other cases it plays at
    // once below.
    const bool refreshCloseUp = behaviourOf(aiType).closesUpAfterRefresh && nextreset;
    if (refreshCloseUp) {
        nextreset = false;
        CloseUpManager::AddRestoreAction({this, &MonsterObject::showAimEffectLater});
        if (FightManager::IscloseMonster) FightManager::pause(true);
    } else if (closered && close > 0 && !isBoss && monsterid != kMonsterScriptedOpening) {
        FightManager::pause(true);
    }
    if (spec) NotificationIDsMgr::send(Ids::ID_ShowMonsterSpec, std::string(spec));
    if (!refreshCloseUp) PlayAimEffect();
    if (isangering) playAnimation(State::Walk_anger);
}

void MonsterObject::showSpecLater() {
    if (isDead) return;
    NotificationIDsMgr::send(Ids::ID_ShowMonsterSpec, std::string(spec));
}

void MonsterObject::showAimEffectLater() {
    timers().after(kAimEffectDelay, this, &MonsterObject::PlayAimEffect);
}

// ---- Small operations.

bool MonsterObject::playAnimation(EAnimatorState state, bool reset, int lay) {
    const bool gettingUp = state == State::GetUpProne || state == State::GetUpSupine;
    if (gettingUp && (isOpenElude(EEludeMode::unreal) || waitingstart.contains(EEludeMode::unreal) || isDead)) {
        return false;
    }
    if (!FightObject::playAnimation(state, reset, lay)) return false;
    if (_headPanel) _headPanel->updateAni(MonsterCfg ? MonsterCfg->hp_pos.valueOr(static_cast<int>(curState)) : 0);
    return true;
}

void MonsterObject::UpdateAnimatorSpeed(bool isauto, float speed) {
    FightObject::UpdateAnimatorSpeed(isauto, speed);
    updatePendantAnimatorSpeed(speed);
}

// Plays at the effect's mount on the model, or at the monster's current position if the effect
// names no mount or the model lacks it. The drowning effect keeps that x and z but takes its
// height from `_skin_y`.
void MonsterObject::PlayEff(int effid, int gid, const Callback<EffectObject&>& onCreate) {
    if (effid < 1) return;
    Vec3 point = getCurPosition();
    const std::string mount = EffectsManager::GetEffectMountPoint(effid);
    if (!mount.empty()) {
        const Handle<Node> model = closeUpTarget();
        if (const Handle<Node> found = GetObjectPendant(mount, model)) point = found->position();
    }
    if (effid == kDrowningEffect) point.y = _skin_y;
    EffectsManager::PlayEff(gid, effid, onCreate, point);
}

void MonsterObject::PlayAimEffect() {
    if (aimeff < 1) return;
    // Kept in `DeadremoveEff` so that the effect can be found again through the monster it belongs
    // to.
    PlayEff(aimeff, objectGid, {this, [this](EffectObject& effect) { DeadremoveEff.push_back(effect); }});
}

void MonsterObject::PlayEmergEffect() {
    // Any non-zero chapter value replaces the monster's own, also a negative one: -1 in the
    // chapter entry means no emergence effect at all.
    const int id = chaptercfg && chaptercfg->emeff != 0 ? chaptercfg->emeff : MonsterCfg->emeff;
    if (id > 0) EffectsManager::PlayEff(objectGid, id);
}

void MonsterObject::setShadow(bool show) {
    if (FightManager::qua_type != kQualityWithShadows || !shadowTransform) return;
    if (shadowTransform->isActive() != show) shadowTransform->setActive(show);
}

bool MonsterObject::isRigidity() const {
    // The draw lies between 0 and 0.3, so a ratio of 0 never passes, one above 0.3 always does,
    // and with an even spread 0.15 passes about half the time.
    return rng().real(0, 0.3f) < crigRatio;
}

// Kills through the normal damage path, with damage equal to the full hit points and the damage
// display off, so the usual effects of a death happen.
void MonsterObject::setDead(Ref<BaseObject> killer) {
    showDamage = false;
    onTakeDamage(killer, maxhp, nullptr, nullptr);
    // A refused or shielded hit must not leave it marked dead but never removed, or its wave could not end.
    if (!isDead) DeadHandle(nullptr, killer);
    isDead = true;
}

void MonsterObject::recoverMaterial() {
    // The two lists can differ in length if one was changed alone, so only the pairs that both
    // have are restored.
    const int count = std::min(countOf(renderer), countOf(origMaterial));
    for (int i = 0; i < count; ++i) {
        if (renderer[i] && origMaterial[i] && renderer[i]->sharedMaterial() != origMaterial[i]) {
            renderer[i]->setMaterial(origMaterial[i]);
        }
    }
    if (pendanRenderer && pendanmaterial && pendanRenderer->sharedMaterial() != pendanmaterial) {
        pendanRenderer->setMaterial(pendanmaterial);
    }
}

bool MonsterObject::HasWater() {
    return FightManager::CurChapter == 1 && (FightManager::CurLevel == 1 || FightManager::CurLevel == 9);
}

// True makes the body's collider a trigger; false also disables it. Both directions apply to the
// extra water collider, if there is one.
void MonsterObject::SetColliderState(bool state) {
    Log::error("SetColliderState");
    if (collider) {
        collider->setTrigger(state);
        if (!state) collider->setEnabled(false);
    }
    if (colliderC) colliderC->setEnabled(state);
}

void MonsterObject::OnTriggeEnterAct(Collider& other, bool /*entered*/) {
    if (other.node().layer() != LayerHelper::Idx_Water) return;
    // The colliders are shut off before the kill, so that the same body of water cannot report
    // another entry while the death is handled.
    SetColliderState(false);
    setDead(nullptr);
}

// Restores the hit points that `SaveHp` stored for the same `sumParam`. Without a stored value the
// full amount from `initMonster` stands, and the blood bar is shown in both cases.
void MonsterObject::ReadHp() {
    if (monsterTYpe != MonsterKind::Cow) return;
    if (DataManager::fight && sumParam.isInteger()) {
        if (const int* stored = findValue(DataManager::fight->DairyMonster, sumParam.toInt())) setHp(*stored);
    }
    showBlood(true, true);
}

void MonsterObject::InitHead2() {
    if (!loadObject) return;
    head2Trans = loadObject->findDeep(bodyPointName(BodyPoint::Head2));
    // An existing panel is kept, so calling this again does not build a second one for the same
    // monster.
    if (_headPanel || !head2Trans) return;
    head2Trans->setActive(true);
    const Handle<ui::ScenePanel> panel = head2Trans->findComponent<ui::ScenePanel>();
    if (!panel) return;
    // The offset is taken from the current position, so the monster must already be placed;
    // `ondelaySetPos` calls this after the base class has done its part.
    _headPanel = makeRef<HeadRender2>(*this, panel->content(), *head2Trans, head2Trans->position() - getCurPosition());
}

void MonsterObject::InitTkData() {
    if (!chaptercfg || chaptercfg->thp <= 0 || chaptercfg->tk <= 0) return;
    auto& maxima = SharedHitPoints::MonsterTotalMaxHp;
    auto& current = SharedHitPoints::MonsterTotalCurHp;
    if (!maxima) maxima.emplace();
    if (!current) current.emplace();
    const int group = chaptercfg->tk;
    // The first monster of a group sets up the shared pool, and the others leave it alone. With
    // `tk` 2 and `thp` 5000, a later member finds group 2 present, so damage already done to the
    // pool is not undone.
    if (current->contains(group)) return;
    (*maxima)[group] = chaptercfg->thp;
    (*current)[group] = chaptercfg->thp;
    NotificationIDsMgr::send(Ids::ID_UpdateBossHp, group);
}

}  // namespace GameWorld::GameScripts::GameObjects
