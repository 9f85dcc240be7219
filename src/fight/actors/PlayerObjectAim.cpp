/*
 * Steers three stretches of a fight that take over the player's view or hands: aiming a throw,
 * being held by the crab, and following a bullet in slow motion. For a throw, one distance,
 * `range`, leads to a landing point on the terrain, that point shapes the arc, and the arc
 * supplies the points of the drawn line, so the steps must run in that order. The clamp saves the
 * camera pose, makes the view wander between random points, and puts the pose back on release.
 * Bullet time is a chain of callbacks that must reach its end for the clock to run at full speed
 * again.
 */
#include "data/config/GlobalConfigManager.h"
#include "data/config/SkillCfg.h"
#include "fight/actors/PlayerObject.h"
#include "fight/buffs/BufferComponent.h"
#include "fight/effects/EffectsManager.h"
#include "fight/run/CloseUpManager.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/GunManager.h"
#include "frame/helpers/UObjectHelper.h"
#include "frame/scenes/CameraManager.h"
#include "frame/scenes/SceneProxy.h"
#include "meta/NewGuideManager.h"
#include "platform/animation/BoneJiggle.h"
#include "platform/core/Clocks.h"
#include "platform/core/Random.h"
#include "platform/core/Timers.h"
#include "platform/host/Input.h"
#include "platform/host/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Ribbon.h"
#include "platform/scene/NodeTweens.h"
#include "services/LogEventManager.h"
#include "ui/NotificationIDs.h"
#include "ui/NotificationIDsMgr.h"

