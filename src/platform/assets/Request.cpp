/*
 * Ends requests and runs the per-frame steps that move them on, from one lasting list.
 */
#include "platform/assets/Request.h"

#include <vector>

#include "platform/core/Lasting.h"

namespace platform {
namespace {

struct Polls {
    std::vector<std::function<bool()>> steps;
};

}  // namespace

WaitUntil Request::untilDone() {
    // The captured reference keeps the request alive while a routine waits for it.
    return WaitUntil([request = Ref<Request>(this)] { return request->isDone(); });
}

void Request::finish(std::string error) {
    if (!std::exchange(isDone_, true)) error_ = std::move(error);
}

void pollEachFrame(std::function<bool()> step) {
    lasting<Polls>().steps.push_back(std::move(step));
}

void updateAssetRequests() {
    auto& steps = lasting<Polls>().steps;
    std::vector<std::function<bool()>> unfinished;
    // The list is emptied first, so steps added during the loop wait for the next frame.
    for (auto& step : std::exchange(steps, {})) {
        // Stays true if the step throws, which drops it.
        bool isFinished = true;
        guarded([&] { isFinished = step(); });
        if (!isFinished) unfinished.push_back(std::move(step));
    }
    // From A and B, if B finishes and A adds C, the list becomes A, C.
    steps.insert(steps.begin(), std::move_iterator(unfinished.begin()), std::move_iterator(unfinished.end()));
}

}  // namespace platform
