#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "Game.h"

namespace GameJson {

/// A text that is no JSON, or a value that does not fit what it is read as.
class JsonError : public std::exception {
public:
    enum class Kind { Syntax, InvalidCast, Format, Argument, ArgumentNull, OutOfRange, NullReference, CannotCreate };

    JsonError(Kind kind, std::string message);

    Kind kind() const { return kind_; }

    /// The path of the bad value as far as it is known, then the message: "box.list[1].cd: expected a number, ...".
    const char* what() const noexcept override { return text_.c_str(); }

    /// A reader calls one of these at each level that the error passes on its way out.
    void occurredIn(std::string_view member);
    void occurredIn(int position);

private:
    void prependStep(const std::string& step);

    Kind kind_;
    std::string message_;
    std::string path_;
    std::string text_;
};

/// Runs `read`, and adds `step`, a member name or a position, to the path of any error from it.
template <class Step, class Read>
void readingAt(const Step& step, Read read) {
    try {
        read();
    } catch (JsonError& error) {
        error.occurredIn(step);
        throw;
    }
}

}  // namespace GameJson
