#include "screens/lobby/DMainPanel.h"

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/PanelCfg.h"
#include "data/config/ShopCfg.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerManager.h"
#include "fight/run/FightManager.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "meta/EquipManager.h"
#include "meta/MailManager.h"
#include "meta/NewGuideManager.h"
#include "meta/PlaceManager.h"
#include "meta/RedManager.h"
#include "meta/ShopManager.h"
#include "meta/TalkManager.h"
#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"
#include "screens/lobby/DFightEnter.h"
#include "screens/lobby/LobbyTouches.h"
#include "services/CloudSaveManager.h"
#include "services/LogEventManager.h"
#include "services/MobileAdsManager.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr float kRedInterval = 3.0f;
constexpr float kMenuEntryHeight = 150;
constexpr int kLeftMenu = 1;
constexpr int kRightMenu = 2;
constexpr int kShopChests = 2;
/// The look of the talents' badge: an alert, like the plain dot.
constexpr int kTalentBadge = 3;
/// The tab buttons are "n10" and on.
constexpr int kFirstTabButton = 10;

/// A player who has been away this long is shown what the orchard earned meanwhile.
constexpr int kWelcomeBackSeconds = 4 * 3600;
/// Stage 1-2 has been won, so the player knows what a video is for.
constexpr int kVideoChapter = 1;
constexpr int kVideoLevel = 2;
constexpr int kLobbyFunnelFrom = 1899;
constexpr int kLobbyFunnelStep = 2000;

/// The slide positions: fight in the middle, with place and gear to its left.
constexpr std::array<int, DMainPanel::kTabCount> kSlideSlots = {2, 0, 1, 3, 4};

const CfgList<PanelCfg::C_p_menu>& menuOf(int side) {
    static const CfgList<PanelCfg::C_p_menu> none;
    const auto& menus = GlobalConfigManager::PanelCfg2()->menu;
    return side < menus.size() ? menus[side] : none;
}

void showDot(Handle<ui::Component> badge, bool shown) {
    ItemRener::showRed(badge, ItemRener::Dot, shown ? 1 : 0);
}

/// Chests free to open now, and keys of both kept in the bag.
int shopChestCount() {
    int count = 0;
    const auto& chests = GlobalConfigManager::ShopCfg()->box->list;
    for (int chest = 0; chest < kShopChests; ++chest) {
        if (ShopManager::getPrizeTime(chest) < 1) ++count;
        count += PlayerManager::getItemNum(chests[chest + 1].id);
    }
    return count;
}

}  // namespace

REGISTER_PANEL(DMainPanel);

DMainPanel::DMainPanel()
    : BaseTabPanel(NAME,
                   {ID_UpdateMoney1, ID_UpdateMoney2, ID_UpdateAllData, ID_ReadMailSucced, ID_NewMail, ID_UpdateTalent,
                    ID_UpdateChapterReward, ID_RequestMailInfoBack, ID_RequestMialListBack, ID_FightEnterShowed,
                    ID_UpdateMainRed, ID_AddBagItem, ID_UpdateBodyEquip, ID_ShopBuySuc, ID_ChangeMilkSkin}) {}

void DMainPanel::CreateComponents() {
    BaseTabPanel::CreateComponents();
    bind(Bg, "Bg");
    const auto& buttons = child<ui::Component>("m_btns");
    m_btnsControl = &buttons.controller("c1");
    m_tabControl = m_btnsControl;
    m_btnsControl->onChanged.add(this, &DMainPanel::onTabPage);
    for (int tab = 0; tab < kTabCount; ++tab) {
        TipTag[tab] = &buttons.child<ui::Component>("TipTag_" + std::to_string(tab + 1));
        TipTag[tab]->setVisible(false);
        _btns[tab] = &buttons.child<ui::Button>("n" + std::to_string(kFirstTabButton + tab));
        _btns[tab]->_key = tab;
        _btns[tab]->onClick.add(this, &DMainPanel::onClickTab);
    }

    bind(SideL, "SideL");
    bind(SideR, "SideR");
    bind(listL, "SideL/FuncList");
    bind(listR, "SideR/FuncList");
    listL->itemRenderer = {this, &DMainPanel::renderMenuL};
    listR->itemRenderer = {this, &DMainPanel::renderMenuR};
    listL->onItemClick.add(this, &DMainPanel::onClickMenuItem);
    listR->onItemClick.add(this, &DMainPanel::onClickMenuItem);
    bind(FlexBtnL, "SideL/FlexBtn");
    bind(FlexBtnR, "SideR/FlexBtn");
    FlexBtnL->onClick.add(this, &DMainPanel::updateMenuL);
    FlexBtnR->onClick.add(this, &DMainPanel::updateMenuR);

    if (DataManager::player->comguide) CloudSaveManager::Init();
}

