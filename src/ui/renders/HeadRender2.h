#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Game.h"
#include "platform/ui/Forward.h"

namespace platform {
class Node;
}

namespace GameWorld::GameScripts::GameObjects {
class FightObject;
}

namespace GameWorld::UI::Component {

/// Drives the piece of UI above one monster, such as "ui://Hp/Head": its hit-point bar with the slower one behind it,
/// the ring of a timed action, and the damage numbers.
class HeadRender2 : public Shared {
public:
    /// How a damage number moves. Any other stays where it is before it sinks.
    enum Motion { Scatter = 1, Rise = 2, Burst = 3 };

    /// `head_trans` carries `head`, at `off` from the monster's position. The bars start hidden.
    HeadRender2(FightObject& obj, ui::Component& head, Node& head_trans, Vec3 off);

    /// Added to the head's offset.
    Vec3 addoff = kZero;

    /// Shows the monster's hit points. With `init` the bar jumps there, and the slow one follows from `old_hp`.
    void updateData(bool init, int old_hp = 0);
    /// Shows or hides the two bars; `showBloodPro` also brings them up to date.
    void showBloodPro(bool v);
    void bloodVisible(bool b);
    /// Shows or hides everything.
    void showBloodUI(bool v);

    void showCirclePro(bool b);
    /// Nothing left hides the ring.
    void updateCircleData(float cur, float max, Color color);

    /// Raises the head over the monster, as far as its table row says for its animation state.
    void updateAni(float height);
    /// Follows the monster. Call it every frame.
    void update();

    /// Pops `text`, or else `value`, out of the world point `hit`. There is one typeface, whatever `font` says.
    void blood(int value, std::string_view font, Vec3 hit, Color color, bool ishead,
               const std::optional<std::string>& text, int size, int type);

    /// The piece of UI that it drives, which holds the numbers too.
    const Handle<ui::Component>& head() const { return _headUI; }

private:
    int percentOf(int hp) const;
    void slideTo(int percent);
    void moveToWorldPoint(const ui::Text& number) const;
    Action ending(ui::Text& number);

    Handle<FightObject> _obj;
    Handle<ui::Component> _headUI;
    Handle<Node> _head_trans;
    Vec3 _off;
    Handle<ui::ProgressBar> _bloodPro;
    /// These may be absent.
    Handle<ui::ProgressBar> _slowBloodPro, m_circlePro;
    Handle<ui::Object> m_circleProColor;
    /// The numbers on show. Each has its world point in `_key`, its motion in `_key2` and its holder in `_obj`.
    std::vector<Handle<ui::Text>> _bloodList;
};

}  // namespace GameWorld::UI::Component
