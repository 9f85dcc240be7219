/*
 * Shows the player's stamina, level, gold and gems in a bar, drawn from the player data on each
 * show and again as notifications report changes. While the bar is up, a job run every frame makes
 * scene stages that reach under it transparent, and a countdown to the next stamina point ticks
 * once a second if stamina is below the cap. Both start in `OnShowed` and end in `OnHided`; the
 * countdown also ends by itself at the cap. Taps on gold and gems lead to the lobby's shop tab.
 */
#include "screens/lobby/DMainTopPanel.h"

#include "data/GlobalFunction.h"
#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerManager.h"
#include "meta/DataManager.h"
#include "platform/core/Timers.h"
#include "platform/ui/ScenePanel.h"
#include "platform/ui/Ui.h"
#include "screens/lobby/DBuyPowerPanel.h"
#include "screens/lobby/DMainPanel.h"
#include "screens/lobby/DShopPanel.h"
#include "screens/lobby/LobbyTouches.h"
#include "ui/widgets/DTextField.h"

namespace GameWorld::UI::Panel {
namespace {

// This and the next constant are positions in the fight table's `power` row, not the cap and the
// interval themselves.
constexpr int kCap = 1;
constexpr int kSecondsPerPoint = 2;
constexpr float kCountdownInterval = 1.0f;
constexpr float kGoldCountSeconds = 0.5f;
// The experience bar runs in whole percent.
constexpr int kFullBar = 100;
constexpr int kScrollToGold = 1;
constexpr int kScrollToGems = 2;

const FightCfg& fightTable() {
    return *GlobalConfigManager::FightCfg2();
}

int staminaCap() {
    return fightTable().power[kCap];
}

}  // namespace

REGISTER_PANEL(DMainTopPanel);

DMainTopPanel::DMainTopPanel()
    : BasePanel(NAME, {ID_UpdatePower, ID_UpdateRealLv, ID_UpdateMoney1, ID_UpdateMoney2, ID_UpdateExp2, IDPlayRecPower,
                       ID_UpdateAllData}) {}

void DMainTopPanel::CreateComponents() {
    m_power = &bindClick("m_power", &DMainTopPanel::onClickPower).as<ui::Button>();
    bind(powerBar, "m_power/n42");
    bind(powerLook, "m_power/n42/bonus");
    bind(costText, "m_power/n42/n46");
    bind(boughtTrans, "m_power/n42/t0");
    bind(costTrans, "m_power/n42/t1");
    bind(countdown, "n48");
    bind(m_lvPro, "m_lvPro");
    bind(levelText, "m_lvPro/LevelTxt");
    bind(maxLevelMark, "m_lvPro/Txt");
    m_money1 = &bindClick("m_money1", &DMainTopPanel::onClickMoney1).as<ui::Button>();
    m_money2 = &bindClick("m_money2", &DMainTopPanel::onClickMoney2).as<ui::Button>();
    bind(goldText, "m_money1/title");
    // Texts count only once the loading screen has finished; a level that closes before then opens a plain one.
    if (auto* counting = dynamic_cast<DTextField*>(goldText.get())) counting->showType = DTextField::ShortWhenLong;
    // Start from the gold in hand, so that only gold gained while the bar exists counts up.
    showGold(false);
}

// The frame job starts before the stamina test, so a player at the cap, for whom the method
// returns early, still gets it.
void DMainTopPanel::OnShowed() {
    content()->onTouchBegin.add(this, &DMainTopPanel::onTouchBegin);
    // Run once right away as well, or labels could show under the bar until the first frame call.
    hideLabelsUnderTheBar();
    timers().everyFrame(this, &DMainTopPanel::hideLabelsUnderTheBar);
    updatePower();
    updateLv();
    updateMoney1();
    updateMoney2();

    if (DataManager::player->power >= staminaCap()) {
        countdown->setVisible(false);
        return;
    }
    countdown->setVisible(true);
    // Fills in the text now; the timer's first call comes only after a second.
    onTimer();
    timers().every(kCountdownInterval, this, &DMainTopPanel::onTimer);
}

void DMainTopPanel::OnHided() {
    timers().remove(this, &DMainTopPanel::onTimer);
    // The frame job must be gone before the labels are shown again, or its next run would hide
    // them once more.
    timers().remove(this, &DMainTopPanel::hideLabelsUnderTheBar);
    showLabelsAgain();
    content()->onTouchBegin.removeAll(this);
}

void DMainTopPanel::hideLabelsUnderTheBar() {
    const float barBottom = rootBounds().max().y;
    for (const Handle<ui::Component>& stage : ui::ScenePanel::stagesDrawn(false)) {
        // One that fills the screen is a picture behind the lobby, not a label.
        if (stage->size() == ui::root().size()) continue;
        // Compares the stage's top edge with the bar's bottom edge, y growing downwards. With the
        // bar ending at 120, a stage starting at 100 turns transparent and one starting at 120
        // stays visible. Writing 1 as well as 0 brings back a stage that has moved clear.
        stage->setAlpha(stage->rootBounds().min().y < barBottom ? 0.0f : 1.0f);
    }
}

void DMainTopPanel::showLabelsAgain() {
    for (const Handle<ui::Component>& stage : ui::ScenePanel::stagesDrawn(false)) stage->setAlpha(1);
}

void DMainTopPanel::HandleNotification(int notify_id, const Value& arg) {
    switch (notify_id) {
        case ID_UpdatePower:
            // An argument marks stamina that was bought, which gets the animation and a tip with
            // the amount; without one the bar is only redrawn.
            if (!arg.isNone()) {
                boughtTrans->play();
                PanelMgr::showTopTip(GlobalConfigManager::getContent("buyPower_1", PlayerManager::_buyPowerNum));
            }
            updatePower();
            break;
        case ID_UpdateRealLv:
        case ID_UpdateExp2: updateLv(); break;
        case ID_UpdateMoney1: updateMoney1(); break;
        case ID_UpdateMoney2: updateMoney2(); break;
        case ID_UpdateAllData:
            updatePower();
            updateLv();
            updateMoney1();
            updateMoney2();
            break;
        case IDPlayRecPower: playCost(arg.toInt()); break;
        default: break;
    }
}

void DMainTopPanel::updatePower() {
    if (!isReady()) return;
    const int power = DataManager::player->power;
    powerBar->setMax(staminaCap());
    powerBar->setValue(power);
    showPowerAs(power);
    // Stamina may stand above the cap, so the test is not for equality. With nothing left to wait
    // for, the countdown goes.
    if (staminaCap() <= power) {
        countdown->setVisible(false);
        timers().remove(this, &DMainTopPanel::onTimer);
    }
}

void DMainTopPanel::updateLv() {
    if (!isReady()) return;
    const PlayerData& player = *DataManager::player;
    const IntList& needed = fightTable().player_exp2;
    levelText->setText(std::to_string(player.level));
    // Also guards the lookup below: with a table of size 31, level 30 still reads entry 30, while
    // level 31 reads nothing and shows an empty bar with the mark.
    const bool isLastLevel = player.level >= needed.size();
    maxLevelMark->setVisible(isLastLevel);
    m_lvPro->setMax(kFullBar);
    // Multiplies in 64 bits so that a large experience value cannot overflow before the division.
    // 50 of 200 needed gives 5000 / 200 = 25 percent.
    m_lvPro->setValue(isLastLevel ? 0 : divide(saturate(int64_t{player.exp} * kFullBar), needed[player.level]));
}

void DMainTopPanel::updateMoney1() {
    if (!isReady()) return;
    showGold(true);
}

// A counting field runs to the new amount over half a second, or takes it at once when `counting`
// is false. A plain text field gets the formatted number directly.
void DMainTopPanel::showGold(bool counting) {
    const int gold = DataManager::player->Money;
    if (auto* field = dynamic_cast<DTextField*>(goldText.get())) {
        field->tween(gold, counting ? kGoldCountSeconds : 0);
    } else {
        goldText->setText(GlobalFunction::numToStr(gold));
    }
}

void DMainTopPanel::updateMoney2() {
    if (!isReady()) return;
    m_money2->setText(std::to_string(DataManager::player->Diamonds));
}

void DMainTopPanel::onTimer() {
    const PlayerData& player = *DataManager::player;
    // Seconds until the next point: with `power_time` 1000, an interval of 300 and the clock at
    // 1120, 180 are left.
    const int remaining = player.power_time + fightTable().power[kSecondsPerPoint] - GlobalFunction::nowTime();
    if (remaining >= 1) {
        countdown->setText(GlobalConfigManager::getContent("power_1", GlobalFunction::TimeStr2(remaining)));
        return;
    }
    // Below the cap the stamina tick is about to add the point and move the time; until then the text stays.
    if (player.power >= staminaCap()) {
        countdown->setVisible(false);
        timers().remove(this, &DMainTopPanel::onTimer);
    }
}

// Animates a payment without touching the player's stamina. It expects the cost not to be deducted
// yet: with 30 in hand and a cost of 5, the bar slides to 25.
void DMainTopPanel::playCost(int cost) {
    if (!isReady()) return;
    costText->setText("-" + std::to_string(cost));
    costTrans->play();
    // Lasts as long as the cost animation, so that both end together.
    powerBar->tweenValue(DataManager::player->power - cost, costTrans->duration());
    showPowerAs(DataManager::player->power - cost);
}

void DMainTopPanel::showPowerAs(int power) {
    // Exactly at the cap the bar keeps its plain look; only stamina beyond it turns the page.
    powerLook->setPage(power > staminaCap() ? 1 : 0);
}

void DMainTopPanel::onClickPower() {
    PanelMgr::ShowPanel(DBuyPowerPanel::NAME, true);
}

void DMainTopPanel::onClickMoney1() {
    // Set before the lobby opens, since opening it may show the shop at once.
    DShopPanel::_scrollType = kScrollToGold;
    // The tab goes as a plain int because `DMainPanel` picks its first tab only from a whole
    // number and otherwise falls back to the fight tab.
    PanelMgr::ShowPanel(DMainPanel::NAME, int{DMainPanel::kShopTab});
}

void DMainTopPanel::onClickMoney2() {
    DShopPanel::_scrollType = kScrollToGems;
    PanelMgr::ShowPanel(DMainPanel::NAME, int{DMainPanel::kShopTab});
}

void DMainTopPanel::onTouchBegin(ui::TouchEvent& event) {
    stopCheckpointGuideOnTouch(event, *content(), true);
}

}  // namespace GameWorld::UI::Panel
