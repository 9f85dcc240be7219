#pragma once

#include <string>
#include <vector>

#include "platform/ui/Ui.h"

// What a player can see and reach on the screen. `Driver::tap(window, path)` is built on it.
namespace support {

/// The front window of that name that is on the stage and visible, or empty.
platform::Handle<platform::ui::Window> findWindow(std::string_view name);

/// Its descendant at `path`, in which a number picks the item of a list: "m_list/2/m_ok". Throws when either is
/// missing.
platform::ui::Object& childOf(std::string_view window, std::string_view path);

/// The screen pixel at which a finger reaches `target`. Throws, saying why, when it is hidden, off the screen, scrolled
/// out of view, disabled, or covered by something else.
platform::Vec2 touchPointOf(platform::ui::Object& target);

/// The texts that can be seen in it, without colour tags, from back to front.
std::vector<std::string> visibleTexts(const platform::ui::Object& top);
std::vector<std::string> visibleTexts(std::string_view window);

/// One line for each visible text that is cut off, overlaps another or lies so close above or below one that the two
/// read as one block (under 0.3 of a line apart), is under 28 units or shows a raw key, and for each
/// touch target under 96 units. Ask once its transitions are over, since scales count.
std::vector<std::string> layoutFaults(const platform::ui::Object& top);
std::vector<std::string> layoutFaults(std::string_view window);

/// What the window shows wrong among everything on the stage, one line for each naming both elements: a text or a
/// button that another element drawn over it covers, unless that one is declared an `overlay` in its package (the top
/// bar and the side menus are no overlays); a framed text box (a component with a background, or with a picture
/// filling it, made to hold a text) shown with no text; a count over its own maximum ("24/18") anywhere on the stage,
/// the top bar's among them.
std::vector<std::string> stageFaults(std::string_view window);

}  // namespace support
