/*
 * Pays a won stage the moment it opens and then only shows the result. OnShowed pauses the fight,
 * holds back the button and calls update, which gathers the rewards, grants them and saves; the
 * animations and the level display follow. Closing is possible from enableClose on, and OnHided
 * gives back the pause and leaves the fight. update and the list callbacks share _awd, whose row 0
 * is an empty placeholder, so list index 0 is row 1.
 */
#include "screens/fight/DFightSuccessPanel.h"

#include <algorithm>

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/Ids.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerManager.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "frame/sound/NewSoundManager.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "meta/NewGuideManager.h"
#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightSuccessPanel);

namespace {

constexpr int kStagesPerChapter = 1000;
constexpr int kLessonChapter = 1;
constexpr int kBlueLessonStage = 6;
constexpr int kFlyLessonStage = 9;
/// From this stage key on, winning no longer needs the lesson of lights.
constexpr int kLightLessonAfter = 1004;
constexpr int kFirstHead = 7000;
constexpr int kLastHead = 7999;
constexpr const char* kStandOutCell = "ui://Common/Item_zombie";
/// What the developer console's panel command shows besides its own item.
constexpr std::array<int, 6> kConsoleRows = {1, 101, 201, 202, 301, 205};

// Chapter 2, stage 5 gives 2005. Keys stay distinct while stage numbers are below 1000.
int stageKey() {
    return FightManager::CurChapter * kStagesPerChapter + FightManager::CurLevel;
}

// An unknown id gets the largest type, which sorts it behind the known items.
int typeOf(int id) {
    const ItemData* item = GlobalConfigManager::findItem(static_cast<int16_t>(id));
    return item ? item->Type : std::numeric_limits<int>::max();
}

}  // namespace

void DFightSuccessPanel::CreateComponents() {
    bind(m_star, "stars/star");
    bind(t0, "t0");
    bind(t2, "t2");
    bind(rewardlist, "card/rewardlist");
    bind(conditionlist, "card/conditionlist");
    bind(getBtn, "getBtn");
    bind(m_people, "card/m_people");
    bind(m_lvPro, "card/m_lvPro");
    bind(m_level, "card/m_lvPro/n3");
    bind(m_chapter, "card/n41");
    bind(effGraph, "n47");
    rewardlist->itemRenderer = {this, &DFightSuccessPanel::RenderListItem};
    rewardlist->itemProvider = [this](int index) { return getItemName(index); };
    rewardlist->onItemClick.add(this, &DFightSuccessPanel::onClickItem);
    conditionlist->itemRenderer = {
        this, [this](int index, ui::Component& cell) { objectives.RenderListItemCond(index, cell); }};
    getBtn->onClick.add(this, &DFightSuccessPanel::onClaim);
    measureCard(child<ui::Component>("card"), *rewardlist, *getBtn);
}

void DFightSuccessPanel::OnShowed() {
    PlayerData& player = *DataManager::player;
    if (FightManager::CurChapter == kLessonChapter && FightManager::CurLevel == kBlueLessonStage) {
        player.blueGuide = true;
    } else if (FightManager::CurChapter == kLessonChapter && FightManager::CurLevel == kFlyLessonStage) {
        player.flyGuide = true;
    }
    isBackClose = false;
    // Counted, and matched by the subPauseNum in OnHided; the two must stay paired.
    FightManager::addPauseNum();
    if (!NewGuideManager::IsCompleteGudieID(NewGuideManager::Type_Aim_Tree)) {
        NewGuideManager::ConstSaveGuide(NewGuideManager::Type_Aim_Tree);
    }
    holdBack(*getBtn);
    playeff();
    if (GlobalFunction::Helicopter_Fly5 > 0) NewSoundManager::Instance().stop(GlobalFunction::Helicopter_Fly5);
    m_people->setText(GlobalConfigManager::getContent("fight_7", FightManager::passPeople()));
    update();
    t0->play();
    t2->playLooped();
    // Timed to the end of t0; OnHided removes it if the panel closes sooner.
    timers().after(t0->duration(), this, &DFightSuccessPanel::onPlayCompelet);
    showLevelBefore();
    m_chapter->setText(GlobalConfigManager::getContent("fight_31", FightManager::CurChapter, FightManager::CurLevel));
    FightManager::WaveNode(FightManager::kNodeWin2);
    if (DataManager::player->chapter > kLightLessonAfter &&
        !NewGuideManager::IsCompleteGudieID(NewGuideManager::Type_Buy_Light)) {
        NewGuideManager::ConstSaveGuide(NewGuideManager::Type_Buy_Light);
    }
}

