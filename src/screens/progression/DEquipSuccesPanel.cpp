/*
 * Compares a piece before and after evolution and lists what changed. OnShowed hands the two
 * pieces to collectRows, which fills _attList with rows of key, old value and new value, sizes the
 * card to them and starts two effects. RenderListItem then chooses a row's page and texts by its
 * key and lets the new numbers count up. OnHided releases the effects.
 */
#include "screens/progression/DEquipSuccesPanel.h"

#include <algorithm>

#include "data/GlobalFunction.h"
#include "data/config/EquipCfg.h"
#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/ItemData.h"
#include "data/player/EquipData.h"
#include "fight/run/TalentManager.h"
#include "fight/weapons/GunManager.h"
#include "meta/EquipManager.h"
#include "platform/ui/Ui.h"
#include "ui/PanelMgr.h"
#include "ui/renders/ModelRender.h"
#include "ui/widgets/DTextField.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr const char* kBurst = "Effect/174/Effect_174_2.prefab";
constexpr const char* kHalo = "Effect/174/Effect_174_3.prefab";
constexpr Vec3 kEffectPosition{0, 0, 600};
constexpr Vec3 kBurstScale{100, 100, 100};
constexpr Vec3 kHaloScale{200, 200, 200};
constexpr float kCountSeconds = 2;
constexpr int kKeysPerFamily = 100;

// Pages of a row's "c1".
constexpr int kChangedRow = 0;
constexpr int kSkillRow = 1;
constexpr int kNewRow = 2;

/// The fight talent that the first skill row of an item brings, or 0.
int talentOf(int16_t id) {
    const IntRows* skills = GlobalConfigManager::EquipCfg2()->skill.find(id);
    // Element 0 is skipped, so a table needs at least two elements to have a first skill row.
    return skills && skills->size() > 1 ? (*skills)[1][1] : 0;
}

int maxLevelAt(int quality) {
    // The table is read one place on: quality 3 takes element 4.
    return GlobalConfigManager::EquipCfg2()->lvMax.valueOr(quality + 1);
}

bool isPercent(int attribute) {
    return GlobalFunction::isRateAtt(attribute);
}

std::string attributeTitle(int attribute) {
    // The name is shared by a hundred keys, so 203 and 207 both ask for name 2, while the percent
    // test takes the full key.
    std::string title = GlobalFunction::attName(attribute / kKeysPerFamily);
    if (isPercent(attribute)) title += GlobalConfigManager::getContent("equip_37");
    return title;
}

void countUp(ui::Component& row, std::string_view path, int before, int after, int showType) {
    auto& field = row.child<DTextField>(path);
    field.showType = showType;
    // The tween of zero length puts the field at the old value, from which the second one counts:
    // 10 to 15 starts at 10 and arrives after two seconds.
    field.tween(before, 0);
    field.tween(after, kCountSeconds);
}

}  // namespace

REGISTER_PANEL(DEquipSuccesPanel);

void DEquipSuccesPanel::CreateComponents() {
    bind(attrList, "attrList").itemRenderer = {this, &DEquipSuccesPanel::RenderListItem};
    bind(icon0, "icon0");
    bind(m_name, "n22");
    bind(m_model, "m_model");
    bind(m_model2, "m_model2");
}

void DEquipSuccesPanel::OnShowed() {
    const Params* pieces = _params.tryAs<Params>();
    if (!pieces || pieces->size() < 2) return;
    collectRows((*pieces)[0].ref<EquipData>(), (*pieces)[1].ref<EquipData>());
}

