/*
 * Runs the telemetry against a test HTTP server and checks what arrives there: paths, names and
 * order of the query pairs, values and signature. The settings made by settingsFor lead the game
 * to that server and give it the secret that isSigned uses to work out the signature again. Some
 * tests let a whole game run, while others call the open, close and event handlers directly. The
 * last test has no server: it makes the kernel count attempts to open a network socket, and that
 * trap outlasts the test.
 */
#include <atomic>
#include <csignal>
#include <cstddef>

#include <gmock/gmock.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "meta/MailManager.h"
#include "platform/core/Text.h"
#include "platform/core/Timers.h"
#include "platform/services/Cloud.h"
#include "platform/services/Device.h"
#include "platform/services/Digest.h"
#include "services/CloudSaveManager.h"
#include "services/LogEventManager.h"
#include "services/PhoneDataManager.h"
#include "services/SaveLog.h"
#include "support/HttpServer.h"
#include "support/game/ServicesDriver.h"

namespace GameWorld {
namespace {

using namespace support;
using namespace testing;

/// The data folder itself serves as the cloud.
std::string settingsFor(const std::string& url) {
    // The game has to join the three parts of the secret without a separator, or its signatures
    // will not match those of isSigned.
    return R"({"cloud": {"folder": "."}, "telemetry": {"url": ")" + url +
           R"(", "app_id": "77", "secret": ["ripe-one-", "and-ripe-two-", "ripe-three"]}})";
}

/// What a server does: its map has sorted the decoded pairs.
bool isSigned(const HttpServer::Request& request) {
    // Pairs b=2 and a=1 give the text "a=1&b=2&", to which the secret is added. The sign is left
    // out because it cannot cover itself. Since the values are the decoded ones, a value that was
    // escaped wrongly on its way fails here as well.
    std::string text;
    for (const auto& [name, value] : request.query) {
        if (name != "sign") text += name + '=' + value + '&';
    }
    return request.query.at("sign") == md5Hex(text + "ripe-one-and-ripe-two-ripe-three");
}

// Reads the raw target and not the sorted map, so the names keep the order in which they were
// sent. A space follows each name: "/x?a=1&b=" gives "a b ", hence the blank at the end of the
// expected texts.
std::string namesIn(const HttpServer::Request& request) {
    std::string names;
    for (const std::string& pair : split(split(request.target, '?').at(1), '&')) names += split(pair, '=')[0] + ' ';
    return names;
}

// Atomic because the signal handler runs on whichever thread made the refused call.
std::atomic<int> networkSockets = 0;

/// From now on the kernel refuses this thread, and those it starts, every IP socket; each attempt is counted.
void trapNetworkSockets() {
    std::signal(SIGSYS, [](int) { ++networkSockets; });
    // A jump counts from the rule after it, so a rule put in between shifts the targets. Any call
    // but socket skips four rules to the last one, which allows it. For a socket, either IP family
    // reaches the trap and other families, such as local sockets, are allowed.
    sock_filter rules[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_socket, 0, 4),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AF_INET, 1, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AF_INET6, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{std::size(rules), rules};
    // Without this flag the kernel takes a filter only from a privileged process. A failed ASSERT
    // leaves just this function, and the caller's last check, for a count of one, then fails too.
    ASSERT_EQ(prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0), 0);
    ASSERT_EQ(prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program), 0);
}

