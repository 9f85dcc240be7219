/*
 * Matches logged failures against the expectations now alive, which add themselves to a shared
 * list when made and leave it when destroyed.
 */
#include "support/Failures.h"

#include <vector>

#include <gtest/gtest.h>

namespace support {
namespace {

std::vector<ExpectFailure*> expected;

}  // namespace

ExpectFailure::ExpectFailure(std::string partOfMessage, bool mayNotHappen)
    : partOfMessage_(std::move(partOfMessage)), mayNotHappen_(mayNotHappen) {
    expected.push_back(this);
}

ExpectFailure::~ExpectFailure() {
    std::erase(expected, this);
    if (!mayNotHappen_) {
        EXPECT_GT(count_, 0) << "No failure was logged that holds: " << partOfMessage_;
    }
}

void ExpectFailure::report(const std::string& message) {
    // The oldest match takes the message and the search ends, so a newer expectation of the same
    // text stays at zero.
    for (ExpectFailure* expectation : expected) {
        if (message.find(expectation->partOfMessage_) == std::string::npos) continue;
        ++expectation->count_;
        return;
    }
    ADD_FAILURE() << "Unexpected failure: " << message;
}

}  // namespace support
