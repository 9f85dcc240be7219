#pragma once

#include <vector>

#include "fight/FightObjects.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// Rings over the marked body parts of a monster in its weak-point sequence, draining as the parts take hits.
class DFightBossSkill : public BasePanel {
public:
    static constexpr const char* NAME = "DFightBossSkill";

    DFightBossSkill();

    /// In the life it had when shown.
    LifeLink<FightObject> monsterObject;
    /// The template ring; never shown itself.
    Handle<ui::ProgressBar> m_cir;
    std::vector<Handle<ui::ProgressBar>> m_cirs;
    bool hasRings = false;
    /// Hidden on every show.
    Handle<ui::ProgressBar> m_prog;
    float starttime = 0;
    int index = 0;
    Vec3 worldPos;
    Vec2 viewPos;
    Handle<Node> transform;

    void onUpdate();
    void UpdateNum();
    void onUpdateDamage();

protected:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
};

}  // namespace GameWorld::UI::Panel
