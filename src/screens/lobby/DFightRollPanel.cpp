/*
 * Spins a six-segment prize wheel and pays what it lands on, one video for each spin. onClickRoll
 * starts the video, and the outcome comes back through HandleNotification: a drawn segment turns
 * the wheel, a failure frees the button. When the turn ends, OnPlayEnd picks the prize, counts the
 * spin and leaves the payment to a short timer. _isPlaying, _index and _payId record how far a
 * spin has got, so that OnHided can settle it at once when the screen leaves early.
 */
#include "screens/lobby/DFightRollPanel.h"

#include "data/GlobalFunction.h"
#include "data/config/ChapterCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/Ids.h"
#include "data/player/PlayerManager.h"
#include "meta/DataManager.h"
#include "meta/EquipManager.h"
#include "meta/RollManager.h"
#include "meta/TimeToolManager.h"
#include "meta/advManager.h"
#include "platform/core/Random.h"
#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"
#include "services/LogEventManager.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightRollPanel);

namespace {

constexpr int kSegments = 6;
constexpr int kNoSegment = 0;
/// Five whole turns and a half segment: segment k comes to rest under the pointer at k * 60 + this.
constexpr float kBaseAngle = 1770;
constexpr float kSegmentAngle = 60;
constexpr int kClockParts = 2;
constexpr float kToastSeconds = 3;
constexpr float kGiveDelay = 0.5f;
constexpr int kFlyOffset = 200;
constexpr int kFlyIcons = 10;

// Pages of the spin button's "c1".
constexpr int kReadyPage = 0;
constexpr int kWaitPage = 4;

const C_c_rolls& rules() {
    return *GlobalConfigManager::ChapterCfg2()->Roll;
}

PlayerData& player() {
    return *DataManager::player;
}

/// One spin is counted: today's number, its time, and the wait that follows.
void countSpin() {
    ++player().roll_num;
    player().roll_time = GlobalFunction::nowTime();
    RollManager::UpdateTime();
}

}  // namespace

DFightRollPanel::DFightRollPanel()
    : BasePanel(NAME,
                {ID_RollReward, ID_RollTimeChange, ID_RollTimeEnd, ID_SpanDay, ID_RollShiBai, ID_ApplicationBack}) {}

void DFightRollPanel::CreateComponents() {
    bind(n0, "n0");
    bind(t0, "t0");
    items.clear();
    for (int segment = 0; segment < kSegments; ++segment) {
        // Segment 0 is the child "n2" and segment 5 is "n7".
        items.push_back(child<ui::Component>("n0/n" + std::to_string(segment + 2)));
    }
    bind(num_lb, "n5");
    bind(btn, "n4");
    c1 = btn->controller("c1");
    n21 = btn->child<ui::Text>("n21");
    bind(close_btn, "n6");

    // Emptied first, so onClickRoll is the only handler on the button.
    btn->onClick.clear();
    btn->onClick.add(this, &DFightRollPanel::onClickRoll);
    close_btn->onClick.add(this, &DFightRollPanel::onClickClose);
}

void DFightRollPanel::OnShowed() {
    advManager::prepareVideo();
    RollManager::UpdateTime();
    _isPlaying = false;
    // An earlier spin leaves the wheel turned, so it goes back to its start before the segments
    // are filled in.
    n0->setRotation(0);
    UpdateRollPanel();
    UpdateNum();
    UpdateBtnState();
}

void DFightRollPanel::OnHided() {
    timers().remove(this, &DFightRollPanel::OnTimer);
    // The spin's end no longer comes once the screen has left, so a prize drawn for this spin is paid here.
    if (std::exchange(_isPlaying, false) && _index != kNoSegment) {
        // Prizes are matched by their own index field, not by their place in the list.
        const auto found =
            std::ranges::find_if(_rewards, [&](const C_c_rollreward* prize) { return prize->index == _index; });
        if (found != _rewards.end()) {
            const C_c_rollreward& prize = **found;
            PlayerManager::addItem(static_cast<int16_t>(prize.awd[1]), prize.awd[2], true);
            countSpin();
        }
    }
    // Cleared only after the payment above, which still needs it to find the prize.
    _index = kNoSegment;
    // A prize shown but not yet added when the screen goes is added at once.
    if (_payId != 0) {
        timers().remove(this, &DFightRollPanel::giveLater);
        give();
    }
}

void DFightRollPanel::HandleNotification(int notify_id, const Value& arg) {
    switch (notify_id) {
        case ID_RollReward:
            UpdateNum();
            ShowReward(arg.toInt());
            break;
        case ID_RollTimeChange:
        case ID_RollTimeEnd: UpdateBtnState(); break;
        case ID_SpanDay:
            UpdateNum();
            UpdateBtnState();
            break;
        case ID_RollShiBai:
            // The player may try again at once.
            _isPlaying = false;
            UpdateBtnState();
            break;
        // The seconds left are worked out anew here instead of relying on the ticks counted so
        // far.
        case ID_ApplicationBack: UpdateNum(); break;
        default: break;
    }
}

void DFightRollPanel::UpdateRollPanel() {
    _rewards = RollManager::GetRewards();
    for (int segment = 0; segment < kSegments; ++segment) {
        ui::Component& item = *items[segment];
        ui::Image& icon = item.child<ui::Image>("n1");
        ui::Text& count = item.child<ui::Text>("n2");
        if (segment < countOf(_rewards)) {
            const C_c_rollreward& prize = *_rewards[segment];
            item._obj = segment;
            // An item without a config row still gets an icon path, built from icon 0.
            const ItemData* data = GlobalConfigManager::findItem(static_cast<int16_t>(prize.awd[1]));
            icon.setIcon(EquipManager::getIconPath(IconKind::Item, data ? data->Icon : 0));
            icon.setVisible(true);
            count.setText(fmt::format("×{}", prize.awd[2]));
        } else {
            item._obj = Value();
            icon.setVisible(false);
            count.setText("-");
            Log::error("DFightRollPanel Error:  奖池数据不足！");
        }
    }
}

