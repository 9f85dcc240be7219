#include "platform/physics/Solver.h"

#include <algorithm>
#include <array>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <btBulletDynamicsCommon.h>

#include "platform/physics/Collider.h"
#include "platform/physics/CollisionMatrix.h"
#include "platform/scene/Node.h"

namespace platform::solver {
namespace {

constexpr float kTouchDistance = 0.005f;
constexpr float kDeepestSinking = 0.05f;
constexpr float kBoxRounding = 0.01f;
constexpr float kRestingSpeed = 0.12f;
constexpr float kRestingSpin = 0.7f;
constexpr float kSecondsUntilSleep = 0.4f;
constexpr float kRollingFriction = 0.02f;
// Thin limbs have so little inertia that their joints would whip them about.
constexpr float kJointedInertia = 4;
// A limb that lies on a joint's limit never quite stops trembling.
constexpr float kJointedTremble = 2;
constexpr float kLimitEasing = 2.5f;  // radians a second
constexpr int kFirstAngularAxis = 3;
constexpr int kPooledContacts = 512;
constexpr int kAllPairs = 100;  // per cent
// A box in the rays' trees is this much larger than its shape, so that a limb that sways in place seldom has to be put
// back into its tree. It only adds candidates, and each is tested exactly.
constexpr float kQueryMargin = 0.2f;

btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

btTransform toBullet(const Pose& pose) {
    const Quat& turn = pose.rotation;
    return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), toBullet(pose.position));
}

Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

Pose fromBullet(const btTransform& transform) {
    const btQuaternion turn = transform.getRotation();
    return {fromBullet(transform.getOrigin()), glm::normalize(Quat(turn.w(), turn.x(), turn.y(), turn.z()))};
}

Collider& colliderOf(const btCollisionObject* object) {
    return *static_cast<Collider*>(object->getUserPointer());
}

const btCollisionObject* objectOf(const btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

std::unique_ptr<btConvexShape> makeGeometry(const Hull& hull) {
    if (hull.isBox()) {
        auto box = std::make_unique<btBoxShape>(toBullet(hull.halfSize));
        box->setMargin(std::min(kBoxRounding, hull.halfThickness() / 2));
        return box;
    }
    if (hull.halfSize.y == 0) return std::make_unique<btSphereShape>(hull.radius);
    return std::make_unique<btCapsuleShape>(hull.radius, 2 * hull.halfSize.y);
}

// Hundreds of animated limbs overlap all the time; they are worth a pair only with something that moves by itself.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0) return false;
        if ((b->m_collisionFilterGroup & a->m_collisionFilterMask) == 0) return false;
        return !objectOf(a)->isStaticObject() || !objectOf(b)->isStaticObject();
    }
};

struct Dispatcher : btCollisionDispatcher {
    using btCollisionDispatcher::btCollisionDispatcher;

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return btCollisionDispatcher::needsCollision(a, b) && !colliderOf(a).ignores(colliderOf(b));
    }
};

// A fixture pairs only with what moves by itself (see PairFilter), yet Bullet searches both of its trees for the
// partners of each fixture that an animated bone carries out of its box. While nothing that moves by itself lies on a
// layer that the fixture meets, that search can find nothing and is left out; a body that comes later finds its own
// pairs when it is added.
struct Broadphase : btDbvtBroadphase {
    std::array<int, Layers::kCount> movers{};  // by layer: the proxies of objects that move by themselves
    LayerMask moverLayers = 0;

    Broadphase() {
        // At each step Bullet drops the pairs whose boxes have parted, looking at as many pairs as its searches found
        // since the last step, or a tenth of them. Searches left out would make that fewer: it looks at all, as the
        // searches of a crowd made it do anyway.
        m_cupdates = kAllPairs;
    }

