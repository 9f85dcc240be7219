/*
 * Walks the monster list on each update and pairs monster i with arrow i, hiding the arrow or
 * turning and placing it at the screen's edge.
 */
#include "screens/fight/PosArrowPanel.h"

#include "fight/actors/FightObject.h"
#include "fight/run/FightManager.h"
#include "frame/scenes/CameraManager.h"
#include "monsters/MonsterView.h"
#include "platform/render/Camera.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
namespace {

/// The arrow's picture points up, a quarter turn from the angle's zero.
constexpr float kArrowPointsUp = 90;

}  // namespace

REGISTER_PANEL(PosArrowPanel);

PosArrowPanel::PosArrowPanel() : DPosArrowPanel(NAME) {}

void PosArrowPanel::UpdatePosArrow() {
    const Handle<Camera> camera = CameraManager::MainCamera();
    // Comes before the camera test, so the arrows go even when there is no camera.
    if (monsterObjects.empty()) {
        for (const Handle<ui::Object>& arrow : m_arrows) {
            if (arrow) arrow->dispose();
        }
        m_arrows.clear();
        return;
    }
    if (!camera) return;

    const Vec2 root = ui::root().size();
    const Vec2 half = m_arrow->size() / 2.0f;
    for (int i = 0; i < static_cast<int>(monsterObjects.size()); ++i) {
        FightObject* monster = monsterObjects[i].get();
        const bool gone = !monster || monster->isDead;
        // The null test must stay first, since the later tests dereference the monster.
        if (gone || FightManager::IsInView(monster->getCurPosition()) || !hasEmerged(*monster)) {
            // Arrows are fetched on need, so the list can be shorter than the monsters' and the
            // index is checked.
            if (i < static_cast<int>(m_arrows.size()) && m_arrows[i]->isVisible()) m_arrows[i]->setVisible(false);
            continue;
        }
        ui::Object& arrow = arrowFor(i);
        arrow.setVisible(true);
        worldPos = monster->getCurPosition();
        viewPos = content()->fromWorld(worldPos, *camera);
        const Vec2 d = normalize(viewPos - root / 2.0f);
        angle = std::atan2(d.y, d.x);
        // A monster due right gives d = (1, 0), angle 0 and rotation 90; d = (0, -1) gives -90 +
        // 90 = 0, the picture as drawn.
        arrowang = angle * kRadToDeg + kArrowPointsUp;
        arrow.setRotation(arrowang);
        arrow.setPosition(glm::clamp(viewPos, half, root - half));
    }
}

}  // namespace GameWorld::UI::Panel
