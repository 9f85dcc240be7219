#pragma once

#include "platform/ui/Forward.h"
#include "ui/renders/Pose.h"

namespace platform {
class Figure;
}

namespace GameWorld::UI::Panel {
class DPlaceMainPanel;
}

namespace GameWorld::UI::Component {

/// Shows a 2D character in a graph. Roles below 100 are the tea shop's customers, who bring a component of their own
/// and walk through their visit by themselves. After `remove` it shows nothing again.
class SkeletonRender : public Shared {
public:
    /// A customer ignores `h`, and needs the package "Simulation" to be loaded.
    explicit SkeletonRender(int index, Handle<ui::Graph> h = nullptr, Handle<DPlaceMainPanel> owner = nullptr);

    /// The pool in which customers of a role wait between visits.
    static std::string poolSign(int role);

    /// A customer's component, and its text "Money".
    Handle<ui::Component> obj;
    Handle<ui::Text> Money;
    Handle<ui::Graph> holder;
    Handle<DPlaceMainPanel> panel;
    const int _roleIndex;
    /// Set before loading, it keeps the character moving while game time stands still.
    bool unscaledTime = false;
    /// What follows "act_2" or "act_3" when they do not loop; empty to hold their last pose.
    std::string _backAct = "act_1";

    /// Places the character, and loads it the first time.
    void change(Vec3 pos, Vec3 scale, Vec3 rot = kZero);
    /// Empty until it has arrived.
    Handle<Figure> skeleton() const { return _skeleton; }

    // An animation that is asked for early starts when the character arrives.
    void idle(bool loop = true);
    void startMake(bool loop);
    void playAct3(bool loop);
    void updateTimeScale(float v);

    /// The customer waits, walks to the counter, is served, leaves and goes back to its pool.
    void startTime();
    /// The customer moves up the queue to `x`, and then calls up the one behind.
    void moveForward(float x);

    void remove();
    /// Ends a customer's visit, and returns it to its pool.
    void recover();

private:
    void onLoaded(const Value& arrival, const Value& data);
    void init();
    void play(const std::string& animation);
    void switchTo(const std::string& animation);
    void onAnimationEnded(const std::string& animation);

    void updateWait();
    void walkTo(float x, float seconds, void (SkeletonRender::*then)());
    void beServed();
    void leave();
    void finishVisit();
    void finishMovingForward();
    void cancelTimers();

    Handle<ui::ProgressBar> pro;
    Handle<ui::Transition> _trans;
    std::string _url;
    Pose pose_;
    Handle<Node> loadObject;
    Handle<Figure> _skeleton;
    /// The animation wanted, if it is neither idling nor making.
    std::string _curAct;
    float timeScale = 1;
    /// The real time at which the customer began to wait.
    float _time = 0;
    bool _making = false;
    bool _loop = true;
    bool _removed = false;
};

}  // namespace GameWorld::UI::Component
