/*
 * Fills two offers from the `buyPower` rows and hands a tap on either to
 * `PlayerManager::buyPower`. CreateComponents writes the amounts and the gem price once; update
 * rewrites only the video count, on each showing and on each ID_UpdatePower. Slot 0 of the widget
 * arrays holds the gem deal and slot 1 the video deal, one below the deal number.
 */
#include "screens/lobby/DBuyPowerPanel.h"

#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerManager.h"
#include "meta/DataManager.h"
#include "meta/advManager.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
namespace {

// Elements of a row of `FightCfg::buyPower`.
constexpr int kStaminaGiven = 1;
constexpr int kPerDay = 2;
constexpr int kGemPrice = 3;

const IntList& dealRow(int deal) {
    return GlobalConfigManager::FightCfg2()->buyPower[deal];
}

}  // namespace

REGISTER_PANEL(DBuyPowerPanel);

DBuyPowerPanel::DBuyPowerPanel() : BasePanel(NAME, {ID_UpdatePower}) {}

void DBuyPowerPanel::CreateComponents() {
    const int deals[] = {kGemDeal, kVideoDeal};
    for (int index = 0; index < 2; ++index) {
        bind(PowerNum[index], "PowerNum" + std::to_string(index));
        PowerNum[index]->setText(std::to_string(dealRow(deals[index])[kStaminaGiven]));
        bind(Btn[index], "Btn" + std::to_string(index));
        // The button carries its deal number, 1 in slot 0 and 2 in slot 1, so one handler serves
        // both.
        Btn[index]->_obj = deals[index];
        Btn[index]->onClick.add(this, &DBuyPowerPanel::onClickBuy);
    }
    Btn[0]->setText("×" + std::to_string(dealRow(kGemDeal)[kGemPrice]));
    bind(LeftTimes, "LeftTimes1");
    bind(c1, "c1");
}

void DBuyPowerPanel::OnShowed() {
    advManager::prepareVideo();
    update();
}

void DBuyPowerPanel::HandleNotification(int notify_id, const Value& /*arg*/) {
    if (notify_id == ID_UpdatePower) update();
}

// Only the videos are counted on screen; the gem deal's daily limit shows only in that a purchase does nothing.
void DBuyPowerPanel::update() {
    if (!isReady()) return;
    const int videosPerDay = dealRow(kVideoDeal)[kPerDay];
    const int videosLeft = videosPerDay - DataManager::player->_buyPower2;
    LeftTimes->setText(GlobalConfigManager::getContent("fight_15", videosLeft));
    // With 5 videos a day and 3 watched, 2 are left: page 1 and an enabled button. At 5 watched
    // the count is 0, which gives page 0 and disables it.
    c1->setPage(videosLeft > 0 ? 1 : 0);
    Btn[1]->setEnabled(DataManager::player->_buyPower2 < videosPerDay);
}

void DBuyPowerPanel::onClickBuy(ui::TouchEvent& event) {
    PlayerManager::buyPower(event.sender->_obj.as<int>());
}

}  // namespace GameWorld::UI::Panel
