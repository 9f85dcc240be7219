#include "screens/progression/DCollectPanel.h"

#include "platform/ui/Ui.h"
#include "ui/renders/ModelRender.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DCollectPanel);

uint8_t& DCollectPanel::field() const {
    NOT_BUILT();
    static uint8_t none = 0;
    return none;
}

const IntRows& DCollectPanel::rows() const {
    NOT_BUILT();
    static const IntRows none;
    return none;
}

int DCollectPanel::earned() const {
    NOT_BUILT();
    return 0;
}

int DCollectPanel::pageOf(int /*collected*/, int /*earnedParts*/) const {
    NOT_BUILT();
    return kNothing;
}

int DCollectPanel::activated(int earnedParts) const {
    NOT_BUILT();
    return earnedParts;
}

void DCollectPanel::logShown(int /*collected*/) const {
    NOT_BUILT();
}
void DCollectPanel::logTaken(int /*collected*/) const {
    NOT_BUILT();
}
void DCollectPanel::logHidden(int /*collected*/) const {
    NOT_BUILT();
}

void DCollectPanel::CreateComponents() {
    NOT_BUILT();
}
void DCollectPanel::OnShowed() {
    NOT_BUILT();
}
void DCollectPanel::OnHided() {
    NOT_BUILT();
}
void DCollectPanel::update(bool /*replay*/) {
    NOT_BUILT();
}
void DCollectPanel::onActive() {
    NOT_BUILT();
}
void DCollectPanel::onIcon() {
    NOT_BUILT();
}

void DCollectPanel::showEffect(Ref<ModelRender>& /*render*/, Handle<ui::Graph>& /*holder*/, const char* /*url*/,
                               Vec3 /*scale*/) {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
