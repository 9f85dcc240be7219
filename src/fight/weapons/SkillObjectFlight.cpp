/*
 * Carries a fired skill object from the loading of its model to the reset that follows its
 * removal. Loading places the model, fixes one launch direction, and then either prepares a
 * waypoint path or launches the shot and starts a lifetime timer. Each update then runs the arc,
 * the waypoint walk or the wait for a rolling shot to stop, followed by the range limit, the way
 * back and the piercing step. Flights that run out end in onAutoRemove, which leaves an object
 * with goback set alive until it has returned to mpTrans. Objects are reused, so onRemove has to
 * clear what one flight leaves behind for the next.
 */
#include "data/config/GlobalConfigManager.h"
#include "data/player/Ids.h"
#include "fight/actors/FightObject.h"
#include "fight/actors/PlayerObject.h"
#include "fight/buffs/BufferComponent.h"
#include "fight/components/AnimatorComponent.h"
#include "fight/components/ColliderComponent.h"
#include "fight/effects/EffectsManager.h"
#include "fight/run/FightManager.h"
#include "fight/run/TalentManager.h"
#include "fight/weapons/GunManager.h"
#include "fight/weapons/SkillObject.h"
#include "frame/helpers/LayerHelper.h"
#include "frame/helpers/UObjectHelper.h"
#include "frame/scenes/CameraManager.h"
#include "frame/scenes/SceneProxy.h"
#include "frame/sound/NewSoundManager.h"
#include "meta/NewGuideManager.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterManager.h"
#include "monsters/MonsterView.h"
#include "platform/animation/WaypointPath.h"
#include "platform/core/Clocks.h"
#include "platform/core/Preferences.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/core/Timers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Ribbon.h"
#include "platform/scene/NodeTweens.h"
#include "ui/NotificationIDs.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

// Projectile kinds (`ty`).
constexpr int kRollsAndExplodes = 3;
constexpr int kArcWithoutHit = 5;
// Area-damage modes (`dtype`).
constexpr int kSplit = 4;
// Flight modes (`mode`).
constexpr int kLevelFlight = 1;

constexpr int kSlowTalent = 31;  // the talent that slows monster projectiles
constexpr int kSlowGuideBuff = 22;
constexpr int kSlowGuideEffect = 51;
constexpr float kSlowGuideRatio = 0.16666f;

constexpr float kLifetime = 10;
constexpr float kGuideLifetime = 20;
constexpr float kStillSpeed = 0.001f;
constexpr float kArcGravity = -9.8f;
constexpr float kSplitSeconds = 0.5f;
// The return flight closes in by fractions and would never quite arrive, so being this near counts
// as being back.
constexpr float kReturnReach = 0.4f;
constexpr float kReturnPace = 3;
// Path points are taken to run from 0 to this depth along z; CustomInit stretches them from it to
// the real distance.
constexpr float kPathDepth = 10;
constexpr float kPathShortOfTarget = 3;

// Frame time scaled by the fight's own rate, so that spin, waypoint walk and return slow down
// together with the fight.
float frameStep() {
    return clocks().delta() * FightManager::Timerate();
}

// The new turn is multiplied on the left, so it goes about the world's up axis however the node is
// tilted.
void spinAboutUp(Node& node, float degrees) {
    node.setRotation(angleAxis(degrees, kUp) * node.rotation());
}

Handle<RigidBody> bodyOf(Handle<Node> node) {
    return node ? node->findComponent<RigidBody>() : nullptr;
}

}  // namespace

SkillObject::SkillObject(int skillid) : skillId(skillid) {
    layermask = LayerHelper::Enemy | LayerHelper::Puppet;
}

std::string SkillObject::getResLoadPath() const {
    return resPathCombine(fmt::format("Skill/{0}/A_P_Skill_{0}.prefab", objectResid));
}

float SkillObject::damagecoe() const {
    return SkillCfg ? SkillCfg->dcoe : 0;
}

