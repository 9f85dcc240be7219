/*
 * Requests go to local test servers, which record what arrives and can answer, redirect or hang.
 * The tests use httpGet, which blocks until it has a response, and HttpRequest, which runs beside
 * the frames and is done only once the driver has stepped. Failures are reported in the response's
 * error text, with an empty body.
 */
#include <thread>

#include <gmock/gmock.h>

#include "platform/services/Http.h"
#include "support/Driver.h"
#include "support/HttpServer.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using namespace support;
using testing::HasSubstr;

TEST(Http, FollowsRedirectsAndEncodesOnlyWhatCannotStandInAnAddress) {
    HttpServer server;
    server.redirect("/old", server.url("/new"));
    // The length is given because a string built from the bare literal would end at the zero byte.
    server.answer("/new", std::string("a\0b", 3));

    const HttpResponse response = httpGet(server.url("/old?a=x y&b=%41,茶"), {.headers = {"Content-Type: text/html"}});
    EXPECT_TRUE(response.ok()) << response.error;
    EXPECT_EQ(response.body, std::string("a\0b", 3));
    // The space and the three UTF-8 bytes of the character are encoded, while the existing %41 and
    // the comma stay as they are.
    EXPECT_EQ(server.requests().at(0).target, "/old?a=x%20y&b=%41,%E8%8C%B6");
    EXPECT_EQ(server.requests().at(0).headers.at("Content-Type"), "text/html");
}

TEST(Http, AnEscapedValueArrivesUnchanged) {
    HttpServer server;
    // Here "%25" is part of the value and must arrive as those three characters, so
    // escapeQueryValue has to escape the percent sign that httpGet would leave alone.
    const std::string value = "R&D #1 + 50%25 茶\r\n";
    httpGet(server.url("/?v=" + escapeQueryValue(value) + "&w=1"));
    EXPECT_EQ(server.requests().at(0).query, (std::map<std::string, std::string>{{"v", value}, {"w", "1"}}));
    EXPECT_EQ(escapeQueryValue("score:3,e:2/x"), "score:3,e:2/x");
}

TEST(Http, FailuresHaveAReasonAndNoBody) {
    HttpServer server;
    const std::string localFile = "file://" + (testFolder() / "private").string();
    // The file exists, so the two cases that lead to it fail because of the protocol and not for
    // want of a file.
    writeFile(testFolder() / "private", "secret");
    // One byte more than the maxBytes of 100 used below.
    server.answer("/big", std::string(101, 'x'));
    server.redirect("/escape", localFile);
    server.redirect("/loop", server.url("/loop"));

    const std::pair<std::string, std::string> cases[] = {
        {server.url("/missing"), "404"},        {server.url("/big"), "longer than 100"},
        {HttpServer::refusingUrl(), "connect"}, {localFile, "protocol"},
        {server.url("/escape"), "protocol"},    {server.url("/loop"), "redirects"},
    };
    for (const auto& [url, reason] : cases) {
        const HttpResponse response = httpGet(url, {.maxBytes = 100});
        EXPECT_THAT(response.error, HasSubstr(reason)) << url;
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST(Http, AHangingServerEndsInATimeOutOrAStop) {
    HttpServer server;
    server.hang();
    HttpResponse stopped;
    {
        const std::jthread worker(
            [&](std::stop_token stop) { stopped = httpGet(server.url(), {.timeout = 1h}, stop); });
        // Waits until the request is under way. The end of the block then asks the worker to stop
        // and joins it, so stopped is complete before it is read.
        server.waitForRequests(1);
    }
    EXPECT_THAT(stopped.error, HasSubstr("cancelled"));
    EXPECT_THAT(httpGet(server.url(), {.timeout = 50ms}).error, HasSubstr("Timeout"));
}

TEST(Http, ARequestFinishesInALaterFrameAndOneThatHangsHoldsUpNothing) {
    HttpServer server;
    HttpServer hanging;
    server.answer("/mail", "hello");
    hanging.hang();
    Driver driver({.scene = kEmptyScene});

    // Still unfinished when the test ends, with most of its hour left, so destroying a request
    // must not wait for the answer.
    const HttpRequest abandoned(hanging.url(), {.timeout = 1h});
    const HttpRequest request(server.url("/mail"));
    server.waitForRequests(1);
    // The server already has the request, but the result is not handed over before a frame is
    // stepped.
    EXPECT_FALSE(request.isDone());
    ASSERT_TRUE(driver.stepUntil([&] { return request.isDone(); }));
    EXPECT_EQ(request.response().body, "hello");
    EXPECT_FALSE(abandoned.isDone());
}

}  // namespace
}  // namespace platform
