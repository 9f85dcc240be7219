/*
 * Shows the details of one item, given either as an `EquipData` or as a bare item id, with buttons
 * to level, wear or recycle a piece. `update` does the whole refresh: it finds the item, collects
 * row codes in `_attList`, lets the list draw them through `RenderListItem`, and then stacks the
 * blocks and fits the frame from top to bottom. Levelling runs from `onLv` through a timer to
 * `onLvEnd`, which refreshes again. The gain in power is added up over the visit and announced
 * when the panel hides.
 */
#include "screens/progression/DItemTipPanel.h"

#include <set>

#include <fmt/format.h>

#include "data/GlobalFunction.h"
#include "data/config/EquipCfg.h"
#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/GunCfg.h"
#include "data/config/ItemData.h"
#include "data/player/EquipData.h"
#include "data/player/Ids.h"
#include "data/player/PlayerManager.h"
#include "fight/run/TalentManager.h"
#include "fight/weapons/GunManager.h"
#include "meta/EquipManager.h"
#include "meta/NewGuideManager.h"
#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {
namespace {

// Time between a level-up and the refresh that shows it; `onLv` ignores further requests until
// then.
constexpr float kLevelUpSeconds = 0.6f;
constexpr float kListMargin = 20;
// Under the last block: the row of buttons with a gap above it, or only the frame's margin.
constexpr float kButtonsRoom = 40 + 128 + 50;
constexpr float kFrameMargin = 50;
constexpr int kLevelBadge = 3;
constexpr int kWearBadge = 0;
// The recycle button shows for bag pieces with a quality below this, so 3 still has it and 4 does
// not.
constexpr int kFirstRecycledQuality = 4;
constexpr int16_t kWeapon = 101;
constexpr int16_t kTrinket = 106;
// Subtracted from an item's type to get its body slot: type 103 is slot 2.
constexpr int16_t kFirstEquipType = 101;
constexpr const char* kRecycleScreen = "DEquipRecoverPanel";

// Pages of the panel's "c1", of "LvUpBtn"'s "c1" and of the cost block's "c1".
constexpr int kBagPage = 0;
constexpr int kWornPage = 1;
constexpr int kCostPage = 1;
constexpr int kTopLevelPage = 2;
constexpr int kMaterialPage = 0;
constexpr int kNoMaterialPage = 1;
// Pages of an attribute row's "c1".
constexpr int kOwnRow = 0;
constexpr int kLineRow = 1;

std::string grey(const std::string& text) {
    return "[color=#807E7A]" + text + "[/color]";
}

std::string inQuality(int quality, const std::string& text) {
    return fmt::format("[color=#{}]{}[/color]", GlobalFunction::qualityColorHex(quality), text);
}

/// The note that a later item of the evolution line brings it.
std::string broughtBy(const ItemData& item) {
    return GlobalConfigManager::getContent("DItemTip_3", GlobalFunction::qualityColorHex(item.Qua),
                                           GlobalConfigManager::getContent("qua_" + std::to_string(item.Qua)));
}

/// A row's label and its value, joined as the language joins them: Chinese puts nothing after its wide colon.
std::string labelled(const std::string& labelKey, const std::string& value) {
    return GlobalConfigManager::getContent("att_value", GlobalConfigManager::getContent(labelKey), value);
}

const IntRows* skillsOf(int16_t id) {
    return GlobalConfigManager::EquipCfg2()->skill.find(id);
}

// Reads the second element of the second row, so a table with fewer than two rows gives an empty
// text, as does a talent without a config.
std::string talentText(const IntRows* skills) {
    if (!skills || skills->size() < 2) return "";
    const auto* talent = TalentManager::getTalentConfig((*skills)[1][1]);
    return talent ? std::string(GlobalConfigManager::getContent(talent->des)) : "";
}

}  // namespace

REGISTER_PANEL(DItemTipPanel);

