#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace support {

/// A real HTTP server on a free port of this machine. What it has no answer for gets a 404.
class HttpServer {
public:
    struct Request {
        std::string path;
        std::string target;                        ///< The path and the query, exactly as they were sent.
        std::map<std::string, std::string> query;  ///< Decoded.
        std::map<std::string, std::string> headers;
    };

    HttpServer();
    ~HttpServer();

    /// Such as "http://127.0.0.1:40000/app/" for "/app/".
    std::string url(const std::string& path = "") const;

    /// Answers `target`, which is a path or a path with its exact query. The latter wins.
    void answer(const std::string& target, std::string body, int status = 200);
    void redirect(const std::string& target, std::string location);
    /// Answers all other paths with the files under `folder`.
    void serveFolder(const std::filesystem::path& folder);
    /// From now on requests are recorded but never answered.
    void hang();

    /// Everything received so far, in order.
    std::vector<Request> requests() const;
    /// The same once there are `count` of them. Throws when they do not come within some seconds.
    std::vector<Request> waitForRequests(std::size_t count) const;

    /// An address at which every connection is refused.
    static std::string refusingUrl(const std::string& path = "");

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace support
