/*
 * Sends GET requests through libcurl, either blocking the caller or on a worker thread per
 * request. httpGet builds a Transfer, which drives the handles until there is an outcome or a
 * stop, and reports curl errors and bad statuses as a response with an error text. An HttpRequest
 * runs httpGet on its own thread and lists itself as unfinished; completeFinished later marks
 * those whose answer has arrived and unlists them. That list has no lock, so requests must be
 * made, completed, awaited and destroyed on one thread.
 */
#include "platform/services/Http.h"

#include <functional>
#include <future>
#include <stdexcept>
#include <thread>

#include <curl/curl.h>
#include <fmt/format.h>
#include <strings.h>

#include "platform/core/Lasting.h"

namespace platform {
namespace {

constexpr int kFirstErrorStatus = 300;  // A redirect that could be followed never ends a request.
constexpr long kMostRedirects = 5;
constexpr int kPollMilliseconds = 1000;
constexpr const char* kProtocols = "http,https";

bool canStandInAddress(char character) {
    constexpr std::string_view kForbidden = "\"<>\\^`{|}";
    // "%" passes, so an address that is already escaped is not escaped twice. Non-ASCII bytes fail
    // whether char is signed or not: they are either negative or above "~".
    return character > ' ' && character <= '~' && kForbidden.find(character) == std::string_view::npos;
}

std::string percentEncode(std::string_view text, std::string_view alsoEncoded) {
    std::string encoded;
    for (const char character : text) {
        if (canStandInAddress(character) && alsoEncoded.find(character) == std::string_view::npos) {
            encoded += character;
        } else {
            // The cast keeps a byte such as 0xC3 from being formatted as a negative number; it
            // becomes "%C3", and a space becomes "%20".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return encoded;
}

/// A redirect to plain HTTP would undo the certificate check that a secure address asks for.
const char* redirectProtocolsFor(const std::string& url) {
    constexpr std::string_view kSecureScheme = "https:";
    return strncasecmp(url.c_str(), kSecureScheme.data(), kSecureScheme.size()) == 0 ? "https" : kProtocols;
}

HttpResponse failure(std::string error, int status = 0) {
    return {.status = status, .body = {}, .error = std::move(error)};
}

/// One GET. It goes through the "multi" interface because only that can be woken from another thread.
class Transfer {
public:
    Transfer(const std::string& url, const HttpOptions& options) : maxBytes_(options.maxBytes) {
        for (const std::string& header : options.headers) headers_ = curl_slist_append(headers_, header.c_str());
        // curl copies this text, so the temporary may go. The header list is not copied and has to
        // live as long as the handle.
        curl_easy_setopt(easy_, CURLOPT_URL, percentEncode(url, "").c_str());
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, redirectProtocolsFor(url));
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
        // Keeps curl from using signals, which would be unsuitable on worker threads.
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // Without this, abandoning a request waits for its name lookup.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(multi_, easy_);
    }

    ~Transfer() {
        // The easy handle must leave the multi handle before either is cleaned up, and the headers
        // go last because the easy handle refers to them.
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_multi_cleanup(multi_);
        curl_slist_free_all(headers_);
    }

    // curl holds `this` as the target of received bytes, so the object must stay where it is.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    HttpResponse run(const std::stop_token& stop) {
        // A wakeup sent before the poll begins makes that poll return at once, so a stop that
        // arrives just after the loop's check is not missed.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_); });
        while (!stop.stop_requested()) {
            int count = 0;
            const CURLMcode code = curl_multi_perform(multi_, &count);
            if (code != CURLM_OK) return failure(curl_multi_strerror(code));
            if (const CURLMsg* done = curl_multi_info_read(multi_, &count)) return outcome(done->data.result);
            curl_multi_poll(multi_, nullptr, 0, kPollMilliseconds, nullptr);
        }
        return failure("The request was cancelled");
    }

private:
    static size_t receive(char* bytes, size_t, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // A body of exactly maxBytes_ passes; one byte more aborts the transfer. The resulting
        // CURLE_WRITE_ERROR is what outcome reports as too long an answer.
        if (transfer.body_.size() + count > transfer.maxBytes_) return CURL_WRITEFUNC_ERROR;
        transfer.body_.append(bytes, count);
        return count;
    }

    HttpResponse outcome(CURLcode result) {
        if (result == CURLE_WRITE_ERROR) return failure(fmt::format("The answer is longer than {} bytes", maxBytes_));
        if (result != CURLE_OK) return failure(curl_easy_strerror(result));

        long code = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &code);
        const auto status = static_cast<int>(code);
        if (status >= kFirstErrorStatus) return failure(fmt::format("HTTP status {}", status), status);
        return {.status = status, .body = std::move(body_), .error = {}};
    }

    CURL* easy_ = curl_easy_init();
    CURLM* multi_ = curl_multi_init();
    curl_slist* headers_ = nullptr;
    size_t maxBytes_;
    std::string body_;
};

std::vector<HttpRequest*>& unfinishedRequests() {
    return lasting<std::vector<HttpRequest*>>();
}

}  // namespace

HttpResponse httpGet(const std::string& url, const HttpOptions& options, std::stop_token stop) {
    // The static runs the global setup once, even when several threads arrive together, and keeps
    // its result, so a failed setup fails later calls as well.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) return failure(curl_easy_strerror(started));
    return Transfer(url, options).run(stop);
}

std::string escapeQueryValue(const std::string& value) {
    return percentEncode(value, "%&#+");
}

struct HttpRequest::State {
    std::shared_future<HttpResponse> answer;
    bool isDone = false;
    // Declared last and so destroyed first: the jthread requests a stop and joins, which is how
    // destroying a request abandons it.
    std::jthread worker;
};

HttpRequest::HttpRequest(std::string url, HttpOptions options) : state_(std::make_unique<State>()) {
    std::packaged_task<HttpResponse(std::stop_token)> send(
        [url = std::move(url), options = std::move(options)](std::stop_token stop) {
            return httpGet(url, options, std::move(stop));
        });
    // The future must be taken before the task moves into the thread. The jthread passes its own
    // stop token to the task, and an exception in there is rethrown by response().
    state_->answer = send.get_future().share();
    state_->worker = std::jthread(std::move(send));
    unfinishedRequests().push_back(this);
}

HttpRequest::~HttpRequest() {
    std::erase(unfinishedRequests(), this);
}

bool HttpRequest::isDone() const {
    return state_->isDone;
}

const HttpResponse& HttpRequest::response() const {
    if (!isDone()) throw std::logic_error("The request has no response yet");
    return state_->answer.get();
}

void HttpRequest::completeFinished() {
    for (HttpRequest* request : unfinishedRequests()) {
        State& state = *request->state_;
        // isDone changes only here, so an answer that arrives in mid-frame stays unseen until the
        // next call.
        state.isDone = state.answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    std::erase_if(unfinishedRequests(), std::mem_fn(&HttpRequest::isDone));
}

void HttpRequest::waitForAll(std::chrono::duration<float> limit) {
    if (unfinishedRequests().empty()) return;
    // One deadline serves all requests: with a limit of 2 seconds, three slow ones take 2 seconds
    // together, not 6. Nothing is marked done here; that is left to completeFinished.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::ceil<std::chrono::microseconds>(limit);
    for (const HttpRequest* request : unfinishedRequests()) request->state_->answer.wait_until(deadline);
}

}  // namespace platform
