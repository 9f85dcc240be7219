#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Game.h"
#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "platform/services/Device.h"

namespace LauncherManager {

/// What a start-up phase may yield last.
enum class CoroutineState { Failed, Skipped };

struct PlatformSetting {
    bool overridden = false;  ///< a platform's setting counts only when this is set
    int frameRate = 0;        ///< below 1: the platform's own
};

/// Logs that a component of which there should be one has been created again.
void reportSecondInstance(const Component& component);

/// The first component of the first scene. It adds the entry component and hosts the routines of the whole run.
///
///     <Launcher entryClass="GameWorld.GameApp" frameRate="30">
///         <platform kind="desktop" overridden="true" frameRate="60"/>
///     </Launcher>
class Launcher final : public Component {
public:
    static Handle<Launcher> Instance() { return instance; }

    /// Runs the routine's first step at once. Without a launcher these log an error and do nothing.
    static Handle<RunningRoutine> StartCoroutineE(Routine routine);
    static Handle<RunningRoutine> StartCoroutineE(const std::function<Routine()>& factory);
    static void StopCoroutineE(Handle<RunningRoutine> routine);

    /// Sets the target frame rate.
    void updateFrame(int v);

private:
    void configure(const Element& element) override;
    void onCreated() override;
    void onStarted() override;

    PlatformSetting chooseSetting() const;
    Routine launch();

    static inline Handle<Launcher> instance;
    std::string entryClass;
    std::vector<DeviceKind> platformList;
    std::vector<PlatformSetting> settingList;
    PlatformSetting defaultSetting;
    PlatformSetting platformSetting;
};

}  // namespace LauncherManager
