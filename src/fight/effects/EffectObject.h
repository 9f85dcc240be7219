#pragma once

#include <string>
#include <vector>

#include "data/config/EffectCfg.h"
#include "fight/actors/BaseObject.h"
#include "fight/actors/LifeLink.h"

namespace platform {
class Particles;
}

namespace GameWorld::GameScripts::GameObjects {

/// A visual effect of the effect table, owned by a scene object's gid or by nobody (0). Pooled under "Effect_{id}".
class EffectObject : public BaseObject {
public:
    void onLoadObjectPrefabed(Node& model) override;
    void onUpdate() override;
    /// Also drops its pending end, which would otherwise stop its next life.
    void onRemove() override;
    std::string getObjectTypeString() const override { return "Effect"; }
    std::string getResLoadPath() const override;

    /// Plays its sound and particles; ends itself after `ptime` unless that is 0.
    void Play();
    /// Stops, and leaves the registry and the scene.
    void Stop();
    /// The timer's end of play.
    void PlayedBack(const Value& param = {});
    /// Runs the set-up again on its model: starts it over.
    void refResh();
    bool isPlaying() const { return isPlaying_; }

    float ptime = 0;
    std::string mp;
    /// Its row of the effect table.
    int effid = 0;
    int ownergid = 0;
    int follow = 0;
    std::vector<Handle<Particles>> particleSystem;
    std::string audio;
    Handle<Node> mpTrans;
    Vec3 initdir = kZero;
    const EffectCfg::C_e_cfg* effcfg = nullptr;

private:
    /// At `position`, or at the mount point `mp` of the camera or of `owner`, as `follow` says.
    void placeAtMountPoint(BaseObject* owner);

    bool isPlaying_ = false;
    bool particlesFound_ = false;
};

/// An effect as the one who played it knew it. Effects are pooled: once this one has ended, and in any later life it
/// has for another owner, the link reads as absent.
using EffectLink = LifeLink<EffectObject>;

}  // namespace GameWorld::GameScripts::GameObjects
