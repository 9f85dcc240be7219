/*
 * Runs a real HTTP server on the loopback address for tests, on a thread of its own with a pool of
 * workers. A test sets answers, a folder or a hang from its thread while workers read them, so one
 * mutex in the state guards them all, and a condition variable tells of new requests and of the
 * end of a hang. Apart from that, a process-wide count of connections holds back forks while a
 * worker is busy.
 */
#include "support/HttpServer.h"

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

#include <httplib.h>
#include <pthread.h>

namespace support {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr auto kPatience = std::chrono::seconds(20);
constexpr int kFound = 302;
constexpr int kNotFound = 404;

struct Answer {
    int status;
    std::string body;
    std::string location;
};

// The path brings its own leading slash, since nothing is put between it and the port.
std::string urlAt(int port, const std::string& path) {
    return "http://" + std::string(kHost) + ":" + std::to_string(port) + path;
}

// A test that forks while a server's worker is in the middle of a connection can leave the child holding a lock that
// no thread of it will ever free, the sanitizers' allocator's among them: so a fork waits, a while, until every
// server of the process is between connections, and none starts one until the fork is done.
class Connections {
public:
    static Connections& all() {
        static Connections& connections = *new Connections;  // Never destroyed: forks may come until the end.
        return connections;
    }

    void begin() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !forking_; });
        ++open_;
    }
    void end() {
        {
            const std::lock_guard lock(mutex_);
            --open_;
        }
        changed_.notify_all();
    }

    void watchForks() {
        static std::once_flag once;
        std::call_once(once, [] { pthread_atfork(&beforeFork, &afterFork, &afterFork); });
    }

private:
    // Waits for open connections to end, but goes on after the patience runs out, so a hanging
    // request delays a fork and cannot block it. The mutex stays locked, which keeps begin() and
    // end() out during the fork.
    static void beforeFork() {
        Connections& self = all();
        std::unique_lock lock(self.mutex_);
        self.changed_.wait_for(lock, kForkPatience, [&] { return self.open_ == 0; });
        self.forking_ = true;
        lock.release();  // Held over the fork, and let go on either side of it.
    }
    // Runs in the parent and in the child, since each has its own copy of the locked mutex and the
    // flag.
    static void afterFork() {
        Connections& self = all();
        self.forking_ = false;
        self.mutex_.unlock();
        self.changed_.notify_all();
    }

    static constexpr auto kForkPatience = std::chrono::seconds(2);  // A connection held open on purpose never ends.
    std::mutex mutex_;
    std::condition_variable changed_;
    int open_ = 0;
    bool forking_ = false;
};

/// The workers of a server, which count the connections that they are in.
class CountedWorkers : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> connection) override {
        // Counted before it is queued, so a connection that still waits for a worker holds back a
        // fork as well.
        Connections::all().begin();
        workers_.enqueue([connection = std::move(connection)]() mutable {
            std::move(connection)();
            // Destroys what the connection's function holds while it still counts as open: freeing
            // memory can take the allocator's lock, which a fork must not catch.
            connection = nullptr;
            Connections::all().end();
        });
    }
    void shutdown() override { workers_.shutdown(); }

private:
    httplib::ThreadPool workers_{CPPHTTPLIB_THREAD_POOL_COUNT};
};

}  // namespace

struct HttpServer::State {
    httplib::Server server;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Answer> answers;
    std::filesystem::path folder;
    std::vector<Request> requests;
    bool hangs = false;

    // Reads the shared answers and folder without locking, so the caller must hold the mutex, as
    // handle() does.
    Answer answerFor(const httplib::Request& request) const {
        // The target with its query goes first: with answers for "/news" and "/news?page=2", a
        // request for "/news?page=3" gets the one for "/news".
        for (const std::string& key : {request.target, request.path}) {
            if (answers.contains(key)) return answers.at(key);
        }
        // Without its leading slash the path is relative; an absolute one would replace the folder
        // instead of extending it.
        const std::filesystem::path path = folder / request.path.substr(1);
        if (folder.empty() || !std::filesystem::is_regular_file(path)) return {kNotFound, "Not here", ""};
        std::ifstream file(path, std::ios::binary);
        return {200, {std::istreambuf_iterator<char>(file), {}}, ""};
    }

