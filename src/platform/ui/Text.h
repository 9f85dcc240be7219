#pragma once

#include <optional>

#include "platform/render/canvas/Text.h"
#include "platform/ui/Object.h"

namespace platform::ui {

/// A text field. A side that has not been given a length fits the text.
class Text : public Object {
public:
    Text();

    std::string text() const override { return text_; }
    /// UTF-8; "[color=#rrggbb]...[/color]" colours a part. It ends a typing effect.
    void setText(std::string text) override;
    /// The text without its colour tags.
    std::string plainText() const;

    /// A whole number for counting effects. Setting it writes the number as the text.
    int64_t valueNum() const { return valueNum_; }
    void setValueNum(int64_t value);

    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    void setFontSize(float size);
    Color color() const override { return style_.color; }
    void setColor(Color color) override;
    void setOutlineColor(Color color);
    /// The lines as they are drawn; `layout().size()` is the room that they take.
    const TextLayout& layout() const;

    /// The typing effect: `startTyping` hides all letters, `typeNext` shows one more and answers whether any remain
    /// hidden, `finishTyping` shows them all.
    void startTyping() { typed_ = 0; }
    bool typeNext();
    void finishTyping() { typed_ = kAll; }

    /// Declared in its package to show what one has of what one needs ("3/1"), which may pass the need, so that a
    /// layout check does not take it for a count over its maximum.
    bool showsSurplus() const { return showsSurplus_; }

    void configure(const Element& element) override;

protected:
    /// How `setValueNum` writes its number.
    virtual std::string formatValue(int64_t value) const { return std::to_string(value); }

    void paint(Canvas& canvas) override;
    void afterResize() override;

private:
    friend class Builder;
    static constexpr int kAll = -1;

    void configureStyle(const Element& element);
    void invalidate();
    /// The box that the lines must keep to; 0 on the sides that fit.
    Vec2 limits() const;

    std::string text_;
    TextStyle style_;
    mutable std::optional<TextLayout> layout_;
    mutable Vec2 laidOutIn_;
    int64_t valueNum_ = 0;
    int typed_ = kAll;
    /// Until a package or the game decides, it wraps whenever its box has room for more than one line.
    bool choosesWrap_ = true;
    bool showsSurplus_ = false;
};

/// A text that the player types into after tapping it.
class TextInput : public Text {
public:
    TextInput();

    /// Raised by the Return key.
    Event<> onSubmit;

    /// Gives it the keyboard, until the player touches something else.
    void focus();
    bool hasFocus() const;

    void configure(const Element& element) override;

protected:
    void paint(Canvas& canvas) override;

private:
    friend class Touches;
    void readKeyboard();

    TextLayout prompt_;
};

/// From now on packages make their text fields with this: `ui::setTextMaker(&ui::make<DTextField>)`.
void setTextMaker(std::function<Text&()> maker);

}  // namespace platform::ui
