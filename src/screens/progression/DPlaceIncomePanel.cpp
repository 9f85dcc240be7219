/*
 * Shows what the plots have earned since the last collection, as a list with gold first and gift
 * rows after it, and hands it over through one of two buttons. Showing the panel takes a snapshot
 * of gold and gifts, which the list renderer then reads, and starts up to two one-second timers.
 * One timer counts up from the last collection and the other counts down to the end of the
 * cooldown; hiding the panel stops both. The payout itself lies with PlaceManager, or with the
 * video service when a video is played.
 */
#include "screens/progression/DPlaceIncomePanel.h"

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerData.h"
#include "meta/DataManager.h"
#include "meta/EquipManager.h"
#include "meta/NewGuideManager.h"
#include "meta/PlaceManager.h"
#include "meta/advManager.h"
#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"
#include "services/LogEventManager.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr int kCoolingPage = 1;
constexpr int kSecondsAnHour = 3600;
constexpr int kHangIncomeVideo = 6;
/// The attribute screens: income of each plot, and what the gifts hold.
constexpr int kIncomeBreakdown = 1;
constexpr int kGiftBreakdown = 2;

const PlaceCfg::C_p_gift& giftRules() {
    return *GlobalConfigManager::PlaceCfg2()->gift;
}

// In seconds, on the clock of GlobalFunction::nowTime. Zero stands for no collection yet, so
// callers test for it before they count from this value.
int lastCollection() {
    return DataManager::player->place_gift;
}

}  // namespace

DPlaceIncomePanel::DPlaceIncomePanel() : BasePanel(NAME, {ID_ChangeMilkSkin}) {}

REGISTER_PANEL(DPlaceIncomePanel);

void DPlaceIncomePanel::CreateComponents() {
    bindClick("m_close", &DPlaceIncomePanel::onClickClose);
    bind(Income, "Income");
    bind(GetBtn, "GetBtn");
    bind(GetBtn2, "GetBtn2");
    bind(videoMark, "GetBtn2/icon");
    bind(m_time, "m_time");
    bind(m_time2, "m_time2");
    bind(m_credit, "m_credit");
    bind(m_list, "m_list");
    bind(skinRed, "n35/n5");
    bind(n34, "n35/n34");
    bind(c1, "c1");
    GetBtn->onClick.add(this, &DPlaceIncomePanel::onGet);
    GetBtn2->onClick.add(this, &DPlaceIncomePanel::onGetVideo);
    bindClick("m_att1", &DPlaceIncomePanel::onAtt1);
    bindClick("m_att2", &DPlaceIncomePanel::onAtt2);
    bindClick("n35", &DPlaceIncomePanel::onSkin);
    m_list->itemRenderer = {this, &DPlaceIncomePanel::RenderListItem};
    m_list->onItemClick.add(this, &DPlaceIncomePanel::onItem);
}

void DPlaceIncomePanel::OnShowed() {
    advManager::prepareVideo();
    GetBtn2->setText(
        GlobalConfigManager::getContent("place_collectMore", fmt::format("{}", PlaceManager::kVideoCollectRate)));
    update();
    const int now = GlobalFunction::nowTime();
    if (lastCollection() != 0 && now - lastCollection() < giftRules().cd) {
        c1->setPage(kCoolingPage);
        timers().every(1, this, &DPlaceIncomePanel::onCD);
        // Fills in the countdown at once, instead of leaving the text empty or stale until the
        // first tick.
        onCD();
    } else {
        c1->setPage(0);
        timers().remove(this, &DPlaceIncomePanel::onCD);
    }
    _guide = NewGuideManager::CurGuideType == NewGuideManager::Type_Plant;
    videoMark->setVisible(!_guide);
    updateSkin();
}

void DPlaceIncomePanel::OnHided() {
    timers().remove(this, &DPlaceIncomePanel::onTimer);
    timers().remove(this, &DPlaceIncomePanel::onCD);
}

void DPlaceIncomePanel::HandleNotification(int notify_id, const Value& /*arg*/) {
    if (notify_id == ID_ChangeMilkSkin) updateSkin();
}

int DPlaceIncomePanel::incomePerMinute() {
    return PlaceManager::perMinute(PlaceManager::fruits_money());
}

