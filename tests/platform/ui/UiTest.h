/*
 * Gives the UI tests a stage without content, helpers that turn markup into packages and objects,
 * and touches in root units. The driver advances frames and delivers input, so nothing moves until
 * a test steps or waits. Callbacks made here share one trace that the test reads back.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/assets/Xml.h"
#include "platform/core/Clocks.h"
#include "platform/ui/Ui.h"
#include "support/Driver.h"
#include "support/Screens.h"

namespace platform::ui {

/// An empty stage, and packages written in the test itself. Points are root units.
class UiTest : public testing::Test {
protected:
    static const Package& addItems(const std::string& items, const std::string& name = "T",
                                   const std::string& uses = "") {
        // The wrapper adds no line break, so line numbers in error messages match those of the
        // items.
        return addPackage(
            parseXml(fmt::format(R"(<package name="{}" uses="{}">{}</package>)", name, uses, items), name));
    }

    /// Puts the item "Main" of these items on the root.
    template <class T = Component>
    static T& show(const std::string& items) {
        addItems(items);
        T& main = create<T>("T", "Main");
        root().addChild(main);
        return main;
    }

    static Vec2 centreOf(const Object& object) { return object.rootBounds().center(); }

    void press(Vec2 point) { driver.press(root().pointToScreen(point)); }
    void move(Vec2 point) { driver.move(root().pointToScreen(point)); }
    void release() { driver.release(); }
    void tap(Vec2 point) { driver.tap(root().pointToScreen(point)); }
    void tap(Object& object) { driver.tap(object); }
    void drag(Vec2 from, Vec2 to, int frames = 8) {
        press(from);
        // The last move lands exactly on "to". Fewer frames make a faster finger over the same
        // distance.
        for (int frame = 1; frame <= frames; ++frame) move(lerp(from, to, static_cast<float>(frame) / frames));
        release();
    }
    void wait(float seconds) { driver.stepSeconds(seconds); }

    /// A callback that writes `word` into `trace`.
    Action note(std::string word) {
        return {forever, [this, word] { trace += word + ' '; }};
    }
    template <class... Args>
    void noteOn(Event<Args...>& event, std::string word) {
        // The handler takes no arguments, so it fits events of any signature.
        event.add(forever, [action = note(std::move(word))] { action(); });
    }
    // Emptying the trace means that a check sees just what happened since the one before.
    std::string takeTrace() { return std::exchange(trace, {}); }

    // As a base class member it exists before the members of derived fixtures, which call show in
    // their initialisers.
    support::Driver driver{{.scene = support::kEmptyScene}};
    std::string trace;
};

}  // namespace platform::ui
