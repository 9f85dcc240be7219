/*
 * Points a marker at the head of the monster that the current guide step names and shows a speech
 * bubble in one of three styles. OnShowed resets everything for the step and, if the step has an
 * aim, starts updateAim on every frame. updateAim first searches for the monster, then follows it
 * until it is gone, and mirrors marker and bubble by screen half.
 */
#include "screens/lobby/DGuideNewPanel.h"

#include <cmath>

#include "data/config/GlobalConfigManager.h"
#include "fight/actors/FightObject.h"
#include "fight/run/FightManager.h"
#include "frame/scenes/CameraManager.h"
#include "meta/NewGuideManager.h"
#include "monsters/MonsterView.h"
#include "platform/core/Timers.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
namespace {

// Must equal the size of the transitions array, which is filled and indexed up to this number.
constexpr int kBubbleStyles = 3;
constexpr int kFirstTextStyle = 1;

using Guide = NewGuideManager;

Vec2 absolute(Vec2 scale) {
    return {std::abs(scale.x), std::abs(scale.y)};
}

Vec2 mirrored(Vec2 scale) {
    return {-scale.x, scale.y};
}

}  // namespace

REGISTER_PANEL(DGuideNewPanel);

DGuideNewPanel::DGuideNewPanel() : BasePanel(NAME) {}

void DGuideNewPanel::CreateComponents() {
    bind(m_airm, "n26");
    bind(overcom1, "n25");
    overcom2 = overcom1->child<ui::Text>("n13");
    transctr = overcom1->controller("c1");
    for (int style = 0; style < kBubbleStyles; ++style) {
        transitions[style] = overcom1->transition("t" + std::to_string(style));
    }
}

void DGuideNewPanel::OnShowed() {
    // updateAim may have left the x scale negative; taking the absolute value gives the unmirrored
    // scale back, so mirroring does not add up from show to show.
    origscale = absolute(m_airm->scale());
    reverse = mirrored(origscale);
    origoverscale = absolute(overcom1->scale());
    overreversescale = mirrored(origoverscale);
    // The last step may have left them mirrored, and a bubble without a monster faces the right way.
    m_airm->setScale(origscale);
    overcom1->setScale(origoverscale);
    overcom2->setScale(origoverscale);

    m_airm->setVisible(false);
    monster = {};
    head = nullptr;
    // Ends the last step's following, as the new step may have no aim.
    timers().remove(this, &DGuideNewPanel::updateAim);

    // A step of no bubble style, or no step, has nothing to say: no empty bubble.
    const Guide::Step* step = Guide::CurStepCfg;
    overcom1->setVisible(step && step->trans > 0 && step->trans <= kBubbleStyles);
    if (!step) return;
    overcom2->setText(GlobalConfigManager::getContent(step->trans == kFirstTextStyle ? "Guide_6" : "Guide_7"));
    if (step->trans > 0 && step->trans <= kBubbleStyles) {
        // trans counts from 1 and pages from 0: trans 2 shows page 1 and plays "t1".
        transctr->setPage(step->trans - 1);
        transitions[step->trans - 1]->play();
    }
    if (step->aim > 0) timers().everyFrame(this, &DGuideNewPanel::updateAim);
    setTouchable(!step->untouch);
}

void DGuideNewPanel::OnHided() {
    timers().remove(this, &DGuideNewPanel::updateAim);
}

Handle<FightObject> DGuideNewPanel::followed() const {
    return monster.ofLife();
}

void DGuideNewPanel::updateAim() {
    const Guide::Step* step = Guide::CurStepCfg;
    // Until a monster of the wanted type turns up, the search is repeated on each frame.
    if (!monster.gid()) {
        if (!step) return;
        Ref<MonsterObject> found;
        FightManager::HasMonterType(step->aim, found);
        if (!found) return;
        monster = asFightObject(found.get());
    }

    // A pooled monster that has gone, or has come back as another, is as dead as one that fell.
    const Handle<FightObject> followedNow = followed();
    if (!followedNow || followedNow->isDead || followedNow->isDisposed) {
        m_airm->setVisible(false);
        // Following ends for good here; another monster of the same type is not sought until the
        // next OnShowed.
        timers().remove(this, &DGuideNewPanel::updateAim);
        return;
    }

    m_airm->setVisible(true);
    // Looked up once and kept; while it is still null, each frame tries again.
    if (!head) head = followedNow->GetObjectPendant(BodyPoint::Head);
    const Handle<Camera> camera = CameraManager::MainCamera();
    if (!head || !camera) return;

    viewPos = content()->fromWorld(head->position(), *camera);
    // The exact middle counts as right: at a width of 1000, x = 500 is right and 499 is left.
    const bool onRight = viewPos.x >= content()->width() / 2;
    m_airm->setScale(onRight ? origscale : reverse);
    overcom1->setScale(onRight ? origoverscale : overreversescale);
    // The text sits inside the bubble, so mirroring it as well cancels the bubble's mirroring and
    // keeps the words readable.
    overcom2->setScale(onRight ? origoverscale : overreversescale);
    // The position goes through root coordinates because the marker's parent may have its own
    // offset or scale.
    m_airm->setPosition(m_airm->parent()->fromRoot(content()->toRoot(viewPos)));
}

}  // namespace GameWorld::UI::Panel
