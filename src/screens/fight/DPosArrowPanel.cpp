/*
 * Keeps a list of monsters near the player and, on a fast timer, puts an arrow at the screen's
 * edge for those that cannot be seen. UpdateMonsterList refills the list on showing and at each
 * ID_UpdateArrow; UpdatePosArrow only reads it, so a monster that comes near gets no arrow before
 * the next refill. The arrows are copies of one hidden template, kept in m_arrows for reuse and
 * disposed on hide.
 */
#include "screens/fight/DPosArrowPanel.h"

#include "fight/actors/PlayerObject.h"
#include "fight/run/FightManager.h"
#include "frame/scenes/CameraManager.h"
#include "monsters/MonsterView.h"
#include "platform/core/Timers.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr float kWatchRadius = 1000;
constexpr float kWatchHeight = 10;
constexpr float kMargin = 14;
constexpr float kBehindAngle = 89;
constexpr float kTickSeconds = 0.01f;
/// The arrow's picture points up, a quarter turn from the angle's zero.
constexpr float kArrowPointsUp = 90;

/// Any of the body on screen needs no arrow: the UI point alone lies off the edge while half the body is still seen.
bool isSeen(const FightObject& monster, Vec3 point) {
    return FightManager::IsInView(point) || std::ranges::any_of(bodyOutline(monster), &FightManager::IsInView);
}

}  // namespace

REGISTER_PANEL(DPosArrowPanel);

DPosArrowPanel::DPosArrowPanel() : DPosArrowPanel(NAME) {}

DPosArrowPanel::DPosArrowPanel(std::string name) : BasePanel(std::move(name), {ID_UpdateArrow}) {}

void DPosArrowPanel::CreateComponents() {
    bind(m_arrow, "m_arrow").setVisible(false);
}

void DPosArrowPanel::OnShowed() {
    const Handle<Camera> camera = CameraManager::MainCamera();
    cameraTrans = camera ? &camera->node() : nullptr;
    UpdateMonsterList();
    // The timer has no end of its own, so OnHided has to remove it. Bound to a virtual method, it
    // runs the override of a derived panel.
    timers().add(kTickSeconds, Timers::kEndless, {this, &DPosArrowPanel::UpdatePosArrow});
    const Vec2 pixels = ui::root().pointToScreen(ui::root().size()) - ui::root().pointToScreen({0, 0});
    // The absolute value makes the result independent of the direction of the screen's axes. A
    // root of 1080 by 1921 pixels gives (540, 960).
    tpivot = glm::trunc(glm::abs(pixels) / 2.0f);
}

void DPosArrowPanel::OnHided() {
    timers().remove(this, &DPosArrowPanel::UpdatePosArrow);
    monsterObjects.clear();
    hasMonsterList = false;
    // Only the copies are disposed; the template m_arrow stays, ready to be cloned at the next
    // showing.
    for (const Handle<ui::Object>& arrow : m_arrows) {
        if (arrow) arrow->dispose();
    }
    m_arrows.clear();
}

void DPosArrowPanel::HandleNotification(int notify_id, const Value& /*arg*/) {
    if (notify_id == ID_UpdateArrow) UpdateMonsterList();
}

void DPosArrowPanel::UpdateMonsterList() {
    const Ref<PlayerObject>& player = FightManager::_player;
    // Without an initialised player there is no centre to search from, so the former list stays as
    // it is.
    if (!player || !player->isInitized) return;
    monsterObjects.clear();
    // Becomes the part of isShowArrow that is still watched: with {4, 7} placed and 7 and 9 now
    // near, {7} is left.
    std::unordered_set<int> stillPlaced;
    for (const Ref<MonsterObject>& monster :
         FightManager::GetMonstersByRadius(player->getCurPosition(), kWatchRadius, kWatchHeight, kMonsterCamp)) {
        // The reference is good only until the next emplace_back, which may move the elements.
        const LifeLink<FightObject>& watched = monsterObjects.emplace_back(asFightObject(monster.get()));
        if (isShowArrow.contains(watched.gid())) stillPlaced.insert(watched.gid());
    }
    // A life that has left the watch is over or far away: what its arrow did is forgotten with it.
    isShowArrow = std::move(stillPlaced);
    hasMonsterList = true;
}