void DMainPanel::OnShowed() {
    content()->onTouchBegin.add(this, &DMainPanel::onTouchBegin);
    if (!MobileAdsManager::rewardedAd && ChapterManager::getLevelStar(kVideoChapter, kVideoLevel) > 0) {
        MobileAdsManager::loadRewarded();
    }
    if (!FightManager::isPopPlace) NewGuideManager::OnTriggerGuide();
    if (DataManager::player->node_index > kLobbyFunnelFrom) LogEventManager::sendLog(kLobbyFunnelStep);
    MailManager::requestMailList();

    ChangeChildSelect(_params.isInteger() ? _params.toInt() : kFightTab);
    updateLock();
    updateMenuL();
    updateMenuR();
    PanelMgr::ShowPanel("DMainTopPanel", true);
    if (_fightEnterShowed) addRedTimer();

    if (NewGuideManager::canCollGun()) PanelMgr::ShowPanel("DCollectPanel", true);
    if (NewGuideManager::canColl1Gun()) PanelMgr::ShowPanel("DCollectPanel1", true);
    TalkManager::OnTrigger();
    ChapterManager::PlayAudUI(true);
    if (PlaceManager::_NewFruit > 0) {
        PanelMgr::ShowPanel("DPlaceActivePanel", PlaceManager::_NewFruit);
        PlaceManager::_NewFruit = 0;
    }
    welcomeBack();
}

void DMainPanel::OnHided() {
    content()->onTouchBegin.removeAll(this);
    timers().removeAll(this);
    ChangeChildSelect(kNoTab);
    PanelMgr::hide("DMainTopPanel");
    ChapterManager::UnloadScene();
    ChapterManager::PlayAudUI(false);
    if (NewGuideManager::isRunning()) NewGuideManager::StopGuide();
    _fightEnterShowed = false;
}

void DMainPanel::HandleNotification(int notify_id, const Value& /*arg*/) {
    switch (notify_id) {
        case ID_ReadMailSucced:
        case ID_NewMail:
        case ID_RequestMailInfoBack:
        case ID_RequestMialListBack: updateMenuR(); break;
        case ID_FightEnterShowed:
            if (!std::exchange(_fightEnterShowed, true)) addRedTimer();
            break;
        case ID_UpdateAllData: break;
        default: updateRed(); break;
    }
}

void DMainPanel::welcomeBack() {
    if (!std::exchange(_online, false)) return;
    if (NewGuideManager::isRunning() || DataManager::fight) return;
    const int lastCollection = DataManager::player->place_gift;
    if (lastCollection >= 1 && GlobalFunction::nowTime() - lastCollection >= kWelcomeBackSeconds) {
        NewGuideManager::StartGuide(NewGuideManager::Type_Online_Place);
    }
}

bool DMainPanel::ChangeChildSelect(int index) {
    if (!isReady()) return false;
    if (index >= 0 && !isOpen(index)) {
        if (m_btnsControl) m_btnsControl->setPageSilently(std::max(m_curTabIndex, 0));
        return false;
    }
    // The base only forgets the tab; its panel must leave too, or it would come back with the menu under the next tab.
    const int leaving = m_curTabIndex;
    if (!BaseTabPanel::ChangeChildSelect(index)) return false;
    if (index < 0 && leaving >= 0) PanelMgr::hide(m_tabName.at(leaving));

    const int tab = m_curTabIndex;
    if (tab != kPlaceTab && NewGuideManager::CurGuideType == NewGuideManager::Type_Online_Place) {
        NewGuideManager::StopGuide();
    }
    const bool showsSideMenus = tab == kEquipTab || tab == kShopTab;
    SideL->setVisible(showsSideMenus);
    SideR->setVisible(showsSideMenus);
    Bg->setVisible(tab != kEquipTab);
    PlaceManager::clearNewGuide();
    if (_fightEnterShowed) updateRed();
    return true;
}

bool DMainPanel::isOpen(int index) const {
    if (index < 0) return true;
    if (!m_tabSort.empty() && index >= countOf(m_tabSort)) return false;
    const int tab = m_tabSort.empty() ? index : m_tabSort[index];
    if (tab < 0) return true;
    // A page without a tab, as an opener's stray number, is no tab to turn to.
    return tab < countOf(m_tabName) && PanelMgr::isOpen(m_tabName[tab]);
}

int DMainPanel::GetTweenStartIndex(int index) {
    return index >= 0 && index < kTabCount ? kSlideSlots[index] : index;
}

void DMainPanel::onTabPage(int page) {
    ChangeChildSelect(page);
}

void DMainPanel::onClickTab(ui::TouchEvent& event) {
    const int tab = event.sender->_key.toInt();
    // A locked tab says what opens it: a tap that did nothing would look like a fault, and one that went through would
    // press the map behind the bar.
    if (!isOpen(tab)) {
        PanelMgr::isOpen(m_tabName.at(m_tabSort.empty() ? tab : m_tabSort.at(tab)), true);
        return;
    }
    m_btnsControl->setPage(tab);
}

void DMainPanel::updateLock() {
    for (int tab = 0; tab < kTabCount; ++tab) {
        const bool open = isOpen(tab);
        _btns[tab]->controller("c1").setPage(open ? 0 : 1);
    }
}

void DMainPanel::updateMenuL() {
    updateMenu(*listL, *FlexBtnL, kLeftMenu);
}

