/*
 * Brings the game up through a routine on the launcher, then passes frames, pauses and the quit on
 * to the services. `startUp` runs both phases of `App` and declares the game ready, which leads
 * back into `OnInitialized`, where settings, player data and services are set up in turn. From
 * then on the current level scene is stepped through `OnUpdate`. Pausing can come before any of
 * this, so `onAppPause` checks for the player record itself.
 */
#include "frame/app/GameApp.h"

#include "data/GlobalFunction.h"
#include "fight/run/FightManager.h"
#include "frame/app/Launcher.h"
#include "frame/assets/UIManager.h"
#include "frame/device/ResolutionManager.h"
#include "frame/helpers/ReflectHelper.h"
#include "frame/input/InputHandler.h"
#include "frame/scenes/GameWorld.h"
#include "frame/sound/SoundManager.h"
#include "meta/DataManager.h"
#include "meta/RollManager.h"
#include "platform/core/Clocks.h"
#include "platform/core/Preferences.h"
#include "screens/lobby/DLoadingPanel.h"
#include "services/LogEventManager.h"
#include "services/MobileAdsManager.h"
#include "services/PhoneDataManager.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

constexpr std::string_view kNotificationSwitch = "isNotifi";
constexpr int kFirstStage = 1;

void logPause(bool paused) {
    const DateTime now = DateTime::fromSeconds(clocks().localSeconds());
    Log::info("OnApplicationPause: paused ={},time=>{}-{:02}-{:02} {:02}:{:02}:{:02}", paused ? "True" : "False",
              now.year, now.month, now.day, now.hour, now.minute, now.second);
}

// A first stage and a talk show no pause screen, so there the fight has to go on by itself.
void tellFightOfReturn() {
    // On stage 1, or on stage 5 with the talk panel open, the fight gets `OnApplicationPause1`; on
    // stage 5 without it, `OnApplicationPause`.
    if (FightManager::CurLevel == kFirstStage || PanelMgr::IsShow("DNPCTalkPanel")) {
        FightManager::OnApplicationPause1(false);
    } else {
        FightManager::OnApplicationPause(false);
    }
}

}  // namespace

REGISTER_CLASS(GameApp);

bool GameApp::isNotifi() {
    // A switch that was never stored reads as 1, so the notification is on by default.
    return preferences().getInt(kNotificationSwitch, 1) == 1;
}

void GameApp::setIsNotifi(bool isOn) {
    preferences().setInt(kNotificationSwitch, isOn ? 1 : 0);
}

void GameApp::onCreated() {
    App::onCreated();
    GlobalFunction::print("GameApp created");
}

void GameApp::onStarted() {
    GlobalFunction::print("GameApp started");
    Launcher::StartCoroutineE(startUp());
}

Routine GameApp::startUp() {
    co_yield nextFrame;
    co_yield Prepare();
    co_yield Initialize();
    // Raises `GameInitialized`, on which `App::finishInitializing` sets the flag and calls
    // `OnInitialized`, all before this call returns.
    CallGameInitialized();
}

Routine GameApp::OnInitializing() {
    co_yield App::OnInitializing();
    // Runs inside the second phase, so input is set up before the `Initializing` vote is taken.
    InputHandler::Initialize();
    co_yield nextFrame;
}

void GameApp::OnInitialized() {
    GlobalFunction::print("OnInitialized");
    GlobalFunction::updateSceneFrame(true);
    ResolutionManager::init(0);
    UIManager::hookIntoToolkit();
    SoundManager::init();

    GlobalFunction::print("开始读取个人data");
    // `onAppPause` takes a missing `DataManager::player` to mean that this has not happened yet.
    DataManager::readData();
    LogEventManager::init();
    GameWorld::Instance()._loading = makeRef<DLoadingPanel>();
    ResetNotificationChannel();
    MobileAdsManager::init();
}

void GameApp::onUpdate() {
    App::onUpdate();
    // Outside the check in `App::onUpdate`, which returns only from itself, so this runs each
    // frame even before initialisation.
    PhoneDataManager::onUpdate();
}

void GameApp::OnUpdate() {
    // The `Ref` keeps the scene alive through its own `Update`, even if that replaces `Cur_Scene`.
    if (const Ref<SceneBase> scene = GameWorld::Instance().Cur_Scene) scene->Update();
}

void GameApp::onAppPause(bool paused) {
    // The window can lose the focus during start-up, before the player record has been read.
    const bool hasRecord = static_cast<bool>(DataManager::player);

    logPause(paused);
    // Reaches the `AppPaused` subscribers with or without a record.
    Pause(paused);
    LogEventManager::OnApplicationPause(paused);
    if (!paused) {
        // Before the screens that come back see the record, in case the night passed in the background.
        if (hasRecord) DataManager::seeNewDay();
        tellFightOfReturn();
        ResetNotificationChannel();
    } else if (hasRecord) {
        FightManager::OnApplicationPause(true);  // This is what saves the records.
        powerSend();
    }
    MobileAdsManager::OnApplicationPause(paused);
    // The argument is turned round: true on coming back, false on leaving.
    PhoneDataManager::fps_start(!paused);
    // What follows is for a loaded record only; `CloseHandler` is further limited to going to the
    // background.
    if (!hasRecord) return;
    if (paused) PhoneDataManager::CloseHandler();
    RollManager::UpdateTime();
}

void GameApp::onAppQuit() {
    Shutdown();
}

void GameApp::ResetEnv() {
    // Has to be asked before `App::ResetEnv` clears the flag, since `InputHandler` is to be shut
    // down only after an initialisation.
    if (!IsInitialized()) return;
    App::ResetEnv();
    InputHandler::Shutdown();
}

}  // namespace GameWorld
