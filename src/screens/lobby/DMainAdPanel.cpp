/*
 * Runs the game's own advert: a looping list of pages that turns by itself, beside a countdown
 * that decides about the reward. OnTimer drives the countdown and the close button, OnAdvChange
 * the page turns, both once a second. Closing before the end stops both timers and opens the
 * confirm screen, whose ID_AdvChange answer hides this screen or starts them again. The reward is
 * paid in OnHided, and only if the countdown has reached its end.
 */
#include "screens/lobby/DMainAdPanel.h"

#include "data/config/GlobalConfigManager.h"
#include "frame/sound/SoundManager.h"
#include "meta/DirectGiftManager.h"
#include "meta/PlaceManager.h"
#include "meta/advManager.h"
#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"
#include "ui/renders/MilkRender.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr const char* kMusic = "Music_Bgm";
constexpr const char* kConfirmScreen = "DMainAdMsgPanel";
/// The gift screen opens at its weekly gifts.
constexpr int kWeeklyGifts = 3;
constexpr int kFirstPackLevel = 1;
constexpr float kScrollDeceleration = 0.5f;

// Pages of the close button.
constexpr int kNotClosable = 0;
constexpr int kClosable = 1;
/// Only the end of the count looks done: a close before it asks, and pays nothing.
constexpr int kDone = 2;

const PlaceCfg& placeTable() {
    return *GlobalConfigManager::PlaceCfg2();
}

}  // namespace

REGISTER_PANEL(DMainAdPanel);

DMainAdPanel::DMainAdPanel() : BasePanel(NAME, {ID_AdvChange}) {}

void DMainAdPanel::CreateComponents() {
    bind(close_btn, "n6");
    bind(close_ctr, "n6/c1");
    bind(btn_lb, "n6/title");
    close_btn->onClick.add(this, &DMainAdPanel::OnClosePanel);
    bind(line1, "n4/n4");
    bind(line2, "n4/n5");
    bind(skinName, "n15");
    for (const char* dot : {"n16", "n17", "n18"}) {
        if (const Handle<ui::Button> button = findChild<ui::Button>(dot)) _pointBtns.push_back(button);
    }

    // renderPage reads this table, so it is set before the list gets its count.
    _privateAdv_cfgs = &placeTable().privateAdv;
    bind(m_first, "m_first");
    m_first->onClick.add(this, &DMainAdPanel::OnOpenFristPanel);
    bind(n14, "n14");
    n14->itemRenderer = {this, &DMainAdPanel::renderPage};
    n14->setCount(_privateAdv_cfgs->rowCount());
    n14->makeLooping();
    ui::ScrollPane& pages = n14->scrollPane();
    pages.setDecelerationRate(kScrollDeceleration);
    pages.onScroll.add(this, &DMainAdPanel::OnUpdatePointShow);
}

void DMainAdPanel::OnShowed() {
    stopTimers();
    if (advManager::_type == VideoReward::TreasureBox) SoundManager::play(kMusic, SoundType::Music, true);

    close_ctr->setPage(kNotClosable);
    _isRead = false;
    _iscanClose = false;
    _time_close = 0;
    // The length comes from the first row, whichever advert is showing.
    _endTime = (*_privateAdv_cfgs)[1].time;
    // A button that could only do nothing is not offered.
    m_first->setVisible(!DirectGiftManager::isGetFirstAwd(kFirstPackLevel));

    if (n14->childCount() > 0) n14->childAt(0).click();
    OnUpdatePointShow();
    _advtime = placeTable().advTime;
    startTimers();
}

void DMainAdPanel::startTimers() {
    // Registered before the direct call: with _endTime at 0 that call removes the timer, and
    // registering afterwards would start it again.
    timers().every(1, this, &DMainAdPanel::OnTimer);
    OnTimer();
    timers().every(1, this, &DMainAdPanel::OnAdvChange);
}

void DMainAdPanel::stopTimers() {
    timers().remove(this, &DMainAdPanel::OnTimer);
    timers().remove(this, &DMainAdPanel::OnAdvChange);
}