void DFightSuccessPanel::update() {
    _awd.clear();
    _collId = 0;
    OrderedMap<int, int> counts;
    const ChapterCfg::C_c_cfg_list* stage =
        ChapterManager::getChapterLevel(FightManager::CurChapter, FightManager::CurLevel);
    if (stage) {
        for (const IntList& row : stage->awd.rows()) addAward(counts, row[1], row[2]);
        PlayerData& player = *DataManager::player;
        // The mark is set along with the first-win rewards, so key 1006 pays them for one win
        // only. A stage without such rewards leaves no mark.
        if (stage->fawd && !player.firstLevelAwd.contains(stageKey())) {
            player.firstLevelAwd[stageKey()] = true;
            for (const IntList& row : stage->fawd.rows()) addAward(counts, row[1], row[2]);
        }
    }
    if (const Ref<FightData>& fight = DataManager::fight) {
        for (const auto& [id, count] : fight->dropItem) {
            // Gold is paid from TotalMoney and skipped among the drops.
            if (id != ItemId::Gold) addAward(counts, id, count);
        }
        if (fight->TotalMoney > 0) addAward(counts, ItemId::Gold, fight->TotalMoney);
    }
    _awd = toRows(counts);
    // Orders by type, then by id: items of type 1 with ids 5 and 9 come before a type 2 item with
    // id 3.
    std::stable_sort(_awd.begin(), _awd.end(), [](const std::vector<int>& a, const std::vector<int>& b) {
        return std::pair(typeOf(a[1]), a[1]) < std::pair(typeOf(b[1]), b[1]);
    });
    // Goes in after the sort, whose comparison reads a[1] and would reach past the end of an empty
    // row.
    _awd.insert(_awd.begin(), std::vector<int>{});
    // Rows inserted below this call are shown but not granted by it.
    PlayerManager::addItem(_awd, false, 1, 1, true);

    if (FightManager::BossItem > 0) {
        _awd.insert(_awd.begin() + 1, {0, FightManager::BossItem, 1});
        FightManager::BossItem = 0;
    }
    // Each piece goes in ahead of the earlier ones, so the last of them is listed first.
    for (const int piece : duePieces()) {
        _collId = piece;
        _awd.insert(_awd.begin() + 1, {0, _collId, 1});
    }
    if (_params.isInteger() && _params.toInt() != 0) {
        _awd.insert(_awd.begin() + 1, {0, _params.toInt(), 1});
        for (const int id : kConsoleRows) _awd.push_back({0, id, 1});
    }

    rewardlist->setCount(0);
    rewardlist->setCount(countOf(_awd) - 1);
    fitCard(child<ui::Component>("card"), *rewardlist, *getBtn);
    objectives.show(*conditionlist);
    showStars(*m_star, FightManager::CurStar);
    // Saved after the grant, so that the rewards and the first-win mark are stored together.
    DataManager::saveFightData(true, false);
    DataManager::saveData(true);
}

std::string DFightSuccessPanel::getItemName(int index) const {
    const int row = index + 1;
    if (row >= countOf(_awd)) return {};
    const int id = _awd[row][1];
    // Both ends of the head range count, 7000 and 7999.
    return (id >= kFirstHead && id <= kLastHead) || id == _collId ? kStandOutCell : "";
}

void DFightSuccessPanel::RenderListItem(int index, ui::Component& cell) {
    const std::vector<int>& row = _awd.at(index + 1);
    ItemRener::showItem(cell, row[1], strName, row[2]);
}

void DFightSuccessPanel::onClickItem(ui::Component& cell) {
    if (!cell._key.isNone()) PanelMgr::showItemTip(cell._key, false);
}

void DFightSuccessPanel::enableClose() {
    letThrough(*getBtn);
    isBackClose = true;
}

void DFightSuccessPanel::onClaim() {
    // Nothing is paid here, as update made the grant on opening.
    hide();
}

void DFightSuccessPanel::OnHided() {
    stopLevelBar();
    timers().remove(this, &DFightSuccessPanel::onPlayCompelet);
    removeEffect();
    FightManager::subPauseNum();
    FightManager::WaveNode(FightManager::kNodeWin3);
    // Leaves the fight only after the pause is given back and the last win node is reported.
    FightManager::exit();
    _awd.clear();
    objectives.clear();
    t0->stop();
    t2->stop();
}

}  // namespace GameWorld::UI::Panel
