/*
 * Collects the fight's drops on opening, lists them and grants them at once, so the close button
 * has nothing left to pay and just leaves the fight. Without a fight the list is empty and m_none
 * shows. The level bar is filled after the grant, from the player's data as it then stands.
 */
#include "screens/fight/DFightResultPanel.h"

#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerManager.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "meta/DataManager.h"
#include "platform/ui/Ui.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightResultPanel);

namespace {

constexpr float kFillSeconds = 0.5f;

}  // namespace

void DFightResultPanel::CreateComponents() {
    bind(m_floor, "m_floor");
    bind(m_chapter, "m_chapter");
    bind(m_people, "m_people");
    bind(m_close, "m_close");
    bind(m_lvPro, "m_lvPro");
    bind(m_level, "m_lvPro/LevelTxt");
    bind(m_levelTxt, "m_lvPro/Txt");
    bind(m_list, "m_list");
    m_list->itemRenderer = {this, &DFightResultPanel::RenderListItem};
    m_close->onClick.add(this, &DFightResultPanel::onClose);
}

void DFightResultPanel::OnShowed() {
    _item.clear();
    if (const Ref<FightData>& fight = DataManager::fight) {
        for (const auto& [id, count] : fight->dropItem) _item.push_back({id, count});
    }
    m_floor->setText(std::to_string(FightManager::CurLevel));
    m_chapter->setText(GlobalConfigManager::getContent("fight_6", std::to_string(FightManager::CurChapter)));
    m_list->setCount(countOf(_item));
    child("m_none").setVisible(_item.empty());
    // The 0 fits rows that start with a real item; the win panels put an empty row first and pass
    // 1.
    PlayerManager::addItem(_item, false, 0, 1, true);
    updateLv();
}

void DFightResultPanel::updateLv() {
    const PlayerData& player = *DataManager::player;
    m_level->setText(std::to_string(player.level));
    const int need = FightManager::getPlayer_exp2(player.level);
    m_levelTxt->setVisible(need < 1);
    // A need below 1 must be caught before the division below.
    if (need < 1) {
        m_lvPro->setValue(0);
    } else {
        // A whole percentage, as the bar has always shown it.
        const int64_t percent = int64_t{player.exp} * 100 / need;
        // The division drops the rest: 50 of 120 gives 41. The product is taken in 64 bits, as 100
        // times the experience may not fit an int.
        m_lvPro->tweenValue(static_cast<double>(percent), kFillSeconds);
    }
}

void DFightResultPanel::RenderListItem(int index, ui::Component& cell) {
    const std::vector<int>& row = _item.at(index);
    ItemRener::showItem(cell, row[0], strName, row[1]);
}

void DFightResultPanel::onClose() {
    FightManager::exit();
}

}  // namespace GameWorld::UI::Panel
