/*
 * Takes the game through its life: settings and content first, then the data folder's lock and the
 * first scene, and at last an ending that happens once. Both the background switch and quit do
 * nothing when the state is already reached, so hosts may call them repeatedly.
 */
#include "platform/host/Run.h"

#include "platform/assets/Assets.h"
#include "platform/audio/Audio.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/host/Input.h"
#include "platform/scene/ComponentCalls.h"
#include "platform/scene/Scene.h"
#include "platform/services/Adverts.h"

namespace platform {

Event<>& quitting() {
    static Event<> event;
    return event;
}

Run::Run(const std::filesystem::path& dataFolder) {
    Files::setDataFolder(dataFolder);
    loadSettings(dataFolder);
    assets().mount();
}

Run::~Run() {
    quit();
}

void Run::start(const std::string& scene) {
    lock_.emplace(Files::dataFolder());
    if (!scene.empty()) scenes().setActive(assets().loadSceneNow(scene));
    // Set last: if the lock or the scene throws, the destructor's call to quit finds nothing to
    // end.
    isRunning_ = true;
}

void Run::setInBackground(bool inBackground) {
    if (std::exchange(isInBackground_, inBackground) == inBackground) return;
    Log::info("The game is in the {}", inBackground ? "background" : "foreground");
    if (inBackground) input().queueCancelAll();
    audio().setSuspended(inBackground);
    componentCalls().appPause(inBackground);
}

void Run::quit() {
    if (!std::exchange(isRunning_, false)) return;
    // Components hear of the pause before they hear of quitting, unless the game was in the
    // background already.
    setInBackground(true);
    componentCalls().appQuit();
    quitting().raise();
    adverts().shutDown();
    audio().closeDevice();
}

}  // namespace platform
