/*
 * Takes a level scene from loading its map through the start of the fight to its departure.
 * `Initialize` requests the map, `onLoadEnded` acts on the result, and `StartGame` begins the
 * fight or the intro before it. `UnInitialize` ends in `OnUnInitialized`, either directly or after
 * the map is unloaded. Leaving may be asked for in the middle of a load, so `CurrSceneState`,
 * `isLoadingMap_` and `hasMap_` together decide who finishes the job.
 */
#include "data/GlobalFunction.h"
#include "data/config/ChapterCfg.h"
#include "fight/run/FightManager.h"
#include "fight/run/TalentManager.h"
#include "frame/assets/AssetProxy.h"
#include "frame/scenes/SceneBase.h"
#include "frame/scenes/SceneProxy.h"
#include "frame/sound/NewSoundManager.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "meta/TalkManager.h"
#include "platform/animation/Timeline.h"
#include "platform/core/Timers.h"
#include "platform/services/Device.h"
#include "screens/lobby/DebugManager.h"
#include "services/LogEventManager.h"
#include "services/PhoneDataManager.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::Scenes {
namespace {

constexpr float kFlightSeconds = 1.5f;
constexpr float kRotorFadeSeconds = 1.2f;
constexpr int kFirstChapter = 1;
constexpr int kFirstStage = 1;
/// In these stages of the first chapter it is always a talk that starts the fight.
constexpr int kTalkLedStages[] = {5, 6};

bool hasIntro() {
    return FightManager::LevelCfg && FightManager::LevelCfg->talk > 0;
}

bool isLedByTalk() {
    if (hasIntro()) return true;
    return FightManager::CurChapter == kFirstChapter && std::ranges::count(kTalkLedStages, FightManager::CurLevel) > 0;
}

// Either sign is enough: a stage without stars but with a maximum wave of 3 is a replay too.
bool isReplay() {
    const int stars = ChapterManager::getLevelStar(FightManager::CurChapter, FightManager::CurLevel);
    return stars > 0 || FightManager::CurMaxWave() > 1;
}

bool isStartOfCampaign() {
    return FightManager::CurChapter == kFirstChapter && FightManager::CurLevel == kFirstStage &&
           FightManager::CurMaxWave() <= 1;
}

void showFightScreens() {
    PanelMgr::ShowPanel("DFightPanel");
    PanelMgr::ShowPanel("DFightTopPanel", true);
    PanelMgr::ShowPanel("DPosArrowPanel", true);
}

void fadeRotor() {
    const int rotor = GlobalFunction::Helicopter_Fly5;
    if (rotor > 0) NewSoundManager::Instance().stop(rotor, StopMode::Fade, kRotorFadeSeconds);
}

void endIntro() {
    fadeRotor();
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateLevelPro);
}

void endIntroAndFight() {
    endIntro();
    FightManager::LoadingComplete();
}

// `StartGame` holds `LoadingComplete` back on a first visit to a talk-led stage, so the end of the
// talk has to call it. In other stages the fight has already been started, and only the intro is
// ended.
void startIntroTalk(int talk) {
    TalkManager::talkThen(talk, isLedByTalk() ? &endIntroAndFight : &endIntro);
}

// In this order: closing the loading screen starts play in whatever scene is current.
void abandonFight() {
    FightManager::exit();
    PanelMgr::hide("DFightLoadingPanel");
}

}  // namespace

std::string SceneBase::ScenePath() const {
    return fmt::format("{}Levels_{}", m_BasePath, CurrSceneID);
}

void SceneBase::Initialize() {
    if (CurrSceneState == SceneState::PREPARE_ASSET_EXCEPT_SCENE) {
        // Nothing was loaded here, but the map taken over now belongs to this scene, which has to
        // unload it when it leaves.
        hasMap_ = true;
        StartGame();
        return;
    }
    // GAME and UNINITIALIZE both stop here, so a scene that was told to leave before its turn does
    // not begin to load.
    if (CurrSceneState >= SceneState::GAME || ScenePath().empty()) return;

    PanelMgr::hide("DGuideNewPanel1");
    CurrSceneState = SceneState::PREPARE_ASSET;
    isLoadingMap_ = true;
    // The callbacks hold a reference, since the scene may be replaced before the load ends.
    const Ref<SceneBase> self = this;
    AssetProxy::LoadScene(ScenePath(), {}, {this, [self] { self->onLoadEnded(true); }},
                          {this, [self] { self->onLoadEnded(false); }});
}

