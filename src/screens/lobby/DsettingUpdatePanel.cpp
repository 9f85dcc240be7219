/*
 * Plays a purely timed progress bar: one second to fill, then half a second at full. After that
 * finish() closes this panel and the cloud data panel and asks for the chapter map to be updated.
 */
#include "screens/lobby/DsettingUpdatePanel.h"

#include "platform/core/Timers.h"
#include "platform/core/Tweens.h"
#include "platform/ui/Ui.h"
#include "screens/lobby/DCloudDataPanel.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr float kFillSeconds = 1;
constexpr float kLingerSeconds = 0.5f;

}  // namespace

REGISTER_PANEL(DsettingUpdatePanel);

void DsettingUpdatePanel::CreateComponents() {
    bind(m_bar, "n8");
}

void DsettingUpdatePanel::OnShowed() {
    m_bar->setMax(100);
    // A bar shown before would still stand at 100.
    m_bar->setValue(0);
    m_bar->tweenValue(100, kFillSeconds).onComplete(this, &DsettingUpdatePanel::onFilled);
}

void DsettingUpdatePanel::OnHided() {
    // Without this, a panel hidden during the half second would still run finish().
    timers().remove(this, &DsettingUpdatePanel::finish);
}

void DsettingUpdatePanel::onFilled() {
    timers().after(kLingerSeconds, this, &DsettingUpdatePanel::finish);
}

void DsettingUpdatePanel::finish() {
    hide();
    PanelMgr::hide(DCloudDataPanel::NAME);
    NotificationIDsMgr::send(ID_UpdateChapterMap);
}

}  // namespace GameWorld::UI::Panel