void DItemTipPanel::CreateComponents() {
    bindClick("m_close", &DItemTipPanel::onClickClose);
    // The close button's parent is the frame that `fitFrame` resizes.
    m_frame = child("m_close").parent();
    m_blocks = child<ui::Component>("n60");
    bind(m_use, "m_use").onClick.add(this, &DItemTipPanel::onUse);
    m_use->controller("c2").setPage(1);
    m_useBadge = m_use->child<ui::Component>("n5");
    bind(LvUpBtn, "LvUpBtn").onClick.add(this, &DItemTipPanel::onLv);
    m_lvBadge = LvUpBtn->child<ui::Component>("n5");
    m_lvMoney = LvUpBtn->child<ui::Text>("title2");
    m_lvC1 = LvUpBtn->controller("c1");
    LvUpBtn->child("n6").setText(LvUpBtn->text());
    bind(m_pt, "m_pt");
    bind(ItemIcon, "ItemIcon");
    bind(m_name, "m_name");
    bind(m_class, "m_class");
    bind(m_qua, "n63");
    attCon = child<ui::Component>("n60/att");
    attCon->child("title").setText(GlobalConfigManager::getContent("equip_29"));
    att1 = attCon->child<ui::List>("n5");
    att1->itemRenderer = {this, &DItemTipPanel::RenderListItem};
    m_matCon = child<ui::Component>("n60/m_matCon");
    m_lvIcon = m_matCon->child<ui::Component>("icon");
    m_matNum = m_matCon->child<ui::Text>("m_matNum");
    m_matName = m_matCon->child<ui::Text>("m_matName");
    m_matC1 = m_matCon->controller("c1");
    // The designed height, noted before `showCost` can shrink the block to 1; it is put back from
    // here for a piece.
    m_matConHeight = m_matCon->height();
    bind(m_c1, "c1");
    bind(m_recover, "n46").onClick.add(this, &DItemTipPanel::onRecover);
    bind(m_t1, "t1");
}

void DItemTipPanel::OnShowed() {
    equip = _params.ref<EquipData>();
    // Zero means that no worn piece has been levelled since the panel opened.
    _oldPower = 0;
    update();
}

void DItemTipPanel::HandleNotification(int notify_id, const Value&) {
    // Takes the same path as a click on the button, with the same checks.
    if (notify_id == ID_ResetEquipLv) onLv();
}

void DItemTipPanel::update() {
    int level = 0;
    if (equip) {
        item = GlobalConfigManager::findItem(equip->id);
        level = equip->Level;
        // A worn piece can only call for a level-up, and a bag piece only for being worn. Each
        // branch also clears the other badge, so none is left over from the item shown before.
        if (equip->isBody) {
            ItemRener::showRed(m_useBadge, kWearBadge, 0);
            ItemRener::showRed(m_lvBadge, kLevelBadge, EquipManager::canLv(equip) ? 1 : 0);
        } else {
            ItemRener::showRed(m_lvBadge, kLevelBadge, 0);
            ItemRener::showRed(m_useBadge, kWearBadge, EquipManager::canWearEquip(equip->id) ? 1 : 0);
        }
        ItemRener::showItem(ItemIcon, equip);
    } else {
        // Without a piece the parameter is read as an item id, and the level stays 0.
        const int16_t id = _params.as<int16_t>();
        item = GlobalConfigManager::findItem(id);
        ItemRener::showRed(m_useBadge, kWearBadge, 0);
        ItemRener::showRed(m_lvBadge, kLevelBadge, 0);
        ItemRener::showItem(*ItemIcon, id);
    }
    // Everything below reads `item`, so an id without a config ends the refresh here.
    if (!item) return;

    m_recover->setVisible(equip && !equip->isBody && item->Qua < kFirstRecycledQuality);
    m_name->setText(inQuality(item->Qua, item->Name));
    m_qua->setText(inQuality(item->Qua, GlobalConfigManager::getContent("qua_" + std::to_string(item->Qua))));
    // A bare item is labelled as level 1, although its score and attributes are taken at level 0.
    m_class->setText(GlobalConfigManager::getContent("equip_16", equip ? level : 1, EquipManager::maxLv(item->id)));
    showButtons(level);
    m_pt->setText(GlobalConfigManager::getContent("equip_11", EquipManager::getScore(item->id, level)));

    cur_att = EquipManager::getLvAtt(item->id, level);
    // Cleared first, so that a piece at its top level or a bare item shows no rise left from an
    // earlier refresh.
    next_att.reset();
    if (equip && !EquipManager::isLvMax(equip)) next_att = EquipManager::getLvAtt(item->id, level + 1);
    collectRows();
    followEvolutionLine();

    // The rows are drawn from `cur_att`, `next_att` and the findings of the evolution line, so the
    // count is set after those are ready. The heights then build on each other: a list at y 60
    // that fits to 300 grows to 320 and makes `attCon` 380 high, `showCost` places its block under
    // that, and `fitFrame` measures the result.
    att1->setCount(countOf(_attList));
    att1->resizeToFit();
    att1->setHeight(att1->height() + kListMargin);
    attCon->setHeight(att1->y() + att1->height());
    showCost();
    fitFrame();
}

