/*
 * Logs messages with the real time passed since the previous one, picks a quality tier from the
 * device's memory, applies frame rate and resolution, and reads the version texts. The tier lives
 * in `FightManager::qua_type`, where 0 means not chosen yet, so a tier set before
 * `updateSceneFrame` runs is kept.
 */
#include "data/GlobalFunction.h"
#include "fight/run/FightManager.h"
#include "frame/app/Launcher.h"
#include "frame/assets/AssetProxy.h"
#include "frame/device/ResolutionManager.h"
#include "platform/core/Clocks.h"
#include "platform/core/Text.h"
#include "platform/services/Device.h"

namespace GameWorld::GameScripts::Manager {
namespace {

constexpr int kSmallDevice = 1;
constexpr int kLargeDevice = 2;
constexpr int kLargeDeviceMegabytes = 4096;
constexpr int kFrameRate = 60;
constexpr int kFullWidth = 1080;
constexpr int kFullHeight = 1920;

}  // namespace

void GlobalFunction::print(std::string_view str) {
    const float now = clocks().realTime();
    Log::error("当前时间:{},时长:{},{}", toText(now), toText(now - _lastTime), str);
    _lastTime = now;
}

int GlobalFunction::GetPhoneType() {
    return device().memoryMegabytes < kLargeDeviceMegabytes ? kSmallDevice : kLargeDevice;
}

void GlobalFunction::updateSceneFrame(bool init) {
    int& quality = FightManager::qua_type;
    if (quality == 0) quality = GetPhoneType();
    Log::error("qua2:::::::::::::::::{},{},{},{}", quality, init ? "True" : "False", GetPhoneType(),
               device().memoryMegabytes);

    Launcher::Instance()->updateFrame(kFrameRate);
    // Only a start-up call (`init` true) on a tier other than small leaves the resolution alone.
    if (quality == kSmallDevice || !init) ResolutionManager::SetResolution(kFullWidth, kFullHeight);
}

std::string GlobalFunction::getVersion() {
    return std::string(appVersion());
}

std::string GlobalFunction::getFightVersion() {
    static std::optional<std::string> fightTextAsset;
    // Once a load gives a text it is kept; until then each call loads again and returns an empty
    // text.
    if (!fightTextAsset) fightTextAsset = AssetProxy::LoadConfig("Resources/fightversion.txt");
    return fightTextAsset.value_or("");
}

}  // namespace GameWorld::GameScripts::Manager
