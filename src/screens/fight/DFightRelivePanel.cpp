/*
 * Runs the revive offer against a countdown in real seconds. Opening sets the end time and starts
 * a one-second timer; the gem button, the video button or giving up ends the wait. The gem path
 * pays, hides and revives in one go, while the video path only asks for the video and stops the
 * countdown. Prices and limits all come from the fight table, read through alive(), where a
 * missing element counts as 0.
 */
#include "screens/fight/DFightRelivePanel.h"

#include "data/GlobalFunction.h"
#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/Ids.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerManager.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "fight/run/TalentManager.h"
#include "meta/DataManager.h"
#include "meta/advManager.h"
#include "platform/core/Clocks.h"
#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"
#include "services/LogEventManager.h"
#include "services/MobileAdsManager.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightRelivePanel);

namespace {

// Elements of the fight table's `alive`.
constexpr int kGemPrice = 2;
constexpr int kCountdown = 3;
/// Both the daily limit of video revives and their cool-down in seconds.
constexpr int kVideoLimit = 4;

int alive(int element) {
    return GlobalConfigManager::FightCfg2()->alive.valueOr(element, 0);
}

}  // namespace

void DFightRelivePanel::CreateComponents() {
    bind(m_close, "m_close");
    bind(m_ok, "m_ok");
    bind(m_ok2, "m_ok2");
    bind(m_time, "m_time");
    bind(c1, "c1");
    bind(c2, "c2");
    m_close->onClick.add(this, &DFightRelivePanel::onExit);
    m_ok->onClick.add(this, &DFightRelivePanel::onAlive);
    m_ok2->onClick.add(this, &DFightRelivePanel::onAlive2);
}

void DFightRelivePanel::OnShowed() {
    const PlayerData& player = *DataManager::player;
    m_ok2->setEnabled(player._aliveLeftDay < alive(kVideoLimit));
    // The countdown runs out on a player whose first tap finds no video.
    if (m_ok2->isEnabled()) advManager::prepareVideo();
    m_ok->setText("X" + std::to_string(alive(kGemPrice)));
    // A zero _aliveTime means no cool-down. With _aliveTime 1000 and an element of 5, page 1 shows
    // through 1004 and page 0 from 1005 on. The sum is taken in 64 bits so that it cannot
    // overflow.
    const bool coolingDown =
        player._aliveTime != 0 && int64_t{player._aliveTime} + alive(kVideoLimit) > GlobalFunction::nowTime();
    c1->setPage(coolingDown ? 1 : 0);
    _endTime = clocks().realTime() + static_cast<float>(alive(kCountdown));
    timers().every(1, this, &DFightRelivePanel::onTimer);
    onTimer();
    // onTimer may already have given up, when the table's countdown is 0 or less. Going on would
    // pause the fight and grey the scene for a panel that is hidden.
    if (!isShowing()) return;
    FightManager::pause(true);
    TalentManager::sceneGray(true);
    c2->setPage(!player.fristRevival && c1->page() == 0 ? 1 : 0);
}

void DFightRelivePanel::OnClosePanel() {
    if (!MobileAdsManager::isPlaying) onExit();
}

void DFightRelivePanel::onTimer() {
    const float left = _endTime - clocks().realTime();
    if (left > 0) {
        // The cast cuts the fraction: 2.7 s left shows 2, and the last second shows 0.
        m_time->setText(std::to_string(static_cast<int>(left)));
    } else {
        onExit();
    }
}

void DFightRelivePanel::onExit() {
    hide();
    Log::error("The player gave up the revive");
    FightManager::delayresult();
}

void DFightRelivePanel::onAlive() {
    const int price = alive(kGemPrice);
    if (DataManager::player->Diamonds >= price) {
        PlayerManager::updateMoney(ItemId::Gems, -price, true, "game", "revive30");
        if (DataManager::fight) --DataManager::fight->_aliveLeft;
        hide();
        FightManager::alive();
    } else {
        GlobalFunction::noMoney(ItemId::Gems, price);
    }
}

void DFightRelivePanel::onAlive2() {
    PlayerData& player = *DataManager::player;
    if (!player.fristRevival) player.fristRevival = true;
    LogEventManager::sendUIClick("rewardvideo", "revive_play");
    // A countdown left running would give up the revive behind the video.
    if (advManager::playVoide(VideoReward::Revive)) timers().remove(this, &DFightRelivePanel::onTimer);
}

void DFightRelivePanel::OnHided() {
    timers().remove(this, &DFightRelivePanel::onTimer);
    TalentManager::sceneGray(false);
}

}  // namespace GameWorld::UI::Panel
