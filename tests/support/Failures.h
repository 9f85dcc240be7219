#pragma once

#include <string>

namespace support {

/// Every logged exception or failed load fails the running test, unless one of these is alive and its text is part of
/// the message. It fails the test itself if nothing matched by the time it goes.
class ExpectFailure {
public:
    /// With `mayNotHappen`, a run in which nothing matched passes too.
    explicit ExpectFailure(std::string partOfMessage, bool mayNotHappen = false);
    ~ExpectFailure();
    ExpectFailure(const ExpectFailure&) = delete;
    ExpectFailure& operator=(const ExpectFailure&) = delete;

    int count() const { return count_; }

    /// Judges one logged failure.
    static void report(const std::string& message);

private:
    std::string partOfMessage_;
    bool mayNotHappen_;
    int count_ = 0;
};

}  // namespace support