FightObject* SkillObject::liveOwner() const {
    return owner.ofLife();
}

// True only when liveOwner gives an actor, and TargetHandle relies on that when it uses the caster
// without a null check.
bool SkillObject::isPlayerSkill() const {
    const FightObject* actor = liveOwner();
    return actor && actor == FightManager::_player.get();
}

// The order matters here: the model must stand at its start before a direction is measured from
// it, and the direction must exist before the pierce scan casts along it.
void SkillObject::onLoadObjectPrefabed(Node& model) {
    FightObject* caster = liveOwner();
    // Leaves before a timer, a sound or an attack block is set up, so there is nothing of this
    // flight to undo.
    if (isPlayerSkill() && FightManager::IsClampIng) {
        FightManager::RemoveObject(Ref<BaseObject>(this));
        return;
    }
    slowOrGuide(caster);

    baseObject->setPosition(position);
    UObjectHelper::Normalize(model);
    model.setLocalEulerAngles(SkillCfg->angle);
    takeBody(model);
    baseObject->setActive(true);
    InitThrough = false;

    mplist = mpName.empty() ? std::vector<std::string>{} : split(mpName, '.');
    // Keeps the index inside the list of names: with two names, an index of 5 becomes 1. A
    // negative index is caught by the max below.
    if (caster && !mplist.empty()) caster->attIndex = std::min(caster->attIndex, countOf(mplist) - 1);
    if (caster) caster->removePick();
    if (!mpTrans && caster && !mplist.empty()) {
        mpTrans = caster->GetObjectPendant(mplist[std::max(0, caster->attIndex)]);
    }
    trailRenderer = model.findComponentInChildren<Trail>(Search::All);
    // Added and hooked up only once, so a reused object does not report each contact twice.
    if (!colliderC) {
        colliderC = &model.addComponent<ColliderComponent>();
        colliderC->OnCollisionEnterAct = {this, &SkillObject::OnCollisionEnterAct};
    }
    baseObject->setLayer(idx_layer);
    UObjectHelper::SyncLayer(baseObject);
    attTarget = caster ? caster->getAtttarget().get() : nullptr;

    runInit();
    // Forgets the direction of the previous flight. This has to come after runInit has moved the
    // model and before setUpPassThrough asks for a direction.
    playerDirChosen_ = false;
    // The hit on the first monster also uses up one count, so a value of 2 becomes 3 and lets the
    // shot strike three monsters, the third of which ends it.
    if (_canThrough > 0) ++_canThrough;
    setUpPassThrough();

    // Only the other branch starts a lifetime timer; a waypoint flight ends when WalkToNext runs
    // out of road or of allowed hits.
    if (customRun) {
        CustomInit();
    } else {
        timers().add(blueGuide ? kGuideLifetime : kLifetime, 1, {this, &SkillObject::onAutoRemove},
                     {.scaled = true, .rate = &FightManager::Timerate});
        model.setLocalScale(Vec3(scale));
        onLinearRun();
    }
    showAimMarker();
    InitVessel();
    if (SkillCfg->aulop) aulopId = NewSoundManager::Instance().playSound(SkillCfg->aulop, 1, true);
}

// The slowing talent against a monster's shot, or else the first shot that the dodging lesson shows.
void SkillObject::slowOrGuide(FightObject* caster) {
    // Starts again from full speed, since a reused object may still hold the ratio of a slowed
    // flight.
    cullSpeedRatio = 1;
    const bool monsterCaster = asMonster(caster) != nullptr;
    int level = 0;
    if (monsterCaster && TalentManager::findTalentValue(kSlowTalent, level)) {
        const FloatList& value = *TalentManager::findTalentValue(kSlowTalent, level);
        // A talent value of a quarter of kRateUnit gives a ratio of 0.75. The arc, the spin, the
        // waypoint walk and the return multiply by it.
        cullSpeedRatio = 1 - value.valueOr(1) / kRateUnit;
    } else if (!NewGuideManager::blueGuideOver && caster && NewGuideManager::canGuideBry(*caster, skillId)) {
        // The flag is shared rather than kept per object, so later shots do not start the lesson
        // again.
        NewGuideManager::blueGuideOver = true;
        blueGuide = true;
        aimEffTrans = GetObjectPendant(BodyPoint::AimEffect);
        // The matching canAttack(true) is in onRemove, behind the blieGuideing flag that
        // onParabolaRun sets.
        caster->canAttack(false);
    }
}

