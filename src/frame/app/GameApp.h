#pragma once

#include <string_view>

#include "frame/app/App.h"

namespace GameWorld {

/// The entry component. It drives start-up, wires the services together, steps the level scene, and tells everyone
/// when the game goes to the background or comes back.
class GameApp final : public App {
public:
    static constexpr std::string_view Version = "2021-1-18 15:18:33";

    /// Set by the notification component: called on going to the background, and on starting or coming back.
    static inline Action powerSend;
    static inline Action ResetNotificationChannel;

    /// The player's switch for the stamina notification.
    static bool isNotifi();
    static void setIsNotifi(bool isOn);

    void ResetEnv() override;

private:
    void onCreated() override;
    void onStarted() override;
    void onUpdate() override;
    void onAppPause(bool paused) override;
    void onAppQuit() override;

    Routine OnInitializing() override;
    void OnInitialized() override;
    void OnUpdate() override;

    Routine startUp();
};

}  // namespace GameWorld