void DFightRollPanel::UpdateNum() {
    const int perDay = rules().num;
    // roll_num counts the spins already used today: with 5 a day and 2 used, the label gets 3 and
    // 5.
    if (player().roll_num < perDay) {
        num_lb->setText(GlobalConfigManager::getContent("roll_2", perDay - player().roll_num, perDay));
        return;
    }
    num_lb->setText("");
    _endTime = GlobalFunction::getToNightTime();
    timers().every(1, this, &DFightRollPanel::OnTimer);
    // Called at once so that the text shows now and not only after the first second.
    OnTimer();
    c1->setPage(kWaitPage);
}

void DFightRollPanel::OnTimer() {
    // With 1 second left the text is still written and the count drops to 0; the next tick then
    // ends the timer.
    if (_endTime < 1) {
        timers().remove(this, &DFightRollPanel::OnTimer);
        return;
    }
    n21->setText(
        GlobalConfigManager::getContent("roll_3", TimeToolManager::GetHMSBySecondsStr4(_endTime, kClockParts)));
    --_endTime;
}

void DFightRollPanel::UpdateBtnState() {
    ui::Object& face = btn->child("n0");
    if (player().roll_num < rules().num) {
        const bool waiting = RollManager::IsCd();
        n21->setText(waiting ? std::string(GlobalConfigManager::getContent(
                                   "roll_4", TimeToolManager::GetHMSBySecondsStr4(RollManager::Time(), kClockParts)))
                             : std::string(GlobalConfigManager::getContent("roll_5")));
        c1->setPage(waiting ? kWaitPage : kReadyPage);
        face.setGreyed(waiting);
        btn->setTouchable(!waiting);
        // Undoes the disabling in onClickRoll; during a wait the button stays enabled but is
        // greyed and takes no touches.
        btn->setEnabled(true);
        return;
    }
    n21->setText(GlobalConfigManager::getContent("roll_6"));
    c1->setPage(kWaitPage);
    btn->setEnabled(false);
    // While the countdown runs, this replaces the "roll_6" text with the time left; at 0 that text
    // stays. UpdateNum must have set _endTime before, as OnShowed does.
    OnTimer();
}

void DFightRollPanel::ShowReward(int index) {
    _index = index;
    // Segment 1 stops at 60 + 1770 = 1830 degrees, which is five turns and 30 degrees; segment 6
    // stops at 2130, five turns and 330.
    t0->setValue("aa1", static_cast<float>(_index) * kSegmentAngle + kBaseAngle);
    t0->play({this, &DFightRollPanel::OnPlayEnd});
}

void DFightRollPanel::OnPlayEnd() {
    // From here on OnHided must not treat the spin as unpaid; _payId takes over that duty a few
    // lines below.
    _isPlaying = false;
    const auto found =
        std::ranges::find_if(_rewards, [&](const C_c_rollreward* prize) { return prize->index == _index; });
    if (found == _rewards.end()) return;
    const C_c_rollreward& prize = **found;

    const IntList* paid = &prize.awd;
    // Row 0 of reward is never picked, so a list with one row or none falls back to the prize's
    // fixed award.
    if (prize.reward.size() > 1) paid = &prize.reward[rng().between(1, prize.reward.size() - 1)];
    _payId = (*paid)[1];
    _payCount = (*paid)[2];
    PanelMgr::ShowPanel("DItemGetPanel", AwardRows{{_payId, _payCount}});

    // Counted before the refreshes below, since both read roll_num to choose between a wait and
    // the end of the day.
    countSpin();
    UpdateNum();
    UpdateBtnState();
    NotificationIDsMgr::send(ID_RollNumChange);
    timers().after(kGiveDelay, this, &DFightRollPanel::giveLater);
}

void DFightRollPanel::giveLater() {
    if (_payId == ItemId::Gold || _payId == ItemId::Gems) {
        // _index counts from 1 and items from 0, so segment 3 flies its icons from items[2].
        const Vec2 start = GlobalFunction::centreInRoot(*items[_index - 1]);
        GlobalFunction::flyMoney(_payId, start, kFlyOffset, kFlyOffset, kFlyIcons);
    }
    give();
}

void DFightRollPanel::give() {
    // Both fields are emptied as they are read, so OnHided finds _payId at 0 and does not pay
    // again.
    PlayerManager::addItem(static_cast<int16_t>(std::exchange(_payId, 0)), std::exchange(_payCount, 0), true);
}

void DFightRollPanel::onClickRoll() {
    if (_isPlaying) return;
    _isPlaying = true;
    // A hide before this spin's draw must not pay the last one's segment.
    _index = kNoSegment;
    btn->setEnabled(false);
    LogEventManager::sendUIClick("rewardvideo", "zhuanpan");
    advManager::playVoide(VideoReward::LuckyRoll);
}

void DFightRollPanel::onClickClose() {
    if (_isPlaying) {
        PanelMgr::showTip(GlobalConfigManager::getContent("roll_7"), kToastSeconds);
        return;
    }
    hide();
}

}  // namespace GameWorld::UI::Panel