void SkillObject::takeBody(Node& model) {
    rigidbody = model.findComponent<RigidBody>();
    boxCollider = model.findComponent<BoxCollider>();
    if (rigidbody) {
        // A negative masss means that the model's own mass has not been read yet. It is read once
        // because the line below overwrites it: a mass of 6 shared by 3 pellets becomes 2, and
        // reading that back on reuse would shrink it again.
        if (masss < 0) masss = rigidbody->mass;
        // A shot of several pellets weighs what one bullet weighs.
        // Without a gun in hand there is no count to divide by.
        rigidbody->mass = masss / static_cast<float>(std::max(1, GunManager::Instance().gunShotNum()));
    }
    if (!TriggerTrans) {
        TriggerTrans = model.findDeep("Trigg");
        TriggerRigidbody = bodyOf(TriggerTrans);
    }
}

// A shot that pierces flies as a trigger along its line; crab carriers' shells never stop it.
void SkillObject::setUpPassThrough() {
    if (boxCollider) {
        // InitThroughMonster casts along SkillDir, so the direction has to be set first.
        SkillDir = launchDirection();
        const bool line = InitThroughMonster();
        if (line && _canThrough > 0) {
            InitDir();
            boxCollider->setTrigger(true);
        } else {
            boxCollider->setTrigger(false);
        }
        // Without a line of monsters to pierce, the shot drops its count and flies as an ordinary
        // solid one.
        if (!line) _canThrough = 0;
        for (const Handle<BoxCollider>& shell : itemLayerShells()) boxCollider->ignore(*shell);
    } else {
        _canThrough = 0;
    }
}

// The start is taken from ShotPos, then from mpTrans, then from the caster. A zero ShotPos means
// that none was given.
void SkillObject::runInit() {
    Node& model = *loadObject;
    if (ShotPos != kZero) {
        model.setPosition(ShotPos);
    } else if (mpTrans) {
        model.setPosition(mpTrans->position());
    } else if (FightObject* caster = liveOwner()) {
        model.setPosition(caster->getCurPosition());
    }
    // Cleared after the move; otherwise the trail would draw a streak from the old place to the
    // new one.
    if (trailRenderer) trailRenderer->clear();
}

// Entry 1 of aim is the effect and entry 2 is how often it may be shown, where a value below 1
// means without limit. The count is kept in the preferences under the skill's id: with a limit of
// 3 it goes from 0 to 3, and the fourth shot shows nothing.
void SkillObject::showAimMarker() {
    if (!SkillCfg->aim) return;
    const int effect = SkillCfg->aim.valueOr(1);
    const int times = SkillCfg->aim.valueOr(2);
    if (times < 1) {
        EffectsManager::PlayEff(objectGid, effect);
        return;
    }
    const std::string key = fmt::format("skill_{}", skillId);
    const int shown = preferences().getInt(key, 0);
    if (shown >= times) return;
    EffectsManager::PlayEff(objectGid, effect);
    preferences().setInt(key, shown + 1);
}

// The created monster is given the model's first child, so a model without children gets none.
void SkillObject::InitVessel() {
    if (!SkillCfg->mid || !loadObject || loadObject->childCount() == 0) return;
    MonsterManager::CreateMonsterBycfg(nullptr, SkillCfg->mid.get(), 0, false, kZero, {}, &loadObject->child(0), true);
}

