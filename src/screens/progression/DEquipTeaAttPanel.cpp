/*
 * Turns three sources of bonuses into lines of text and draws them as groups that fold. The outer
 * list has one item per `FruitEnum` value, and the item index, the enum value and the toggle's
 * `_key` are the same number. Rendering and clicking both go through `rebuildRows`, which asks
 * `rowsOf` for fresh texts, so a group that is opened again shows the current data. The panel
 * keeps no copy of the rows.
 */
#include "screens/progression/DEquipTeaAttPanel.h"

#include "data/GlobalFunction.h"
#include "data/config/EquipCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/MonsterCfg.h"
#include "data/player/PlayerData.h"
#include "meta/DataManager.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr int kGroupCount = 3;
/// Skin 1 is the plain stall, which adds nothing.
constexpr int kFirstSkinWithAttribute = 2;
constexpr int kSecondsPerHour = 3600;
/// Attributes whose id ends in this digit are stored in hundredths.
constexpr int kHundredthsDigit = 1;
constexpr int kHundredths = 100;
// Text key of the line that stands in for a group without rows.
constexpr const char* kNothing = "place_33";

// Elements of a skin's `player_att`.
constexpr int kAttributeId = 1;
constexpr int kAttributeValue = 2;

// Indexed by the `FruitEnum` value, so the order here has to follow the enum; the numbers in the
// icon names do not.
constexpr std::array<const char*, kGroupCount> kGroupIcons = {"ui://Equipment/icon_3", "ui://Equipment/icon_1",
                                                              "ui://Equipment/icon_2"};

std::string nameKeyOf(int id) {
    return GlobalConfigManager::EquipCfg2()->attName2.valueOr(id);
}

/// "FruitAttname_3": an attribute's name and its value, a rate as its percentage ("3%", not the 300 it is kept as).
std::string attributeRow(int id, int value) {
    return GlobalConfigManager::getContent("FruitAttname_3", GlobalConfigManager::getContent(nameKeyOf(id)),
                                           GlobalFunction::attName(id, value, true, true));
}

// An unknown monster gives an empty name, and its row is still built.
std::string monsterName(int id) {
    const auto* monster = GlobalConfigManager::MonsterCfg2()->cfg.find(id);
    return monster ? std::string(GlobalConfigManager::getContent(monster->n)) : std::string();
}

void addSkinRow(std::vector<std::string>& rows) {
    const int skin = DataManager::player->milkUsing;
    if (skin < kFirstSkinWithAttribute) return;
    // The size check below needs at least three elements, because the value is read at index 2.
    const PlaceCfg::C_p_milkShop* row = PlaceManager::getMilkShop(skin);
    // A skin may add to the income alone, and have no attribute for the fighter.
    if (!row || row->player_att.size() <= kAttributeValue) return;
    rows.push_back(
        GlobalFunction::attName(row->player_att[kAttributeId], row->player_att[kAttributeValue], false, false));
}

// The income line is added unconditionally, so this group never falls back to the placeholder.
void addZombieRows(std::vector<std::string>& rows) {
    const float period = GlobalConfigManager::PlaceCfg2()->time;
    rows.push_back(GlobalConfigManager::getContent(
        "FruitAttname_1",
        GlobalFunction::numToStr(DEquipTeaAttPanel::incomePerHour(PlaceManager::fruits_money(), period))));
    for (const auto& [id, value] : PlaceManager::GetZombieIncome_basis()) rows.push_back(attributeRow(id, value));
    for (const auto& [monster, attributes] : PlaceManager::GetZombieIncome_special(true)) {
        for (const auto& [id, value] : attributes) {
            const std::string key = nameKeyOf(id);
            // Without a text key there is nothing to put the monster's name and value into, so the
            // attribute is left out.
            if (key.empty()) continue;
            rows.push_back(
                GlobalConfigManager::getContent(key, monsterName(monster), DEquipTeaAttPanel::shownValue(id, value)));
        }
    }
}

void addFruitRows(std::vector<std::string>& rows) {
    for (const auto& [id, value] : DataManager::player->FruitAtts) rows.push_back(attributeRow(id, value));
}

}  // namespace

