/*
 * Keeps a text field's layout in step with its text, style and box, and lets a player type into
 * one. layout() builds the lines when asked and reuses them until layout_ is reset or the limits
 * differ, so a change to text_ or style_ has to reset it. Changes that may alter the size go
 * through invalidate(), which also refits the box. TextInput edits through setText(), fed by
 * Touches once a frame while it has focus.
 */
#include "platform/ui/Text.h"

#include "platform/core/Clocks.h"
#include "platform/core/Text.h"
#include "platform/host/Input.h"
#include "platform/render/canvas/Canvas.h"
#include "platform/render/canvas/Picture.h"
#include "platform/ui/Attributes.h"
#include "platform/ui/Touches.h"

namespace platform::ui {
namespace {

// In font sizes: the height from which a box holds two lines.
constexpr float kTwoLines = 2.4f;
constexpr float kCaretWidth = 4;
constexpr float kPromptAlpha = 0.45f;

}  // namespace

Text::Text() {
    style_.color = parsePaintColor("ink");
    style_.align = TextAlign::Center;
    style_.verticalAlign = TextVerticalAlign::Middle;
}

void Text::setText(std::string text) {
    // Comes before the comparison, so setting the same text also ends a typing effect.
    finishTyping();
    if (text == text_) return;
    text_ = std::move(text);
    invalidate();
}

std::string Text::plainText() const {
    std::u32string plain;
    for (const TextLayout::Glyph& glyph : layout().glyphs()) plain += glyph.character;
    return encodeUtf8(plain);
}

void Text::setValueNum(int64_t value) {
    valueNum_ = value;
    setText(formatValue(value));
}

void Text::setStyle(const TextStyle& style) {
    style_ = style;
    choosesWrap_ = false;
    invalidate();
}

void Text::setFontSize(float size) {
    if (std::exchange(style_.size, size) != size) invalidate();
}

void Text::setColor(Color color) {
    // A colour does not change the size, so the box need not be refitted.
    if (std::exchange(style_.color, color) != color) layout_.reset();
}

void Text::setOutlineColor(Color color) {
    if (std::exchange(style_.outline.color, color) != color) layout_.reset();
}

Vec2 Text::limits() const {
    // 0 means a free side, so a fixed side of length 0 is passed as 1.
    return {fits().x ? 0 : std::max(width(), 1.0f), fits().y ? 0 : std::max(height(), 1.0f)};
}

const TextLayout& Text::layout() const {
    if (layout_ && laidOutIn_ == limits()) return *layout_;
    laidOutIn_ = limits();
    TextStyle style = style_;
    // With a font size of 20, a box of fixed width wraps from a height of 48, or whenever its
    // height fits the text.
    if (choosesWrap_) style.wrap = !fits().x && (fits().y || height() >= style.size * kTwoLines);
    return layout_.emplace(text_, style, laidOutIn_);
}

void Text::invalidate() {
    layout_.reset();
    afterResize();
}

void Text::afterResize() {
    if (glm::any(fits())) fitTo(layout().size());
}

bool Text::typeNext() {
    // With three letters the first two calls answer true; the third shows the last one, switches
    // to kAll and answers false.
    if (typed_ != kAll && ++typed_ >= layout().characterCount()) finishTyping();
    return typed_ != kAll;
}

void Text::configure(const Element& element) {
    configureStyle(element);
    layout_.reset();
    Object::configure(element);
    if (element.has("text")) setText(readText(element, "text"));
    // setText() does nothing for an unchanged text, so a new style is fitted here.
    afterResize();
}

void Text::configureStyle(const Element& element) {
    style_.size = element.number("font", style_.size);
    style_.color = readColor(element, "color", style_.color);
    style_.align = readChoice(element, "align", {"left", "center", "right"}, style_.align);
    style_.verticalAlign = readChoice(element, "valign", {"top", "middle", "bottom"}, style_.verticalAlign);
    style_.lineSpacing = element.number("spacing", style_.lineSpacing);
    showsSurplus_ = element.flag("surplus", showsSurplus_);
    style_.shrink = element.flag("shrink", style_.shrink);
    style_.wrap = element.flag("wrap", style_.wrap);
    if (element.has("wrap")) choosesWrap_ = false;
    if (element.has("outline")) style_.outline = parseShape(element).outline;
    if (element.has("shadow")) style_.shadow = parseShape(element).shadow;
}

void Text::paint(Canvas& canvas) {
    if (!text_.empty()) canvas.drawText(layout(), {0, 0}, typed_);
}

TextInput::TextInput() {
    setSolid(true);
}

void TextInput::focus() {
    touches().focus = this;
}

bool TextInput::hasFocus() const {
    return touches().focus.get() == this;
}

void TextInput::configure(const Element& element) {
    Text::configure(element);
    if (!element.has("prompt")) return;
    // The prompt takes its style and size from what Text::configure() has just read, so that call
    // has to come first.
    TextStyle faint = style();
    faint.color.a *= kPromptAlpha;
    prompt_ = TextLayout(readText(element, "prompt"), faint, size());
}

void TextInput::readKeyboard() {
    if (!input().typedText().empty()) setText(text() + input().typedText());
    if (input().wasPressed(Key::Backspace)) {
        // Decoded so that a whole code point goes, not one byte of it; "é" takes two bytes.
        std::u32string letters = decodeUtf8(text());
        if (!letters.empty()) letters.pop_back();
        setText(encodeUtf8(letters));
    }
    // Comes last, so listeners find this frame's typing in the text.
    if (input().wasPressed(Key::Return)) onSubmit.raise();
}

void TextInput::paint(Canvas& canvas) {
    if (text().empty() && !hasFocus()) canvas.drawText(prompt_, {0, 0});
    Text::paint(canvas);
    const bool isBlinkOn = std::fmod(clocks().realTime(), 1.0f) < 0.5f;
    if (!hasFocus() || !isBlinkOn) return;
    Rect caret = layout().caret();
    caret.width = kCaretWidth;
    canvas.fillRect(caret, color());
}

}  // namespace platform::ui
