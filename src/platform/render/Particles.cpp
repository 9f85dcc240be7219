/*
 * Ages, emits and draws particles on a clock of the system's own. The frame update or a call by
 * hand feeds seconds into `step`, which drops the dead, then emits the burst and whatever the rate
 * has built up. `collect` derives each place, size and colour from the particle's age, so nothing
 * about a living particle is updated between steps. The clock stands still while nothing is
 * emitted or alive.
 */
#include "platform/render/Particles.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Clocks.h"
#include "platform/core/Numbers.h"
#include "platform/render/model/Mesh.h"
#include "platform/render/model/Spray.h"
#include "platform/render/pipeline/DrawList.h"
#include "platform/scene/Node.h"

namespace platform {
namespace {

constexpr float kMotionProbe = 0.01f;  // Seconds over which a particle's heading is measured.

// The unit axes of a sprite, before it is turned.
std::pair<Vec3, Vec3> axesOf(Spray::Facing facing, const View& view, const Node& node) {
    if (facing == Spray::Facing::Up) return {kRight, kForward};
    if (facing == Spray::Facing::Forward) return {node.right(), node.up()};
    return {view.right(), view.up()};
}

}  // namespace

// All that a run changes, kept together so that `configure` can replace it whole. Births and
// `cycleStart` are readings of `now`, so they mean nothing in another state.
struct Particles::State {
    Spray spray;
    Dice dice;
    std::shared_ptr<const Mesh> mesh;
    std::vector<Particle> alive;
    float now = 0;
    float cycleStart = 0;
    float owed = 0;  // The part of a particle that the rate has built up.
    int handStepFrame = -1;
    bool isEmitting = false;
    bool isBurstDue = false;
    bool isSteppedByHand = false;
};

REGISTER_COMPONENT(Particles);

// An empty spray stands in until `configure` runs, so `state_` is never null.
Particles::Particles() : state_(std::make_unique<State>(State{.spray = Spray(Element()), .dice = Dice(0)})) {}
Particles::~Particles() = default;

void Particles::configure(const Element& element) {
    Renderer::configure(element);
    // Without a seed of its own, each system draws from its node's instance id, and equal seeds
    // give equal dice.
    const auto seed = static_cast<unsigned>(element.integer("seed", node().instanceId()));
    state_ = std::make_unique<State>(State{.spray = Spray(element), .dice = Dice(seed)});
}

void Particles::onEnabled() {
    Renderer::onEnabled();
    if (state_->spray.autoplay) restart();
}

void Particles::onDisabled() {
    Renderer::onDisabled();
    state_->isEmitting = false;
    state_->alive.clear();
}

void Particles::onUpdate() {
    if (!state_->isSteppedByHand) step(state_->spray.isUnscaled ? clocks().realDelta() : clocks().delta());
}

void Particles::play() {
    for (const Handle<Particles>& system : node().componentsInChildren<Particles>()) system->restart();
}

void Particles::stop() {
    for (const Handle<Particles>& system : node().componentsInChildren<Particles>()) system->state_->isEmitting = false;
}

void Particles::advance(float seconds) {
    const int frame = clocks().frameCount();
    for (const Handle<Particles>& system : node().componentsInChildren<Particles>()) {
        system->state_->isSteppedByHand = true;
        // A call on a parent and another on its child both reach the child; the stored frame
        // number lets it move once.
        if (std::exchange(system->state_->handStepFrame, frame) != frame) system->step(seconds);
    }
}

bool Particles::isPlaying() const {
    return state_->isEmitting || !state_->alive.empty();
}

int Particles::particleCount() const {
    return countOf(state_->alive);
}

void Particles::restart() {
    State& state = *state_;
    // The delay is added here alone, so later loops follow each other without it. Particles
    // already in the air are kept.
    state.cycleStart = state.now + state.spray.delay;
    state.owed = 0;
    state.isEmitting = state.isBurstDue = true;
    state.isSteppedByHand = false;
}

void Particles::step(float seconds) {
    if (!isPlaying()) return;
    State& state = *state_;
    const Spray& spray = state.spray;
    state.now += seconds;
    // The dead go before new ones are born, so they free room under the limit and a newborn is not
    // dropped in its first step.
    std::erase_if(state.alive, [&](const Particle& particle) { return state.now - particle.birth >= particle.life; });
    if (!state.isEmitting || state.now < state.cycleStart) return;

    if (std::exchange(state.isBurstDue, false)) emit(spray.burst);
    // Fractions carry over: at a rate of 25 and steps of 0.1 s, 2.5 is owed, 2 are emitted and 0.5
    // stays, so the next step emits 3.
    state.owed += spray.rate * seconds;
    emit(truncToInt(state.owed));
    state.owed -= std::floor(state.owed);
    // With a duration of 0 and no loop, this ends emission in the very step that gave the burst.
    if (state.now - state.cycleStart < spray.duration) return;
    state.cycleStart = state.now;
    state.isEmitting = state.isBurstDue = spray.loops;
}

void Particles::emit(int count) {
    State& state = *state_;
    // Particles beyond the limit are lost, not postponed, since `step` has already taken them off
    // what is owed.
    for (; count > 0 && particleCount() < state.spray.most; --count) {
        Particle& particle = state.alive.emplace_back(state.spray.bear(state.dice));
        particle.birth = state.now;
        // A local particle stays in the node's space and is placed when drawn. Others are moved
        // into the world once, at birth, so the node can leave them behind.
        if (state.spray.isLocal) continue;
        const float scale = std::abs(node().scale().y);
        particle.origin = node().transformPoint(particle.origin);
        particle.velocity = node().transformDirection(particle.velocity) * scale;
        particle.size *= scale;
    }
}

void Particles::collect(DrawList& list) {
    State& state = *state_;
    const Spray& spray = state.spray;
    const float scale = spray.isLocal ? std::abs(node().scale().y) : 1;
    const auto placeOf = [&](const Particle& particle, float age) {
        const Vec3 position = spray.positionOf(particle, age);
        return spray.isLocal ? node().transformPoint(position) : position;
    };
    if (spray.hasShapes && !state.mesh) state.mesh = Mesh::of(description());

    for (const Particle& particle : state.alive) {
        const float age = state.now - particle.birth;
        const Vec3 place = placeOf(particle, age);
        const float size = spray.sizeOf(particle, age / particle.life) * scale;
        const Vec4 color = spray.colorOf(particle, age / particle.life);
        const float angle = (particle.angle + particle.spin * age) * kDegToRad;
        if (state.mesh) {
            const Mat4 pose = glm::rotate(glm::translate(Mat4{1}, place), angle, particle.tumbleAxis);
            state.mesh->collect(list, glm::scale(pose, Vec3{size}), {.tint = color});
        } else if (spray.facing == Spray::Facing::Motion) {
            // The heading is measured between two computed places, so it includes whatever bends
            // the path, and the node's transform for local particles.
            const Vec3 velocity = (placeOf(particle, age + kMotionProbe) - place) / kMotionProbe;
            const Vec3 across = normalized(glm::cross(velocity, list.view().towardEye(place))) * size;
            // Speed lengthens the sprite: size 0.2, speed 10 and stretch 0.05 give 0.2 + 0.5 =
            // 0.7.
            const Vec3 along = normalized(velocity) * size + velocity * spray.stretch;
            list.addSprite(place, across / 2.0f, along / 2.0f, color, spray.look, Pass::Blended);
        } else {
            const auto [right, up] = axesOf(spray.facing, list.view(), node());
            // The half axes are turned within their plane. At 90 degrees `turn` is (0, size / 2),
            // so right becomes up and up becomes minus right.
            const Vec2 turn = Vec2{std::cos(angle), std::sin(angle)} * (size / 2);
            list.addSprite(place, right * turn.x + up * turn.y, up * turn.x - right * turn.y, color, spray.look,
                           Pass::Blended);
        }
    }
}

}  // namespace platform
