/*
 * Shows one talent's result: its icon, name and current level, and the value of that level beside
 * the value of the level before. OnShowed takes the talent id from the panel's parameter and reads
 * the current level from NewTalentManager. A level row with its own effect supplies the values
 * first, and a talent attribute does so otherwise. Closing with back stays off until the opening
 * transition has played to its end.
 */
#include "screens/progression/TalentGetPanel.h"

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/TalentCfg.h"
#include "meta/EquipManager.h"
#include "meta/NewTalentManager.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr int kEffectValue = 2;
constexpr int kAttrId = 1, kAttrValue = 2;
/// An attribute id is its name's key times this, plus its kind.
constexpr int kKeysPerFamily = 100;

std::string bareValue(int id, int value) {
    return GlobalFunction::attName(id, value, true, true);
}

}  // namespace

REGISTER_PANEL(TalentGetPanel);

void TalentGetPanel::CreateComponents() {
    auto& head = child<ui::Component>("n2");
    _icon = &head.child<ui::Image>("Icon");
    _level = &head.child<ui::Text>("Level");
    bind(_title, "n0");
    auto& values = child<ui::Component>("n4");
    m_old = &values.child<ui::Text>("m_old");
    m_now = &values.child<ui::Text>("m_now");
    m_attr = &values.child<ui::Text>("m_name");
    t0 = &values.transition("t0");
    c1 = &values.controller("c1");
}

void TalentGetPanel::OnShowed() {
    isBackClose = false;
    // A parameter that is no integer becomes id 0; where no row is found for the id, the texts are
    // left alone and only the transition runs.
    const int id = _params.isInteger() ? _params.toInt() : 0;
    if (const TalentCfg::C_t_list_list* row = NewTalentManager::GetTalentCfg(id)) {
        const int cur = NewTalentManager::GetTalentCurLv(id);
        _icon->setUrl(EquipManager::getIconPath(IconKind::Talent, row->ico));
        _level->setText(std::to_string(cur));
        _title->setText(GlobalConfigManager::getContent(row->n));

        const TalentCfg::C_t_list_list_level* level = NewTalentManager::GetTalentLvCfg(id, cur);
        const IntList* attr = NewTalentManager::GetTalentAttr(id, cur);
        if (level && level->cbuf) {
            const TalentCfg::C_t_list_list_level* before = NewTalentManager::GetTalentLvCfg(id, cur - 1);
            m_attr->setText(GlobalConfigManager::getContent(level->des3));
            m_now->setText(std::to_string(level->cbuf[kEffectValue]));
            // Level 1 has no level before it, so the old value reads 0. At level 3 it is the
            // effect of level 2.
            m_old->setText(std::to_string(cur >= 2 && before && before->cbuf ? before->cbuf[kEffectValue] : 0));
        } else if (attr) {
            const int attrId = (*attr)[kAttrId];
            const IntList* before = cur >= 2 ? NewTalentManager::GetTalentAttr(id, cur - 1) : nullptr;
            // Two values compare only if they belong to the same attribute id; if the level before
            // raised another attribute, the old value shows as "0".
            const bool sameAttribute = before && (*before)[kAttrId] == attrId;
            m_attr->setText(GlobalFunction::attName(attrId / kKeysPerFamily));
            m_now->setText(bareValue(attrId, (*attr)[kAttrValue]));
            m_old->setText(sameAttribute ? bareValue(attrId, (*before)[kAttrValue]) : "0");
        }
    }
    c1->setPage(0);
    // Back is allowed again only from this callback, which undoes the false set at the start of
    // OnShowed.
    t0->play({this, [this] { isBackClose = true; }});
}

}  // namespace GameWorld::UI::Panel
