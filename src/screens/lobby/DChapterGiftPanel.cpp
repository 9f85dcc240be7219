#include "screens/lobby/DChapterGiftPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DChapterGiftPanel);

DChapterGiftPanel::DChapterGiftPanel() : BasePanel(NAME, {ID_UpdateDirectGift}) {}

DChapterGiftPanel::Render::Render(DChapterGiftPanel& owner, ui::Component& item) : panel(owner), root(item) {}

void DChapterGiftPanel::Render::update(const ShopCfg::C_s_immbuy2_level& /*level*/) {
    NOT_BUILT();
}

void DChapterGiftPanel::Render::renderAward(int /*index*/, ui::Component& /*cell*/) {
    NOT_BUILT();
}

void DChapterGiftPanel::Render::onClickItem(ui::Component& /*cell*/) {
    NOT_BUILT();
}

void DChapterGiftPanel::Render::onClickGet() {
    NOT_BUILT();
}

void DChapterGiftPanel::CreateComponents() {
    NOT_BUILT();
}

void DChapterGiftPanel::OnShowed() {
    NOT_BUILT();
}

void DChapterGiftPanel::OnHided() {
    NOT_BUILT();
}

void DChapterGiftPanel::HandleNotification(int /*notify_id*/, const Value& /*arg*/) {
    NOT_BUILT();
}

void DChapterGiftPanel::updateType(int /*index*/) {
    NOT_BUILT();
}

void DChapterGiftPanel::updateSort() {
    NOT_BUILT();
}

void DChapterGiftPanel::updateFirst() {
    NOT_BUILT();
}

void DChapterGiftPanel::onTime() {
    NOT_BUILT();
}

void DChapterGiftPanel::closedBack() {
    NOT_BUILT();
}

void DChapterGiftPanel::stopMove() {
    NOT_BUILT();
}

void DChapterGiftPanel::afterMove() {
    NOT_BUILT();
}

void DChapterGiftPanel::renderType(int /*index*/, ui::Component& /*item*/) {
    NOT_BUILT();
}

void DChapterGiftPanel::onClickType(ui::Component& /*item*/) {
    NOT_BUILT();
}

void DChapterGiftPanel::renderLevel(int /*index*/, ui::Component& /*item*/) {
    NOT_BUILT();
}

void DChapterGiftPanel::renderFirst(int /*index*/, ui::Component& /*item*/) {
    NOT_BUILT();
}

DChapterGiftPanel::Render& DChapterGiftPanel::renderOf(ui::Component& item) {
    NOT_BUILT();
    auto& slot = renders[&item];
    if (!slot) slot = std::make_unique<Render>(*this, item);
    return *slot;
}

}  // namespace GameWorld::UI::Panel
