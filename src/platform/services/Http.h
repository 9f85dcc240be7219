#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

namespace platform {

struct HttpOptions {
    /// For the whole request, in real time.
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    /// A longer body makes the request fail.
    std::size_t maxBytes = std::size_t{16} << 20;
    /// Extra request headers, each as "Name: value".
    std::vector<std::string> headers{};
};

struct HttpResponse {
    int status = 0;     ///< 0 when no answer came.
    std::string body;   ///< Empty after a failure.
    std::string error;  ///< Why it failed: a network error or a status of 400 and above. Never holds the address.

    bool ok() const { return error.empty(); }
};

/// Sends a GET and waits for the answer. Any thread may call it; a stop request ends it at once, as a failure.
///
/// Only http and https are spoken, also after a redirect, and certificates are checked. Bytes that cannot stand in an
/// address (spaces, controls, non-ASCII) are percent-encoded; the rest is sent as it is.
HttpResponse httpGet(const std::string& url, const HttpOptions& options = {}, std::stop_token stop = {});

/// Makes a text safe as one value of a query: percent-encodes "%", "&", "#", "+" and what cannot stand in an address.
std::string escapeQueryValue(const std::string& value);

/// A GET that runs beside the frames. Destroying it abandons the request.
class HttpRequest {
public:
    explicit HttpRequest(std::string url, HttpOptions options = {});
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    /// Turns true at the start of a frame, never in the one that made the request.
    bool isDone() const;

    /// The outcome. Throws until `isDone`.
    const HttpResponse& response() const;

    /// The frame's step that lets finished requests report done.
    static void completeFinished();

    /// Waits until no request is under way, for at most `limit`. The headless host uses it so that its frames do not
    /// outrun the network.
    static void waitForAll(std::chrono::duration<float> limit);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform
