#include "screens/lobby/DSigninpanel.h"

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/SigninCfg.h"
#include "meta/SigninManager.h"
#include "meta/TimeToolManager.h"
#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr float kCountdownInterval = 0.9f;
// The look of the button before the row's first day is known.
constexpr int kButtonFirstPage = 2;
// Elements of an award row.
constexpr int kItemId = 1;
constexpr int kCount = 2;

const CfgList<IntRows>& days() {
    return GlobalConfigManager::SigninCfg()->day;
}

}  // namespace

REGISTER_PANEL(DSigninpanel);

DSigninpanel::DSigninpanel() : BasePanel(NAME, {ID_UpdateSigninAwad, ID_SpanDay}) {}

DSigninpanel::Render::Render(ui::Component& item) : root(item) {
    getButton = item.child<ui::Button>("n10");
    sigController = getButton->controller("c1");
    sigController->setPage(kButtonFirstPage);
    timeTextField = getButton->child<ui::Text>("n12");
    dayTextField = item.child<ui::Text>("n5");
    selectController = item.controller("c1");
    itemList = item.child<ui::List>("n11");
    itemList->itemRenderer = {this, &Render::renderAward};
    itemList->onItemClick.add(this, &Render::onClickItem);
    getButton->onClick.add(this, &Render::onClickGet);
}

void DSigninpanel::Render::update(int day) {
    _day = day;
    awdcfg = &days()[day];
    dayTextField->setText(GlobalConfigManager::getContent("signin_1", day));
    itemList->setCount(awdcfg->rowCount());

    const SigninManager::DayState state = SigninManager::canGetAwd(day);
    sigController->setPage(state);
    const bool claimable = state == SigninManager::Claimable;
    getButton->setTouchable(claimable);
    selectController->setPage(claimable ? 1 : 0);
    if (state == SigninManager::Tomorrow) {
        timeRender = this;
        timeTextField->setText(GlobalFunction::TimeStr3(TimeToolManager::GetResidueTime()));
    }
}

void DSigninpanel::Render::renderAward(int index, ui::Component& cell) {
    const IntList& row = (*awdcfg)[index + 1];
    ItemRener::showItem(cell, row[kItemId], NAME, row[kCount]);
}

void DSigninpanel::Render::onClickItem(ui::Component& cell) {
    PanelMgr::showItemTip(cell._key);
}

// The button is only touchable while the day can be claimed; the other answers are for a tap that still gets through.
void DSigninpanel::Render::onClickGet() {
    switch (SigninManager::canGetAwd(_day)) {
        case SigninManager::Claimable: SigninManager::getAward(_day); break;
        case SigninManager::Claimed: PanelMgr::showTip(GlobalConfigManager::getContent("signin_2")); break;
        case SigninManager::Tomorrow: PanelMgr::showTip(GlobalConfigManager::getContent("signin_3")); break;
        case SigninManager::Later: break;
    }
}

void DSigninpanel::CreateComponents() {
    bind(dayList, "item_name");
    dayList->itemRenderer = {this, &DSigninpanel::renderDay};
}

void DSigninpanel::OnShowed() {
    update();
    if (timeRender) timers().every(kCountdownInterval, this, &DSigninpanel::onTime);
}

void DSigninpanel::OnHided() {
    timers().remove(this, &DSigninpanel::onTime);
    timeRender = nullptr;
}

// After a claim the next day turns to tomorrow's, and its countdown ticks too.
void DSigninpanel::HandleNotification(int notify_id, const Value& /*arg*/) {
    if (notify_id != ID_UpdateSigninAwad && notify_id != ID_SpanDay) return;
    update();
    if (timeRender && !timers().isPending(this, &DSigninpanel::onTime)) {
        timers().every(kCountdownInterval, this, &DSigninpanel::onTime);
    }
}

void DSigninpanel::update() {
    if (!isReady()) return;
    // A day that was tomorrow's may be claimable now; the row that still is tomorrow's claims the countdown again.
    timeRender = nullptr;
    dayList->setCount(days().rowCount());
}

void DSigninpanel::renderDay(int index, ui::Component& item) {
    auto& render = renderList[&item];
    if (!render) render = std::make_unique<Render>(item);
    render->update(index + 1);
}

void DSigninpanel::onTime() {
    if (timeRender) timeRender->update(timeRender->_day);
}

}  // namespace GameWorld::UI::Panel
