#pragma once

#include <vector>

#include "platform/host/Input.h"
#include "platform/ui/Object.h"

namespace platform::ui {

/// Turns the frame's fingers into touch events, and hands the keyboard to the input that has it.
class Touches {
public:
    Handle<Object> target;
    bool isOnUi = false;
    Handle<TextInput> focus;

    void update();

private:
    struct Finger {
        TouchEvent event;
        /// The pressed object and its ancestors, as they were at the press.
        std::vector<Handle<Object>> chain;
        float heldSeconds = 0;
        int longPresses = 0;
        bool hasStrayed = false;
    };

    void follow(const Touch& touch);
    void begin(int id, Vec2 position, Object& pressed);
    static void end(Finger finger, Handle<Object> under);
    static void hold(Finger& finger);
    static void bubble(TouchEvent& event, TouchEvent::Kind kind, const std::vector<Handle<Object>>& chain);

    std::vector<Finger> fingers_;
};

Touches& touches();

}  // namespace platform::ui