// The direction that this flight leaves in, its spread drawn once, so that the pierce scan and the launch agree.
Vec3 SkillObject::launchDirection() {
    // Later calls in the same flight get the stored result, even if the model has been moved or
    // turned in between.
    if (playerDirChosen_) return chosenDir_;
    Node& model = *loadObject;
    FightObject* caster = liveOwner();
    const Vec3 target = caster ? caster->getgetAtttargetPos() : model.position();
    Vec3 dir;
    // The cases run from the most explicit to the least. With ShotPos (0, 1, 0) and TargetPos (0,
    // 1, 10) the shot leaves along (0, 0, 1), and the attack target plays no part.
    if (ShotPos != kZero) {
        dir = normalized(TargetPos - ShotPos);
    } else if (isDire) {
        dir = normalized(target - model.position());
    } else if (SkillCfg->mode == kLevelFlight) {
        // Dropping the height difference keeps the shot level even when the target stands higher
        // or lower.
        dir = normalized(flattened(target - model.position()));
    } else if (mpTrans) {
        dir = mpTrans->forward();
    } else if (caster && caster->animatorComponent && caster->animatorComponent->targetAnimatorTrans) {
        dir = caster->animatorComponent->targetAnimatorTrans->forward();
    } else {
        dir = model.forward();
    }
    // Applied last, so the spread bends whichever direction was chosen above. Because the result
    // is stored, the random part is not drawn a second time.
    if (isPlayerSkill() && rigidbody) dir = GunManager::getNewDir(dir, skillindex, ShotPos);
    chosenDir_ = dir;
    playerDirChosen_ = true;
    return dir;
}

// Turns the model for a piercing flight, before the collider becomes a trigger.
void SkillObject::InitDir() {
    Node& model = *loadObject;
    FightObject* caster = liveOwner();
    Vec3 target = caster ? caster->getgetAtttargetPos() : model.position();
    if (SkillCfg->mode == kLevelFlight && !isDire) model.setPosition(model.position() + kUp * 0.3f);
    if (isPlayerSkill() && rigidbody && !isDire && RayPoint != kZero) {
        // The range check in onUpdate measures from position, so it is moved to where the shot
        // really starts.
        position = model.position();
        target = RayPoint;
    }
    SkillDir = launchDirection();
    model.lookAt(target);
    // lookAt replaces the whole rotation, so the configured angle has to be added after it.
    model.setEulerAngles(model.eulerAngles() + SkillCfg->angle);
}

void SkillObject::onLinearRun() {
    // A second call in the same flight would add the launch velocity again; onRemove clears the
    // flag for the next one.
    if (isline) return;
    isline = true;
    Node& model = *loadObject;
    FightObject* caster = liveOwner();
    const Vec3 target = caster ? caster->getgetAtttargetPos() : model.position();
    if (SkillCfg->mode == kLevelFlight && ShotPos == kZero && !isDire) {
        model.setPosition(SceneProxy::PickTerrainPos(model.position()) + kUp * 0.4f);
        const Vec3 flat = flattened(target - model.position());
        // Puts TargetPos under or over the target at the shot's own height. From (0, 0.4, 0) to a
        // target at (3, 2, 4) the flat offset is (3, 0, 4) with length 5, which gives (3, 0.4, 4).
        TargetPos = model.position() + glm::length(flat) * normalized(flat);
    }
    // Without a body there is nothing to push, so only the direction is kept.
    if (!rigidbody) {
        SkillDir = launchDirection();
        return;
    }
    if (isPlayerSkill() && !isDire) position = ShotPos;
    SkillDir = launchDirection();
    model.lookAt(model.position() + SkillDir);
    model.setEulerAngles(model.eulerAngles() + SkillCfg->angle);
    // A piercing shot is moved by OnRayCastCheckHit, so its main body gets no velocity here; only
    // the separate trigger body is sent ahead.
    if (boxCollider && boxCollider->isTrigger()) {
        if (TriggerRigidbody) TriggerRigidbody->addVelocity(SkillDir * speed);
    } else {
        rigidbody->addVelocity(SkillDir * speed);
    }
}