void DMainPanel::updateMenuR() {
    if (!isReady()) return;
    updateMenu(*listR, *FlexBtnR, kRightMenu);
}

// A selected toggle folds its menu to the first entry.
void DMainPanel::updateMenu(ui::List& list, const ui::Button& toggle, int side) {
    const int entries = menuOf(side).rowCount();
    const int shown = toggle.isSelected() ? std::min(entries, 1) : entries;
    list.setCount(shown);
    list.setHeight(kMenuEntryHeight * static_cast<float>(shown));
}

void DMainPanel::renderMenuL(int index, ui::Component& item) {
    renderMenuItem(kLeftMenu, index, item);
}

void DMainPanel::renderMenuR(int index, ui::Component& item) {
    renderMenuItem(kRightMenu, index, item);
}

void DMainPanel::renderMenuItem(int side, int index, ui::Component& item) {
    const PanelCfg::C_p_menu& entry = menuOf(side)[index + 1];
    item._key = index + 1;
    item._obj = std::string(entry.panel);
    item.child("icon").setIcon(EquipManager::getIconPath(IconKind::SideMenu, entry.icon));
    item.child("title").setText(GlobalConfigManager::getContent(entry.n));
    showMenuMarks(entry, item);
}

void DMainPanel::showMenuMarks(const PanelCfg::C_p_menu& entry, ui::Component& item) {
    // A locked entry wears the tabs' lock, and a tap says what opens it.
    const bool locked = !PanelMgr::whatJumpAwaits(entry.panel).empty();
    item.controller("c1").setPage(locked ? 1 : 0);
    showDot(item.findChild<ui::Component>("TipTag"), !locked && RedManager::hasRed(entry.red));
}

// The marks follow what the player did on the screens that the entries open.
void DMainPanel::updateMenuMarks() {
    for (const auto& [list, side] : {std::pair{listL, kLeftMenu}, {listR, kRightMenu}}) {
        const auto& entries = menuOf(side);
        for (int index = 0; index < list->count() && index + 1 < entries.size(); ++index) {
            showMenuMarks(entries[index + 1], list->itemAt(index));
        }
    }
}

// An entry may give its screen a number after a dot, as the tables' jumps do: "DChapterNew.2".
void DMainPanel::onClickMenuItem(ui::Component& item) {
    PanelMgr::ShowPanelByJump(item._obj.as<std::string>());
}

void DMainPanel::addRedTimer() {
    timers().every(kRedInterval, this, &DMainPanel::updateRed);
    updateRed();
}

void DMainPanel::updateRed() {
    if (!isReady()) return;
    updateMenuMarks();
    ItemRener::showRed(TipTag[kShopTab], ItemRener::Count, isOpen(kShopTab) ? shopChestCount() : 0);

    // A locked tab shows no mark.
    const Handle<ui::Component>& equip = TipTag[kEquipTab];
    const bool equipOpen = isOpen(kEquipTab);
    if (equipOpen && RedManager::hasRed(RedManager::WearEquip)) {
        ItemRener::showRed(equip, ItemRener::Wearable, 1);
    } else if (equipOpen && RedManager::hasRed(RedManager::EquipCombie)) {
        ItemRener::showRed(equip, ItemRener::Dot, 1);
    } else if (equipOpen && EquipManager::hasNewItem()) {
        ItemRener::showRed(equip, ItemRener::New, 1);
    } else if (equipOpen && RedManager::hasRed(RedManager::BodyEquipLvStar)) {
        ItemRener::showRed(equip, ItemRener::Stock, EquipManager::canEquipLvNum());
    } else {
        ItemRener::showRed(equip, ItemRener::Dot, 0);
    }

    // The orchard's dot also waits for its tab: a dot on a locked tab would lead nowhere.
    const Handle<ui::Component>& place = TipTag[kPlaceTab];
    if (!PlaceManager::ChackIsOpen() || !isOpen(kPlaceTab)) {
        ItemRener::showRed(place, ItemRener::Dot, 0);
    } else if (RedManager::hasRed(RedManager::ActiveFruit)) {
        // While the orchard shows, the new plot is in sight and the badge would only point at where the player is.
        ItemRener::showRed(place, ItemRener::New, m_curTabIndex == kPlaceTab ? 0 : 1);
    } else {
        showDot(place, PlaceManager::canAwdHand() || PlaceManager::hasMilkRed() || PlaceManager::IsCanUpOrUse());
    }

    ItemRener::showRed(TipTag[kTalentTab], kTalentBadge,
                       isOpen(kTalentTab) && RedManager::hasRed(RedManager::TalentLv) ? 1 : 0);
    // The dot sends the player to the fight entry's star-box button; while the table holds that button back, it would
    // lead nowhere.
    showDot(TipTag[kFightTab], RedManager::hasRed(RedManager::chapterAward) &&
                                   PanelMgr::isComponentOpen(DFightEnter::NAME, "ChapterReward"));
}

void DMainPanel::onTouchBegin(ui::TouchEvent& event) {
    stopCheckpointGuideOnTouch(event, *content(), false);
}

}  // namespace GameWorld::UI::Panel