void DItemTipPanel::showButtons(int /*level*/) {
    if (equip && equip->isBody) {
        // A worn piece's use swaps the two worn guns, which means nothing on a hat or a trinket.
        m_use->setVisible(item->Type == kWeapon);
        LvUpBtn->setVisible(true);
        m_c1->setPage(kWornPage);
        return;
    }
    // A bare item, or a piece opened from outside the bag, is for reading only.
    if (!equip || !m_isBag) {
        m_use->setVisible(false);
        LvUpBtn->setVisible(false);
        return;
    }

    m_use->setVisible(true);
    LvUpBtn->setVisible(true);
    m_c1->setPage(kBagPage);
    bool replaces = false;
    // For these two types `hasPopChoose` decides whether something would be replaced; other types
    // have a single slot, which is simply looked up. The answer only picks the button's caption.
    if (item->Type == kWeapon || item->Type == kTrinket) {
        int slot = -1;
        replaces = PlayerManager::hasPopChoose(equip, slot);
    } else {
        replaces = bool(PlayerManager::getBodyEquip(static_cast<uint8_t>(item->Type - kFirstEquipType)));
    }
    m_use->setText(GlobalConfigManager::getContent(replaces ? "equip_6" : "equip_5"));
}

// Starts the list anew and sets `cur_skill`, so it must run before `followEvolutionLine`, which
// appends to the list and reads the skill. Rows appear in the order in which they are pushed.
void DItemTipPanel::collectRows() {
    _attList.clear();
    if (cur_att) {
        for (const auto& [attribute, value] : *cur_att) {
            if (!GlobalFunction::isNoShowAtt(attribute)) _attList.push_back(attribute);
        }
    }
    if (item->SceneRes > 0 && GunManager::Instance().getGunConfig(item->SceneRes)) {
        _attList.push_back(kFireSpeed);
        // A weapon that fires no rounds has no magazine to tell of.
        if (GunManager::firesRounds(item->SceneRes)) _attList.push_back(kMagazine);
    }
    cur_skill = skillsOf(item->id);
    if (cur_skill) _attList.push_back(kOwnSkill);
}

