/*
 * Offers the airdrop's gifts while the fight is paused, and hands the chosen one to
 * TalentManager::buy. OnShowed settles the fixed gift first, then refresh draws a talent if there
 * is none, and RenderListItem writes an offer id into each cell's _key. A tap runs clickItem,
 * which passes that id to selectGift. The video button only starts the video; its success
 * notification then calls selectGift once for the first gift and once for the talent. Both routes
 * end by running the continue action from _params and hiding the panel, and OnHided gives the
 * pause back.
 */
#include "screens/fight/DFightKongTouPanel.h"

#include "data/GlobalFunction.h"
#include "data/config/ChapterCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "fight/actors/PlayerObject.h"
#include "fight/run/CloseUpManager.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "fight/run/TalentManager.h"
#include "frame/sound/NewSoundManager.h"
#include "meta/DataManager.h"
#include "meta/EquipManager.h"
#include "meta/TalkManager.h"
#include "meta/advManager.h"
#include "platform/ui/Ui.h"
#include "screens/fight/DFightTopPanel.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightKongTouPanel);

namespace {

constexpr int kMaxHpAttribute = 1;
/// From this share of the hit points on, the player gets gold in place of the first aid kit.
constexpr float kAlmostUnhurt = 0.95f;
// Rows of the fight table's `tool2`.
constexpr int kKitRow = 1;
constexpr int kGoldRow = 2;
constexpr int kGoldValue = 3;
constexpr int kCoinKind = 4;
constexpr int kFlyOffset = 200;
constexpr int kFlyCount = 10;
constexpr float kFlyDelay = 0.2f;
constexpr float kRotorFadeSeconds = 1.2f;

/// The gold bag's text: the stage's gold when it has some, else the bag's own.
std::string goldBagName(const FightCfg::C_f_talent& bag) {
    const auto* stage = FightManager::LevelCfg;
    if (stage && stage->talgold >= 1) return GlobalConfigManager::getContent(bag.n, stage->talgold);
    return GlobalConfigManager::getContent(bag.n, bag.v.valueOr(kGoldValue, 0.0f));
}

}  // namespace

// The maximum is tested before the division, so a player without hit points counts as hurt. With a
// maximum of 200, 190 hit points give 0.95 and count as almost unhurt, while 189 give 0.945 and do
// not.
bool DFightKongTouPanel::almostUnhurt() {
    if (!DataManager::fight || !FightManager::_player) return false;
    const int max = FightManager::_player->getAttValue(kMaxHpAttribute);
    return max > 0 && static_cast<float>(DataManager::fight->hp) / static_cast<float>(max) >= kAlmostUnhurt;
}

void DFightKongTouPanel::CreateComponents() {
    bind(m_list, "m_list");
    bind(hp_pro, "hp_pro");
    bind(m_all, "n15");
    m_list->itemRenderer = {this, &DFightKongTouPanel::RenderListItem};
    m_list->onItemClick.add(this, &DFightKongTouPanel::clickItem);
    m_all->onClick.add(this, &DFightKongTouPanel::onAll);
}

void DFightKongTouPanel::OnShowed() {
    advManager::prepareVideo();
    // Counted, and matched by subPauseNum in OnHided; dropping either one would leave the pause
    // count uneven.
    FightManager::addPauseNum();
    FightManager::WaveNode(FightManager::kNodeKong2);
    const C_c_cfg_list_parap* airdrop = FightManager::CetParapCfg();
    // Has to be set before refresh and the list rendering, which both branch on it. 0 stands for
    // no fixed gift, also when there is no airdrop row.
    m_fixedIdx = airdrop ? airdrop->gift : 0;
    // DFightPanel answers this by hiding its gun, reload and tactical buttons and switching its
    // touch area off; callBack and OnHided send false to bring them back.
    NotificationIDsMgr::send(ID_TopBubbles, true);
    CloseUpManager::GaussBlur(true);
    refresh();
    if (FightManager::_player) hp_pro->setMax(FightManager::_player->getAttValue(kMaxHpAttribute));
    hp_pro->setValue(DataManager::fight ? DataManager::fight->hp : 0);
}

// A fixed gift is the sole offer: it returns before the counter is raised and before a talent is
// drawn. Otherwise one talent is drawn, and an empty draw leaves m_toolIdx at 0, which means one
// cell and no video button.
void DFightKongTouPanel::refresh() {
    if (m_fixedIdx > 0) {
        m_toolIdx = m_fixedIdx;
        m_all->setVisible(false);
        m_list->setCount(1);
        return;
    }
    if (DataManager::fight) ++DataManager::fight->_hpCount;
    const auto* stage = FightManager::LevelCfg;
    const std::optional<std::vector<int>> hand = TalentManager::randomTalent(1, 1, stage ? stage->talent2 : 0);
    m_toolIdx = hand && !hand->empty() ? hand->front() : 0;
    // Without a talent there is nothing to take besides the first gift.
    m_all->setVisible(m_toolIdx != 0);
    // m_toolIdx must be settled by now, since RenderListItem reads it for the second cell.
    m_list->setCount(m_toolIdx != 0 ? 2 : 1);
}

