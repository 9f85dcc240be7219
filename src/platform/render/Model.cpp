/*
 * Hands a node's shapes, or the soft spot beneath it, to the draw list. The shapes become a mesh
 * once, at the first collect that finds them; the spot is worked out anew each time from the
 * node's position and scale.
 */
#include "platform/render/Model.h"

#include "platform/render/Environment.h"
#include "platform/render/model/Mesh.h"
#include "platform/render/pipeline/DrawList.h"
#include "platform/scene/Node.h"

namespace platform {
namespace {

constexpr Vec4 kShadowColor{0.05f, 0.12f, 0.2f, 0.34f};
constexpr float kShadowLift = 0.04f;
constexpr float kShadowReach = 8;
constexpr float kShadowSinking = 0.6f;  // How far below the floor a node still has a shadow.

}  // namespace

REGISTER_COMPONENT(Model);
REGISTER_COMPONENT(BlobShadow);

void Model::collect(DrawList& list) {
    if (!shapes()) return;
    if (!mesh_) mesh_ = Mesh::of(shapes());
    mesh_->collect(list, node().localToWorld(), lookOr({}));
}

void BlobShadow::configure(const Element& element) {
    radius_ = element.number("r", radius_);
}

void BlobShadow::collect(DrawList& list) {
    const Vec3 position = node().position();
    const float floor = Environment::current().floor;
    const float height = position.y - floor;
    const float radius = radius_ * std::abs(node().scale().x);
    const Vec3 center{position.x, floor + kShadowLift, position.z};
    if (height < -kShadowSinking || height > kShadowReach || !list.view().sees({center, radius})) return;

    // Opacity falls evenly with height: at 2 it is 0.34 * (1 - 2 / 8) = 0.255, at 8 it is zero.
    // Below the floor the clamp holds it at the full 0.34.
    const Vec4 color = kShadowColor * Vec4{1, 1, 1, 1 - clamp01(height / kShadowReach)};
    list.addSprite(center, kRight * radius, kForward * radius, color, {.sprite = Sprite::Shadow}, Pass::Decal);
}

}  // namespace platform
