// The real executable, started as a person would start it.
#include <csignal>

#include <gmock/gmock.h>

#include "support/Process.h"
#include "support/TestFolder.h"

// Last, since its macros break the headers above.
#include <X11/Xlib.h>

namespace support {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Words = std::vector<std::string>;

// SDL's offscreen driver needs no display server and OpenAL Soft's null driver no sound device, so
// the game can run on a machine that has neither.
const Process::Environment kOffscreen{{"SDL_VIDEODRIVER", "offscreen"}, {"ALSOFT_DRIVERS", "null"}};
const Process::Environment kNoDisplay{{"SDL_VIDEODRIVER", {}}, {"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}};

// Puts the program and its data folder in front of the given options: game({"--help"}) becomes
// overripe, --data-dir, the data folder, --help. The options are taken by value, so the caller's
// list stays as it was.
Words game(Words options, const fs::path& folder = buildFolder(), const fs::path& data = testDataFolder()) {
    options.insert(options.begin(), {folder / "overripe", "--data-dir", data});
    return options;
}

// Maps each path below the folder to its content. Directories are entered with an empty text, so a
// newly made empty folder also shows as a difference. The folder must exist, since the iterator
// throws otherwise, and each file is read whole into memory.
std::map<fs::path, std::string> filesIn(const fs::path& folder) {
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        files[entry.path()] = entry.is_regular_file() ? readFile(entry.path()) : "";
    }
    return files;
}

// Runs the command to its end and expects a positive exit code; a death by signal comes back
// negative and so does not pass as a refusal. MatchesRegex covers the whole output, which leaves
// room for exactly one line. The files are compared in the test's data folder only, even when the
// command names another one.
void expectRefusal(const Words& command, const std::string& reason,
                   const Process::Environment& environment = kOffscreen) {
    SCOPED_TRACE(reason);
    const auto before = filesIn(testDataFolder());
    Process process(command, environment);
    EXPECT_GT(process.wait(), 0);
    EXPECT_THAT(process.output(), testing::MatchesRegex("overripe: [^\n]+\n"));
    EXPECT_THAT(process.output(), HasSubstr(reason));
    EXPECT_EQ(filesIn(testDataFolder()), before);
}

// A failed exit is reported with what the program printed, but the output is still returned and
// the caller goes on.
std::string outputOf(const Words& command, const Process::Environment& environment = {}) {
    Process process(command, environment);
    EXPECT_EQ(process.wait(), 0) << process.output();
    return process.output();
}

// Without a line break find gives npos, and substr then returns the whole text.
std::string firstLineOf(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

// Sends the message a window manager sends for its close button, as the bare X server in these
// tests has no window manager to do it. The event is zeroed first, so the fields not set here are
// 0. With NoEventMask it goes to the client that created the window.
void clickCloseButton(const std::string& displayName, Window window) {
    Display* display = XOpenDisplay(displayName.c_str());
    ASSERT_NE(display, nullptr);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    // Format 32 makes the server treat the data as long items, which is why the atom goes into
    // data.l.
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, window, False, NoEventMask, &event);
    // XSendEvent only queues the request; closing the display flushes it to the server.
    XCloseDisplay(display);
}

TEST(Program, AnswersHelpAndVersionWithoutADisplay) {
    // outputOf also demands exit code 0, so both answers must come before anything that needs a
    // display.
    EXPECT_THAT(outputOf(game({"--help"}), kNoDisplay), HasSubstr("--size WxH"));
    EXPECT_THAT(outputOf(game({"--version"}), kNoDisplay), testing::MatchesRegex("Overripe [0-9.]+\n"));
}

TEST(Program, RefusesABadStartInOneLineAndChangesNoFile) {
    expectRefusal(game({"--frobnicate"}), "--frobnicate");
    // Each size is wrong in its own way: no separator, no height, a width of zero, a third number,
    // and a width beyond the 32-bit range.
    for (const char* size : {"540", "540x", "0x960", "540x960x1", "99999999999x960"}) {
        expectRefusal(game({"--size", size}), "WxH");
    }
    // The folder "new" does not exist and lies inside the compared data folder, so the comparison
    // would notice if the refused start had created it.
    expectRefusal(game({}, buildFolder(), testDataFolder() / "new"), "no display", kNoDisplay);
    // Ordinary files cannot be created in /proc, not even by root.
    expectRefusal(game({}, buildFolder(), "/proc"), "cannot write");

    // The cut-off JSON serves twice: first as a plain file standing where a folder would be
    // needed, then as settings that cannot be read. The comparison also shows that the damaged
    // file is not replaced.
    writeFile(testDataFolder() / "settings.json", "{\"mail\": ");
    expectRefusal(game({}, buildFolder(), testDataFolder() / "settings.json" / "below"), "cannot write");
    expectRefusal(game({}), "settings.json");

    // Beside the test's data folder, whose files the refusals compare.
    const fs::path huge = testFolder() / "huge";
    writeFile(huge / "settings.json", "{}");
    // 3 shifted by 30 is 3221225472 bytes, or 3 GiB. The wide type is needed because this does not
    // fit a 32-bit int.
    fs::resize_file(huge / "settings.json", std::uintmax_t{3} << 30);
    expectRefusal(game({}, buildFolder(), huge), "larger than 1 MiB");
}

TEST(Program, RefusesAnEmptyDataFolderRatherThanTheDefaultOne) {
    const fs::path home = testFolder() / "home";
    Process::Environment environment = kNoDisplay;
    // Gives the default data folder a place the test can watch: had the empty name fallen back to
    // the default, something would appear under home.
    environment["XDG_DATA_HOME"] = home.string();
    expectRefusal({buildFolder() / "overripe", "--data-dir", ""}, "--data-dir: expected a folder", environment);
    EXPECT_FALSE(fs::exists(home));
}

TEST(Program, RefusesMissingOrDamagedContent) {
    const fs::path copy = testFolder() / "installed";
    fs::create_directory(copy);
    fs::copy(buildFolder() / "overripe", copy);
    // Only the executable has been copied so far, so the content folder as a whole is absent.
    expectRefusal(game({}, copy), "content");

    fs::copy(buildFolder() / "content", copy / "content", fs::copy_options::recursive);
    const auto files = filesIn(copy / "content");
    // The map is ordered by path, so this is the first bundle by name; the projection compares
    // extensions alone.
    const auto bundle = std::ranges::find(files, ".bundle", [](const auto& file) { return file.first.extension(); });
    ASSERT_NE(bundle, files.end());
    std::string damaged = bundle->second;
    // Flips the lowest bit of the last byte. The size stays the same, so only a check of the
    // content itself can notice.
    damaged.back() ^= 1;
    writeFile(bundle->first, damaged);
    expectRefusal(game({}, copy), bundle->first.filename());
    // Now the same bundle is absent rather than altered, and the refusal must still name it.
    fs::remove(bundle->first);
    expectRefusal(game({}, copy), bundle->first.filename());
}

TEST(Program, KeepsASecondCopyOutAndSavesOnASignal) {
    for (const int signal : {SIGINT, SIGTERM}) {
        Process first(game({"--verbose", "--size", "90x160"}), kOffscreen);
        // The second copy may start only when the first is known to be running; otherwise either
        // of them could be the one turned away.
        first.waitForOutput("The window is open at 90x160");

        Process second(game({}), kOffscreen);
        EXPECT_GT(second.wait(), 0);
        EXPECT_THAT(second.output(), testing::MatchesRegex("overripe: another copy [^\n]+\n"));

        first.signal(signal);
        // Exit code 0 means that the game handled the signal and ended by itself; a process killed
        // by it would give a negative value.
        EXPECT_EQ(first.wait(), 0) << first.output();
        EXPECT_THAT(first.output(), HasSubstr("in the background"));
    }
}

TEST(Program, EndsAtOnceOnASecondSignalOfAnyKind) {
    Process running(game({"--verbose", "--size", "90x160"}), kOffscreen);
    running.waitForOutput("The window is open at 90x160");
    running.signal(SIGINT);
    running.signal(SIGTERM);
    // Sent at once, they may be heard in either order: the second ends it.
    EXPECT_THAT(running.wait(), testing::AnyOf(-SIGINT, -SIGTERM)) << running.output();
}

TEST(Program, OpensARealWindowThatTakesClicksAndCloses) {
    // With -displayfd 1 the server picks a free display number and prints it with a line break
    // once it is ready, so no number is fixed here and waiting for the line break is enough.
    // -noreset keeps the server from resetting when its last client disconnects.
    Process server({"Xvfb", "-displayfd", "1", "-screen", "0", "800x600x24", "-noreset", "-nolisten", "tcp"});
    server.waitForOutput("\n");
    const std::string display = ":" + firstLineOf(server.output());
    const Process::Environment desktop{{"DISPLAY", display}, {"SDL_VIDEODRIVER", "x11"}, {"ALSOFT_DRIVERS", "null"}};

    Process process(game({"--verbose", "--size", "270x480"}), desktop);
    process.waitForOutput("The window is open");
    // The anchors keep windows with longer titles out. The id is kept as text for xdotool and
    // turned into a number for Xlib below.
    const std::string window = firstLineOf(outputOf({"xdotool", "search", "--name", "^Overripe$"}, desktop));
    outputOf({"xdotool", "mousemove", "--window", window, "100", "80", "click", "1"}, desktop);
    // The tool counts y from the top and the game from the bottom: in a window 480 high, 80 from
    // the top is 480 - 80 = 400. At 80 % the point (100, 400) becomes (80, 320).
    process.waitForOutput("Click at ");
    // A machine with little memory draws at 80 % of the window's size.
    EXPECT_THAT(process.output(), testing::ContainsRegex("Click at (100, 400|80, 320)"));

    clickCloseButton(display, std::stoul(window));
    EXPECT_EQ(process.wait(), 0) << process.output();
    EXPECT_THAT(process.output(), HasSubstr("in the background"));
    EXPECT_THAT(process.output(), testing::Not(HasSubstr("exception: ")));
    // The server is stopped last, after the game has closed its window and ended.
    server.signal(SIGTERM);
    server.wait();
}

}  // namespace
}  // namespace support
