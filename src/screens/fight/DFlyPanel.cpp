/*
 * Shows an icon at its starting place for a second, then flies it to a part of another panel and
 * hides itself on arrival. The record given as the parameter supplies the icon, the target and the
 * flight time.
 */
#include "screens/fight/DFlyPanel.h"

#include "data/GlobalFunction.h"
#include "meta/EquipManager.h"
#include "platform/core/Text.h"
#include "platform/core/Timers.h"
#include "platform/core/Tweens.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
namespace {

// Accepts the record as a const pointer, a plain pointer or a CfgRef, since each is a type of its
// own to tryAs. Anything else gives null, and Fly then does nothing.
const TacticalCfg::C_t_cfg_fly* flyRecordOf(const Value& param) {
    if (auto* const* record = param.tryAs<const TacticalCfg::C_t_cfg_fly*>()) return *record;
    if (auto* const* record = param.tryAs<TacticalCfg::C_t_cfg_fly*>()) return *record;
    if (const auto* record = param.tryAs<CfgRef<TacticalCfg::C_t_cfg_fly>>()) return record->get();
    return nullptr;
}

}  // namespace

REGISTER_PANEL(DFlyPanel);

DFlyPanel::DFlyPanel() : BasePanel(NAME) {}

void DFlyPanel::CreateComponents() {
    bind(gcom, "n0");
    loader = gcom->child<ui::Image>("n0");
    orig = gcom->position();
}

void DFlyPanel::OnShowed() {
    // A tween left from an earlier showing would go on moving the icon away from orig.
    tweens().kill(*gcom);
    gcom->setPosition(orig);
    flycfg = flyRecordOf(_params);
    if (flycfg) loader->setUrl(EquipManager::getIconPath(IconKind::Fly, flycfg->ico));
    timers().after(1, this, &DFlyPanel::Fly);
}

void DFlyPanel::OnHided() {
    timers().remove(this, &DFlyPanel::Fly);
}

void DFlyPanel::Fly() {
    if (!flycfg) return;
    // A btn of "SomePanel.n5" means the part n5 inside the panel SomePanel.
    const std::vector<std::string> parts = split(flycfg->btn, '.');
    if (parts.size() < 2) return;
    const Handle<BasePanel> panel = PanelMgr::GetPanel(parts[0]);
    if (!panel || !panel->content()) return;
    const Handle<ui::Component> target = GlobalFunction::GetChildDepth(panel->content(), parts[1]);
    if (!target) return;
    // The target lies in another panel, so its place is taken through the root's coordinates into
    // this panel's own.
    const Vec2 corner = content()->fromRoot(target->toRoot());
    // "n0" is placed by its pivot, so its centre goes to the middle of the target.
    const Vec2 centre = corner + target->size() / 2.0f;
    gcom->tweenPosition(centre, flycfg->durt).onComplete(this, &DFlyPanel::onArrived);
}

void DFlyPanel::onArrived() {
    PanelMgr::hide(NAME);
}

}  // namespace GameWorld::UI::Panel
