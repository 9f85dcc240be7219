#pragma once

#include "Game.h"

namespace CoreFoundation {

/// A vote that is handed to each subscriber of an event in turn.
class Whether {
public:
    /// Under `And` one failure decides, under `Or` one success, and under `Override` the last answer.
    enum class Mode { And, Or, Override };

    explicit Whether(bool value) : Whether(Mode::Override, value) {}
    Whether(Mode mode, bool value) : Value(value), mode(mode) {}

    void Failed() {
        if (mode != Mode::Or) Value = false;
    }
    void Succeed() {
        if (mode != Mode::And) Value = true;
    }

    bool Value;
    Mode mode;
};

}  // namespace CoreFoundation