    btBroadphaseProxy* createProxy(const btVector3& min, const btVector3& max, int shapeType, void* object, int group,
                                   int mask, btDispatcher* dispatcher) override {
        btBroadphaseProxy* proxy = btDbvtBroadphase::createProxy(min, max, shapeType, object, group, mask, dispatcher);
        if (!static_cast<btCollisionObject*>(object)->isStaticObject()) count(group, 1);
        return proxy;
    }

    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override {
        if (!objectOf(proxy)->isStaticObject()) count(proxy->m_collisionFilterGroup, -1);
        btDbvtBroadphase::destroyProxy(proxy, dispatcher);
    }

    void setAabb(btBroadphaseProxy* proxy, const btVector3& min, const btVector3& max,
                 btDispatcher* dispatcher) override {
        m_deferedcollide = objectOf(proxy)->isStaticObject() && (proxy->m_collisionFilterMask & moverLayers) == 0;
        btDbvtBroadphase::setAabb(proxy, min, max, dispatcher);
        m_deferedcollide = false;
    }

private:
    void count(int group, int change) {
        for (int layer = 0; layer < Layers::kCount; ++layer) {
            if ((group & Layers::maskOf(layer)) == 0) continue;
            movers[layer] += change;
            if (movers[layer] > 0) {
                moverLayers |= Layers::maskOf(layer);
            } else {
                moverLayers &= ~Layers::maskOf(layer);
            }
        }
    }
};

btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
    return info;
}

// Rays and overlaps mostly ask for a layer or two, such as the ground under hundreds of limbs, so each layer has a tree
// of its own for them. It holds the boxes that the broadphase holds.
struct LayerTrees {
    std::array<btDbvt, Layers::kCount> trees;
    btAlignedObjectArray<const btDbvtNode*> rayStack;
};

struct World {
    PairFilter filter;
    btDefaultCollisionConfiguration configuration{smallPools()};
    Dispatcher dispatcher{&configuration};
    Broadphase broadphase;
    btSequentialImpulseConstraintSolver constraints;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &constraints, &configuration};
    LayerTrees layers;
    std::vector<Shape::State*> bodies;

    World() {
        gDeactivationTime = kSecondsUntilSleep;
        dynamics.setForceUpdateAllAabbs(false);
        dynamics.getPairCache()->setOverlapFilterCallback(&filter);
    }
};

// The shapes keep the world alive, so an empty scene leaves no history behind that could change the next one.
std::weak_ptr<World> currentWorld;

std::shared_ptr<World> joinWorld() {
    std::shared_ptr<World> world = currentWorld.lock();
    if (!world) currentWorld = world = std::make_shared<World>();
    return world;
}

std::unique_ptr<btRigidBody> makeBody(btConvexShape& geometry, const Hull& hull, const Dynamics& dynamics) {
    btVector3 inertia;
    geometry.calculateLocalInertia(dynamics.mass, inertia);
    if (dynamics.jointed) inertia *= kJointedInertia;

    auto body = std::make_unique<btRigidBody>(dynamics.mass, nullptr, &geometry, inertia);
    body->setFlags(BT_DISABLE_WORLD_GRAVITY);
    body->setGravity(toBullet(dynamics.gravity));
    body->setLinearFactor(toBullet(dynamics.moves));
    body->setAngularFactor(toBullet(dynamics.turns));
    body->setFriction(dynamics.friction);
    body->setRestitution(dynamics.bounce);
    body->setSleepingThresholds(kRestingSpeed, kRestingSpin);
    if (dynamics.jointed) {
        body->setSleepingThresholds(kRestingSpeed * kJointedTremble, kRestingSpin * kJointedTremble);
        // A limb cannot be swept apart from its neighbours, so Bullet holds it back at the ground.
        body->setCcdMotionThreshold(2 * hull.halfThickness());
        body->setCcdSweptSphereRadius(hull.halfThickness() / 2);
    } else if (!hull.isBox()) {
        body->setRollingFriction(kRollingFriction);
    }
    return body;
}