    void handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before the wait below, so that waitForRequests() also sees a request that
        // hangs.
        requests.push_back({.path = request.path,
                            .target = request.target,
                            .query = {request.params.begin(), request.params.end()},
                            .headers = {request.headers.begin(), request.headers.end()}});
        changed.notify_all();
        // The wait lets go of the mutex, so other workers and the test's own calls go on during a
        // hang.
        changed.wait(lock, [this] { return !hangs; });

        const Answer answer = answerFor(request);
        response.status = answer.status;
        response.set_content(answer.body, "application/octet-stream");
        if (!answer.location.empty()) response.set_header("Location", answer.location);
    }
};

HttpServer::HttpServer() : state_(std::make_unique<State>()) {
    // A proxy of the developer's machine must not get the requests that are meant for us.
    setenv("no_proxy", kHost, 1);

    httplib::Server& server = state_->server;
    // One request for each connection: a worker is then not kept by an idle client, which would
    // hold back forks.
    server.set_keep_alive_max_count(1);
    Connections::all().watchForks();
    // The server takes ownership of the queue that this returns.
    server.new_task_queue = [] { return new CountedWorkers; };
    server.Get(".*", [this](const auto& request, auto& response) { state_->handle(request, response); });
    state_->port = server.bind_to_any_port(kHost);
    if (state_->port < 0) throw std::runtime_error("The test server found no free port");
    // The constructor returns only once the server runs, since a stop() before that would have no
    // effect and the destructor's join would not end.
    state_->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
    {
        const std::lock_guard lock(state_->mutex);
        // Hanging workers must be let go first: the server's thread waits for its workers as it
        // ends, so the join below would otherwise never return.
        state_->hangs = false;
    }
    state_->changed.notify_all();
    state_->server.stop();
    state_->thread.join();
}

std::string HttpServer::url(const std::string& path) const {
    return urlAt(state_->port, path);
}

// A later answer or redirect for the same target replaces the earlier one.
void HttpServer::answer(const std::string& target, std::string body, int status) {
    const std::lock_guard lock(state_->mutex);
    state_->answers[target] = {status, std::move(body), ""};
}

void HttpServer::redirect(const std::string& target, std::string location) {
    const std::lock_guard lock(state_->mutex);
    state_->answers[target] = {kFound, "", std::move(location)};
}

void HttpServer::serveFolder(const std::filesystem::path& folder) {
    const std::lock_guard lock(state_->mutex);
    state_->folder = folder;
}

// Lasts until the server is destroyed; requests held by then are answered as it goes.
void HttpServer::hang() {
    const std::lock_guard lock(state_->mutex);
    state_->hangs = true;
}

std::vector<HttpServer::Request> HttpServer::requests() const {
    // A count of 0 is met at once, so this copies the list without waiting.
    return waitForRequests(0);
}

std::vector<HttpServer::Request> HttpServer::waitForRequests(std::size_t count) const {
    std::unique_lock lock(state_->mutex);
    // Returns as soon as enough have come, perhaps with more than `count`; the total covers the
    // server's whole life, not the time since the last call.
    if (!state_->changed.wait_for(lock, kPatience, [&] { return state_->requests.size() >= count; })) {
        throw std::runtime_error("The server got " + std::to_string(state_->requests.size()) + " requests, not " +
                                 std::to_string(count));
    }
    return state_->requests;
}

std::string HttpServer::refusingUrl(const std::string& path) {
    // Needs no server: a connection is refused as long as nothing listens on this port.
    constexpr int kUnusedPort = 1;
    return urlAt(kUnusedPort, path);
}

}  // namespace support
