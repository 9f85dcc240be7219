// What screens share for binding, finding and disposing of their objects.

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/Ids.h"
#include "frame/Pool.h"
#include "frame/effects/ParticleSystemComonent.h"
#include "platform/animation/Animator.h"
#include "platform/render/Particles.h"
#include "platform/scene/Node.h"
#include "platform/ui/Ui.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

/// Binds what both designs of a tactical slot have.
template <class Slot, class Root>
Slot bindTacticalSlot(Root& root) {
    const ui::Component& parts = root;
    Slot slot;
    slot.root = root;
    slot.Icon = parts.findChild<ui::Image>("Icon");
    slot.Tex = parts.findChild<ui::Text>("n42");
    slot.Tex2 = parts.findChild<ui::Text>("title");
    slot.typectr = parts.findController("c1");
    return slot;
}

// Switches one node between game time and real time. An animator takes precedence: on a node that
// has one, particles are not looked at.
void followGameTime(Node& node, bool follows) {
    if (const Handle<Animator> animator = node.findComponent<Animator>()) {
        animator->usesUnscaledTime = !follows;
        return;
    }
    const Handle<Particles> particles = node.findComponent<Particles>();
    if (!particles) return;
    // Going back to game time concerns only particles that were given the component before, so
    // this direction never adds one.
    if (follows && !node.findComponent<ParticleSystemComonent>()) return;
    node.findOrAddComponent<ParticleSystemComonent>().init(*particles, follows);
}

}  // namespace

Event<ui::TouchEvent&>& GlobalFunction::CommonBtn::onClick() const {
    return btn->onClick;
}

// An unknown id still makes the image visible, with whatever picture it had.
void GlobalFunction::CommonBtn::setItem(int id) const {
    item->setVisible(true);
    showItemIcon(static_cast<int16_t>(id), *item);
}

void GlobalFunction::TacticalButton::setIcon(int id) const {
    // A slot's design may come without an icon, in which case this does nothing.
    if (Icon) showItemIcon(static_cast<int16_t>(id), *Icon);
}

bool GlobalFunction::TacticalButton::visible() const {
    return root->isVisible();
}

void GlobalFunction::TacticalButton::setVisible(bool visible) const {
    root->setVisible(visible);
}

void GlobalFunction::TacticalButton2::setIcon(int id) const {
    if (Icon) showItemIcon(static_cast<int16_t>(id), *Icon);
}

bool GlobalFunction::TacticalButton2::visible() const {
    return root->isVisible();
}

void GlobalFunction::TacticalButton2::setVisible(bool visible) const {
    root->setVisible(visible);
}

GlobalFunction::CommonBtn GlobalFunction::GetCommonbtn(ui::Object& com) {
    ui::Button& button = com.as<ui::Button>();
    return {.title = button.findChild<ui::Text>("title"),
            .title2 = button.findChild<ui::Text>("title2"),
            .item = button.findChild<ui::Image>("item"),
            .btn = button,
            .typectr = button.findController("c1")};
}

// Binds the slot and adds `click` to the button's listeners; those already there stay.
GlobalFunction::TacticalButton GlobalFunction::GetTacticalBtn(ui::Button& btn, Callback<ui::TouchEvent&> click) {
    auto slot = bindTacticalSlot<TacticalButton>(btn);
    slot.ficker = btn.findTransition("t0");
    slot.aniController = btn.findController("c2");
    btn.onClick.add(std::move(click));
    return slot;
}

GlobalFunction::TacticalButton2 GlobalFunction::GetTacticalBtn2(ui::Component& com) {
    auto slot = bindTacticalSlot<TacticalButton2>(com);
    slot.btnclose = com.findChild<ui::Button>("n4");
    slot.btntips = com.findChild<ui::Button>("n3");
    return slot;
}

// Follows a path of names such as a/b/c down from `orig`. Null comes back for an empty path, a
// null `orig`, or a step that is found but is not a component.
Handle<ui::Component> GlobalFunction::GetChildDepth(Handle<ui::Component> orig, std::string_view name) {
    if (!orig || name.empty()) return nullptr;

    Handle<ui::Component> current = orig;
    for (const std::string& part : split(name, '/')) {
        const Handle<ui::Object> child = part.empty() ? nullptr : current->findChild(part);
        // A step that is empty or not found is skipped, and the next one is looked up in the same
        // component. So a/x/b without an x gives the b inside a, and a path of which nothing
        // matches gives `orig` itself. A result that is not null therefore doesn't prove that the
        // whole path exists.
        if (!child) continue;
        current = child.as<ui::Component>();
        if (!current) return nullptr;
    }
    return current;
}

// With `b` true the nodes follow game time, with false they run on unscaled time, as for effects
// that must go on in a pause. Each node is settled on its own, so animators and particles may be
// mixed.
void GlobalFunction::changeObjTimeScale(Handle<Node> res, bool b) {
    if (res) res->forEachNode([b](Node& node) { followGameTime(node, b); });
}

void GlobalFunction::poolClear() {
    for (auto& [sign, pooled] : Pool::_poolDic()) {
        // The first entry stands for its whole pool: if it is not a live UI object, the pool is
        // left as it is.
        if (pooled.empty() || !pooled.front().handle<ui::Object>()) continue;
        // The pool is emptied before anything is disposed of, so the walk runs over a list of its
        // own and the pool never offers a disposed object. The pool's key stays.
        for (const Value& entry : std::exchange(pooled, {})) {
            if (const Handle<ui::Object> object = entry.handle<ui::Object>()) object->dispose();
        }
    }
}

// Only a positive amount of gold opens the message box, which takes over `ok_fun` and `obj`. In
// every other case a tip is shown, its text key ending in the type, and `ok_fun` is dropped
// without being called.
void GlobalFunction::noMoney(int type, int value, Callback<const std::vector<Value>&> ok_fun, std::vector<Value> obj) {
    if (type == ItemId::Gold && value > 0) return PanelMgr::showMsgBox2(value, std::move(ok_fun), std::move(obj));
    PanelMgr::showTip(GlobalConfigManager::getContent(fmt::format("noMoney_{}", type)));
}

}  // namespace GameWorld::GameScripts::Manager