// Cell 1 is the drawn talent. Cell 0 is the fixed gift, the gold bag or the first aid kit, tested
// in that order. The _key written here is what clickItem later takes as the offer id.
void DFightKongTouPanel::RenderListItem(int index, ui::Component& cell) {
    ui::Object& name = cell.child("m_name");
    ui::Object& level = cell.child("m_level");
    name.setVisible(true);
    level.setText("");
    const FightCfg::C_f_talent* record = nullptr;
    if (index == 1) {
        cell._key = m_toolIdx;
        record = TalentManager::getTalentConfig(m_toolIdx);
        // The label shows the level the talent would reach, not the one held: a held level of 2
        // gives the text "gift_color_3" with the number 3, and a talent not yet held shows 1.
        int held = 0;
        TalentManager::findTalentValue(m_toolIdx, held);
        level.setText(GlobalConfigManager::getContent("gift_color_" + std::to_string(held + 1), held + 1));
        name.setText(record ? GlobalConfigManager::getContent(record->n) : std::string());
    } else if (m_fixedIdx > 0) {
        // The fixed gift travels under the first aid kit's id, not its own; selectGift turns it
        // back into m_fixedIdx.
        cell._key = kFirstAidKit;
        record = TalentManager::getTalentConfig(m_fixedIdx);
        name.setText(record ? GlobalConfigManager::getContent(record->n) : std::string());
    } else if (almostUnhurt()) {
        cell._key = kGoldBag;
        // Kept as the starting point of the flying coins for the video route, which has no tapped
        // cell to pass.
        goldObj = cell;
        record = FightManager::getTool2Config(kGoldRow);
        name.setText(record ? goldBagName(*record) : std::string());
    } else {
        cell._key = kFirstAidKit;
        record = FightManager::getTool2Config(kKitRow);
        name.setText(record ? GlobalConfigManager::getContent(record->n) : std::string());
    }
    cell.child("m_icon1").setIcon(EquipManager::getIconPath(IconKind::Fight, record ? record->icon : 0));
}

void DFightKongTouPanel::clickItem(ui::Component& cell) {
    if (!cell._key.isInteger()) return;
    selectGift(cell._key.toInt(), true, cell);
    hide();
}

// Buys one offer. runContinue is true only on the last purchase of a choice, so that taking both
// gifts runs the continue action once.
void DFightKongTouPanel::selectGift(int id, bool runContinue, Handle<ui::Component> cell) {
    FightManager::WaveNode(FightManager::kNodeKong3);
    // Fetched before callBack runs the continue action, so the talk at the end belongs to the
    // airdrop that was just taken.
    const C_c_cfg_list_parap* airdrop = FightManager::CetParapCfg();
    // The first aid kit and the gold bag stand for the fixed gift, or for what the player's health calls for.
    const bool healOrGold = id == kFirstAidKit || id == kGoldBag;
    if (healOrGold && m_fixedIdx > 0) {
        TalentManager::buy(m_fixedIdx, 0);
    } else if (healOrGold && almostUnhurt()) {
        TalentManager::buy(kGoldBag, 0);
        flyMoney(cell);
    } else {
        TalentManager::buy(id, 0);
    }
    if (runContinue) callBack();
    if (airdrop && airdrop->talk > 0) TalkManager::talk(airdrop->talk);
}

void DFightKongTouPanel::callBack() {
    NotificationIDsMgr::send(ID_TopBubbles, false);
    const Action* action = _params.tryAs<Action>();
    if (!action) return;
    // Copied out and cleared before the call, so a second callBack finds nothing to run and the
    // action is free to set new parameters.
    const Action next = *action;
    _params = {};
    next();
}

// Only the animation: the gold has been bought by then, so a missing top panel or starting cell
// costs the player nothing.
void DFightKongTouPanel::flyMoney(Handle<ui::Component> cell) {
    const Handle<ui::Component> start = cell ? cell : goldObj;
    const Handle<DFightTopPanel> top = PanelMgr::GetPanel<DFightTopPanel>();
    if (!top || !start) return;
    GlobalFunction::flyMoney(kCoinKind, start, top->moneyico, kFlyOffset, kFlyOffset, kFlyCount, 1, kFlyDelay, false);
}

void DFightKongTouPanel::onAll() {
    advManager::playVoide(VideoReward::AirDrop);
}

void DFightKongTouPanel::HandleNotification(int notify_id, const Value& arg) {
    // The notification serves other video rewards too, so the argument must name the airdrop and
    // the panel must be ready before anything is given.
    if (notify_id != ID_VideoSuc || !arg.isInteger() || arg.toInt() != VideoReward::AirDrop || !isReady()) return;
    selectGift(kFirstAidKit, false, nullptr);
    // m_toolIdx is a real talent here, because refresh shows the video button only when it is not
    // 0. This call comes second and carries the continue action.
    selectGift(m_toolIdx, true, nullptr);
    hide();
}

void DFightKongTouPanel::OnHided() {
    FightManager::subPauseNum();
    if (GlobalFunction::Helicopter_Fly5 > 0) {
        NewSoundManager::Instance().stop(GlobalFunction::Helicopter_Fly5, StopMode::Fade, kRotorFadeSeconds);
    }
    NotificationIDsMgr::send(ID_TopBubbles, false);
    CloseUpManager::GaussBlur(false);
}

}  // namespace GameWorld::UI::Panel
