/*
 * Turns the layer elements into one mask of partners for each layer, written in both directions so
 * that either layer gives the same answer.
 */
#include "platform/physics/CollisionMatrix.h"

#include "platform/core/Failure.h"
#include "platform/core/Lasting.h"
#include "platform/core/Text.h"

namespace platform {

CollisionMatrix& collisionMatrix() {
    return lasting<CollisionMatrix>();
}

void CollisionMatrix::configure(const Element& layers) {
    std::vector<std::string> names;
    for (const Element& layer : layers.children) names.push_back(layer.text("name"));
    // All names are set before any are looked up, so a layer may touch one that is listed after
    // it.
    Layers::setNames(std::move(names));

    // From here a layer meets only what is named, itself included.
    partners_.fill(0);
    for (const Element& layer : layers.children) {
        const int own = Layers::named(layer.text("name"));
        const std::string touches = layer.text("touches", "");
        for (const std::string_view name : wordsOf(touches)) {
            const int other = Layers::find(name);
            if (other < 0) layer.reject(fmt::format("touches the unknown layer \"{}\"", name));
            partners_[own] |= Layers::maskOf(other);
            partners_[other] |= Layers::maskOf(own);
        }
    }
}

}  // namespace platform
