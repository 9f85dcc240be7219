/*
 * Three analytics services write what they accept to files, which the tests read back as lists of
 * entries. Each service has its own moment of readiness, and events sent earlier are lost, not
 * queued. The other tests cover the timers and the limit on file size.
 */
#include <gmock/gmock.h>

#include "platform/services/Analytics.h"
#include "support/Driver.h"

namespace platform {
namespace {

using namespace support;
using testing::ElementsAre;

TEST(Analytics, EachServiceDropsEventsUntilItIsReady) {
    Driver driver({.scene = kEmptyScene});
    const auto sendToAll = [](std::int64_t step) {
        const AnalyticsParameter parameters[] = {{"step", step}, {"note", "two\nlines"}};
        eventAnalytics().logEvent("Step", parameters);
        // Only the first parameter is passed on, so the entries expected of this service have no
        // note.
        appEventAnalytics().logEvent("Step", std::span(parameters).first(1));
        designAnalytics().designEvent("Step", static_cast<float>(step) / 10);
    };
    sendToAll(1);
    eventAnalytics().checkReadiness({forever, [] { eventAnalytics().setCollectionEnabled(true); }});
    appEventAnalytics().initialize({forever, [] { appEventAnalytics().activateApp(); }});
    designAnalytics().initialize();
    sendToAll(2);
    // Enough for the app events' initialize callback to arrive, but not for the readiness check,
    // so step 3 is missing from the first service's file.
    driver.step(2);
    sendToAll(3);
    driver.stepSeconds(EventAnalytics::kReadinessSeconds);
    sendToAll(4);

    // The line break inside the note must not split the entry in two.
    EXPECT_THAT(eventAnalytics().file.read(), ElementsAre("Step step=4 note=two\nlines"));
    EXPECT_THAT(appEventAnalytics().file.read(), ElementsAre("activate", "Step step=3", "Step step=4"));
    EXPECT_THAT(designAnalytics().file.read(),
                ElementsAre("design id=Step value=0.2", "design id=Step value=0.3", "design id=Step value=0.4"));
}

TEST(Analytics, ATimerLeavesOutTheTimeItWasPaused) {
    Driver driver({.scene = kEmptyScene});
    designAnalytics().startTimer("video");
    driver.stepSeconds(1);
    designAnalytics().pauseTimer("video");
    driver.stepSeconds(10);
    // A repeated pause or resume changes nothing: 1 + 2 running seconds give 3000 milliseconds,
    // and the 10 paused ones are left out.
    designAnalytics().pauseTimer("video");
    designAnalytics().resumeTimer("video");
    driver.stepSeconds(2);
    designAnalytics().resumeTimer("video");
    EXPECT_EQ(designAnalytics().stopTimer("video"), 3000);
    EXPECT_EQ(designAnalytics().stopTimer("video"), 0);
}

TEST(Analytics, FilesStayBoundedAndKeepTheNewest) {
    const Driver driver({.scene = kEmptyScene});
    designAnalytics().initialize();
    // Writes at least 3,000,000 bytes. The bound is tested only while that exceeds twice
    // kMaxBytes, so a larger limit needs more events.
    for (int event = 0; event < 300; ++event) designAnalytics().designEvent(std::string(10'000, 'x'));
    designAnalytics().designEvent("last");

    std::uintmax_t total = 0;
    for (const auto& file : std::filesystem::directory_iterator(testDataFolder() / "analytics")) {
        total += file.file_size();
    }
    EXPECT_LE(total, 2 * AnalyticsFile::kMaxBytes);
    EXPECT_EQ(designAnalytics().file.read().back(), "design id=last");
}

}  // namespace
}  // namespace platform