void SkillObject::onUpdate() {
    BaseObject::onUpdate();
    if (!isInitized || isDisposed || !loadObject) return;
    if (rospeed != 0 && !customRun) {
        // The angle is summed up here and written as a whole, so the spin replaces the node's
        // local rotation instead of adding to it.
        temprat += rospeed * frameStep() * cullSpeedRatio;
        // During the lesson the child spins in place of the whole model.
        Node& spun = blueTrans ? *blueTrans : *loadObject;
        spun.setLocalEulerAngles({temprat, 0, 0});
    }
    if (SkillCfg->para) {
        onParabolaRun();
    } else if (customRun) {
        onCustomRun();
    } else if (type == kRollsAndExplodes && isCollised && rigidbody) {
        explodeWhenStill();
    }
    // The steps above may have ended the flight, and nothing below may touch a disposed object.
    if (isDisposed) return;
    if (range > 0 && rigidbody) {
        dis = glm::distance(rigidbody->node().position(), position);
        if (dis >= static_cast<float>(range)) {
            onAutoRemove();
            return;
        }
    }
    if (bGoBack) {
        UpdateSkillBackState();
        if (bStartBack) UpdateSkillBack();
    }
    // Runs only when the pierce scan of this flight has filled its lists.
    if (boxCollider && boxCollider->isTrigger() && InitThrough) OnRayCastCheckHit();
}

void SkillObject::explodeWhenStill() {
    // isatted allows a single explosion, and a shot that still moves at 0.001 or faster is left to
    // roll on.
    if (isatted || glm::length(rigidbody->velocity()) >= kStillSpeed) return;
    isatted = true;
    FightObject* caster = liveOwner();
    if (caster) {
        FightManager::EachEnemyAround(
            *caster, loadObject->position(), attRange, 1, kAnyCamp, [&](FightObject& monster) {
                const int damage = FightManager::DamageCalculate(Ref<BaseObject>(this), &monster, nullptr, 0, 0);
                monster.onTakeDamage(Ref<BaseObject>(this), damage, nullptr, nullptr);
                return true;
            });
    }
    onAutoRemove();
}

void SkillObject::onParabolaRun() {
    Node& model = *loadObject;
    if (!path) {
        FightObject* caster = liveOwner();
        // A zero TargetPos means that none was given. Without a caster as well, the arc ends where
        // it begins.
        const Vec3 end = TargetPos != kZero ? TargetPos : (caster ? caster->getgetAtttargetPos() : model.position());
        const float height = SkillCfg->para_h != 0 ? SkillCfg->para_h : 1;
        path = makeRef<ParabolaPath>(model.position(), end, height, kArcGravity);
        path->isClampStartEnd = true;
        model.lookAt(path->GetPosition(clocks().delta()));
    }
    // Runs once per flight. The ratio set here makes the shot fly at about a sixth of its speed.
    if (blueGuide && !blieGuideing) {
        cullSpeedRatio = kSlowGuideRatio;
        blieGuideing = true;
        if (model.childCount() > 0) blueTrans = &model.child(0);
        if (FightObject* caster = liveOwner(); caster && caster->bufferComponent) {
            caster->bufferComponent->AddBuff(kSlowGuideBuff);
        }
        EffectsManager::PlayEff(objectGid, kSlowGuideEffect,
                                {this, [this](EffectObject&) {
                                     // The effect may become ready after the shot has gone, so the
                                     // object and the marker are checked again.
                                     if (isDisposed || !aimEffTrans) return;
                                     const Handle<Camera> camera = CameraManager::MainCamera();
                                     if (!camera) return;
                                     const Vec3 toCamera =
                                         normalized(camera->node().position() - loadObject->position());
                                     aimEffTrans->setPosition(aimEffTrans->position() + toCamera * 0.3f);
                                 }});
        NotificationIDsMgr::send(NotificationIDs::ID_ShowMonsterSpec, std::string("bguide"));
    }
    // Speed stretches time along the arc and is not a distance per second. At speed 2 and a rate
    // of 1, an arc with a total time of 3 lasts 1.5 seconds; the lesson's ratio makes that about
    // 9.
    const float step = clocks().delta() * speed * FightManager::Timerate() * cullSpeedRatio;
    path->setTime(path->time() + step);
    // After a split the tween moves the model, and writing the arc position would pull it back.
    if (!runend) model.setPosition(path->position());
    if (path->time() < path->totalTime()) {
        // Faces the point that the next step will reach. A spinning shot is left out, because its
        // rotation is already written in onUpdate.
        if (rospeed == 0) model.lookAt(path->GetPosition(path->time() + step));
        return;
    }
    // Once split, the object stays and casts a ray each frame from its own half along the caster's
    // right, handing what it meets to EffectCollider.
    if (runend) {
        if (CloneObj) {
            const Vec3 lift = kUp * (model.scale().y * 0.5f);
            Vec3 from = model.position() + lift;
            for (const RaycastHit& hit : raycastAll(from, liveOwner() ? liveOwner()->baseObject->right() : kRight,
                                                    attRange, LayerHelper::Puppet | LayerHelper::Logic)) {
                EffectCollider(*hit.collider);
            }
        }
        return;
    }
    rospeed = 0;
    if (type == kArcWithoutHit) {
        onAutoRemove();
    } else if (SkillCfg->dtype != kSplit) {
        // TargetHandle comes first because it needs the object in place. For a returning
        // projectile it starts the way back, and onAutoRemove then leaves it alive.
        TargetHandle(nullptr);
        onAutoRemove();
    } else {
        splitInTwo();
    }
}

