#pragma once

#include "platform/ui/Forward.h"
#include "ui/renders/Pose.h"

namespace platform {
class Animator;
}

namespace GameWorld::UI::Component {

/// Shows a 3D model or effect in a graph of a panel. It is used once: after `remove` it shows nothing again.
class ModelRender : public Shared {
public:
    /// Lets the next model that arrives animate while game time stands still.
    bool _noTimeScale = false;
    /// Empty until it has arrived.
    Handle<Node> loadObject;

    /// Loads and shows a model, with its child "Effect" on or off. The same address again only replays its timeline.
    void change(const std::string& url, ui::Graph& graph, Vec3 pos, Vec3 scale, Vec3 rot = kZero, bool eff = false);
    const std::string& url() const { return _url; }

    /// Sets the animator's "State", now or when the model arrives.
    void playAct(int state);
    void changeAnimator(const std::string& path);
    void playEff() { showEffect(true); }
    void stopEff() { showEffect(false); }
    void visible(bool isVisible);
    void remove();

private:
    static constexpr int kFirstAct = 3;

    void replayTimeline() const;
    void onLoaded(const Value& arrival, const Value& address);
    void onAnimatorLoaded(const Value& arrival, const Value& address);
    void showEffect(bool shown);
    void releaseModel();

    std::string _url;
    Handle<ui::Graph> holder;
    Pose pose_;
    Handle<Animator> _animator;
    Handle<Node> _effTrans;
    int _act = kFirstAct;
    bool _showEff = false;
    bool _visible = true;
    bool _removed = false;
};

}  // namespace GameWorld::UI::Component
