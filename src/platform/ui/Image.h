#pragma once

#include "platform/ui/Object.h"

namespace platform {
class Picture;
}

namespace platform::ui {

/// Shows a picture of a package, by address, or what a camera draws. It serves for fixed images and for loaders alike.
/// A side that has not been given a length takes the picture's.
class Image : public Object {
public:
    /// `Contain` keeps the picture's shape. `Auto` does so too, except for pictures that are made to stretch.
    enum class Fit { Auto, Contain, Fill };
    /// The way in which a rising fill amount uncovers it.
    enum class Reveal { None, Ring, Right, Left, Up, Down };

    const std::string& url() const { return url_; }
    /// "ui://Package/name", or "" for nothing. A package that is not there yet is asked for, and the picture appears
    /// when it comes. An address that names no picture is logged as a failure.
    void setUrl(std::string_view url);
    void setIcon(std::string_view url) override { setUrl(url); }
    bool hasPicture() const { return picture_ != nullptr; }
    /// Null while it shows none.
    const Picture* picture() const { return picture_; }
    /// Where the picture is drawn, in local units: less than the box when it keeps its shape.
    Rect pictureBox() const;
    /// Shows the target texture of `camera` in place of a picture.
    void showCamera(Handle<Camera> camera);

    void setFit(Fit fit) { fit_ = fit; }
    Color color() const override { return tint_; }
    void setColor(Color color) override { tint_ = color; }

    Reveal reveal() const { return reveal_; }
    /// From 0 to 1.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount) { fillAmount_ = amount; }

    void configure(const Element& element) override;

protected:
    void paint(Canvas& canvas) override;

private:
    void takePicture();
    void clipToFillAmount(Canvas& canvas) const;

    std::string url_;
    const Picture* picture_ = nullptr;
    Handle<Camera> camera_;
    Color tint_;
    Vec2 flip_{1, 1};
    Fit fit_ = Fit::Auto;
    Reveal reveal_ = Reveal::None;
    float fillAmount_ = 1;
};

}  // namespace platform::ui