void SceneBase::onLoadEnded(bool isLoaded) {
    isLoadingMap_ = false;
    hasMap_ = isLoaded;
    AssetProxy::SetLoadingPriority(LoadingPriority::Normal);
    // The scene was told to leave during the load. `UnInitialize` put the unloading off, so it is
    // done now; after a failed load `unloadMap` goes straight to the end.
    if (CurrSceneState == SceneState::UNINITIALIZE) {
        unloadMap();
    } else if (isLoaded) {
        OnSceneLoaded();
    } else {
        abandonFight();
    }
}

void SceneBase::OnSceneLoaded() {
    CurrSceneState = SceneState::GAME;
    FightManager::InitFightMap();
}

void SceneBase::StartGame() {
    CurrSceneState = SceneState::GAME;
    FightManager::WaveNode(FightManager::kNodeMap);
    PanelMgr::hide("DPlaceActivePanel");
    isFlying_ = false;

    // A first visit with a talk id of 12 plays the intro, and the fight waits for the talk.
    // Chapter 1, stage 5 without a talk id plays no intro, yet the fight is not started here
    // either. Once a stage has a star, the fight starts at once and the intro is skipped.
    const bool playsIntro = hasIntro() && !isReplay();
    if (isReplay() || !isLedByTalk()) FightManager::LoadingComplete();
    FightManager::changeWeaponTalent();
    if (DataManager::fight && DataManager::fight->hp == 0) PanelMgr::ShowPanel("DFightRelivePanel", true);
    if (playsIntro) {
        startFly(FightManager::LevelCfg->talk);
    } else if (DataManager::player->comguide) {
        showFightScreens();
    }

    TalentManager::enterGame();
    if (isStartOfCampaign()) LogEventManager::sendAttribution("loadsuc_enter_lv");
    PhoneDataManager::fps_start(true);
}

void SceneBase::startFly(int talk) {
    // Without a flight to play, the talk starts right away and `isFlying_` stays false.
    const Handle<SceneRoot> root = SceneProxy::getCurSceneRoot();
    if (!root || !root->fly_start_out) {
        startIntroTalk(talk);
        return;
    }
    isFlying_ = true;
    GlobalFunction::Helicopter_Fly5 = NewSoundManager::Instance().playSound("Helicopter_Fly5", 1, true);
    root->fly_start_out->play();
    // The timer, not the end of the timeline, leads on to the talk. It carries the talk's id as
    // its parameter.
    timers().add(kFlightSeconds, 1, {this, &SceneBase::onFlightOver}, {.param = talk});
}

void SceneBase::onFlightOver(const Value& talk) {
    isFlying_ = false;
    startIntroTalk(talk.toInt());
}

void SceneBase::UnInitialize(bool keep_scene_res) {
    if (std::exchange(CurrSceneState, SceneState::UNINITIALIZE) == SceneState::UNINITIALIZE) return;
    // Leaving in mid-flight cancels the timer, or the talk would open after the scene had gone.
    // The rotor is faded here because `endIntro` will not run.
    if (std::exchange(isFlying_, false)) {
        timers().remove(this, &SceneBase::onFlightOver);
        fadeRotor();
    }
    // A map that is still on its way is unloaded when it arrives.
    if (keep_scene_res) {
        OnUnInitialized();
    } else if (!isLoadingMap_) {
        unloadMap();
    }
}

void SceneBase::unloadMap() {
    if (!hasMap_) {
        OnUnInitialized();
        return;
    }
    // The same callback serves success and failure, so a failed unload still completes the
    // departure.
    const DataCallback finish(this, [self = Ref<SceneBase>(this)] { self->OnUnInitialized(); });
    AssetProxy::UnloadScene(ScenePath(), {}, finish, finish);
}

void SceneBase::OnUnInitialized() {
    if (std::exchange(isUnloaded_, true)) return;
    releaseUnusedMemory();
    // The subscribers are moved out before they are called, so the event is already empty while
    // they run. They may start the next scene, which happens before the main panel is shown.
    std::exchange(Uninitialize_Callback, {}).raise();
    PanelMgr::ShowPanel("DMainPanel", true);
    DebugManager::debugChange(false);
}

}  // namespace GameWorld::GameScripts::Scenes
