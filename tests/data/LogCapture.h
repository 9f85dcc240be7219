#pragma once

#include <string>
#include <vector>

#include "platform/core/Log.h"

/// Collects what is logged while it lives.
struct LogCapture {
    std::vector<std::string> lines;
    platform::Log::Listener listener{[this](const platform::LogEntry& entry) { lines.push_back(entry.message); }};
};

/// What `call` throws, or "nothing thrown".
template <class Call>
std::string failureOf(Call call) {
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "nothing thrown";
}