TEST(Telemetry, TheGameReportsItsStartAndItsEnd) {
    HttpServer server;
    // Takes the folder out of the cloud section, which leaves that section empty. The account is
    // expected to arrive empty below.
    const std::string settings = replaceAll(settingsFor(server.url("/app/")), R"("folder": ".")", "");
    {
        // The offset of -12600 seconds is three and a half hours west. The expected time zone is
        // "-3", so the half hour is cut off towards zero.
        Driver driver({.utcOffset = -12600, .settings = settings});
        ASSERT_TRUE(driver.stepUntil([&] { return !server.requests().empty(); }, 600));
        driver.stepSeconds(3);  // For the log file to catch up.
        driver.background();
        // Waits while the driver still lives, so the close request has to come from going to the
        // background and not from the shutdown.
        server.waitForRequests(2);
    }

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_THAT(requests, Each(Truly(isSigned)));
    EXPECT_EQ(requests[0].path, "/app/app_open");
    EXPECT_EQ(namesIn(requests[0]),
              "appid appversion account os os_version model brand product cpu_abi device imei host manufacture width "
              "height country udid networktype language timezone macoridfa sign ");
    EXPECT_THAT(requests[0].query, IsSupersetOf({Pair("appid", "77"), Pair("account", ""), Pair("brand", "8192"),
                                                 Pair("host", "00:00:00:00"), Pair("width", "1080"),
                                                 Pair("timezone", "-3"), Pair("macoridfa", "none")}));
    EXPECT_EQ(requests[0].headers.at("Content-Type"), "text/html;charset=UTF-8");
    EXPECT_EQ(requests[1].path, "/app/app_close");
    EXPECT_EQ(namesIn(requests[1]), "appid appversion account sessiontime udid fps userdata sign ");
    EXPECT_THAT(requests[1].query.at("userdata"), MatchesRegex("score:[0-9]+,maxchapter:1000,diamond:[0-9]+,e:[0-9]+"));
    // Each part of the secret is searched for on its own, so a log that holds just a piece of it
    // fails too.
    EXPECT_THAT(*Files::readText(SaveLog::filePath(), support::kAnySize),
                AllOf(HasSubstr("获取的广告ID：none"), Not(ContainsRegex("ripe-(one|two|three)"))));
}

TEST(Telemetry, OddDeviceTextsArriveWholeAndSigned) {
    HttpServer server;
    // An unescaped "&" would end the value, a "+" could turn into a space, and "%25" would shrink
    // to "%" if it were decoded twice.
    device().model = "R&D #1 + 100%25 果";
    device().operatingSystem = "Fruit OS 9 / API-28";
    ServicesDriver game({.settings = settingsFor(server.url("/app/"))});
    PhoneDataManager::OnOpenHandler(false);

    const HttpServer::Request request = server.waitForRequests(1)[0];
    EXPECT_EQ(request.query.at("model"), device().model);
    // The system's name is cut at the slash, and the space before the slash stays.
    EXPECT_EQ(request.query.at("os_version"), "Fruit OS 9 ");
    EXPECT_TRUE(isSigned(request));
}

TEST(Telemetry, EventsAreSentInOrderAndOnlyOnceSignedIn) {
    HttpServer server;
    ServicesDriver game({.settings = settingsFor(server.url("/app/"))});
    // This event and the progress after it come before the sign-in and must never arrive: the
    // three requests below are the opening and the two later events.
    LogEventManager::sendLog(11);
    PhoneDataManager::ProgressHandler("1", "Chapter_1", "Level_1", "Wave_1", "5");
    CloudSaveManager::Init();
    ASSERT_TRUE(game.stepUntil([] { return cloud().isSignedIn(); }));
    LogEventManager::sendLog(12);
    PhoneDataManager::ProgressHandler("2", "Chapter_1", "Level_2", "Wave_3", "6");

    const auto requests = server.waitForRequests(3);
    EXPECT_THAT(requests, Each(Truly(isSigned)));
    EXPECT_EQ(requests[0].path, "/app/app_open");
    for (const auto& request : requests) EXPECT_EQ(request.query.at("account"), cloud().playerId());
    EXPECT_THAT(
        requests[1].target,
        AllOf(StartsWith("/app/event_design?"),
              HasSubstr("&eventtype=PlayerSteps&eventid=12&eventsubid=&eventsubid1=&eventsubid2=&eventvalue=&")));
    EXPECT_THAT(requests[2].target, AllOf(StartsWith("/app/event_progress?"),
                                          HasSubstr("&ps=2&p1=Chapter_1&p2=Level_2&p3=Wave_3&pv=6&udid=")));
}