// The aim line of throw weapons, the crab's clamp and bullet time.
namespace GameWorld::GameScripts::GameObjects {
namespace {

constexpr float kGravity = -9.8f;
/// The share of the screen's height that a drag crosses to take the throw from its nearest to its farthest. The drag
/// moves the ring, not the view, so it is measured by the screen: a finger's slide, the same at every shape.
constexpr float kThrowDragShare = 0.4f;
/// Below this share of the screen's height the ring is too low to follow, and the view may look down after it.
constexpr float kRingLowShare = 0.1f;
// Texture repeats for each point of the line: 20 points give 23.52 repeats.
constexpr float kLineTextureRepeat = 1.176f;
constexpr Vec3 kRingLift{0.1f, 0.1f, 0.1f};
constexpr float kGuideLift = 0.1f;
// The landing ring must be nearer than this to the lesson's marker before the throw is let go.
constexpr float kGuideReach = 1.7f;
constexpr int kGuideThrowStep = 2;
constexpr int kIdleRing = 33;
constexpr int kDownRing = 54;

// The pitch of "root2" decides whether the view must turn before aiming.
constexpr float kLevelAbove = 348.7f, kLevelBelow = 1;
constexpr float kLookingDownFrom = 315;
constexpr float kViewTurn = 0.5f;
constexpr float kLowPitch = -11.35f, kHighPitch = 0.95f;

constexpr int kClampItem = 9001;
constexpr int kClampBuff = 20;
constexpr float kClampLookAhead = 1.5f;
constexpr float kShakeRecovery = 0.3f;
constexpr float kShakeSway = 0.13f;
constexpr float kSettledDegrees = 1;

// Counted in real seconds, since the flight runs while the time scale is 0.
constexpr float kBulletFlight = 3;
constexpr float kAfterHitScale = 0.6f;
constexpr float kAfterHitSeconds = 2;
constexpr int kBulletCloseUp = 4;

constexpr int kThrowHintEvent = 6550;
constexpr int kSecondThrowHintEvent = 6623;

using Guide = NewGuideManager;

}  // namespace

Vec3 PlayerObject::cameraForward() {
    const Handle<Camera> camera = CameraManager::MainCamera();
    return camera ? camera->node().forward() : kForward;
}

bool PlayerObject::burnLessonRuns() {
    return Guide::CurGuideType == Guide::Type_UseBurn || Guide::CurGuideType == Guide::Type_UseBurn_2;
}

bool PlayerObject::burnLessonAtTheThrow() {
    return burnLessonRuns() && Guide::CurGuideIndex == kGuideThrowStep;
}

// Entries 1 and 2 are the nearest and farthest distance, and entries 4 to 6 a point for the throw
// lesson. The pointer leads into the skill table and is null when `curSkill` has no usable list,
// so callers test it and the size before indexing.
const FloatList* PlayerObject::dis() const {
    const auto* skill = GlobalConfigManager::SkillCfg2()->cfg.find(curSkill);
    return skill && skill->dis ? &skill->dis : nullptr;
}

void PlayerObject::DisState(int state) {
    _DisState = state;
    const FloatList* distances = dis();
    if (!distances) return;
    // A state outside the list leaves the current distance as it was.
    range = distances->valueOr(state, range);
    if (SpawnBulletTrans)
        TargetPos = SceneProxy::PickTerrainPos(SpawnBulletTrans->position() + cameraForward() * range);
}

// Level means just around the wrap at 0 degrees: above 348.7 or below 1, where no turn is needed.
// From 315 up to 348.7 the view turns to -11.35 and aiming starts at the farthest distance; from 1
// to below 315 it turns to 0.95 and starts at the nearest. A pitch of 330 takes the first way, 20
// the second. When this returns true, the turn's callback starts the aim, so the caller must not
// start it as well.
bool PlayerObject::AngleCheck() {
    const float pitch = _root2 ? _root2->localEulerAngles().x : 0;
    if (pitch > kLevelAbove || pitch < kLevelBelow) return false;
    const bool looksDown = pitch >= kLookingDownFrom;
    const float target = looksDown ? kLowPitch : kHighPitch;
    const int start = looksDown ? 2 : 1;
    GunManager& guns = GunManager::Instance();
    const auto aim = [this, start] {
        // The fight may have ended by the time the view has turned.
        if (FightManager::isFighting) HelpInit(start);
    };
    guns.RecoverView({this, aim}, guns.targetAngles.y, true, target, kViewTurn);
    return true;
}

// Can run again while a throw is being aimed: the line and path are built only when absent, while
// the rings are replaced.
void PlayerObject::HelpInit(int disstate) {
    DisState(disstate);
    // Must come before the rings are requested. With `Up` left over from the last throw, a ring
    // that arrives would be removed at once.
    helpIneState = EHelpIneState::Idle;
    if (!lineRenderer && SpawnBulletTrans) {
        Line& line = SpawnBulletTrans->addComponent<Line>();
        line.startWidth = line.endWidth = LineWidth;
        line.isLocal = true;
        if (LineMaterial) line.setMaterial(LineMaterial);
        lineRenderer = line;
    }
    // The path outlives a throw, because `Up` drops the line but not the path. The time step and
    // the lesson's point are therefore worked out once, from the skill in use at that moment.
    if (!parabolaPath && SpawnBulletTrans) {
        parabolaPath.emplace(SpawnBulletTrans->position(), TargetPos, floatparaboheight, kGravity);
        parabolaPath->isClampStartEnd = true;
        // The time between two points of the line. A `LineSmooth` of 0.95 gives 0.05 seconds; the
        // floor of 0.01 keeps the later division from zero and bounds the number of points.
        _Smooth = std::max(0.01f, 1 - LineSmooth);
        const FloatList* distances = dis();
        if (distances && distances->size() > 6) {
            const Vec3 guide{(*distances)[4], (*distances)[5], (*distances)[6]};
            Guidepos = SceneProxy::PickTerrainPos(guide) + kUp * kGuideLift;
        }
    }
    playRings();
    updateHelpLine(EHelpIneState::Idle);
}

// `Up` ends the aim and removes rings and line; clearing `lineRenderer` also makes `aimsAThrow`
// false and lets the next `HelpInit` build a new line. Other states recompute the aim, each step
// using the result of the one before.
void PlayerObject::updateHelpLine(EHelpIneState state) {
    helpIneState = state;
    if (state == EHelpIneState::Up) {
        if (IdleEff) EffectsManager::Remove(*IdleEff, false);
        if (DownEff) EffectsManager::Remove(*DownEff, false);
        IdleEff = DownEff = nullptr;
        if (lineRenderer) {
            lineRenderer->points.clear();
            lineRenderer->destroy();
        }
        lineRenderer = nullptr;
        return;
    }
    updateTarget();
    updateParabola();
    updateLine();
    refreshRings();
}

void PlayerObject::updateTarget() {
    const FloatList* distances = dis();
    if (!distances || distances->size() < 3 || !SpawnBulletTrans) return;
    const float reach = (*distances)[2] - (*distances)[1];
    // Turns pointer movement into a share of the full drag. On a screen 1000 high, a move of 100
    // is 100 / 400 = 0.25; between distances 5 and 25 that adds 5 to `range`. The lower bound of 1
    // avoids dividing by a zero height.
    const float drag = input().pointerDelta().y / std::max(1.0f, screen().size().y * kThrowDragShare);
    // Entry 1 must not exceed entry 2, as `std::clamp` is undefined for reversed limits.
    range = std::clamp(range + drag * reach, (*distances)[1], (*distances)[2]);
    cirmax = range >= (*distances)[2];
    cirmin = range <= (*distances)[1];
    TargetPos = SceneProxy::PickTerrainPos(SpawnBulletTrans->position() + cameraForward() * range);
}

bool PlayerObject::throwRingLow() const {
    const Handle<Camera> camera = CameraManager::MainCamera();
    if (!camera) return false;
    const Vec3 seen = camera->worldToScreen(TargetPos);
    // A positive z keeps out points behind the camera. A ring below the bottom edge has a negative
    // y and so counts as low too.
    return seen.z > 0 && seen.y < screen().size().y * kRingLowShare;
}

// The arc flattens for shorter throws: at half the farthest distance the height is 0.5 * 0.5 =
// 0.25. A farthest distance of 0 is refused because it divides here.
void PlayerObject::updateParabola() {
    const FloatList* distances = dis();
    if (!parabolaPath || !SpawnBulletTrans || !distances || distances->size() < 3 || (*distances)[2] == 0) return;
    const float height = range / (*distances)[2] * floatparaboheight;
    parabolaPath->Init(SpawnBulletTrans->position(), TargetPos, height, kGravity);
}

void PlayerObject::updateLine() {
    if (!lineRenderer || !parabolaPath) return;
    // A flight of 1.23 seconds at a step of 0.05 gives 24 points, the last at 1.15 seconds, so the
    // line stops just short of the landing point.
    LineCount = truncToInt(parabolaPath->totalTime() / _Smooth);
    std::vector<Vec3> points;
    points.reserve(std::max(0, LineCount));
    // The line lies in the muzzle's space, so that it follows the gun between updates.
    for (int i = 0; i < LineCount; ++i) {
        CurTime = _Smooth * static_cast<float>(i);
        points.push_back(SpawnBulletTrans->inverseTransformPoint(parabolaPath->GetPosition(CurTime)));
    }
    lineRenderer->points = std::move(points);
    if (LineMaterial) LineMaterial->setTextureRepeats(static_cast<float>(LineCount) * kLineTextureRepeat);
}

void PlayerObject::playRings() {
    if (IdleEff) EffectsManager::Remove(*IdleEff, false);
    if (DownEff) EffectsManager::Remove(*DownEff, false);
    IdleEff = DownEff = nullptr;
    const auto arrive = [this](Ref<EffectObject>& slot) {
        // The callback holds a reference to a member, so it must not run after this object is
        // gone; `this` is bound with it.
        return [this, &slot](EffectObject& ring) {
            slot = &ring;
            // The throw may be over before its ring has loaded. The slot is filled first so that
            // this call finds the late ring and removes it.
            if (helpIneState == EHelpIneState::Up) return updateHelpLine(EHelpIneState::Up);
            refreshRings();
        };
    };
    EffectsManager::PlayEff(objectGid, kIdleRing, {this, arrive(IdleEff)});
    EffectsManager::PlayEff(objectGid, kDownRing, {this, arrive(DownEff)});
}

// The state picks which ring shows, and only that one is moved. Rings still loading are skipped,
// and their arrival calls this again.
void PlayerObject::refreshRings() {
    const auto show = [this](const Ref<EffectObject>& ring, EHelpIneState when) {
        if (!ring || !ring->baseObject) return;
        ring->baseObject->setActive(helpIneState == when);
        if (helpIneState == when) ring->baseObject->setPosition(TargetPos + kRingLift);
    };
    show(IdleEff, EHelpIneState::Idle);
    show(DownEff, EHelpIneState::Down);
    const EffectObject* marker = Guide::GuideEffect.get();
    if (burnLessonAtTheThrow() && marker && marker->baseObject) {
        marker->baseObject->setPosition(Guidepos);
    }
}

// Outside a burn lesson, after it, or in a step without a marker effect, a throw is free.
// Otherwise the `Down` ring must lie near the marker, and until both models are loaded the answer
// is no.
bool PlayerObject::CanThrowAway() const {
    if (!burnLessonRuns() || Guide::IsComplete()) return true;
    if (!Guide::CurStepCfg || Guide::CurStepCfg->eff < 1) return true;
    const EffectObject* marker = Guide::GuideEffect.get();
    if (!DownEff || !DownEff->loadObject || !marker || !marker->loadObject) return false;
    return glm::distance(DownEff->loadObject->position(), marker->loadObject->position()) < kGuideReach;
}

void PlayerObject::stepThrowGuide() {
    if (!CanThrowAway()) return NotificationIDsMgr::send(NotificationIDs::ID_ShowGuideDesc, std::string("Guide_1"));
    NotificationIDsMgr::send(NotificationIDs::ID_ShowGuideDesc, std::string("Guide_2"));
    LogEventManager::sendLog(kThrowHintEvent);
    if (Guide::CurGuideType == Guide::Type_UseBurn_2) LogEventManager::sendLog(kSecondThrowHintEvent);
}

// ---- The crab's clamp

void PlayerObject::CrabClamp(bool b) {
    const Handle<Node> rig = CloseUpManager::MainCameraCM1Trans;
    GunManager& guns = GunManager::Instance();
    if (b) {
        // Despite its name, `star_eular` is a point, 1.5 ahead of "root2", around which the view
        // wanders. Zero means not yet chosen, so repeated calls keep the first point until release
        // resets it.
        if (star_eular == kZero && _root2) star_eular = _root2->position() + _root2->forward() * kClampLookAhead;
        rand = true;
        // A rig already under `baseObject` is clamped. Saving again would replace the pose to
        // restore with the clamped one.
        if (rig && rig->parent() != baseObject) {
            _root2Roate = _root2 ? _root2->localEulerAngles() : kZero;
            _targetAngles = {guns.targetAngles.x, guns.targetAngles.y, 0};
            _cameraRoate = rig->localEulerAngles();
            _cameraPos = rig->localPosition();
            changeGun(kClampItem, false);
            rig->setParent(baseObject);
        }
        if (bufferComponent) bufferComponent->AddBuff(kClampBuff);
        return;
    }
    star_eular = kZero;
    changeGun(guns.LastGunIdx, false);
    if (_root2) _root2->setLocalEulerAngles(_root2Roate);
    if (rig && CameraCon && rig->parent() != CameraCon) {
        if (_root2) _root2->setLocalEulerAngles(_root2Roate);
        guns.targetAngles = {_targetAngles.x, _targetAngles.y};
        rig->setParent(CameraCon);
        // The saved values are local to a parent, so they are set after the rig hangs from
        // `CameraCon` again.
        rig->setLocalPosition(_cameraPos);
        rig->setLocalEulerAngles(_cameraRoate);
    }
    if (bufferComponent) bufferComponent->Remove(kClampBuff);
    if (physicalBoneManager) physicalBoneManager->setEnabled(false);
    NotificationIDsMgr::send(NotificationIDs::ID_SwitchCrabEff, false);
}

// Turns the view towards a random point near `star_eular` and picks another once within 1 degree.
// The offset runs along x, and along y only while a shake has raised `randy`.
void PlayerObject::stepClamp() {
    playAnimation(FightManager::IsWaggle ? EAnimatorState::Attack_loop : EAnimatorState::Attack_loop2);
    if (!_root2) return;
    if (rand) {
        randeuler = {rng().real(-randx, randx), rng().real(-randy, randy), 0};
        targetpos = star_eular + randeuler;
        forward = normalized(targetpos - _root2->position());
        rand = false;
    }
    const Quat wanted = lookRotation(forward, kUp);
    // The turn covers a share of the remaining angle: a frame of 0.05 at speed 2 covers a tenth,
    // and a shake's doubled speed a fifth. The cap stops a long frame from overshooting.
    _root2->setRotation(glm::slerp(_root2->rotation(), wanted, std::min(1.0f, clocks().delta() * waggspeed)));
    const float off = angleBetween(forward, _root2->forward());
    Log::error("angle = {}", off);
    if (off <= kSettledDegrees) rand = true;
}

void PlayerObject::WaggleMult() {
    // Taps during the recovery are dropped. This pairs each doubling of `waggspeed` with one
    // halving, 2 to 4 and back to 2; stacked taps would otherwise let the speed climb.
    if (timers().isPending(this, &PlayerObject::RecoverMult)) return;
    FightManager::IsWaggle = true;
    FightManager::ShakeClampingCrab(this);
    timers().add(kShakeRecovery, 1, {this, &PlayerObject::RecoverMult},
                 {.scaled = true, .rate = &FightManager::Timerate});
    randy = kShakeSway;
    waggspeed *= 2;
}

void PlayerObject::RecoverMult() {
    if (FightManager::IsClampIng) FightManager::IsWaggle = false;
    randy = 0;
    waggspeed /= 2;
}

// ---- Bullet time

void PlayerObject::BulletCamera(Vec3 pos) {
    if (!BullectfFab) return;
    BullectfFab->setActive(true);
    UObjectHelper::Normalize(BullectfFab);
    if (SpawnBulletTrans) BullectfFab->setPosition(SpawnBulletTrans->position());
    // The gun points a little across the view; the bullet, and the camera that rides behind it, face the mark.
    BullectfFab->lookAt(pos);
    inbulletcamera = true;
    // The world stands still during the flight, so the tween below must be unscaled or it would
    // never finish.
    clocks().setTimeScale(0);
    CloseUpManager::Closer(BullectfFab, kBulletCloseUp, 1, {}, true, true, true);
    tweenPosition(*BullectfFab, pos, kBulletFlight)
        .ease(Ease::Linear)
        .unscaled()
        .onComplete(this, &PlayerObject::bulletArrived);
}

void PlayerObject::bulletArrived() {
    BullectfFab->setActive(false);
    clocks().setTimeScale(kAfterHitScale);
    // Waits 2 real seconds at the 0.6 time scale; full speed returns only when the camera has been
    // restored.
    tweens().wait(this, kAfterHitSeconds).unscaled().onComplete(this, [this] {
        CloseUpManager::Restore({this, &PlayerObject::bulletTimeOver});
    });
}

void PlayerObject::bulletTimeOver() {
    clocks().setTimeScale(1);
    if (FightManager::ArrestMonster) NotificationIDsMgr::send(NotificationIDs::ID_ShowArrestBtn);
}

}  // namespace GameWorld::GameScripts::GameObjects