void DPlaceIncomePanel::update() {
    Income->setText(GlobalConfigManager::getContent("place_27", GlobalFunction::numToStr(incomePerMinute())));
    // Before the first collection there is no time to count, nor a clock to show beside it.
    m_time->parent()->setVisible(lastCollection() > 0);
    if (lastCollection() > 0) {
        // Registered before the direct call, because onTimer removes the timer when the time is
        // already capped. In the other order a capped clock would be left with a running timer.
        timers().every(1, this, &DPlaceIncomePanel::onTimer);
        onTimer();
    } else {
        m_time->setText({});
    }
    // The first planting set the clock back, so the time counted is not all time worked: say how much was given.
    m_credit->setVisible(PlaceManager::holdsFirstPlantingCredit());
    m_credit->setText(GlobalConfigManager::getContent(
        "place_firstCredit", GlobalFunction::numToStr(FruitsData::kFirstPlantingCredit / kSecondsAnHour)));
    // The snapshot has to be in place before the list gets its count, since RenderListItem reads
    // both members.
    m_money = PlaceManager::GetHarvestMoney();
    _awd = PlaceManager::createGift();
    // The gold cell is counted even when there is no gold: three gift rows make 4 cells, no gift
    // makes 1.
    m_list->setCount(1 + (_awd ? static_cast<int>(_awd->size()) : 0));
    // The gold cell hides at nought, so with no gift either the tray says why it stands empty.
    child("m_none").setVisible(m_money == 0 && m_list->count() == 1);
}

// Counts up to maxT and then stands still. With a maxT of 3600, an elapsed 3700 is shown as 3600
// and the timer ends.
void DPlaceIncomePanel::onTimer() {
    int elapsed = GlobalFunction::nowTime() - lastCollection();
    if (elapsed > giftRules().maxT) {
        elapsed = giftRules().maxT;
        timers().remove(this, &DPlaceIncomePanel::onTimer);
    }
    m_time->setText(GlobalConfigManager::getContent("place_20", GlobalFunction::TimeStr(elapsed)));
}

// Collected at 1000 with a cd of 600, the panel shows 150 seconds left at 1450. At 1600 nothing is
// left, so the page goes back to 0 and the timer ends.
void DPlaceIncomePanel::onCD() {
    const int left = lastCollection() + giftRules().cd - GlobalFunction::nowTime();
    if (left > 0) {
        m_time2->setText(GlobalConfigManager::getContent("place_28", GlobalFunction::TimeStr5(left)));
        return;
    }
    c1->setPage(0);
    timers().remove(this, &DPlaceIncomePanel::onCD);
}

void DPlaceIncomePanel::RenderListItem(int index, ui::Component& item) {
    if (index == 0) {
        ItemRener::showItem(item, ItemId::Gold, NAME, m_money);
        item.setVisible(m_money != 0);
        return;
    }
    // Cell 1 shows gift row 0. Cells past the first exist only if _awd holds rows, so it can be
    // read here without a test.
    const std::vector<int>& gift = _awd->at(index - 1);
    ItemRener::showItem(item, gift.at(0), NAME, gift.at(1));
}

void DPlaceIncomePanel::onItem(ui::Component& item) {
    // A cell whose key holds another type ignores the tap.
    if (item._key.is<int16_t>()) PanelMgr::showItemTip(item._key);
}

void DPlaceIncomePanel::updateSkin() {
    skinRed->setVisible(PlaceManager::hasMilkRed());
    // A skin without a row in the table leaves the previous icon in place.
    if (const PlaceCfg::C_p_milkShop* skin = PlaceManager::getMilkShop(DataManager::player->milkUsing)) {
        n34->setUrl(EquipManager::getIconPath(IconKind::Milk, skin->icon));
    }
}

void DPlaceIncomePanel::onGet() {
    PlaceManager::GetAwdHang(false);
    hide();
}

// The lesson pays the bonus at once and closes the panel. Otherwise this only starts the video,
// and the panel stays open meanwhile.
void DPlaceIncomePanel::onGetVideo() {
    if (_guide) {
        PlaceManager::GetAwdHang(true);
        hide();
        return;
    }
    LogEventManager::sendUIClick("rewardvideo", "fangzhi");
    // Once the video has paid, the video service collects and hides this screen.
    advManager::playVoide(kHangIncomeVideo);
}

void DPlaceIncomePanel::onAtt1() {
    PanelMgr::ShowPanel("DPlaceAttPanel", kIncomeBreakdown);
}

void DPlaceIncomePanel::onAtt2() {
    PanelMgr::ShowPanel("DPlaceAttPanel", kGiftBreakdown);
}

void DPlaceIncomePanel::onSkin() {
    PanelMgr::ShowPanel("DPlaceMilkPanel");
}

}  // namespace GameWorld::UI::Panel
