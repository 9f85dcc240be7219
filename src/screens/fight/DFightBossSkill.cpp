/*
 * Follows one monster and draws a ring over each of its parts that the QTE data lists. Showing the
 * panel registers `onUpdate` for every frame; it checks that the monster still qualifies, adds
 * missing rings and then places and fills them. Hiding the panel removes the update and disposes
 * the rings, which are clones of the hidden `m_cir`.
 */
#include "screens/fight/DFightBossSkill.h"

#include "fight/actors/FightObject.h"
#include "frame/scenes/CameraManager.h"
#include "monsters/MonsterQteManager.h"
#include "platform/core/Clocks.h"
#include "platform/core/Timers.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightBossSkill);

DFightBossSkill::DFightBossSkill() : BasePanel(NAME) {}

void DFightBossSkill::CreateComponents() {
    bind(m_cir, "m_cir").setVisible(false);
    bind(m_prog, "m_prog");
}

void DFightBossSkill::OnShowed() {
    m_prog->setVisible(false);
    monsterObject = _params.handle<FightObject>().get();
    starttime = clocks().time();
    m_prog->setValue(0);
    Log::error("m_prog.max=>{}", m_prog->max());
    hasRings = true;
    timers().everyFrame(this, &DFightBossSkill::onUpdate);
}

void DFightBossSkill::OnHided() {
    for (const Handle<ui::ProgressBar>& ring : m_cirs) {
        if (ring) ring->dispose();
    }
    m_cirs.clear();
    timers().remove(this, &DFightBossSkill::onUpdate);
    monsterObject = {};
    transform = nullptr;
}

void DFightBossSkill::onUpdate() {
    // Asked anew each frame, since the monster can die or lose its QTE while the panel is open.
    // The panel then hides itself and nothing below touches the monster.
    FightObject* monster = monsterObject.ofLife();
    if (!monster || monster->isDead || !monster->initanictrcple || !MonsterQteManager::hasQte(monster->objectGid)) {
        PanelMgr::hide(NAME);
        return;
    }
    UpdateNum();
    onUpdateDamage();
}

// Adds at most one ring a frame, so three parts have their rings after three frames. It runs
// before `onUpdateDamage`, which needs at least one ring.
void DFightBossSkill::UpdateNum() {
    const MonsterQteManager::QteAssist* qte = MonsterQteManager::getQteData(monsterObject.gid());
    if (!qte || m_cirs.size() >= qte->par.size()) return;
    const Handle<ui::Object> copy = PanelMgr::clone(m_cir);
    if (!copy) return;
    copy->setPivot(m_cir->pivot(), true);
    content()->addChild(*copy);
    m_cirs.push_back(copy.as<ui::ProgressBar>());
}

void DFightBossSkill::onUpdateDamage() {
    const MonsterQteManager::QteAssist* qte = MonsterQteManager::getQteData(monsterObject.gid());
    const Handle<Camera> camera = CameraManager::MainCamera();
    if (!qte || m_cirs.empty()) return;
    index = 0;
    for (const auto& [part, damage] : qte->par) {
        // The remainder keeps the index in range while there are fewer rings than parts. With one
        // ring and three parts, all three write to it and the last one's values remain.
        ui::ProgressBar& ring = *m_cirs[index % m_cirs.size()];
        if (!ring.isVisible()) ring.setVisible(true);
        transform = monsterObject->GetObjectPendant(part);
        // Without an attachment point or a camera the ring stays where it was, but its values
        // below are still updated.
        if (transform && camera) {
            worldPos = transform->position();
            // Cutting off the fraction keeps the ring on whole units of the content.
            viewPos = glm::trunc(content()->fromWorld(worldPos, *camera));
            ring.setPosition(viewPos);
        }
        ring.setMax(damage.max);
        ring.setValue(damage.val);
        ++index;
    }
}

}  // namespace GameWorld::UI::Panel
