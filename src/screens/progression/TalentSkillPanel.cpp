/*
 * Draws the talent grid and plays the draw of a talent as a highlight running round it. The level
 * button only asks NewTalentManager for a level; the panel moves on when ID_UpdateTalentLevel
 * brings the id of the talent that rose. From there lv_succ locks the button, startPlay spins to
 * the icon, showTip redraws it, and onDelayGet unlocks the button and opens TalentGetPanel. The
 * disabled button doubles as the sign that a spin is running, which IconRender::onClick reads.
 * m_select is shared by taps and spins, and names the icon that the tip describes.
 */
#include "screens/progression/TalentSkillPanel.h"

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/TalentCfg.h"
#include "frame/sound/SoundManager.h"
#include "meta/DataManager.h"
#include "meta/EquipManager.h"
#include "meta/NewTalentManager.h"
#include "platform/core/Timers.h"
#include "platform/core/Tweens.h"
#include "platform/ui/Ui.h"
#include "screens/progression/TalentGetPanel.h"

namespace GameWorld::UI::Panel {
namespace {

// The grid's buttons are named "n30", "n31" and so on, by position.
constexpr int kFirstButton = 30;
constexpr int kIconsPerRow = 4;
constexpr int kLaps = 5;
constexpr float kSpinSeconds = 2;
constexpr float kRewardDelay = 0.5f;
constexpr int kNoHighlight = -1;

// Where the tip stands for each column: its arrow, and its centre from the icon's.
constexpr float kArrowLeft = 115, kArrowMiddle = 364, kArrowRight = 610;
constexpr float kTipShift = 250;
constexpr float kTipBelow = 200;
/// From the icon's centre to the bottom of a tip that stands above it, where one below would cover the Learn button.
constexpr float kTipAbove = 110;
/// How far the box lies under the arrow of a tip below its icon.
constexpr float kBoxUnderArrow = 34;

constexpr Color kShortColor = Color::rgb(0xE23B3B);
constexpr Color kPlainColor = Color::rgb(0xFFFFFF);

/// The effect of a talent level that is no attribute.
constexpr int kEffectValue = 2;
/// [_, attribute id, value]
constexpr int kAttrId = 1, kAttrValue = 2;
/// An attribute id is its name's key times this, plus its kind.
constexpr int kKeysPerFamily = 100;

const TalentCfg& table() {
    return *GlobalConfigManager::TalentCfg2();
}

// Tells a level whose value lies in cbuf from one that raises an attribute. It also accepts a null
// row, so callers may pass a lookup's result straight in.
bool hasEffect(const TalentCfg::C_t_list_list_level* row) {
    return row && row->cbuf;
}

}  // namespace

REGISTER_PANEL(TalentSkillPanel);

IconRender::IconRender(ui::Button& btn, TalentSkillPanel& owner, int idx, int id)
    : m_btn(&btn), panel(&owner), idx(idx), id(id) {
    bg = &btn.child("Selected");
    bg->setVisible(false);
    Level = &btn.child<ui::Text>("Level");
    Icon = &btn.child<ui::Image>("Icon");
    m_qua = &btn.child<ui::Image>("m_qua");
    name = &btn.child<ui::Text>("name");
    c2 = &btn.controller("c2");
    c1 = &btn.controller("c1");
    t0 = &btn.transition("t0");
    btn.onClick.add(this, &IconRender::onClick);
}

// Taps are ignored while the level button is disabled, since a tap would change m_select, which
// the end of the spin uses to place its tip. A second tap on the icon whose tip is open closes the
// tip.
void IconRender::onClick() {
    if (!panel->m_lvbtn->isEnabled()) return;
    if (panel->m_select == idx && panel->m_tip->isVisible()) {
        panel->m_tip->setVisible(false);
        return;
    }
    panel->m_select = idx;
    panel->showTip(false);
}

void IconRender::update(bool levelUp) {
    const TalentCfg::C_t_list_list* row = NewTalentManager::GetTalentCfg(id);
    if (!row) return;
    const int cur = NewTalentManager::GetTalentCurLv(id);
    const int max = NewTalentManager::GetTalentMaxLv(id);
    // A talent at level 0 keeps its identity hidden: it gets icon 0 and the text "talent_26" in
    // place of its own icon and name.
    Icon->setUrl(EquipManager::getIconPath(IconKind::Talent, cur > 0 ? row->ico : 0));
    m_qua->setUrl(EquipManager::getIconPath(IconKind::TalentLevel, row->q));
    name->setText(GlobalConfigManager::getContent(cur > 0 ? std::string(row->n) : "talent_26"));
    const int page = cur < 1 ? 1 : 0;
    c1->setPage(page);
    c2->setPage(page);
    if (cur >= 1) {
        // Below the highest level the number itself is shown; at the highest, the text "talent_25"
        // replaces it.
        Level->setText(cur < max ? std::to_string(cur) : std::string(GlobalConfigManager::getContent("talent_25")));
    }
    if (levelUp) t0->play();
}

// Pairs the buttons with talents by the order in list_sort, whose entry 0 is skipped. Position 2,
// for example, takes entry 3 and button "n32". _icon and _skillIcon are filled together, so a
// talent's position in the map is its index in the vector.
void TalentSkillPanel::CreateComponents() {
    const IntList& order = table().list_sort;
    for (int position = 0; position + 1 < order.size(); ++position) {
        const int id = order[position + 1];
        auto& button = child<ui::Button>("n" + std::to_string(position + kFirstButton));
        _icon.push_back(makeRef<IconRender>(button, *this, position, id));
        _skillIcon[id] = position;
    }

    bind(m_tip, "n28");
    m_tipn1 = &m_tip->child<ui::Image>("n1");
    auto& tip = m_tip->child<ui::Component>("n6");
    m_tipBox = &tip;
    talenname = &tip.child<ui::Text>("m_name");
    talenlv = &tip.child<ui::Text>("m_lv");
    m_attr = &tip.child<ui::Text>("m_des");
    m_curatt = &tip.child<ui::Text>("n23");
    m_nextatt = &tip.child<ui::Text>("n27");
    m_tipC2 = &tip.controller("c2");

    bind(m_lvbtn, "m_lvbtn").onClick.add(this, &TalentSkillPanel::onLevelClick);
    m_lvbtn->child("n9").setVisible(false);
    costt = &m_lvbtn->child<ui::Text>("n5");
    bind(m_count, "n43");
}

void TalentSkillPanel::OnShowed() {
    // Lifts the lock that lv_succ sets, so a new showing starts with a usable button whatever
    // state the last one ended in.
    m_lvbtn->setEnabled(true);
    m_tip->setVisible(false);
    updateCost();
    for (const Ref<IconRender>& icon : _icon) icon->update(false);
}

void TalentSkillPanel::HandleNotification(int notify_id, const Value& arg) {
    if (notify_id == ID_UpdateTalentLevel) lv_succ(arg.toInt());
}

void TalentSkillPanel::onLevelClick() {
    NewTalentManager::onLevelTalent();
}

// Starts the show for a talent that has already risen. The tip is closed and the button locked
// before the spin; the price and the level count stay as they were until showTip(true) refreshes
// them.
void TalentSkillPanel::lv_succ(int id) {
    m_tip->setVisible(false);
    m_lvbtn->setEnabled(false);
    startPlay(valueOr(_skillIcon, id, 0));
}

void TalentSkillPanel::updateCost() {
    const int cost = NewTalentManager::GetLevelCost();
    costt->setText(std::to_string(cost));
    // Money equal to the cost is enough, so the warning colour appears only below it.
    costt->setColor(DataManager::player->Money < cost ? kShortColor : kPlainColor);
    m_count->setText(GlobalConfigManager::getContent("talent_24", NewTalentManager::GetLevels()));
}

void TalentSkillPanel::startPlay(int position) {
    m_select = position;
    const int icons = countOf(_icon);
    // An empty grid must stop here: the lines below index _icon and take a remainder by its size.
    if (icons == 0) return;
    const int id = _icon[position]->id;
    // Whole laps are added to the position so that the remainder at the end is the position
    // itself. With 12 icons and position 3 the value runs from 0 to 63, and 63 % 12 is 3. It is
    // truncated on the way, so the highlight moves on as each whole number is reached.
    const float end = static_cast<float>(position + kLaps * icons);
    tweens()
        .value(this, 0.0f, end, kSpinSeconds,
               [this, icons](float value) { onSpinStep(static_cast<int>(value) % icons); })
        .ease(Ease::SineInOut)
        .unscaled()
        .onStart(this, [] { SoundManager::play("Audio_Talent"); })
        .onComplete(this, [this, id] {
            // The tip comes first, with the new level and price, and the reward screen follows
            // half a second later. The talent id travels as the timer's parameter to onDelayGet.
            showTip(true);
            timers().add(kRewardDelay, 1, {this, &TalentSkillPanel::onDelayGet}, {.param = id});
        });
}

void TalentSkillPanel::onSpinStep(int position) {
    // Each step sets the highlight of all icons, so the one left behind goes dark without being
    // remembered. Positions start at 0, so kNoHighlight matches none.
    for (const Ref<IconRender>& icon : _icon) icon->bg->setVisible(icon->idx == position);
}

void TalentSkillPanel::onDelayGet(const Value& id) {
    onSpinStep(kNoHighlight);
    // The reward screen says it all, and a tip left behind it would still stand when it closes.
    m_tip->setVisible(false);
    // Ends the lock from lv_succ; from here the level button and the icons answer again.
    m_lvbtn->setEnabled(true);
    PanelMgr::ShowPanel(TalentGetPanel::NAME, id.toInt());
}

// Places and fills the tip for m_select, after a tap (false) or at the end of a spin (true). An
// m_select outside the grid, such as its initial -1, shows nothing.
void TalentSkillPanel::showTip(bool levelUp) {
    if (m_select < 0 || m_select >= countOf(_icon)) return;
    if (levelUp) updateCost();
    m_tip->setVisible(true);

    IconRender& icon = *_icon[m_select];
    float arrow = kArrowMiddle, shift = 0;
    // In the outer columns the tip moves inward and its arrow moves the other way, to keep
    // pointing at the icon. Position 7 gives 7 % 4 = 3, the last column: the tip goes 250 to the
    // left and the arrow to 610. Position 5 is in a middle column and needs no shift.
    switch (m_select % kIconsPerRow) {
        case 0: arrow = kArrowLeft, shift = kTipShift; break;
        case kIconsPerRow - 1: arrow = kArrowRight, shift = -kTipShift; break;
        default: break;
    }
    m_tipn1->setX(arrow);
    // Below its icon, unless it would lie over the Learn button that it may name: then above, the arrow turned down.
    const float below = icon.m_btn->y() + kTipBelow;
    // The tip stays below if its bottom edge ends at or above the top of the button. For an icon
    // at y 600 and a tip 200 high, it would span 800 to 1000; with the button at 950 it goes above
    // instead, at 600 - 110 - 200 = 290.
    const bool isBelow = below + m_tip->height() <= m_lvbtn->y();
    m_tip->setPosition({icon.m_btn->x() + shift, isBelow ? below : icon.m_btn->y() - kTipAbove - m_tip->height()});
    m_tipBox->setY(isBelow ? kBoxUnderArrow : 0);
    // Above the icon, the arrow sits on the tip's lower edge and a negative vertical scale mirrors
    // it to point down.
    m_tipn1->setY(isBelow ? 0 : m_tip->height());
    m_tipn1->setScale({1, isBelow ? 1.0f : -1.0f});

    const int level = NewTalentManager::GetTalentCurLv(icon.id);
    // An unlearned talent gets placeholder texts and returns early, so its name and values are not
    // given away and updateAttr is never asked about level 0.
    if (level == 0) {
        m_tipC2->setPage(kNotLearned);
        talenname->setText(GlobalConfigManager::getContent("talent_21"));
        m_attr->setText(GlobalConfigManager::getContent("talent_22"));
        return;
    }
    const TalentCfg::C_t_list_list* row = NewTalentManager::GetTalentCfg(icon.id);
    if (row) talenname->setText(GlobalConfigManager::getContent(row->n));
    if (level < NewTalentManager::GetTalentMaxLv(icon.id)) {
        m_tipC2->setPage(kLearned);
        talenlv->setText(GlobalConfigManager::getContent("talent_8", level));
    } else {
        m_tipC2->setPage(kHighest);
    }
    updateAttr(level, icon.id);
    // After a spin this is what brings the new level onto the grid and plays the icon's rise;
    // after a tap it merely redraws.
    icon.update(levelUp);
}

// Fills the tip's value texts for a learned talent. At the highest level there is one value to
// show, below it the current and the next. Either way cbuf effects are tried first, then
// attributes.
void TalentSkillPanel::updateAttr(int level, int id) {
    using Level = TalentCfg::C_t_list_list_level;
    const Level* cur = NewTalentManager::GetTalentLvCfg(id, level);

    if (level >= NewTalentManager::GetTalentMaxLv(id)) {
        // The highest level's own row: the first level's would show the first level's value.
        if (hasEffect(cur)) {
            const Level* first = NewTalentManager::GetTalentLvCfg(id, 1);
            // A row without a des2 of its own borrows the one of level 1, while the value still
            // comes from the current row.
            const CfgText& des2 = cur->des2 || !first ? cur->des2 : first->des2;
            m_attr->setText(GlobalConfigManager::getContent(des2));
            // The text's key doubles as a stem: the plain key is the heading, and the key with
            // "_1" is the line that takes the value.
            m_curatt->setText(GlobalConfigManager::getContent(des2 + "_1", cur->cbuf[kEffectValue]));
        } else if (const IntList* attr = NewTalentManager::GetTalentAttr(id, level)) {
            m_attr->setText(GlobalFunction::attName((*attr)[kAttrId] / kKeysPerFamily));
            m_curatt->setText(GlobalConfigManager::getContent(
                "talent_16", GlobalFunction::attName((*attr)[kAttrId], (*attr)[kAttrValue], true, true)));
        }
        return;
    }

    const Level* next = NewTalentManager::GetTalentLvCfg(id, level + 1);
    // Both levels need an effect for this pair of lines, as one text key, des3 of the current row,
    // serves both: "_1" for the current value and "_2" for the next.
    if (hasEffect(cur) && hasEffect(next)) {
        m_attr->setText(GlobalConfigManager::getContent(cur->des3));
        m_curatt->setText(GlobalConfigManager::getContent(cur->des3 + "_1", cur->cbuf[kEffectValue]));
        m_nextatt->setText(GlobalConfigManager::getContent(cur->des3 + "_2", next->cbuf[kEffectValue]));
        return;
    }
    const IntList* attr = NewTalentManager::GetTalentAttr(id, level);
    const IntList* nextAttr = NewTalentManager::GetTalentAttr(id, level + 1);
    if (!attr || !nextAttr) return;
    // Dividing drops the kind and leaves the name's key: an id of 1203 gives 12.
    m_attr->setText(GlobalFunction::attName((*attr)[kAttrId] / kKeysPerFamily));
    m_curatt->setText(GlobalConfigManager::getContent(
        "talent_17", GlobalFunction::attName((*attr)[kAttrId], (*attr)[kAttrValue], true, true)));
    m_nextatt->setText(GlobalConfigManager::getContent(
        "talent_17_1", GlobalFunction::attName((*nextAttr)[kAttrId], (*nextAttr)[kAttrValue], true, true)));
}

}  // namespace GameWorld::UI::Panel