std::unique_ptr<btCollisionObject> makeFixture(btConvexShape& geometry) {
    auto fixture = std::make_unique<btCollisionObject>();
    fixture->setCollisionShape(&geometry);
    fixture->setActivationState(ISLAND_SLEEPING);
    // Bullet multiplies the values of both sides, so the moving side decides.
    fixture->setFriction(1);
    fixture->setRestitution(1);
    return fixture;
}

struct NearestImpact : btCollisionWorld::ConvexResultCallback {
    const btCollisionObject* mover = nullptr;
    btVector3 way;
    float safeDepth = 0;
    std::optional<Impact> impact;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (objectOf(proxy) == mover || !ConvexResultCallback::needsCollision(proxy)) return false;
        return !colliderOf(mover).ignores(colliderOf(objectOf(proxy)));
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool) override {
        // Sliding along a surface is the contact solver's business.
        if (-way.dot(hit.m_hitNormalLocal) < safeDepth) return m_closestHitFraction;
        const Touch touch{&colliderOf(mover), &colliderOf(hit.m_hitCollisionObject), fromBullet(hit.m_hitPointLocal),
                          fromBullet(hit.m_hitNormalLocal)};
        impact = Impact{touch, hit.m_hitFraction};
        return m_closestHitFraction = hit.m_hitFraction;
    }
};

bool intersects(const btConvexShape& geometry, const btTransform& place, const btCollisionObject& object) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector detector(&geometry, static_cast<const btConvexShape*>(object.getCollisionShape()), &simplex,
                               &depth);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = place;
    input.m_transformB = object.getWorldTransform();
    btPointCollector nearest;
    detector.getClosestPoints(input, nearest, nullptr);
    // The search gives up only on shapes that lie deep inside each other.
    return !nearest.m_hasResult || nearest.m_distance <= 0;
}

}  // namespace

struct Shape::State {
    std::shared_ptr<World> world = joinWorld();
    std::unique_ptr<btConvexShape> geometry;
    std::unique_ptr<btCollisionObject> object;
    btRigidBody* body = nullptr;  // the same object, when it has dynamics
    Dynamics dynamics;
    float halfThickness = 0;
    int layer = 0;
    btDbvtNode* leaf = nullptr;  // in the tree of its layer

    /// Gives the layer's tree the box that the broadphase has now.
    void copyBox() {
        const btBroadphaseProxy& proxy = *object->getBroadphaseHandle();
        btDbvtVolume box = btDbvtVolume::FromMM(proxy.m_aabbMin, proxy.m_aabbMax);
        btDbvt& tree = world->layers.trees.at(layer);
        if (!leaf) {
            leaf = tree.insert(box, object.get());
        } else {
            tree.update(leaf, box, btVector3(0, 0, 0), kQueryMargin);
        }
    }
};

struct Joint::State {
    std::shared_ptr<World> world = joinWorld();
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    JointLimits wanted;
    JointLimits allowed;

    void breakApart() {
        if (constraint) world->dynamics.removeConstraint(constraint.get());
        constraint.reset();
    }
};

Shape::Shape(Collider& owner, const Hull& hull, const std::optional<Dynamics>& dynamics)
    : state_(std::make_unique<State>()) {
    State& state = *state_;
    state.geometry = makeGeometry(hull);
    state.dynamics = dynamics.value_or(Dynamics{});
    state.halfThickness = hull.halfThickness();
    state.object = dynamics ? makeBody(*state.geometry, hull, *dynamics) : makeFixture(*state.geometry);
    state.object->setUserPointer(&owner);
    state.object->setWorldTransform(toBullet(hull.pose));
    state.body = btRigidBody::upcast(state.object.get());

    const int layer = owner.node().layer();
    const int group = static_cast<int>(Layers::maskOf(layer));
    const int partners = owner.isTrigger() ? 0 : static_cast<int>(collisionMatrix().partnersOf(layer));
    if (state.body) {
        state.world->dynamics.addRigidBody(state.body, group, partners);
        state.world->bodies.push_back(&state);
    } else {
        state.world->dynamics.addCollisionObject(state.object.get(), group, partners);
    }
    state.layer = layer & (Layers::kCount - 1);
    state.copyBox();
}

