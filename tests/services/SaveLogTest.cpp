/*
 * These tests check the log file as it lies on disk. Each one prepares what stands at the path
 * that SaveLog writes to, adds the component to a node, logs through Log and steps frames, then
 * compares the whole text.
 */
#include <thread>

#include <gmock/gmock.h>

#include "platform/scene/Node.h"
#include "platform/services/Device.h"
#include "services/SaveLog.h"
#include "support/Driver.h"

namespace GameWorld {
namespace {

using namespace support;

// The stamp is compared to the second, so the clock must still read this second after the few
// frames that a test steps.
const std::string kTimeLine = "\r\n\r\n---------2024-05-15 12:00:00\n";

// A file that cannot be read counts as empty, so its absence shows up as a difference in the text.
std::string logText() {
    return Files::readText(SaveLog::filePath(), support::kAnySize).value_or("");
}

TEST(LogFile, AppendsOneMessageInEachFrameFromAnyThread) {
    Driver driver({.scene = kEmptyScene});
    ASSERT_TRUE(Files::writeText(SaveLog::filePath(), "last run\n"));
    Node::create("Log").addComponent<SaveLog>();
    Log::warning("abc");
    // Joining before the first step fixes the order: "abc" is logged before "def".
    std::thread([] { Log::error("def"); }).join();

    std::string expected = "last run\n" + kTimeLine + "Version of the runtime: " + std::string(appVersion());
    // The first step brings the version line and "abc", the second only "def".
    for (const char* line : {"[MSG]:abc--[station]:-[LogType]:Warning", "[MSG]:def--[station]:-[LogType]:error"}) {
        driver.step();
        expected += kTimeLine + line + '\n';
        EXPECT_EQ(logText(), expected);
    }
}

TEST(LogFile, AFailedWriteKeepsItsLineAndAddsNone) {
    Driver driver({.scene = kEmptyScene});
    // A folder under the file's name cannot be opened for writing, so the write fails until it is
    // removed.
    std::filesystem::create_directory(SaveLog::filePath());
    Node::create("Log").addComponent<SaveLog>();
    Log::info("kept");
    driver.step(10);

    std::filesystem::remove(SaveLog::filePath());
    driver.step(10);
    EXPECT_EQ(logText(), kTimeLine + "[MSG]:kept--[station]:-[LogType]:Log\n");
}

TEST(LogFile, KeepsOneOlderFileOnceItIsFull) {
    Driver driver({.scene = kEmptyScene});
    // Ten bytes are left, and the time line alone takes 33.
    const std::string full(SaveLog::kMaxFileBytes - 10, 'x');
    const Path older = SaveLog::filePath().string() + ".old";
    ASSERT_TRUE(Files::writeText(older, "the run before last"));
    ASSERT_TRUE(Files::writeText(SaveLog::filePath(), full));
    Node::create("Log").addComponent<SaveLog>();
    Log::warning("abc");
    driver.step();

    // The full file has replaced the older one that was there before.
    EXPECT_EQ(Files::readText(older, support::kAnySize), full);
    EXPECT_EQ(logText(), kTimeLine + "Version of the runtime: " + std::string(appVersion()) + kTimeLine +
                             "[MSG]:abc--[station]:-[LogType]:Warning\n");
}

}  // namespace
}  // namespace GameWorld
