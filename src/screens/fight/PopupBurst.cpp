/*
 * The first show creates a ModelRender that later shows reuse, until remove drops it and the next
 * show has to make another.
 */
#include "screens/fight/PopupBurst.h"

#include "platform/ui/Ui.h"
#include "ui/renders/ModelRender.h"

namespace GameWorld::UI::Panel {

namespace {

constexpr const char* kEffect = "Effect/174/Effect_174_3.prefab";
constexpr Vec3 kEffectPosition{0, 0, 600};

}  // namespace

void PopupBurst::show(ui::Graph& holder, float scale) {
    if (!render_) {
        render_ = makeRef<ModelRender>();
        render_->_noTimeScale = true;
    }
    holder.setVisible(true);
    render_->change(kEffect, holder, kEffectPosition, Vec3(scale));
}

// Does nothing before the first show or when called twice.
void PopupBurst::remove() {
    if (!render_) return;
    render_->remove();
    render_ = nullptr;
}

}  // namespace GameWorld::UI::Panel