Shape::~Shape() {
    while (state_->body && state_->body->getNumConstraintRefs() > 0) {
        static_cast<Joint::State*>(state_->body->getConstraintRef(0)->getUserConstraintPtr())->breakApart();
    }
    state_->world->dynamics.removeCollisionObject(state_->object.get());
    state_->world->layers.trees.at(state_->layer).remove(state_->leaf);
    std::erase(state_->world->bodies, state_.get());
}

void Shape::place(const Pose& pose) {
    state_->object->setWorldTransform(toBullet(pose));
    state_->world->dynamics.updateSingleAabb(state_->object.get());
    state_->copyBox();
}

const Dynamics& Shape::dynamics() const {
    return state_->dynamics;
}

void Shape::setMotion(const Motion& motion) {
    state_->body->setLinearVelocity(toBullet(motion.velocity));
    state_->body->setAngularVelocity(toBullet(motion.spin));
    state_->body->setCenterOfMassTransform(toBullet(motion.pose));
}

Motion Shape::motion() const {
    const btRigidBody& body = *state_->body;
    return {fromBullet(body.getWorldTransform()), fromBullet(body.getLinearVelocity()),
            fromBullet(body.getAngularVelocity())};
}

void Shape::wake() {
    state_->body->activate();
}

bool Shape::isAsleep() const {
    return !state_->body->isActive();
}

std::optional<Impact> Shape::sweep(const Pose& from, Vec3 way) const {
    NearestImpact nearest;
    nearest.safeDepth = std::min(state_->halfThickness / 2, kDeepestSinking);
    if (glm::length(way) < nearest.safeDepth) return std::nullopt;

    nearest.mover = state_->body;
    nearest.way = toBullet(way);
    nearest.m_collisionFilterGroup = state_->body->getBroadphaseHandle()->m_collisionFilterGroup;
    nearest.m_collisionFilterMask = state_->body->getBroadphaseHandle()->m_collisionFilterMask;
    const Pose to{from.position + way, from.rotation};
    state_->world->dynamics.convexSweepTest(state_->geometry.get(), toBullet(from), toBullet(to), nearest);
    return nearest.impact;
}

Vec3 Shape::spinFrom(Vec3 angularImpulse) const {
    return fromBullet(state_->body->getInvInertiaTensorWorld() * toBullet(angularImpulse));
}

Joint::Joint(Shape& child, const Pose& inChild, Shape& parent, const Pose& inParent, const JointLimits& limits)
    : state_(std::make_unique<State>()) {
    // Bullet measures the first body's angles within the second's frame.
    state_->constraint = std::make_unique<btGeneric6DofSpring2Constraint>(*child.state_->body, *parent.state_->body,
                                                                          toBullet(inChild), toBullet(inParent));
    btGeneric6DofSpring2Constraint& constraint = *state_->constraint;
    constraint.setUserConstraintPtr(state_.get());
    const Vec3 angles(constraint.getAngle(0), constraint.getAngle(1), constraint.getAngle(2));
    state_->wanted = limits;
    state_->allowed = {glm::min(limits.low, angles), glm::max(limits.high, angles)};
    for (int axis = 0; axis < 3; ++axis) constraint.enableMotor(kFirstAngularAxis + axis, true);
    state_->world->dynamics.addConstraint(&constraint, true);
}

Joint::~Joint() {
    state_->breakApart();
}

bool Joint::isBroken() const {
    return !state_->constraint;
}

