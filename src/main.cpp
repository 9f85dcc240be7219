/*
 * Reads the command line, runs the game's window with the result and turns the outcome into an
 * exit code. The options are parsed into one Options object, which play uses to set up the log,
 * the data folder and the host. A normal end answers 0 and bad usage 2; other exceptions travel up
 * to main, which prints them and answers 1.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "platform/core/Log.h"
#include "platform/host/WindowHost.h"
#include "platform/services/Device.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitBadUsage = 2;
constexpr int kShortestSide = 90;
constexpr int kLongestSide = 8192;

struct Options {
    std::string dataFolder;
    std::optional<platform::PixelSize> size;
    bool verbose = false;
};

platform::PixelSize parseSize(const std::string& text) {
    platform::PixelSize size;
    char separator = 0;
    std::istringstream words(text);
    words >> size.width >> separator >> size.height;

    const auto isInRange = [](int side) { return side >= kShortestSide && side <= kLongestSide; };
    // 540x960 reads as 540, x and 960. A missing number, as in 540x, makes the stream fail, and a
    // tail, as in 540x960px, keeps it from reaching its end. Both limits are allowed themselves.
    if (words.fail() || !words.eof() || separator != 'x' || !isInRange(size.width) || !isInRange(size.height)) {
        throw CLI::ValidationError("--size", "expected WxH, such as 540x960, with sides from " +
                                                 std::to_string(kShortestSide) + " to " + std::to_string(kLongestSide));
    }
    return size;
}

void describeOptions(CLI::App& app, Options& options) {
    const auto setSize = [&options](const std::string& text) { options.size = parseSize(text); };
    // An empty name would quietly play on the default folder's saves.
    app.add_option("--data-dir", options.dataFolder, "Where saves and settings live [$XDG_DATA_HOME/overripe]")
        ->type_name("DIR")
        ->check([](const std::string& folder) {
            // CLI11 takes an empty answer as a pass and other text as the error to report.
            return folder.empty() ? "expected a folder's name, not an empty one" : "";
        });
    app.add_option_function<std::string>("--size", setSize, "The window's size [fitted to the desktop]")
        ->type_name("WxH");
    app.add_flag("--verbose", options.verbose, "Show the whole log, not only failures");
    app.set_version_flag("--version", "Overripe " + std::string(platform::appVersion()));
}

void play(const Options& options) {
    using platform::Log::Echo;
    // Set before the host is made, so that its start is logged under the chosen setting too.
    platform::Log::setEcho(options.verbose ? Echo::Everything : Echo::Failures);
    // A relative folder is resolved now, so a later change of the working directory cannot move
    // it.
    const auto dataFolder =
        options.dataFolder.empty() ? platform::defaultDataFolder() : std::filesystem::absolute(options.dataFolder);
    platform::WindowHost(dataFolder, options.size).run();
}

int run(int argumentCount, char** arguments) {
    CLI::App app("Overripe: shoot fruit zombies, then put them to work in your milk-tea shop.", "overripe");
    try {
        Options options;
        // The app keeps references into options, which therefore has to stay alive until parse is
        // done.
        describeOptions(app, options);
        app.parse(argumentCount, arguments);
        play(options);
        return 0;
    } catch (const CLI::Success& helpOrVersion) {
        // Success derives from ParseError, so it has to be caught first, or --help and --version
        // would end as bad usage.
        return app.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        std::cerr << "overripe: " << error.what() << " (see --help)\n";
        return kExitBadUsage;
    }
}

}  // namespace

int main(int argumentCount, char** arguments) {
    try {
        return run(argumentCount, arguments);
    } catch (const std::exception& error) {
        std::cerr << "overripe: " << error.what() << '\n';
    } catch (...) {
        std::cerr << "overripe: an unknown failure\n";
    }
    return kExitFailure;
}