TEST(Telemetry, AHangingServerHoldsUpNeitherFramesNorTheExit) {
    HttpServer server;
    server.hang();
    {
        ServicesDriver game({.settings = settingsFor(server.url("/app/"))});
        PhoneDataManager::OnOpenHandler(false);
        PhoneDataManager::CloseHandler();
        server.waitForRequests(1);
        game.stepSeconds(5);
    }
    // Had anything waited for the first request to time out, the second would have followed it.
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST(Telemetry, TheWorkerGoesOnAfterARefusal) {
    HttpServer server;
    ServicesDriver game({.settings = settingsFor(HttpServer::refusingUrl("/app/"))});
    PhoneDataManager::OnOpenHandler(false);
    game.step();
    // PostRequest is given a whole address, so this request reaches the live server while the
    // settings still name the refusing one.
    PhoneDataManager::inst().PostRequest(server.url("/next"));
    EXPECT_EQ(server.waitForRequests(1)[0].path, "/next");
}

TEST(Telemetry, AFailedDeviceQueryDropsTheRequestButStartsThePlaceTicker) {
    HttpServer server;
    device().isNetworkKnown = false;
    ServicesDriver game({.settings = settingsFor(server.url("/app/"))});
    // The open handler must add exactly one timer although its device query fails, and the close
    // handler must add none. That the close is the first request to arrive shows that the open one
    // was dropped.
    const int timersBefore = timers().pendingCount();
    PhoneDataManager::OnOpenHandler(false);
    EXPECT_EQ(timers().pendingCount(), timersBefore + 1);

    PhoneDataManager::CloseHandler();
    EXPECT_EQ(timers().pendingCount(), timersBefore + 1);
    EXPECT_EQ(server.waitForRequests(1)[0].path, "/app/app_close");
}

TEST(Telemetry, TheFrameRateCountsOnlyOpenWindows) {
    ServicesDriver game;
    // Steps whole seconds at 60 frames each but calls onUpdate once per group of frames: with
    // groups of three, one second gives 20 counts.
    const auto run = [&](int seconds, int framesBetweenCounts) {
        for (int frame = 0; frame < seconds * 60; frame += framesBetweenCounts) {
            game.step(framesBetweenCounts);
            PhoneDataManager::onUpdate();
        }
    };
    run(1, 1);
    EXPECT_EQ(PhoneDataManager::fps_get(), 0);
    PhoneDataManager::fps_start(true);
    run(1, 1);
    // Opening a window that is already open must neither lose its 60 counts nor count its time
    // twice. The three seconds after the close are outside any window.
    PhoneDataManager::fps_start(true);
    PhoneDataManager::fps_start(false);
    run(3, 1);
    EXPECT_EQ(PhoneDataManager::fps_get(), 60);
    PhoneDataManager::fps_start(true);
    run(1, 3);
    // The two windows hold 60 and 20 counts in two seconds, which makes 40.
    EXPECT_EQ(PhoneDataManager::fps_get(), 40);
}

TEST(Telemetry, WithoutSettingsTheGameOpensNoConnection) {
    // Has to come before the driver, because the filter binds this thread and the threads it
    // starts afterwards, not those already running. It cannot be taken off again, so a later test
    // in the same process could open no IP socket from this thread.
    trapNetworkSockets();
    {
        Driver driver;
        driver.stepSeconds(5);
        CloudSaveManager::Init();
        MailManager::requestMailList();
        driver.stepSeconds(15);
        CloudSaveManager::WriteData();
        driver.background();
        driver.foreground();
        driver.step();
    }
    EXPECT_EQ(networkSockets, 0);
    syscall(SYS_socket, AF_INET, SOCK_STREAM, 0);
    EXPECT_EQ(networkSockets, 1) << "The trap itself does not work";
}

}  // namespace
}  // namespace GameWorld