void Joint::tighten(float torque, float seconds) {
    JointLimits& allowed = state_->allowed;
    allowed.low = glm::min(state_->wanted.low, allowed.low + kLimitEasing * seconds);
    allowed.high = glm::max(state_->wanted.high, allowed.high - kLimitEasing * seconds);
    for (int axis = 0; axis < 3; ++axis) {
        state_->constraint->setLimit(kFirstAngularAxis + axis, allowed.low[axis], allowed.high[axis]);
        state_->constraint->setMaxMotorForce(kFirstAngularAxis + axis, torque);
    }
}

void step(float seconds) {
    if (const auto world = currentWorld.lock()) {
        world->dynamics.stepSimulation(seconds, 0);
        for (Shape::State* body : world->bodies) body->copyBox();
    }
}

std::vector<Touch> touches() {
    std::vector<Touch> found;
    const auto world = currentWorld.lock();
    for (int index = 0; world && index < world->dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& pair = *world->dispatcher.getManifoldByIndexInternal(index);
        for (int corner = 0; corner < pair.getNumContacts(); ++corner) {
            const btManifoldPoint& point = pair.getContactPoint(corner);
            if (point.getDistance() > kTouchDistance && point.getAppliedImpulse() <= 0) continue;
            found.push_back({&colliderOf(pair.getBody0()), &colliderOf(pair.getBody1()),
                             fromBullet(point.getPositionWorldOnB()), fromBullet(point.m_normalWorldOnB)});
            break;
        }
    }
    return found;
}

void visitAlong(Vec3 from, Vec3 to, LayerMask layers, const std::function<void(Collider&)>& visit) {
    const auto world = currentWorld.lock();
    if (!world) return;

    struct Along : btDbvt::ICollide {
        const std::function<void(Collider&)>* visit = nullptr;

        void Process(const btDbvtNode* leaf) override {
            (*visit)(colliderOf(static_cast<const btCollisionObject*>(leaf->data)));
        }
    } along;
    along.visit = &visit;
    btVector3 inverse;
    unsigned signs[3];
    for (int axis = 0; axis < 3; ++axis) {
        const float span = to[axis] - from[axis];
        inverse[axis] = span == 0 ? BT_LARGE_FLOAT : 1 / span;
        signs[axis] = span < 0;
    }
    const btVector3 start = toBullet(from), end = toBullet(to), none(0, 0, 0);
    LayerTrees& trees = world->layers;
    for (int layer = 0; layer < Layers::kCount; ++layer) {
        const btDbvt& tree = trees.trees.at(layer);
        if ((layers & Layers::maskOf(layer)) == 0 || !tree.m_root) continue;
        tree.rayTestInternal(tree.m_root, start, end, inverse, signs, 1, none, none, trees.rayStack, along);
    }
}

std::vector<Collider*> overlapping(const Hull& hull, LayerMask layers) {
    const auto world = currentWorld.lock();
    if (!world) return {};

    struct Nearby : btDbvt::ICollide {
        std::vector<const btCollisionObject*> objects;

        void Process(const btDbvtNode* leaf) override {
            objects.push_back(static_cast<const btCollisionObject*>(leaf->data));
        }
    } nearby;
    const Bounds bounds = hull.bounds();
    const btDbvtVolume box = btDbvtVolume::FromMM(toBullet(bounds.min), toBullet(bounds.max));
    for (int layer = 0; layer < Layers::kCount; ++layer) {
        const btDbvt& tree = world->layers.trees.at(layer);
        if ((layers & Layers::maskOf(layer)) != 0) tree.collideTV(tree.m_root, box, nearby);
    }

    const std::unique_ptr<btConvexShape> geometry = makeGeometry(hull);
    std::vector<Collider*> found;
    for (const btCollisionObject* object : nearby.objects) {
        if (intersects(*geometry, toBullet(hull.pose), *object)) found.push_back(&colliderOf(object));
    }
    std::ranges::sort(found, {}, &Collider::serial);
    return found;
}

}  // namespace platform::solver