// Walks from item to item along `combie_equip`, looking for the first attribute that the shown
// item lacks and, if it has no skill of its own, the first skill. If A becomes B and then C, and
// only C brings something new, the row names C. Each find is made once, and the walk ends when
// nothing is left to look for or the line stops.
void DItemTipPanel::followEvolutionLine() {
    _newAttType = 0;
    _newAttValue = 0;
    _newItem = nullptr;
    _newItem2 = nullptr;
    next_skill = nullptr;

    const auto& lines = GlobalConfigManager::EquipCfg2()->combie_equip;
    std::set<int> visited{item->id};
    for (const IntList* step = lines.find(item->id); step && step->size() > 1; step = lines.find((*step)[1])) {
        const auto target = static_cast<int16_t>((*step)[1]);
        // A line that leads back into itself would never end.
        if (!visited.insert(target).second) break;
        const ItemData* targetItem = GlobalConfigManager::findItem(target);
        if (!targetItem) break;

        if (_newAttType == 0) {
            // The target is taken at level 0 and compared with the item on show, not with the step
            // before it. If the shown item has no attributes, the target's first one counts as
            // new.
            if (const auto gained = EquipManager::getLvAtt(target, 0)) {
                for (const auto& [attribute, value] : *gained) {
                    if (cur_att && cur_att->contains(attribute)) continue;
                    _newAttType = attribute;
                    _newAttValue = value;
                    _newItem = targetItem;
                    _attList.push_back(kNextNewAttribute);
                    break;
                }
            }
        }
        if (!cur_skill && !_newItem2) {
            if (const IntRows* skills = skillsOf(target)) {
                next_skill = skills;
                _newItem2 = targetItem;
                _attList.push_back(kNextSkill);
            }
        }
        // An own skill settles the search for skills from the start, so then a new attribute alone
        // ends the walk.
        if (_newAttType != 0 && (cur_skill || _newItem2)) break;
    }
}

void DItemTipPanel::showCost() {
    if (!equip) {
        // The hidden block keeps a height of 1, and `fitFrame` measures from `attCon` instead.
        m_matCon->setVisible(false);
        m_matCon->setHeight(1);
        return;
    }
    m_matCon->setVisible(true);
    // Relies on `attCon` having its final height, which `update` sets just before.
    m_matCon->setY(attCon->y() + attCon->height());
    m_matCon->setHeight(m_matConHeight);

    // At the top level the block stays visible on its page without material, so it still takes up
    // room in the frame.
    if (EquipManager::isLvMax(equip)) {
        m_matC1->setPage(kNoMaterialPage);
        m_lvC1->setPage(kTopLevelPage);
        return;
    }
    const IntRows* cost = EquipManager::lvNeed(equip);
    if (cost) {
        for (const IntList& row : cost->rows()) {
            const auto id = static_cast<int16_t>(row[1]);
            const int count = row[2];
            // Gold is written on the level-up button, in red when the player has too little.
            // Another item goes into the material block, which has room for one.
            if (id == ItemId::Gold) {
                m_lvMoney->setText(GlobalFunction::numToStr(count));
                m_lvMoney->setColor(PlayerManager::getItemNum(ItemId::Gold) < count ? Color::rgb(0xE23B3B)
                                                                                    : Color::rgb(0xFFFFFF));
            } else {
                m_matName->setText(GlobalFunction::getItemName(id));
                m_matNum->setText(GlobalFunction::itemNumStringById(id, count));
                ItemRener::showItem(*m_lvIcon, id);
            }
        }
        m_lvC1->setPage(kCostPage);
    }
    m_matC1->setPage(kMaterialPage);
}

// The frame ends under what it shows, so that a piece without costs or buttons leaves no empty half behind.
void DItemTipPanel::fitFrame() {
    // Buttons and the cost block must have their visibility settled before this runs. With
    // `m_blocks` at y 200 and the last block ending at 500, the frame is 200 + 500 + 218 = 918
    // high with buttons and 750 without.
    const float blocks = m_matCon->isVisible() ? m_matCon->y() + m_matCon->height() : attCon->y() + attCon->height();
    m_blocks->setHeight(blocks);
    const bool hasButtons = m_use->isVisible() || LvUpBtn->isVisible() || m_recover->isVisible();
    m_frame->setHeight(m_blocks->y() + blocks + (hasButtons ? kButtonsRoom : kFrameMargin));
}

