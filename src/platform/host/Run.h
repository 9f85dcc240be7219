#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/host/DataFolder.h"

namespace platform {

/// The address of the scene that starts the game.
inline constexpr const char* kFirstScene = "Launcher";

/// Raised after every component has been told to quit: the time for the game to end its threads.
Event<>& quitting();

/// One run of the program, from its checks to its end: what the window host and the headless host share.
class Run {
public:
    /// Reads the settings and checks the content, changing no file. Throws a one-line message when either is bad.
    explicit Run(const std::filesystem::path& dataFolder);
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    /// Takes the data folder and loads the scene at `scene`, or none when that is empty. Throws likewise.
    void start(const std::string& scene);

    /// Tells every component, when the state changes. Fingers that are down are cancelled.
    void setInBackground(bool inBackground);
    bool isInBackground() const { return isInBackground_; }

    /// Goes to the background, so that everything is saved, then tells every component to quit. The destructor does
    /// it if nobody has.
    void quit();

private:
    std::optional<DataFolderLock> lock_;
    bool isRunning_ = false;
    bool isInBackground_ = false;
};

}  // namespace platform
