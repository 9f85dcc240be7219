#include <thread>

#include <gmock/gmock.h>

#include "platform/scene/Node.h"
#include "platform/services/Device.h"
#include "services/SaveLog.h"
#include "support/Driver.h"

namespace GameWorld {
namespace {

using namespace support;

const std::string kTimeLine = "\r\n\r\n---------2024-05-15 12:00:00\n";

std::string logText() {
    return Files::readText(SaveLog::filePath()).value_or("");
}

TEST(LogFile, AppendsOneMessageInEachFrameFromAnyThread) {
    Driver driver({.scene = kEmptyScene});
    ASSERT_TRUE(Files::writeText(SaveLog::filePath(), "last run\n"));
    Node::create("Log").addComponent<SaveLog>();
    Log::warning("abc");
    std::thread([] { Log::error("def"); }).join();

    std::string expected = "last run\n" + kTimeLine + "Version of the runtime: " + std::string(appVersion());
    for (const char* line : {"[MSG]:abc--[station]:-[LogType]:Warning", "[MSG]:def--[station]:-[LogType]:error"}) {
        driver.step();
        expected += kTimeLine + line + '\n';
        EXPECT_EQ(logText(), expected);
    }
}

TEST(LogFile, AFailedWriteKeepsItsLineAndAddsNone) {
    Driver driver({.scene = kEmptyScene});
    std::filesystem::create_directory(SaveLog::filePath());
    Node::create("Log").addComponent<SaveLog>();
    Log::info("kept");
    driver.step(10);

    std::filesystem::remove(SaveLog::filePath());
    driver.step(10);
    EXPECT_EQ(logText(), kTimeLine + "[MSG]:kept--[station]:-[LogType]:Log\n");
}

}  // namespace
}  // namespace GameWorld
