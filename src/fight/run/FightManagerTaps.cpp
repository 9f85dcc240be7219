/*
 * Counts taps during a fight for two separate ends. _clickNum decides when the player is shown a
 * guide, and sceneClickNum is logged by bands at the stage's result. Each count has its own
 * listener on the UI root, which must be removed when its counting ends. Once isPopGuide is set,
 * startCheck() and stageClick() do nothing more.
 */
#include "data/config/GlobalConfigManager.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/GunManager.h"
#include "platform/core/Timers.h"
#include "platform/ui/Graph.h"
#include "platform/ui/Root.h"
#include "services/LogEventManager.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

constexpr int kFirstChapter = 1;
constexpr int kFirstLevel = 1;

/// A tap that reaches the world, or lands on a bare shape of the HUD.
bool isTapOnScene() {
    const Handle<ui::Object> target = ui::root().touchTarget();
    return !target || dynamic_cast<const ui::Graph*>(target.get()) != nullptr;
}

}  // namespace

void FightManager::startCheck() {
    // _checking keeps a second call from adding the listener again while a check is running.
    if (isPopGuide || _checking) return;
    if (CurChapter == kFirstChapter && CurLevel == kFirstLevel && CurMaxWave() <= 1) return;
    const FloatList& click = GlobalConfigManager::FightCfg2()->click;
    _checking = true;
    _clickNum = 0;
    // Element 1 of the list is the time of the check, element 2 the number of taps that brings the
    // guide.
    _checkTime = click.valueOr(1);
    _maxCLickNum = click.valueOr(2);
    ui::root().onClick.add(&FightManager::stageClick);
}

void FightManager::stageClick() {
    if (isPopGuide) return;
    if (isTapOnScene()) {
        // The gun fires by itself: only the first stage counts every tap, later ones the taps at a monster.
        const bool isFirstStage = CurChapter == kFirstChapter && CurLevel == kFirstLevel;
        Ref<BaseObject> aimed;
        if (isFirstStage || GunManager::Instance().GetAimMonster(aimed)) ++_clickNum;
    }
    // The limit itself is enough: with 10, the tenth counted tap sends the guide.
    if (static_cast<float>(_clickNum) >= _maxCLickNum) {
        NotificationIDsMgr::send(NotificationIDs::ID_MaHuaTextGuide);
        isPopGuide = true;
        endCheck();
    }
}

void FightManager::endCheck(const Value&) {
    _clickNum = 0;
    timers().remove(&FightManager::endCheck);
    ui::root().onClick.remove(&FightManager::stageClick);
    // Allows startCheck() to begin a new check, as long as the guide has not been shown.
    _checking = false;
}

void FightManager::checkUI(const Value&) {
    if (static_cast<float>(_clickNum) >= _maxCLickNum) {
        PanelMgr::ShowPanel("DFightGuidePanel");
        timers().remove(&FightManager::checkUI);
        isPopGuide = true;
    }
    // Cleared on each call, so only the taps made since the previous one are judged.
    _clickNum = 0;
}

void FightManager::checkSceneClick() {
    ui::root().onClick.add(&FightManager::sceneClick);
}

void FightManager::sceneClick() {
    if (!ui::root().touchTarget()) ++sceneClickNum;
}

void FightManager::sendClickNum() {
    // The first band reached is the one logged, so nods must run from high to low. With bands of
    // 30, 20 and 10, a count of 25 is logged as 20. Below all bands nothing is sent and the count
    // goes on.
    for (const int band : nods) {
        if (sceneClickNum < band) continue;
        LogEventManager::sendScenelick(stageKey(), band);
        resetClickNum();
        return;
    }
}

void FightManager::resetClickNum() {
    sceneClickNum = 0;
    ui::root().onClick.remove(&FightManager::sceneClick);
}

}  // namespace GameWorld::GameScripts::Manager
