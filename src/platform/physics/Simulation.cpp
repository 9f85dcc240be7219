// One fixed step: bodies move, then what touched is reported.
#include <algorithm>
#include <set>

#include "platform/physics/CollisionMatrix.h"
#include "platform/physics/Contacts.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/Solver.h"
#include "platform/scene/Node.h"

namespace platform {

// Remembers which pairs touched or overlapped in the step before, which tells a beginning from a
// touch that goes on. Finding comes before telling: step() collects contacts and entries first, so
// that a handler that moves or destroys something cannot change what is found in the same step.
class Simulation {
public:
    void step(float seconds);
    static void show(float fraction);

private:
    using Pair = std::pair<uint64_t, uint64_t>;  // of collider serials

    // A contact from both sides. Handles, because a handler may destroy what later reports speak of.
    struct Contact {
        Collision sides[2];
        bool began = false;
    };

    struct Entry {
        Handle<Collider> trigger;
        Handle<Collider> visitor;
    };

    static std::vector<solver::Touch> moveBodies(float seconds);
    static Collision seenFrom(Collider& own, Collider& other, Vec3 point, Vec3 normal);
    static void strike(const Collision& collision);
    template <class Tell>
    static void tellListeners(const Handle<Collider>& collider, Tell tell);

    std::vector<Contact> findContacts(const std::vector<solver::Touch>& touches);
    std::vector<Entry> findEntries();

    std::set<Pair> touching_;
    std::set<Pair> inside_;
};

void Simulation::step(float seconds) {
    const std::vector<Contact> contacts = findContacts(moveBodies(seconds));
    const std::vector<Entry> entries = findEntries();

    for (const Contact& contact : contacts) {
        // A bullet that its first contact put away has not hit anything else.
        const auto isPresent = [](const Collision& side) { return side.collider && side.collider->isRunning(); };
        if (!std::ranges::all_of(contact.sides, isPresent)) continue;
        // Bodies feel the blow before the listeners hear of it, and only in the step in which the
        // touch begins.
        if (contact.began) std::ranges::for_each(contact.sides, strike);
        for (const Collision& side : contact.sides) {
            if (!side.collider) continue;
            const auto report = contact.began ? &ContactListener::onContactBegan : &ContactListener::onContactStayed;
            tellListeners(side.ownCollider, [&](ContactListener& listener) { (listener.*report)(side); });
        }
    }
    for (const Entry& entry : entries) {
        if (!entry.visitor) continue;
        tellListeners(entry.trigger, [&](ContactListener& listener) { listener.onTriggerEntered(*entry.visitor); });
    }
    for (const Handle<RigidBody>& body : movingBodies()) body->rebound();
}

std::vector<solver::Touch> Simulation::moveBodies(float seconds) {
    const std::vector<Handle<RigidBody>>& bodies = movingBodies();
    for (const Handle<RigidBody>& body : bodies) {
        body->followNode();
        body->chooseCollider();
    }
    // chooseCollider() has dropped the shapes that no longer fit; new ones must stand before
    // beginStep() asks for them.
    refreshColliders();

    std::vector<solver::Touch> touches;
    for (const Handle<RigidBody>& body : bodies) {
        if (const auto impact = body->beginStep(seconds)) touches.push_back(*impact);
    }
    for (const Handle<RigidBody>& body : bodies) body->onStep(seconds);
    solver::step(seconds);
    for (const Handle<RigidBody>& body : bodies) body->endStep(seconds);
    // Handlers and the search for entries are to find the nodes where the step ended, not part of
    // the way.
    show(1);

    // The touches from the sweeps stand first, so findContacts() keeps theirs when the solver
    // reports the same pair.
    std::ranges::copy(solver::touches(), std::back_inserter(touches));
    return touches;
}

// Outside moves are taken in first, or show() would write over them.
void Simulation::show(float fraction) {
    // Three rounds, since moving one body's node may move another's.
    for (const Handle<RigidBody>& body : movingBodies()) body->followNode();
    for (const Handle<RigidBody>& body : movingBodies()) body->show(fraction);
    for (const Handle<RigidBody>& body : movingBodies()) body->rememberShown();
}

std::vector<Simulation::Contact> Simulation::findContacts(const std::vector<solver::Touch>& touches) {
    std::vector<Contact> contacts;
    std::set<Pair> touching;
    for (const auto& [first, second, point, normal] : touches) {
        // Sorted, so that serials 7 and 3 make the pair (3, 7) whichever comes first. A second
        // touch of the same pair in one step is dropped.
        const Pair pair = std::minmax({first->serial(), second->serial()});
        if (!touching.insert(pair).second) continue;
        contacts.push_back({{seenFrom(*first, *second, point, normal), seenFrom(*second, *first, point, -normal)},
                            !touching_.contains(pair)});
    }
    // Replaced and not added to: a pair that is apart for one step begins anew when it touches
    // again.
    touching_ = std::move(touching);
    return contacts;
}

std::vector<Simulation::Entry> Simulation::findEntries() {
    std::vector<Entry> entries;
    std::set<Pair> inside;
    for (const Handle<Collider>& trigger : activeTriggers()) {
        bool heard = false;
        // Tells nothing, and only learns whether a running listener is there. A trigger without
        // one costs no overlap search, and its pairs are forgotten, so a visitor already inside
        // counts as entering once a listener runs.
        tellListeners(trigger, [&](ContactListener&) { heard = true; });
        if (!heard) continue;

        refreshColliders();
        const LayerMask partners = collisionMatrix().partnersOf(trigger->node().layer());
        for (Collider* visitor : solver::overlapping(trigger->hull(), partners)) {
            if (visitor->node().isUnder(trigger->node()) || trigger->ignores(*visitor)) continue;
            const Pair pair{trigger->serial(), visitor->serial()};
            inside.insert(pair);
            if (!inside_.contains(pair)) entries.push_back({trigger, visitor});
        }
    }
    inside_ = std::move(inside);
    return entries;
}

Collision Simulation::seenFrom(Collider& own, Collider& other, Vec3 point, Vec3 normal) {
    // The velocity from before the solver and rebound() changed it; a collider by which no body
    // moves counts as still.
    const auto approachOf = [](const Collider& side) { return side.mover_ ? side.mover_->approach_ : kZero; };
    return {other, other.node(), own, point, normal, approachOf(own), approachOf(other)};
}

void Simulation::strike(const Collision& collision) {
    const Handle<RigidBody>& striker = collision.ownCollider->mover_;
    if (!striker) return;
    if (const auto struck = collision.collider->body()) struck->onStruck(*striker, collision.velocity, collision.point);
}

template <class Tell>
void Simulation::tellListeners(const Handle<Collider>& collider, Tell tell) {
    if (!collider) return;
    std::vector<Handle<ContactListener>> listeners = collider->node().components<ContactListener>();
    // The collider may sit on a node below its body's. The body's listeners hear of it too, and
    // the comparison keeps those on a shared node from being told twice.
    if (collider->mover_ && &collider->mover_->node() != &collider->node()) {
        std::ranges::copy(collider->mover_->node().components<ContactListener>(), std::back_inserter(listeners));
    }
    for (const Handle<ContactListener>& listener : listeners) {
        if (listener && listener->isRunning()) guarded([&] { tell(*listener); });
    }
}

void stepPhysics(float seconds) {
    // Kept from call to call, since its pairs must last from one step to the next.
    static Simulation simulation;
    simulation.step(seconds);
}

// 0 shows the bodies as they were before the last step, 1 as they are after it, and 0.5 half way.
void showBodies(float fraction) {
    Simulation::show(fraction);
}

}  // namespace platform
