/*
 * Shows how many of the day's videos are left and how much boost time still runs. The update
 * method draws the count and starts a one-second timer; onTimer redraws the time and the bar and
 * stops itself at zero. A finished video arrives as a notification, which runs update again and so
 * restarts the timer. Hiding removes the timer.
 */
#include "screens/progression/DPlaceAdvPanel.h"

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/PlaceCfg.h"
#include "meta/DataManager.h"
#include "meta/advManager.h"
#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr int kVideosADay = 5;
/// The page of the count's controller once the day's videos were all watched before the screen opened.
constexpr int kDonePage = 0;
constexpr int kJustDonePage = 6;

}  // namespace

REGISTER_PANEL(DPlaceAdvPanel);

void DPlaceAdvPanel::CreateComponents() {
    bindClick("m_close", &DPlaceAdvPanel::onClickClose);
    bind(GetBtn, "GetBtn").onClick.add(this, &DPlaceAdvPanel::onGet);
    auto& box = child<ui::Component>("m_box");
    _control = &box.controller("c1");
    m_count = &box.child<ui::Text>("m_count");
    bind(Time, "Time");
    bind(m_pro, "m_pro");
}

void DPlaceAdvPanel::OnShowed() {
    advManager::prepareVideo();
    // Remembered so that update can tell a last video watched just now from a day that was already
    // finished on opening.
    _advCount = DataManager::player->adv_num;
    update();
}

void DPlaceAdvPanel::OnHided() {
    timers().remove(this, &DPlaceAdvPanel::onTimer);
}

void DPlaceAdvPanel::HandleNotification(int, const Value& arg) {
    // Other video rewards send the same notification, so only the boost's own one redraws.
    if (arg.isInteger() && arg.toInt() == VideoReward::PlaceBoost) update();
}

void DPlaceAdvPanel::update() {
    const int watched = DataManager::player->adv_num;
    if (watched < kVideosADay) {
        // Pages 1 to 5 stand for 0 to 4 videos watched: after 2 the page is 3 and the text gets 3
        // left.
        _control->setPage(watched + 1);
        m_count->setText(GlobalConfigManager::getContent("place_21", kVideosADay - watched));
    } else if (_advCount >= kVideosADay) {
        _control->setPage(kDonePage);
    } else {
        _control->setPage(kJustDonePage);
        m_count->setText(GlobalConfigManager::getContent("place_22"));
    }
    // Started before the direct call below, so that onTimer can cancel it at once when no time is
    // left.
    timers().every(1, this, &DPlaceAdvPanel::onTimer);
    onTimer();
}

void DPlaceAdvPanel::onTimer() {
    int left = DataManager::player->adv_end - GlobalFunction::nowTime();
    if (left < 1) {
        timers().remove(this, &DPlaceAdvPanel::onTimer);
        left = 0;
    }
    Time->setText(GlobalConfigManager::getContent("place_23", GlobalFunction::TimeStr(left)));
    const int watched = DataManager::player->adv_num;
    const int perVideo = GlobalConfigManager::PlaceCfg2()->adv->time;
    // The full bar is the time of all videos watched today: at 7200 seconds each, 2 videos make
    // 14400, and 3600 left shows 25. The 64-bit type keeps the multiplication by 100 from
    // overflowing.
    const int64_t whole = int64_t{perVideo} * watched;
    // The bar moves in whole percents.
    const int64_t percent = watched >= 1 && whole > 0 ? int64_t{left} * 100 / whole : 0;
    m_pro->setValue(static_cast<double>(percent));
}

void DPlaceAdvPanel::onGet() {
    advManager::playVoide(VideoReward::PlaceBoost);
}

}  // namespace GameWorld::UI::Panel
