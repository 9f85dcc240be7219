#pragma once

#include <array>
#include <string>

#include "Game.h"
#include "fight/actors/LifeLink.h"
#include "platform/scene/Component.h"

namespace platform {
class Trail;
}

namespace GameWorld::GameScripts::GameObjects {

class FightObject;

/// Flies a bullet that a monster knocks back at the player: fast, then slower for the last stretch, to a point just in
/// front of and below the camera, where it deals its damage.
class ReboundBullectMoveComponent final : public Component {
public:
    /// The monster that knocked it back; set, with `path` and `damage`, before the model is activated.
    Handle<FightObject> owner;
    float speed = 0;
    float speed1 = 50;
    float speed2 = 18;
    Vec3 forward = kZero;
    Vec3 targetpos = kZero;
    float total_time = 0;
    float passed_time = 0;
    Vec3 dis = kZero;
    bool is_walking = false;
    /// Who takes the damage.
    LifeLink<FightObject> targetobj;
    int damage = 0;
    Handle<Trail> trailRenderer;
    /// The pool key of the model.
    std::string path;
    int again_num = 1;
    std::array<Vec3, 3> ranpos{Vec3(-0.5f, -1, 0), Vec3(0, -1, 0), Vec3(0.5f, -1, 0)};

protected:
    void onEnabled() override;
    void onUpdate() override;

private:
    void complete();
};

/// Shows where rebound bullets aim, for development.
class ReboindTestRay final : public Component {
public:
    std::array<Vec3, 5> ranpos{Vec3(-0.5f, 0, 0), Vec3(0.5f, 0, 0), Vec3(-0.3f, -0.5f, 0), Vec3(0.3f, -0.5f, 0),
                               Vec3(0, -1, 0)};
    std::array<Handle<Node>, 5> objs;

protected:
    void onStarted() override;
    void onUpdate() override;
};

}  // namespace GameWorld::GameScripts::GameObjects
