#pragma once

#include <unordered_set>
#include <vector>

#include "fight/FightObjects.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// Arrows at the edges of the screen that point to the nearby monsters out of view.
class DPosArrowPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DPosArrowPanel";

    DPosArrowPanel();
    /// For the plainer arrow panel, which shares the watching.
    explicit DPosArrowPanel(std::string name);

    /// The monsters watched, in the lives they had at the last refresh; empty after hide.
    std::vector<LifeLink<FightObject>> monsterObjects;
    bool hasMonsterList = false;
    /// The lives (by gid) of the watched monsters whose arrow has been shown and placed once.
    std::unordered_set<int> isShowArrow;
    /// The template; its inner child "m_arrow" turns.
    Handle<ui::Object> m_arrow;
    std::vector<Handle<ui::Object>> m_arrows;
    Handle<Node> cameraTrans;
    /// The centre of the screen in pixels.
    Vec2 tpivot;
    /// The lowest place of an arrow, as a fraction of the root's height.
    float bottomOffset = 0.8f;
    Vec3 worldPos, toTargetDir, cross;
    Vec2 viewPos;
    float angle = 0, arrowang = 0;

    void UpdateMonsterList();
    virtual void UpdatePosArrow();

protected:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void HandleNotification(int notify_id, const Value& arg) override;

    /// The arrow for index i, made when there are too few.
    ui::Object& arrowFor(int index);
};

}  // namespace GameWorld::UI::Panel
