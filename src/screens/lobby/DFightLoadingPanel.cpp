/*
 * Covers the change into a fight: it holds a pause, loads the UI packages one by one, changes the
 * scene and warms the stage's assets. Package callbacks, the preload coroutine and a per-frame
 * timer all end in check(), which hides the panel once every condition holds. Hiding gives the
 * pause back and starts the scene. The load counters and `curpro` are shared by these paths, so
 * OnShowed resets them before any of them runs.
 */
#include "screens/lobby/DFightLoadingPanel.h"

#include "data/config/ChapterCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/Ids.h"
#include "fight/actors/PlayerObject.h"
#include "fight/run/FightManager.h"
#include "frame/app/Launcher.h"
#include "frame/assets/AssetProxy.h"
#include "frame/assets/UIManager.h"
#include "frame/helpers/UObjectHelper.h"
#include "frame/scenes/GameWorld.h"
#include "monsters/MonsterQteManager.h"
#include "platform/core/Clocks.h"
#include "platform/core/Random.h"
#include "platform/core/Timers.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Text.h"
#include "services/LogEventManager.h"

namespace GameWorld::UI::Panel {
namespace {

// In seconds, and used only when there is nothing to preload; otherwise the arrivals decide.
constexpr float kShortestStay = 2.0f;
constexpr int kBarWithoutPreload = 100;

/// The tip of the stage entered before this one: the screen opens before the new one is set up.
std::string loadingTip() {
    // Rows count from 1. A single row is taken without a random draw, and a stage with no rows
    // gives an empty string, on which OnShowed hides the card.
    const auto& tips = GlobalConfigManager::ChapterCfg2()->load;
    const TextList* list = tips.find(FightManager::stageKey());
    if (!list || list->rowCount() < 1) return {};
    const int pick = list->rowCount() > 1 ? rng().between(1, list->rowCount()) : 1;
    return GlobalConfigManager::getContent((*list)[pick]);
}

/// Reads the tables that the first frames of the fight need.
void warmFightTables() {
    GlobalConfigManager::MonsterCfg2();
    GlobalConfigManager::SkillCfg2();
    GlobalConfigManager::EffectCfg2();
    GlobalConfigManager::ChapterLibCfg();
    GlobalConfigManager::GunCfg2();
    GlobalConfigManager::CloseUpCfg();
    GlobalConfigManager::ItemAttrCfg2();
    MonsterQteManager::hasQte(1);
}

}  // namespace

REGISTER_PANEL(DFightLoadingPanel);

void DFightLoadingPanel::CreateComponents() {
    bind(ProBar, "ProBar");
    bind(m_tip, "n6");
}

void DFightLoadingPanel::OnShowed() {
    // On every show, since the language can change while the panel is kept.
    child<ui::Image>("title").setUrl(GlobalConfigManager::titlePicture());
    totalLoadResoures = curLoadResoures = preloadIndex = 0;
    // Pauses are counted, so this one must be matched by the subPauseNum in OnHided.
    FightManager::addPauseNum();

    m_loadPre = FightManager::node_cfg && FightManager::node_cfg->loading ? &FightManager::node_cfg->loading : nullptr;
    m_loadTime = clocks().realTime();
    curpro = 0;
    loadtime = kShortestStay;
    ProBar->setValue(0);
    m_tip->setText(loadingTip());
    // A blank card reads as a fault; without a tip the card goes.
    m_tip->parent()->setVisible(!m_tip->text().empty());
    warmFightTables();

    // Read before the scene change, which puts the level's scene id in place of the chapter.
    const GameWorld& world = GameWorld::Instance();
    const int key = stageKey(world.region_id, world.level);
    // Can reach ChangeScene within this call if no package is left to load. The check() that
    // follows there cannot hide the panel yet, because `curpro` is still 0.
    next();

    preloads.clear();
    const TextList* list = GlobalConfigManager::PreloadCfg()->find(key);
    // A stage's assets are warmed once; entering it again skips the list and uses the timed bar.
    if (list && !preloadeddic.contains(key)) {
        preloadeddic[key] = true;
        for (const CfgText& address : list->rows()) preloads.push_back(address);
        totalLoadResoures += countOf(preloads);
        Launcher::StartCoroutineE([this] { return preloadNext(); });
    }

    if (totalLoadResoures >= 1) {
        // With preloads the bar counts assets, so `curpro` is set full at once; left at 0 it would
        // keep check() from ever passing.
        curpro = 1;
        ProBar->setMax(totalLoadResoures);
    } else {
        ProBar->setMax(kBarWithoutPreload);
    }
    timers().everyFrame(this, &DFightLoadingPanel::onLoading);
    // Run once now so that the bar is right before the first timer tick.
    onLoading();
}

// `_loadIdx` is raised first, so it reaches the list's size only after the last package has
// arrived, which check() relies on. OnShowed does not reset it: a later show of the same instance
// goes straight to the scene change.
void DFightLoadingPanel::next() {
    ++_loadIdx;
    if (_loadIdx >= countOf(_loadList)) {
        GameWorld::Instance().ChangeScene();
        check();
        return;
    }
    Log::info("开始加载:{}", _loadIdx);
    UIManager::LoadUI(_loadList[_loadIdx], {this, &DFightLoadingPanel::onPackage});
}

void DFightLoadingPanel::onPackage(const Value&) {
    next();
}

// Starts one load per frame without waiting for the one before, which spreads the cost. The
// closing check() may come before the last arrivals; onLoading then repeats it.
Routine DFightLoadingPanel::preloadNext() {
    while (preloadIndex < countOf(preloads)) {
        Log::info("开始预加载:{}", preloadIndex);
        AssetProxy::Load(preloads[preloadIndex], {}, {this, &DFightLoadingPanel::onPreloaded});
        ++preloadIndex;
        co_yield nextFrame;
    }
    check();
}

void DFightLoadingPanel::onPreloaded(const Value& obj, const Value&) {
    // Only the cache was to be warmed.
    if (const Handle<Node> instance = obj.handle<Node>()) UObjectHelper::Destroy2(instance);
    // Counted even when `obj` holds no node, so such an address does not keep the panel open.
    ++curLoadResoures;
}

void DFightLoadingPanel::onLoading() {
    if (totalLoadResoures < 1) {
        // A frame of 0.1 s adds 0.05, so twenty of them fill the bar; at 0.25 it shows 25 of 100.
        curpro += clocks().realDelta() / loadtime;
        if (curpro >= 1) {
            curpro = 1;
            check();
        }
        if (ProBar) ProBar->setValue(curpro * kBarWithoutPreload);
    } else {
        if (ProBar) ProBar->setValue(curLoadResoures);
        check();
    }
    if (m_loadPre) {
        const float elapsed = clocks().realTime() - m_loadTime;
        for (int row = m_loadPre->rowCount(); row >= 1; --row) {
            const IntList& mark = (*m_loadPre)[row];
            if (static_cast<float>(mark.valueOr(1)) >= elapsed) {
                LogEventManager::sendLog(mark.valueOr(2));
                break;
            }
        }
    }
}

// Returning early costs nothing, as onLoading asks again on the next frame. A missing scene or
// player does not block, but one that exists must have reached GAME or be initialised.
void DFightLoadingPanel::check() {
    if (_loadIdx < countOf(_loadList)) return;
    const Ref<SceneBase> scene = GameWorld::Instance().Cur_Scene;
    if (scene && scene->CurrSceneState != SceneBase::SceneState::GAME) return;
    if (curpro < 1) return;
    if (totalLoadResoures >= 1 && curLoadResoures < countOf(preloads)) return;
    if (FightManager::_player && !FightManager::_player->isInitized) return;
    hide();
}

// The pause is released and the timer removed before StartGame, so the scene starts with neither
// still held by this panel.
void DFightLoadingPanel::OnHided() {
    gameState = -1;
    FightManager::subPauseNum();
    timers().remove(this, &DFightLoadingPanel::onLoading);
    if (const Ref<SceneBase> scene = GameWorld::Instance().Cur_Scene) scene->StartGame();
}

void DFightLoadingPanel::HandleNotification(int, const Value&) {}

}  // namespace GameWorld::UI::Panel
