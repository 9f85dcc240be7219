/*
 * Builds the shared, constant data behind a Picture and answers questions about it, with a
 * default-made Picture counting as having no size and no slice.
 */
#include "platform/render/canvas/Picture.h"

#include "platform/render/canvas/LayerAttributes.h"

namespace platform {

Picture Picture::parse(const Element& element, const std::string& package, const PictureLookup& lookup) {
    // The scope starts without parameters, so the picture's own apply.
    PictureScope scope;
    scope.package = package;
    scope.lookup = lookup;
    return Picture(std::make_shared<PictureData>(readPicture(element, std::move(scope))));
}

Vec2 Picture::size() const {
    return data_ ? data_->size : Vec2(0);
}

bool Picture::stretches() const {
    // A slice along one axis is enough.
    return data_ && data_->slice.low + data_->slice.high != Vec2(0);
}

Shape parseShape(const Element& element) {
    LayerAttributes attributes(element, {});
    Shape shape;
    shape.radius = attributes.number("radius", 0);
    shape.fill = attributes.fill({});
    shape.outline = attributes.outline();
    shape.shadow = attributes.shadow();
    return shape;
}

}  // namespace platform
