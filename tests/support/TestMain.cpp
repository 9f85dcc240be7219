/*
 * Runs the GoogleTest suite with logged failures passed on to ExpectFailure and assets read from
 * the test-content folder beside the default one.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "support/Failures.h"

int main(int argc, char** argv) {
    using namespace platform;
    testing::InitGoogleTest(&argc, argv);
    // Only the variable's presence counts, so even OVERRIPE_VERBOSE=0 turns the echo on.
    Log::setEcho(std::getenv("OVERRIPE_VERBOSE") ? Log::Echo::Everything : Log::Echo::Nothing);
    const Log::Listener watcher([](const LogEntry& entry) {
        if (entry.isFailure) support::ExpectFailure::report(entry.message);
    });
    assets().setFolder(assets().folder().parent_path() / "test-content");
    return RUN_ALL_TESTS();
}