void SkillObject::splitInTwo() {
    // Set before the tweens start, so that onParabolaRun stops moving the model from the next
    // frame on.
    runend = true;
    Node& model = *loadObject;
    model.setLocalRotation(kNoRotation);
    Node& copy = UObjectHelper::Clone(model, model.position(), model.rotation(), baseObject);
    CloneObj = copy;
    // The halves move apart evenly: a ran of 4 puts each one 2 from the centre along DisperDir.
    const Vec3 half = DisperDir * (SkillCfg->ran / 2);
    const Vec3 centre = model.position();
    tweenPosition(copy, centre + half, kSplitSeconds);
    linerender = model.findComponentInChildren<Line>(Search::All);
    tweenPosition(model, centre - half, kSplitSeconds).ease(Ease::QuadOut).onStep(this, [this] {
        // Runs on each step of the tween, by which time the copy or the model may already be gone.
        if (!linerender || !CloneObj || !loadObject) return;
        const Vec3 lift = kUp * (loadObject->scale().y * 0.5f);
        // The points are world positions, so the line must not read them relative to its node.
        linerender->isLocal = false;
        linerender->points = {loadObject->position() + lift, CloneObj->position() + lift};
    });
}

void SkillObject::CustomInit() {
    canRecove = false;
    Node& model = *loadObject;
    waypointManager = model.findComponentInChildren<WaypointSet>(Search::All);
    if (!waypointManager) return;
    pathManagers = waypointManager->paths();
    if (pathManagers.empty()) return;
    WaypointPath& chosen = *pathManagers[rng().below(0, countOf(pathManagers))];
    FightObject* caster = liveOwner();
    const Handle<Node> targetTrans = caster ? caster->getgetAtttargetTrans() : nullptr;
    // Without a target, a point straight ahead at the path's own depth stands in for one.
    TargetPos = targetTrans ? targetTrans->position() : model.position() + model.forward() * kPathDepth;
    const float d = glm::distance(model.position(), TargetPos);
    std::vector<Vec3> points = chosen.points();
    // Stretches the path so that it ends 3 short of the target. At a distance of 13 the factor is
    // (13 - 3) / 10 = 1 and the points stay as they are; at 23 each z doubles.
    for (Vec3& point : points) point.z = (d - kPathShortOfTarget) * point.z / kPathDepth;
    chosen.setPoints(points);
    TargetPos = chosen.waypoints().back()->position();
    move_obj = model.find("move_obj");
    if (!move_obj) return;
    // The road points are local to the path's node, so the moving object must hang under it.
    // onRemove puts it back under the model, where the find above looks for it.
    move_obj->setParent(chosen.node());
    move_obj->setLocalRotation(kNoRotation);
    move_obj->setLocalPosition(kZero);
    if (move_obj->childCount() > 0) {
        rot_obj = &move_obj->child(0);
        rot_obj->setLocalEulerAngles(chosen.rotationOffset);
        if (rot_obj->childCount() > 0) rotangtrans = &rot_obj->child(0);
    }
    if (caster) model.lookAt(caster->getgetAtttargetPos());
    road_data = chosen.curve();
    if (road_data.size() >= 2) {
        move_obj->setLocalPosition(road_data[0]);
        // The object already stands on point 0, so the first leg leads to point 1. A road of a
        // single point has no leg to walk.
        next_step = 1;
        WalkToNext();
    }
}

