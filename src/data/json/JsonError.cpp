/*
 * Builds the error's text from the inside out: each level the error passes puts its own step in
 * front of the path, and the whole text is rebuilt from path and message.
 */
#include "data/json/JsonError.h"

namespace GameJson {

JsonError::JsonError(Kind kind, std::string message) : kind_(kind), message_(std::move(message)), text_(message_) {}

void JsonError::occurredIn(std::string_view member) {
    prependStep(std::string(member));
}

void JsonError::occurredIn(int position) {
    prependStep("[" + std::to_string(position) + "]");
}

void JsonError::prependStep(const std::string& step) {
    // A position joins without a dot: "cd", then 1, then "list" makes the path "cd", "[1].cd",
    // "list[1].cd".
    const bool needsDot = !path_.empty() && path_.front() != '[';
    path_ = step + (needsDot ? "." : "") + path_;
    text_ = path_ + ": " + message_;
}

}  // namespace GameJson