// Special codes have their own cases; a code that matches none of them is an attribute key from
// `cur_att`.
void DItemTipPanel::RenderListItem(int index, ui::Component& row) {
    const int code = _attList.at(index);
    auto& text = row.child<ui::Text>("n8");
    auto& page = row.controller("c1");
    switch (code) {
        case kFireSpeed: {
            const auto* gun = GunManager::Instance().getGunConfig(item->SceneRes);
            page.setPage(kOwnRow);
            text.setText(labelled(
                "equip_12", GlobalConfigManager::getContent("gun_speed_" + std::to_string(gun ? gun->speed : 0))));
            break;
        }
        case kMagazine:
            page.setPage(kOwnRow);
            text.setText(labelled("equip_13", std::to_string(GunManager::Instance().getBulletNum(item->id))));
            break;
        case kNextNewAttribute:
            page.setPage(kLineRow);
            text.setText(grey(std::string(GlobalConfigManager::getContent(
                                  "DItemTip_2", GlobalFunction::attName(_newAttType, _newAttValue))) +
                              broughtBy(*_newItem)));
            break;
        case kOwnSkill:
            page.setPage(kOwnRow);
            text.setText(talentText(cur_skill));
            break;
        case kNextSkill:
            page.setPage(kLineRow);
            text.setText(grey(talentText(next_skill) + broughtBy(*_newItem2)));
            break;
        default: {
            page.setPage(kOwnRow);
            const int now = cur_att ? valueOr(*cur_att, code) : 0;
            // The name comes from the key divided by `kKeysPerAttribute`, the value from the full
            // key.
            std::string line =
                GlobalFunction::attName(code / kKeysPerAttribute) + " +" + GlobalFunction::attName(code, now, true);
            // With 120 now and 135 at the next level, the row adds a rise of 15. An attribute that
            // does not grow gets no addition.
            const int rise = next_att ? valueOr(*next_att, code) - now : 0;
            if (rise > 0) {
                line += GlobalConfigManager::getContent("equip_32", GlobalFunction::attName(code, rise, true));
            }
            text.setText(line);
            // Plays during the refresh after a level-up, for which `onLvEnd` raises the flag, and
            // not when the panel merely opens.
            if (_isLv) row.transition("t0").play();
            break;
        }
    }
}

void DItemTipPanel::onLv() {
    // A running effect or a pending refresh blocks a second level-up, so quick clicks do not
    // stack.
    if (!isReady() || !equip || m_t1->isPlaying() || timers().isPending(this, &DItemTipPanel::onLvEnd)) return;
    // The score has to be read before `op_lv` changes it, and only the first time, so that several
    // level-ups count as one rise.
    if (equip->isBody && _oldPower == 0) _oldPower = PlayerManager::GetScore();
    // A refused level-up plays no effect and schedules no refresh.
    if (!EquipManager::op_lv(equip)) return;

    timers().after(kLevelUpSeconds, this, &DItemTipPanel::onLvEnd);
    m_t1->play();
}

void DItemTipPanel::onLvEnd() {
    _isLv = true;
    update();
    _isLv = false;
}

// A worn piece swaps the worn guns. A bag piece goes on directly, with `slot` as `hasPopChoose`
// left it, unless that call asks for a choice; then the piece is sent along with `ID_SelectEquip`.
// The panel closes in each case.
void DItemTipPanel::onUse() {
    if (!equip) return;
    int slot = -1;
    if (equip->isBody) {
        PlayerManager::changeEquip();
    } else if (PlayerManager::hasPopChoose(equip, slot)) {
        NotificationIDsMgr::send(ID_SelectEquip, equip);
    } else {
        PlayerManager::updateBodyEquip(equip, true, slot);
    }
    hide();
    NewGuideManager::FastGuide(NewGuideManager::Type_Inten_2);
}

void DItemTipPanel::onRecover() {
    // Stays open if the recycle screen does not show.
    if (PanelMgr::ShowPanel(kRecycleScreen, equip)) hide();
}

void DItemTipPanel::OnHided() {
    // Drops a refresh that is still pending, so it does not run on a hidden panel.
    timers().remove(this, &DItemTipPanel::onLvEnd);
    if (_oldPower < 1) return;
    // Levelling a worn piece from 5000 to 5060 and on to 5120 sends a single rise of 120. A score
    // that did not grow sends nothing.
    const int rise = PlayerManager::GetScore() - _oldPower;
    if (rise >= 1) NotificationIDsMgr::send(ID_UpdatePowerChange, rise);
}

}  // namespace GameWorld::UI::Panel