void SkillObject::WalkToNext() {
    // With an atktime above 0 the walk goes on only while hits are left in beAttackdTime; with 0
    // or less there is no such limit.
    const bool mayWalk = SkillCfg->atktime <= 0 || beAttackdTime > 0;
    if (!mayWalk) {
        is_walking = false;
        onAutoRemove();
        return;
    }
    while (next_step < countOf(road_data)) {
        const Vec3 v = road_data[next_step] - move_obj->localPosition();
        // Two equal points make a leg without length or direction, so it is skipped.
        if (isZero(v)) {
            ++next_step;
            continue;
        }
        is_walking = true;
        passed_time = 0;
        // A leg of 6 at speed 3 takes 2 seconds. It is measured from where the object stands, not
        // from the previous point, so a gap left by the last leg is taken into the next.
        walk_time = speed > 0 ? glm::length(v) / speed : 0;
        move_forward = normalized(v);
        return;
    }
    is_walking = false;
    TargetHandle(nullptr);
    onAutoRemove();
}

void SkillObject::onCustomRun() {
    if (!is_walking || !move_obj) return;
    const float t = frameStep();
    if (rospeed != 0 && rotangtrans) spinAboutUp(*rotangtrans, rospeed * t * cullSpeedRatio);
    const float before = passed_time;
    passed_time += t;
    // Counts only the part of the frame that belongs to this leg, so the object does not
    // overshoot: with a walk_time of 2, 1.9 already passed and a frame of 0.25, it moves for 0.1.
    const float moving = std::min(t, std::max(0.0f, walk_time - before));
    move_obj->setLocalPosition(move_obj->localPosition() + move_forward * (speed * cullSpeedRatio * moving));
    if (passed_time >= walk_time) {
        ++next_step;
        WalkToNext();
    }
}

// The way back starts in stages over several frames: a set skillBackTime is waited out for
// goBackTime, then bInitBackInfo is raised, and a later frame turns it into bStartBack once
// mpTrans is there.
void SkillObject::UpdateSkillBackState() {
    if (skillBackTime > 0) {
        if (clocks().time() - skillBackTime >= goBackTime) {
            bInitBackInfo = true;
            skillBackTime = 0;
            if (const Handle<RigidBody> body = waypointManager ? bodyOf(&waypointManager->node()) : nullptr) {
                body->setKinematic(true);
            }
        }
        return;
    }
    if (bInitBackInfo && mpTrans) {
        bStartBack = true;
        bInitBackInfo = false;
    }
}