void DEquipSuccesPanel::collectRows(const Ref<EquipData>& before, const Ref<EquipData>& after) {
    _attList.clear();
    // The rows of an earlier showing must not outlive the list they were drawn from.
    attrList->setCount(0);
    ItemRener::showItem(icon0, after);
    const ItemData* oldItem = before ? GlobalConfigManager::findItem(before->id) : nullptr;
    const ItemData* newItem = after ? GlobalConfigManager::findItem(after->id) : nullptr;
    // Without both items there is nothing to compare, and the list stays empty with no effects
    // started.
    if (!oldItem || !newItem) return;
    m_name->setText(newItem->Name);

    const auto oldAtt = EquipManager::getLvAtt(before);
    const auto newAtt = EquipManager::getLvAtt(after);
    // If either set of attributes is missing, only these rows are left out; level, magazine and
    // skill are still compared.
    if (oldAtt && newAtt) {
        for (const auto& [attribute, value] : *newAtt) {
            const int* was = findValue(*oldAtt, attribute);
            // From old {101: 50, 102: 5} and new {101: 80, 102: 5, 103: 7} come the rows (101, 50,
            // 80) and (103, 0, 7). The loop walks the new attributes, so one that only the old
            // piece had gives no row.
            if (was && *was == value) continue;
            _attList.push_back({attribute, was ? *was : 0, value});
        }
    }
    if (oldItem->Qua != newItem->Qua) {
        _attList.push_back({kMaxLevel, maxLevelAt(oldItem->Qua), maxLevelAt(newItem->Qua)});
    }
    GunManager& guns = GunManager::Instance();
    const int oldMagazine = guns.getBulletNum(oldItem->id);
    const int newMagazine = guns.getBulletNum(newItem->id);
    if (oldMagazine != newMagazine) _attList.push_back({kMagazine, oldMagazine, newMagazine});
    const int oldTalent = talentOf(oldItem->id);
    const int newTalent = talentOf(newItem->id);
    // A talent that is lost without a successor gives no row.
    if (newTalent != 0 && oldTalent != newTalent) _attList.push_back({kSkill, oldTalent, newTalent});

    attrList->setCount(countOf(_attList));
    // The card is measured from the list, so the rows must be in place first.
    fitCard();
    _effect = makeRef<ModelRender>();
    _effect->change(kBurst, *m_model, kEffectPosition, kBurstScale);
    _effect2 = makeRef<ModelRender>();
    _effect2->change(kHalo, *m_model2, kEffectPosition, kHaloScale);
}

// The card ends under its rows, and its button sits on the card's lower edge; many rows scroll.
void DEquipSuccesPanel::fitCard() {
    constexpr float kMostRows = 620;
    constexpr float kCardMargin = 110;
    constexpr float kButtonOverEdge = 60;
    attrList->resizeToFit();
    // Rows needing 700 are cut to 620 and scroll, while rows needing 300 keep their 300.
    attrList->setHeight(std::min(attrList->height(), kMostRows));
    const Handle<ui::Component> card = attrList->parent();
    if (!card || !m_close2) return;
    card->setHeight(attrList->y() + attrList->height() + kCardMargin);
    // Uses the height set just above. With the list at 100 and 300 high the card becomes 510; if
    // the card stands at 200, the button goes to 650.
    m_close2->setY(card->y() + card->height() - kButtonOverEdge);
}

void DEquipSuccesPanel::RenderListItem(int index, ui::Component& row) {
    const auto [key, before, after] = _attList.at(index);
    ui::Controller& page = row.controller("c1");
    // The special keys share one field with the attribute keys, so they must differ from every
    // attribute key; whatever is not named here is drawn as an attribute.
    switch (key) {
        case kMaxLevel:
        case kMagazine:
            page.setPage(kChangedRow);
            row.child("m_name").setText(GlobalConfigManager::getContent(key == kMaxLevel ? "equip_31" : "equip_38"));
            row.child("m_old").setText(std::to_string(before));
            countUp(row, "m_now", before, after, DTextField::Plain);
            break;
        case kSkill: {
            page.setPage(kSkillRow);
            const auto* talent = TalentManager::getTalentConfig(after);
            // The talent's own name is used when it replaces an earlier one; a first talent, or
            // one without a config, takes the general title.
            const std::string nameKey = before != 0 && talent ? std::string(talent->n) : "equip_36";
            row.child("m_name").setText(GlobalConfigManager::getContent(nameKey));
            // An empty text overwrites whatever the row showed before.
            row.child("n7").setText(talent ? std::string(GlobalConfigManager::getContent(talent->des)) : "");
            break;
        }
        default: {
            const int showType = isPercent(key) ? DTextField::Percent : DTextField::Plain;
            // An old value of 0 marks an attribute the piece did not have, so the row takes the
            // page for new ones and counts from 0.
            if (before != 0) {
                page.setPage(kChangedRow);
                row.child("m_name").setText(attributeTitle(key));
                row.child("m_old").setText(GlobalFunction::attName(key, before, true));
                countUp(row, "m_now", before, after, showType);
            } else {
                page.setPage(kNewRow);
                row.child("m_name").setText(GlobalConfigManager::getContent("equip_35"));
                row.child("n10").setText(attributeTitle(key));
                countUp(row, "n11", 0, after, showType);
            }
            break;
        }
    }
    row.transition("t0").play();
}

void DEquipSuccesPanel::OnHided() {
    for (Ref<ModelRender>* effect : {&_effect, &_effect2}) {
        // Both are null when collectRows returned early.
        if (*effect) (*effect)->remove();
        *effect = nullptr;
    }
}

}  // namespace GameWorld::UI::Panel
