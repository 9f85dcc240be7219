/*
 * Settles a lost fight: it pauses it, works out what was picked up, grants and saves that, and
 * fits the card to the result. OnShowed calls update() before fitKept(), because the row count and
 * the heading's visibility set there decide the card's height. Both ways of closing stay shut
 * until enableClose(); onClose then hides the panel and leaves the fight, and OnHided gives back
 * the pause.
 */
#include "screens/fight/DFightDefeatPanel.h"

#include <algorithm>

#include "data/config/GlobalConfigManager.h"
#include "data/player/Ids.h"
#include "data/player/PlayerManager.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "meta/DataManager.h"
#include "platform/core/Text.h"
#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightDefeatPanel);

namespace {
/// The gap of the card's column, above and below the kept heading.
constexpr float kListGap = 24;
}  // namespace

void DFightDefeatPanel::CreateComponents() {
    bind(rewardlist, "card/rewardlist");
    bind(closebtn, "closebtn");
    bind(m_wave, "card/m_wave");
    bind(m_chapter, "card/m_chapter");
    bind(m_people, "card/m_people");
    bind(m_lvPro, "card/m_lvPro");
    bind(m_level, "card/m_lvPro/n3");
    bind(t3, "t3");
    rewardlist->itemRenderer = {this, &DFightDefeatPanel::RenderListItem};
    rewardlist->onItemClick.add(this, &DFightDefeatPanel::onClickItem);
    closebtn->onClick.add(this, &DFightDefeatPanel::onClose);
    measureCard(child<ui::Component>("card"), *rewardlist, *closebtn);
}

void DFightDefeatPanel::OnShowed() {
    FightManager::addPauseNum();
    // The current wave does not count as won, so 5 shows as 4; the clamp keeps 0 from showing as
    // -1.
    m_wave->setText(std::to_string(std::max(FightManager::CurMaxWave() - 1, 0)));
    m_chapter->setText(formatText("{0}-{1}", FightManager::CurChapter, FightManager::CurLevel));
    m_people->setText(GlobalConfigManager::getContent("fight_7", FightManager::peopleOfWavesWon()));
    update();
    fitKept();
    showLevelBefore();
    holdBack(*closebtn);
    isBackClose = false;
    t3->play();
    timers().after(t3->duration(), this, &DFightDefeatPanel::onPlayCompelet);
}

// The card closes up over the rows that nothing fills, and with nothing kept over the heading too, so it shows no
// empty half.
void DFightDefeatPanel::fitKept() {
    // With the heading hidden, the card also loses its height and the gap on both sides: a heading
    // 30 high makes 30 + 2 * 24 = 78.
    const ui::Text& kept = child<ui::Text>("card/m_kept");
    rewardlist->setVisible(kept.isVisible());
    fitCard(child<ui::Component>("card"), *rewardlist, *closebtn, kept.isVisible() ? 0 : kept.height() + 2 * kListGap);
}

void DFightDefeatPanel::update() {
    _awd.clear();
    // A special level ends here, with nothing granted and nothing saved.
    if (FightManager::SpecialLevel()) {
        rewardlist->setCount(0);
        child<ui::Text>("card/m_kept").setVisible(false);
        return;
    }
    OrderedMap<int, int> counts;
    if (const Ref<FightData>& fight = DataManager::fight) {
        for (const auto& [id, count] : fight->dropItem) addAward(counts, id, count);
        // Assigned, not added: the total replaces any gold that came in through dropItem.
        if (fight->TotalMoney > 0) counts[ItemId::Gold] = fight->TotalMoney;
    }
    _awd = toRows(counts);
    // Sorts by item id. It has to come before the insert below, as the empty row has no element 1
    // to compare.
    std::stable_sort(_awd.begin(), _awd.end(),
                     [](const std::vector<int>& a, const std::vector<int>& b) { return a[1] < b[1]; });
    // Award rows count from 1, so an empty one fills place 0. Three awards make four rows and a
    // list count of 3, and RenderListItem adds the 1 back.
    _awd.insert(_awd.begin(), std::vector<int>{});
    // Granted as the panel opens and before the saves, so nothing hangs on how it is closed. A
    // second call of update() in one show would grant it all again.
    PlayerManager::addItem(_awd, false, 1, 1, true);
    rewardlist->setCount(countOf(_awd) - 1);
    // Nothing kept: no heading over an empty list.
    child<ui::Text>("card/m_kept").setVisible(rewardlist->count() > 0);
    DataManager::saveFightData(true, false);
    DataManager::saveData(true);
}

void DFightDefeatPanel::RenderListItem(int index, ui::Component& cell) {
    const std::vector<int>& row = _awd.at(index + 1);
    ItemRener::showItem(cell, row[1], strName, row[2]);
    if (row[1] == ItemId::Gold) ItemRener::playItemNumTrans(cell);
}

void DFightDefeatPanel::onClickItem(ui::Component& cell) {
    if (!cell._key.isNone()) PanelMgr::showItemTip(cell._key, false);
}

void DFightDefeatPanel::enableClose() {
    letThrough(*closebtn);
    isBackClose = true;
}

void DFightDefeatPanel::onClose() {
    // The back key gets here through OnClosePanel without touching the button, so the button's
    // state has to be checked here.
    if (!closebtn->isEnabled()) return;
    hide();
    FightManager::pause(false);
    FightManager::exit();
}

void DFightDefeatPanel::OnHided() {
    stopLevelBar();
    timers().remove(this, &DFightDefeatPanel::onPlayCompelet);
    FightManager::subPauseNum();
    _awd.clear();
    t3->stop();
}

}  // namespace GameWorld::UI::Panel