void SkillObject::UpdateSkillBack() {
    // Only a projectile on a waypoint path has a moving object of its own; any other comes back whole.
    const Handle<Node> mover = move_obj ? move_obj : loadObject;
    if (!mover || !mpTrans) return;
    if (glm::distance(mover->position(), mpTrans->position()) <= kReturnReach) {
        // The caster is told before the object is removed, while its owner can still be looked up
        // here.
        if (FightObject* caster = liveOwner()) caster->onShotReturned();
        FightManager::RemoveObject(Ref<BaseObject>(this));
        return;
    }
    // A hit or the end of the arc has stopped the spin, so it is taken from the config again for
    // the way back.
    if (rospeed == 0) rospeed = SkillCfg->rot;
    const float t = frameStep() * cullSpeedRatio;
    // Covers a share of what is left, so the object slows as it gets near. A scaled step of 0.02
    // gives 0.06, which is 0.6 out of 10. The clamp keeps a long frame from overshooting.
    mover->setPosition(lerp(mover->position(), mpTrans->position(), clamp01(t * kReturnPace)));
    if (rotangtrans) spinAboutUp(*rotangtrans, rospeed * t);
}

void SkillObject::onAutoRemove(const Value&) {
    // Hits and path ends call this too, so a timer still waiting must not fire a second time.
    timers().remove(this, &SkillObject::onAutoRemove);
    if (SkillCfg && SkillCfg->goback) {
        if (const Handle<RigidBody> body = waypointManager ? bodyOf(&waypointManager->node()) : nullptr) {
            body->setKinematic(false);
        }
        // A returning projectile is not removed here; UpdateSkillBack does that once it has
        // arrived.
        return;
    }
    FightManager::RemoveObject(Ref<BaseObject>(this));
}

void SkillObject::onRemove() {
    attTarget = {};
    if (boxCollider) boxCollider->setTrigger(false);
    // Needs hp above 0, so a projectile that was shot down does not show this effect after the one
    // that onTakeDamage plays.
    if (SkillCfg && SkillCfg->df && FightManager::isFighting && hp > 0) {
        const Handle<Node> at = move_obj ? move_obj : loadObject;
        if (at) EffectsManager::PlayEff(0, SkillCfg->df, {}, at->position());
    }
    EffectsManager::Remove(objectGid);
    UObjectHelper::Destroy2(std::exchange(CloneObj, nullptr));
    if (linerender) {
        linerender->points.clear();
        if (boxCollider) boxCollider->destroy();
        boxCollider = nullptr;
    }
    _canThrough = 0;
    isline = isCollised = runend = isatted = InitThrough = blueGuide = false;
    TargetPos = RayPoint = kZero;
    onHitBaseObjectAction = {};
    onHitGameObjectAction = {};
    path = nullptr;
    mpTrans = nullptr;
    temprat = 0;
    // Makes sumMonster read the limit from its config again.
    maxNum = -1;
    _CurAtten = 0;
    if (rigidbody) rigidbody->setVelocity(kZero);
    if (TriggerRigidbody) {
        TriggerRigidbody->setVelocity(kZero);
        // The trigger body has flown ahead on its own, so its node is put back in place for the
        // next flight.
        UObjectHelper::Normalize(TriggerTrans);
    }
    timers().remove(this, &SkillObject::onAutoRemove);
    if (customRun) {
        passed_time = 0;
        next_step = 0;
        is_walking = false;
        if (move_obj && loadObject) move_obj->setParent(loadObject, Keep::Local);
    }
    BaseObject::onRemove();
    if (soundGid > 0) NewSoundManager::Instance().stop(soundGid);
    if (aulopId > 0) NewSoundManager::Instance().stop(aulopId);
    soundGid = aulopId = -1;
    if (FightManager::isOpenSceneValid) FightManager::sceneFinish();
    // Undoes what the lesson did to the caster: the buff goes, attacks are allowed again, and the
    // message is sent without its text.
    if (blieGuideing) {
        blueTrans = nullptr;
        blieGuideing = false;
        FightObject* caster = liveOwner();
        if (caster && caster->bufferComponent) caster->bufferComponent->Remove(kSlowGuideBuff);
        if (caster) caster->canAttack(true);
        NotificationIDsMgr::send(NotificationIDs::ID_ShowMonsterSpec);
    }
}

}  // namespace GameWorld::GameScripts::GameObjects
