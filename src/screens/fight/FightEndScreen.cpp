#include "screens/fight/FightEndScreen.h"

#include "data/player/PlayerData.h"
#include "fight/run/FightManager.h"
#include "meta/ChapterTaskManager.h"
#include "meta/DataManager.h"
#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"
#include "ui/renders/ModelRender.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr const char* kVictoryEffect = "Effect/204/DFightSucces.prefab";
constexpr Vec3 kEffectPosition{0, 0, 600};
constexpr Vec3 kEffectScale{225, 225, 225};
constexpr float kFillSeconds = 0.5f;
constexpr float kRestartDelay = 0.6f;
constexpr float kCloseDelay = 1;
constexpr double kFull = 100;

/// The share of a level's need, in whole percent.
int levelShare(int exp, int need) {
    return need < 1 ? 0 : static_cast<int>(int64_t{exp} * 100 / need);
}

}  // namespace

void FightEndScreen::addAward(OrderedMap<int, int>& counts, int id, int count) {
    int& held = counts[id];
    held = saturate(int64_t{held} + count);
}

AwardRows FightEndScreen::toRows(const OrderedMap<int, int>& counts) {
    AwardRows rows;
    for (const auto& [id, count] : counts) rows.push_back({0, id, count});
    return rows;
}

void FightEndScreen::playeff() {
    if (!effModelRender) effModelRender = makeRef<ModelRender>();
    effModelRender->_noTimeScale = true;
    effModelRender->change(kVictoryEffect, *effGraph, kEffectPosition, kEffectScale);
}

void FightEndScreen::removeEffect() {
    if (!effModelRender) return;
    effModelRender->remove();
    effModelRender = nullptr;
}

void FightEndScreen::showLevelBefore() {
    m_level->setText(std::to_string(FightManager::TempLevel));
    m_lvPro->setValue(levelShare(FightManager::TempExp, FightManager::getPlayer_exp2(FightManager::TempLevel)));
}

void FightEndScreen::onPlayCompelet() {
    if (FightManager::TempLevel < DataManager::player->level) {
        m_lvPro->tweenValue(kFull, kFillSeconds);
        timers().after(kRestartDelay, this, &FightEndScreen::onTimeEnd);
    } else {
        updateLv();
    }
    m_lvPro->transition("t0").play();
}

void FightEndScreen::onTimeEnd() {
    m_lvPro->setValue(0);
    updateLv();
    showLevelGained();
}

void FightEndScreen::showLevelGained() {
    if (FightManager::TempLevel < DataManager::player->level) PanelMgr::ShowPanel("DFightLevelUpPanel", true);
}

void FightEndScreen::updateLv() {
    const PlayerData& player = *DataManager::player;
    m_level->setText(std::to_string(player.level));
    const int need = FightManager::getPlayer_exp2(player.level);
    if (need < 1) {
        m_lvPro->setValue(0);
    } else {
        m_lvPro->tweenValue(levelShare(player.exp, need), kFillSeconds);
    }
    timers().after(kCloseDelay, this, &FightEndScreen::onCloseAllowed);
}

void FightEndScreen::onCloseAllowed() {
    enableClose();
}

void FightEndScreen::stopLevelBar() {
    timers().remove(this, &FightEndScreen::onTimeEnd);
    timers().remove(this, &FightEndScreen::onCloseAllowed);
}

void FightObjectives::show(ui::List& list) {
    clear();
    c_cond = ChapterTaskManager::getTaskCond(FightManager::CurChapter, FightManager::CurLevel);
    if (c_cond) {
        for (const IntList& row : c_cond->main.rows()) cond.push_back(&row);
        for (const IntList& row : c_cond->minor.rows()) cond.push_back(&row);
        main = c_cond->main.rowCount();
    }
    list.setCount(countOf(cond));
}

void FightObjectives::clear() {
    cond.clear();
    c_cond = nullptr;
    main = 0;
}

void FightObjectives::RenderListItemCond(int index, ui::Component& cell) const {
    if (index >= countOf(cond) || !c_cond) return;
    ui::Controller& result = cell.controller("result");
    result.setPage(0);
    const int chapter = FightManager::CurChapter;
    const int level = FightManager::CurLevel;
    const int k = index + 1;
    const bool isMain = k < c_cond->main.size();
    const int row = isMain ? k : k - main;
    if (!isMain && row >= c_cond->minor.size()) return;
    result.setPage(ChapterTaskManager::isRowComplete(chapter, level, row, isMain) ? 1 : 0);
    cell.child("n2").setText(ChapterTaskManager::getTaskDesc(chapter, level, row, isMain, true));
}

}  // namespace GameWorld::UI::Panel
