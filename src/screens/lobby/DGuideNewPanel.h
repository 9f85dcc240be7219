#pragma once

#include <array>

#include "fight/FightObjects.h"
#include "ui/BasePanel.h"

namespace platform {
class Node;
}

namespace GameWorld::UI::Panel {

/// The aim pointer of the fight: a marker over the head of the monster that the step names, and a speech bubble.
class DGuideNewPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DGuideNewPanel";

    DGuideNewPanel();

    Handle<ui::Component> m_airm;
    /// The bubble, its text, its style pages and their three transitions.
    Handle<ui::Component> overcom1;
    Handle<ui::Text> overcom2;
    Handle<ui::Controller> transctr;
    std::array<Handle<ui::Transition>, 3> transitions;
    /// The followed monster, in the life it was found in.
    LifeLink<FightObject> monster;
    Handle<Node> head;
    Vec2 viewPos;
    /// The marker's and the bubble's scales, and their mirrors for the left half of the screen.
    Vec2 origscale, reverse;
    Vec2 origoverscale, overreversescale;

    /// Keeps the marker over the monster's head; runs every frame while a step names a monster.
    void updateAim();

protected:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;

private:
    /// The monster, while it is the one first found and still alive.
    Handle<FightObject> followed() const;
};

}  // namespace GameWorld::UI::Panel
