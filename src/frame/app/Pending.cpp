// Weak stand-ins that let start-up link. A real body overrides its stand-in, and this file goes with the last one.

#include "data/GlobalFunction.h"
#include "frame/assets/AssetProxy.h"
#include "frame/assets/UIManager.h"
#include "frame/device/ResolutionManager.h"
#include "frame/helpers/IOHelper.h"
#include "frame/helpers/StringHelper.h"
#include "frame/input/InputHandler.h"
#include "frame/input/InputManager.h"
#include "frame/sound/NewSoundManager.h"
#include "frame/sound/SoundManager.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "meta/RollManager.h"
#include "meta/TalkManager.h"
#include "screens/lobby/DLoadingPanel.h"
#include "services/LogEventManager.h"
#include "services/MobileAdsManager.h"
#include "services/PhoneDataManager.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"

namespace GameWorld::UI::Panel {

// `GameApp::OnInitialized` makes one of these, so start-up needs the constructor.
[[gnu::weak]] DLoadingPanel::DLoadingPanel() {
    NOT_BUILT();
}

[[gnu::weak]] void DLoadingPanel::destroy() {
    NOT_BUILT();
}

// The handle is empty, so a caller has to test it before using the panel.
[[gnu::weak]] Handle<BasePanel> PanelMgr::ShowPanel(const std::string&, const Value&) {
    NOT_BUILT();
    return {};
}

// `{}` is false here, which leaves `GameApp` to choose the fight's resume call by the stage alone.
[[gnu::weak]] bool PanelMgr::IsShow(const std::string&) {
    NOT_BUILT();
    return {};
}

[[gnu::weak]] void PanelMgr::hide(const std::string&) {
    NOT_BUILT();
}

[[gnu::weak]] void NotificationIDsMgr::send(int, const Value&) {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel

namespace GameWorld::GameScripts::Manager {

[[gnu::weak]] void NewSoundManager::stop(int, StopMode, float) {
    NOT_BUILT();
}

// Gives 0 whatever sound is asked for.
[[gnu::weak]] int NewSoundManager::playSound(const std::string&, float, bool, float) {
    NOT_BUILT();
    return {};
}

// A reference has no empty value to return, so this one ends in `fail` where its neighbours return
// `{}`.
[[gnu::weak]] NewSoundManager& NewSoundManager::Instance() {
    NOT_BUILT();
    fail("There is no sound manager");
}

[[gnu::weak]] void ResolutionManager::init(int) {
    NOT_BUILT();
}

[[gnu::weak]] void GlobalFunction::updateSceneFrame(bool) {
    NOT_BUILT();
}

// `GameApp::onAppPause` gets here only when pausing with a player record.
[[gnu::weak]] void PhoneDataManager::CloseHandler() {
    NOT_BUILT();
}

// Called on each pause and each return, even before the record is read.
[[gnu::weak]] void PhoneDataManager::fps_start(bool) {
    NOT_BUILT();
}

// Called every frame, from before initialisation on.
[[gnu::weak]] void PhoneDataManager::onUpdate() {
    NOT_BUILT();
}

// Fills no record, so the steps of `GameApp::onAppPause` that depend on `DataManager::player` run
// only if something else sets it.
[[gnu::weak]] void DataManager::readData() {
    NOT_BUILT();
}

[[gnu::weak]] void MobileAdsManager::OnApplicationPause(bool) {
    NOT_BUILT();
}

// The last step of `GameApp::OnInitialized`.
[[gnu::weak]] void MobileAdsManager::init() {
    NOT_BUILT();
}

[[gnu::weak]] void LogEventManager::OnApplicationPause(bool) {
    NOT_BUILT();
}

// Called right after `DataManager::readData`, so a real body can count on that having run.
[[gnu::weak]] void LogEventManager::init() {
    NOT_BUILT();
}

[[gnu::weak]] void SoundManager::init() {
    NOT_BUILT();
}

[[gnu::weak]] void UIManager::hookIntoToolkit() {
    NOT_BUILT();
}

// 0 for any level, the same as a level without stars.
[[gnu::weak]] int ChapterManager::getLevelStar(int, int) {
    NOT_BUILT();
    return {};
}

// Returns false and drops the action without calling it, so nothing that waits for the end of a
// talk goes on.
[[gnu::weak]] bool TalkManager::talk(int, Action) {
    NOT_BUILT();
    return {};
}

// Called at the end of a pause or a return, and only with a player record.
[[gnu::weak]] void RollManager::UpdateTime() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::Manager

namespace GameWorld::GameScripts::Proxies {

// The callback is dropped uncalled, so code that continues from it stays where it is.
[[gnu::weak]] void AssetProxy::Load(const std::string&, Value, LoadCallback) {
    NOT_BUILT();
}

// Neither callback is called, so a caller learns of no success and no failure.
[[gnu::weak]] void AssetProxy::LoadScene(const std::string&, Value, DataCallback, DataCallback) {
    NOT_BUILT();
}

// As with loading, both callbacks are dropped.
[[gnu::weak]] void AssetProxy::UnloadScene(const std::string&, Value, DataCallback, DataCallback) {
    NOT_BUILT();
}

[[gnu::weak]] void AssetProxy::Destroy(const Value&) {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::Proxies

namespace GameWorld::IOManager {

// Called during the second start-up phase, one frame before its vote.
[[gnu::weak]] void InputHandler::Initialize() {
    NOT_BUILT();
}

// `GameApp::ResetEnv` calls this last, once subscribers and scenes are gone.
[[gnu::weak]] void InputHandler::Shutdown() {
    NOT_BUILT();
}

}  // namespace GameWorld::IOManager

namespace CoreFoundation::Inputs {

// The first call of each initialised frame, ahead of the hooks and scenes.
[[gnu::weak]] void InputManager::Update() {
    NOT_BUILT();
}

}  // namespace CoreFoundation::Inputs

namespace LauncherManager::Helpers {

// Gives an empty path instead of either part.
[[gnu::weak]] std::string IOHelper::Combine(const std::string&, const std::string&) {
    NOT_BUILT();
    return {};
}

[[gnu::weak]] std::string IOHelper::GetFileNameWithoutExt(const std::string&) {
    NOT_BUILT();
    return {};
}

// False even for two equal strings, so a search by this comparison finds nothing.
[[gnu::weak]] bool StringHelper::IEquals(std::string_view, std::string_view) {
    NOT_BUILT();
    return {};
}

// Gives the same empty name each time, so the results cannot serve as distinct keys.
[[gnu::weak]] std::string StringHelper::UniqueName(const std::vector<std::string>&, const std::string&) {
    NOT_BUILT();
    return {};
}

}  // namespace LauncherManager::Helpers