ui::Object& DPosArrowPanel::arrowFor(int index) {
    if (static_cast<int>(m_arrows.size()) < index + 1) {
        const Handle<ui::Object> copy = PanelMgr::clone(m_arrow);
        if (!copy) fail("The arrow of \"{}\" cannot be copied", strName);
        copy->setPivot(m_arrow->pivot(), true);
        content()->addChild(*copy);
        m_arrows.push_back(copy);
    }
    // A call adds at most one copy, and the modulo keeps the index inside the pool.
    return *m_arrows[index % m_arrows.size()];
}

void DPosArrowPanel::UpdatePosArrow() {
    // Hidden before the early return, so that no arrow is left standing when the list is empty or
    // the camera is gone.
    for (const Handle<ui::Object>& arrow : m_arrows) arrow->setVisible(false);
    const Handle<Camera> camera = CameraManager::MainCamera();
    if (monsterObjects.empty() || !camera) return;

    const Vec2 root = ui::root().size();
    const Vec2 half = m_arrow->size() / 2.0f;
    const Vec3 eye = camera->node().position();
    const Vec3 forward = camera->node().forward();
    for (int i = 0; i < static_cast<int>(monsterObjects.size()); ++i) {
        FightObject* monster = monsterObjects[i].get();
        const std::optional<Vec3> shown = monster ? arrowPoint(*monster) : std::nullopt;
        // A link without a living monster, a monster without an arrow point and one in view all go
        // without an arrow.
        if (!shown || isSeen(*monster, *shown)) continue;
        const Vec3 point = *shown;
        // Placed once, an arrow to a monster behind stays where it was put.
        const bool placed = !isShowArrow.insert(monsterObjects[i].gid()).second;
        ui::Object& arrow = arrowFor(i);
        arrow.setVisible(true);

        worldPos = point;
        toTargetDir = normalize(point - eye);
        viewPos = content()->fromWorld(point, *camera);
        arrowang = angleBetween(forward, toTargetDir);
        // A point behind the camera has no usable projection, so the side comes from the sign of
        // the cross product instead: with forward (0, 0, 1) and a target towards +x, cross.y is
        // positive and the arrow goes to the right edge, at the top.
        if (arrowang > kBehindAngle) {
            if (placed) continue;
            cross = glm::cross(forward, toTargetDir);
            const float x = cross.y < 0 ? kMargin + half.x : root.x - half.x - kMargin;
            arrow.setPosition({x, 0});
            continue;
        }
        // Measured from the middle of the panel, so that the angle does not depend on the screen's pixels.
        const Vec2 d = normalize(viewPos - root / 2.0f);
        angle = std::atan2(d.y, d.x);
        // With y growing downwards, a target straight above has an angle of -90 and a rotation of
        // 0; one to the right has 0 and 90.
        arrowang = angle * kRadToDeg + kArrowPointsUp;
        arrow.as<ui::Component>().child("m_arrow").setRotation(arrowang);
        Vec2 place = viewPos;
        // Only a place beyond an edge is moved. With a root 750 wide and half.x 20, x = -30
        // becomes 34 and x = 800 becomes 716, while x = 5 stays.
        if (place.x < 0) {
            place.x = kMargin + half.x;
        } else if (place.x > root.x) {
            place.x = root.x - half.x - kMargin;
        }
        if (place.y < 0) {
            place.y = kMargin + half.y;
        } else if (place.y > root.y * bottomOffset) {
            place.y = root.y * bottomOffset - half.y - kMargin;
        }
        arrow.setPosition(place);
    }
}

}  // namespace GameWorld::UI::Panel
