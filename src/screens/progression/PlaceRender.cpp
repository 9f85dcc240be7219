#include "screens/progression/PlaceRender.h"

#include "platform/ui/Ui.h"
#include "screens/progression/DPlaceMainPanel.h"
#include "ui/renders/ModelRender.h"

namespace GameWorld::UI::Component {

PlaceRender::PlaceRender() {
    NOT_BUILT();
}

void PlaceRender::updateBg(int /*index*/) {
    NOT_BUILT();
}

void PlaceRender::remove() {
    NOT_BUILT();
}

PlaceRenderItem::PlaceRenderItem(ui::Button& button) : _btn(&button) {
    NOT_BUILT();
}

void PlaceRenderItem::update(int /*idx*/, int /*index*/) {
    NOT_BUILT();
}

void PlaceRenderItem::updatePro(int /*now*/) {
    NOT_BUILT();
}

void PlaceRenderItem::active() {
    NOT_BUILT();
}

void PlaceRenderItem::RefreshKiwi() {
    NOT_BUILT();
}

void PlaceRenderItem::UpdateKiwi(const FruitsData* /*data*/) {
    NOT_BUILT();
}

void PlaceRenderItem::ShowKiwi(FruitData /*data*/) {
    NOT_BUILT();
}

void PlaceRenderItem::removeKiwi() {
    NOT_BUILT();
}

void PlaceRenderItem::PlayEff(int /*type*/) {
    NOT_BUILT();
}

void PlaceRenderItem::remove() {
    NOT_BUILT();
}

void PlaceRenderItem::onClick() {
    NOT_BUILT();
}

void PlaceRenderItem::KiwiIconClick() {
    NOT_BUILT();
}

void PlaceRenderItem::onMove() {
    NOT_BUILT();
}

void PlaceRenderItem::onMoveEnd() {
    NOT_BUILT();
}

void PlaceRenderItem::afterActive() {
    NOT_BUILT();
}

void PlaceRenderItem::cancelDrop() {
    NOT_BUILT();
}

PlaceMoveIcon::PlaceMoveIcon(int index, ui::Image& icon, DPlaceMainPanel& panel)
    : icon(&icon), panel(&panel), index(index) {
    NOT_BUILT();
}

bool PlaceMoveIcon::update() {
    NOT_BUILT();
    return false;
}

void PlaceMoveIcon::remove() {
    NOT_BUILT();
}

void PlaceMoveIcon::onTurned() {
    NOT_BUILT();
}

void PlaceMoveIcon::onArrived() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Component
