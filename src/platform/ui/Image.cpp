/*
 * Draws a picture or a camera's target, tinted, mirrored and partly uncovered as configured.
 * setUrl drops the old content at once and takePicture fills in the new when its package is there,
 * so for a while there may be nothing to draw. Picture and camera replace each other.
 */
#include "platform/ui/Image.h"

#include "platform/core/Log.h"
#include "platform/render/canvas/Canvas.h"
#include "platform/ui/Attributes.h"
#include "platform/ui/Package.h"
#include "platform/ui/World.h"

namespace platform::ui {

void Image::setUrl(std::string_view url) {
    // The same address still goes on while a camera is shown, since the camera has to be dropped.
    if (url == url_ && !camera_) return;
    url_ = url;
    picture_ = nullptr;
    camera_ = nullptr;
    if (url_.empty()) return;
    // The address may have changed by the time the package comes, so a late answer for an older
    // one is ignored.
    whenPackageIsThere(url_, {this, [this, wanted = url_] {
                                  if (url_ == wanted) takePicture();
                              }});
}

void Image::takePicture() {
    const Item* item = findItem(url_);
    if (!item || item->kind() != Item::Kind::Picture) {
        Log::failure("\"{}\" cannot show \"{}\": there is no such picture", path(), url_);
        return;
    }
    picture_ = &item->picture();
    fitTo(picture_->size());
}

void Image::showCamera(Handle<Camera> camera) {
    // Must come first, as setUrl also clears the camera.
    setUrl("");
    camera_ = camera;
}

void Image::configure(const Element& element) {
    Object::configure(element);
    tint_ = readColor(element, "color", tint_);
    fit_ = readChoice(element, "fit", {"auto", "contain", "fill"}, fit_);
    reveal_ = readChoice(element, "reveal", {"none", "ring", "right", "left", "up", "down"}, reveal_);
    fillAmount_ = element.number("amount", fillAmount_);
    if (element.has("flip")) {
        const int way = element.choice("flip", {"none", "x", "y", "both"});
        // The choices count 0 to 3: odd ones mirror x, and those from 2 up mirror y, so "both"
        // does both.
        flip_ = {way % 2 == 1 ? -1 : 1, way >= 2 ? -1 : 1};
    }
    if (const std::string* url = element.find("src")) setUrl(*url);
}

Rect Image::pictureBox() const {
    const bool fills = fit_ == Fit::Fill || (fit_ == Fit::Auto && picture_->stretches());
    if (fills) return {0, 0, width(), height()};
    // The smaller scale fits both sides: a 50x50 picture in a 200x100 box has scales 4 and 2, is
    // drawn at 100x100 and starts at x 50.
    const Vec2 scales = size() / picture_->size();
    const Vec2 fitted = picture_->size() * std::min(scales.x, scales.y);
    return {(width() - fitted.x) / 2, (height() - fitted.y) / 2, fitted.x, fitted.y};
}

void Image::clipToFillAmount(Canvas& canvas) const {
    const float amount = clamp01(fillAmount_);
    const Vec2 part = size() * amount;
    if (amount == 1) return;
    switch (reveal_) {
        case Reveal::None: break;
        case Reveal::Ring: canvas.clipWedge(size() / 2.0f, 0, 360 * amount); break;
        case Reveal::Right: canvas.clip({0, 0, part.x, height()}); break;
        case Reveal::Left: canvas.clip({width() - part.x, 0, part.x, height()}); break;
        case Reveal::Up: canvas.clip({0, height() - part.y, width(), part.y}); break;
        case Reveal::Down: canvas.clip({0, 0, width(), part.y}); break;
    }
}

void Image::paint(Canvas& canvas) {
    if (width() <= 0 || height() <= 0) return;
    // Clips before mirroring, so a flipped image is still uncovered in the direction given.
    clipToFillAmount(canvas);
    canvas.tint(tint_);
    if (flip_ != Vec2(1)) {
        // Scaling by -1 mirrors about the origin and would put the image outside its box; moving
        // by the full size first brings it back. An axis with 1 moves by 0.
        canvas.translate(size() * (1.0f - flip_) / 2.0f);
        canvas.scale(flip_);
    }
    if (picture_) canvas.drawPicture(*picture_, pictureBox());
    if (camera_) world::drawCameraTarget(canvas, *camera_, {0, 0, width(), height()});
}

}  // namespace platform::ui
