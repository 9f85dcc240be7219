#pragma once

#include <functional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {

/// Work of the asset system that ends at some time, in success or with an error.
class Request : public Shared {
public:
    bool isDone() const { return isDone_; }
    bool succeeded() const { return isDone_ && error_.empty(); }
    /// Empty unless it has failed.
    const std::string& error() const { return error_; }

    /// For a routine: `co_yield request->untilDone();`
    WaitUntil untilDone();

    /// Ends it; with an error, as a failure. For whoever does the work. Only the first call counts.
    void finish(std::string error = {});

private:
    bool isDone_ = false;
    std::string error_;
};

/// Runs `step` at the start of every later frame until it answers true or throws.
void pollEachFrame(std::function<bool()> step);

/// Moves the requests on and makes their callbacks, oldest first. Called by the frame.
void updateAssetRequests();

}  // namespace platform
