#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/render/canvas/PaintColor.h"

namespace platform {

struct Element;
struct PictureData;
struct Shape;

/// Finds the `<picture>` element of that name in that package; null when there is none.
using PictureLookup = std::function<const Element*(const std::string& package, const std::string& name)>;

/// A vector picture: layers of shapes, emoji and other pictures (docs/pictures.md). Immutable, cheap to copy,
/// and needs no GL until a Canvas draws it.
class Picture {
public:
    /// The empty picture, which draws nothing.
    Picture() = default;

    /// Reads a `<picture>` element of `package`. The pictures it uses ("name" or "Package/name") are copied in
    /// through `lookup`, so nothing has to outlive the call. Throws with the file and line of any mistake.
    static Picture parse(const Element& element, const std::string& package, const PictureLookup& lookup);

    explicit operator bool() const { return data_ != nullptr; }
    /// The size it was designed at, in UI units.
    Vec2 size() const;
    /// Whether it has a `slice`: it then keeps its corners at any size, and should fill its box rather than fit in it.
    bool stretches() const;

    /// For the code that builds and paints pictures.
    explicit Picture(std::shared_ptr<const PictureData> data) : data_(std::move(data)) {}
    const PictureData& data() const { return *data_; }

private:
    std::shared_ptr<const PictureData> data_;
};

/// Reads the attributes `radius`, `fill`, `outline` and `shadow` as a picture's layers write them.
Shape parseShape(const Element& element);

}  // namespace platform