REGISTER_PANEL(DEquipTeaAttPanel);

// Whole division drops the remainder: id 21 with 350 shows 3, while id 22 with 350 stays 350.
int DEquipTeaAttPanel::shownValue(int id, int value) {
    return id % 10 == kHundredthsDigit ? value / kHundredths : value;
}

int DEquipTeaAttPanel::incomePerHour(int perPeriod, float periodSeconds) {
    // An income of 1,000,000 times 3600 is 3.6 billion, more than 32 bits hold, hence the wide
    // product. With 50 per period of 10 seconds the result is 180000 / 10 = 18000.
    const int64_t perHour = static_cast<int64_t>(perPeriod) * kSecondsPerHour;
    return truncToInt(static_cast<double>(static_cast<float>(perHour) / periodSeconds));
}

std::vector<std::string> DEquipTeaAttPanel::rowsOf(FruitEnum group) {
    std::vector<std::string> rows;
    switch (group) {
        case FruitEnum::SkinIncome: addSkinRow(rows); break;
        case FruitEnum::ZombieIncome: addZombieRows(rows); break;
        case FruitEnum::FruitIncome: addFruitRows(rows); break;
    }
    // An open group has at least one line this way, so its height is never zero rows.
    if (rows.empty()) rows.push_back(GlobalConfigManager::getContent(kNothing));
    return rows;
}

void DEquipTeaAttPanel::CreateComponents() {
    bindClick("m_close", &DEquipTeaAttPanel::onClickClose);
    bind(list, "n0");
    list->itemRenderer = {this, &DEquipTeaAttPanel::RenderListItem};
}

void DEquipTeaAttPanel::OnShowed() {
    list->setCount(kGroupCount);
    list->resizeToFit();
}

void DEquipTeaAttPanel::RenderListItem(int index, ui::Component& item) {
    item.child<ui::Text>("n2").setText(PlaceManager::GetTitleByType(static_cast<FruitEnum>(index)));
    item.child<ui::Image>("n6").setUrl(kGroupIcons.at(index));
    auto& rows = item.child<ui::List>("n4");
    rows.setMaxHeight(kRowHeight);
    rows.setHeight(kRowHeight);

    auto& toggle = item.child<ui::Button>("n3");
    // `OnSonBtnClick` reads this key back to find the group that the button belongs to.
    toggle._key = index;
    toggle.setSelected(index == static_cast<int>(FruitEnum::SkinIncome));
    toggle.onClick.add(this, &DEquipTeaAttPanel::OnSonBtnClick);
    rebuildRows(index, item);
    rows.resizeToFit();
}

void DEquipTeaAttPanel::OnSonBtnClick(ui::TouchEvent& event) {
    auto& toggle = event.sender->as<ui::Button>();
    const int index = toggle._key.as<int>();
    ui::Component& item = list->itemAt(index);
    item.child<ui::Text>("n2").setText(PlaceManager::GetTitleByType(static_cast<FruitEnum>(index)));
    auto& rows = item.child<ui::List>("n4");
    if (toggle.isSelected()) {
        // The limit is raised before the height grows, and on folding the height shrinks before
        // the limit drops. `rebuildRows` must run before the height is set, since the height comes
        // from the new row count: 8 rows ask for 864, under the limit of 883, and 9 ask for 972,
        // over it.
        rows.setMaxHeight(kMaxGroupHeight);
        rebuildRows(index, item);
        rows.setHeight(static_cast<float>(rows.count() * kRowHeight));
    } else {
        rows.setHeight(kRowHeight);
        rows.setMaxHeight(kRowHeight);
        rebuildRows(index, item);
    }
    rows.resizeToFit();
    // The outer list is fitted last, once the changed group has its final height.
    list->resizeToFit();
}

void DEquipTeaAttPanel::rebuildRows(int group, ui::Component& item) {
    auto& rows = item.child<ui::List>("n4");
    rows.clearItems();
    for (const std::string& text : rowsOf(static_cast<FruitEnum>(group))) {
        rows.addItem().child<ui::Text>("n1").setText(text);
    }
}

}  // namespace GameWorld::UI::Panel