void DMainAdPanel::OnTimer() {
    // The first call comes at once, so a time of 3 shows 3, 2 and 1 a second apart and ends the
    // countdown after 3 seconds.
    if (_endTime < 1) {
        btn_lb->setText(GlobalConfigManager::getContent("adv_3"));
        timers().remove(this, &DMainAdPanel::OnTimer);
        _isRead = true;
    } else {
        btn_lb->setText(GlobalConfigManager::getContent("adv_2", _endTime));
        --_endTime;
    }

    // With a _closeTime of 2 the first two ticks count up and the third, two seconds after
    // opening, makes the button closable.
    if (_time_close < _closeTime) {
        ++_time_close;
    } else if (!_iscanClose) {
        _iscanClose = true;
        close_ctr->setPage(kClosable);
    }
    // A countdown shorter than the wait for the close button would otherwise leave the screen shut for good.
    if (_isRead) {
        _iscanClose = true;
        close_ctr->setPage(kDone);
    }
}

void DMainAdPanel::OnAdvChange() {
    // An advTime of 4 is counted down over four ticks and the fifth turns the page. Scrolling
    // resets it, so a swipe gives the new page its full time.
    if (_advtime < 1) {
        _advtime = placeTable().advTime;
        n14->scrollPane().turnPages(1, ui::Scroll::Animated);
    } else {
        --_advtime;
    }
}

void DMainAdPanel::OnUpdatePointShow() {
    if (!isReady()) return;
    _advtime = placeTable().advTime;
    const int shown = n14->firstItemInView();
    for (int i = 0; i < countOf(_pointBtns); ++i) {
        const bool selected = i == shown;
        _pointBtns[i]->setSelected(selected);
        // At most one dot matches. If none does, the texts of the last page stay.
        if (!selected) continue;
        const PlaceCfg::C_p_privateAdv& advert = (*_privateAdv_cfgs)[shown + 1];
        line1->setText(GlobalConfigManager::getContent(advert.test));
        line2->setText(GlobalConfigManager::getContent(advert.test1));
        const auto* skin = PlaceManager::getMilkShop(advert.skin);
        skinName->setText(skin ? std::string(GlobalConfigManager::getContent(skin->n)) : std::string());
    }
}

void DMainAdPanel::renderPage(int index, ui::Component& page) {
    const PlaceCfg::C_p_privateAdv& advert = (*_privateAdv_cfgs)[index + 1];
    ui::Component& counter = page.child<ui::Component>("n5");
    counter.setX(static_cast<float>(advert.offx));
    // One MilkRender per page index is made and kept until OnHided, while the offset above is set
    // at each drawing.
    if (milkRenders.contains(index)) return;
    const Ref<MilkRender> render = makeRef<MilkRender>(counter, true);
    render->show(advert.skin);
    milkRenders.emplace(index, render);
}

void DMainAdPanel::OnClosePanel() {
    if (!isReady() || !_iscanClose) return;
    // The reward is due only once "adv_3" shows; a close in the last second of the countdown still asks.
    if (_isRead) {
        hide();
        return;
    }
    // Neither the countdown nor the page turns run while the question is open; HandleNotification
    // restarts them.
    stopTimers();
    PanelMgr::ShowPanel(kConfirmScreen, true);
}

void DMainAdPanel::HandleNotification(int notify_id, const Value& arg) {
    if (notify_id != ID_AdvChange) return;
    // Leaving pays nothing, as the question is asked only while _isRead is false. An answer
    // without a value counts as staying.
    if (arg.valueOr(false)) {
        hide();
    } else {
        // Resuming ticks both at once, where showing ticks only the countdown.
        startTimers();
        OnAdvChange();
    }
}

void DMainAdPanel::OnOpenFristPanel() {
    // Taken from the gift screen that this button opened, it leaves nothing to offer.
    if (DirectGiftManager::isGetFirstAwd(kFirstPackLevel)) {
        if (isReady()) m_first->setVisible(false);
        return;
    }
    PanelMgr::ShowPanel("DChapterGiftPanel", kWeeklyGifts);
}

void DMainAdPanel::OnHided() {
    // The same test as in OnShowed: _type must not change while the screen shows, or the music
    // would play on.
    if (advManager::_type == VideoReward::TreasureBox) SoundManager::stop(kMusic, SoundType::Music);
    if (_isRead) advManager::voideSucc(true);
    stopTimers();
    for (auto& [index, render] : milkRenders) render->clear();
    milkRenders.clear();
}

}  // namespace GameWorld::UI::Panel
