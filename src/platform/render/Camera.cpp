/*
 * Converts between world points, shares of the picture and pixels, and builds the projection that
 * drawing uses. Both rest on halfExtentAt, so what is picked agrees with what is drawn. Pixel
 * conversions pass through the viewport shares, which pass through the node's frame. Cameras join
 * a shared list when enabled and leave it when disabled; main and running read that list.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Lasting.h"
#include "platform/core/Numbers.h"
#include "platform/host/Screen.h"
#include "platform/render/Gpu.h"
#include "platform/render/pipeline/View.h"
#include "platform/scene/Node.h"

namespace platform {
namespace {

constexpr float kNearestProjected = 1e-4f;
constexpr float kFinestHeight = 960;  // A sharper screen adds no triangles.

struct Running {
    // In the order of enabling, which decides between several tagged cameras in main() and between
    // equal orders in running().
    std::vector<Handle<Camera>> cameras;
};

}  // namespace

REGISTER_COMPONENT(Camera);

RenderTexture::RenderTexture(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {}

RenderTexture::~RenderTexture() = default;

// Made on the first call, so a texture that is never drawn holds no target.
gpu::Target& RenderTexture::target() {
    if (!target_) target_ = std::make_unique<gpu::Target>(width_, height_);
    return *target_;
}

Handle<Camera> Camera::main() {
    for (const Handle<Camera>& camera : lasting<Running>().cameras) {
        if (camera->node().tag() == "MainCamera") return camera;
    }
    return nullptr;
}

std::vector<Handle<Camera>> Camera::running() {
    std::vector<Handle<Camera>> cameras = lasting<Running>().cameras;
    std::ranges::stable_sort(cameras, {}, [](const Handle<Camera>& camera) { return camera->order; });
    return cameras;
}

void Camera::copySettings(const Camera& other) {
    fieldOfView = other.fieldOfView;
    orthographicSize = other.orthographicSize;
    nearClip = other.nearClip;
    farClip = other.farClip;
    order = other.order;
    layers = other.layers;
    clear = other.clear;
    background = other.background;
    viewport = other.viewport;
    wireframe = other.wireframe;
}

void Camera::configure(const Element& element) {
    fieldOfView = element.number("fov", fieldOfView);
    orthographicSize = element.number("ortho", orthographicSize);
    nearClip = element.number("near", nearClip);
    farClip = element.number("far", farClip);
    order = element.number("order", order);
    if (element.has("layers")) layers = Layers::maskOfNames(element.text("layers"));
    // Comes after "layers" so that a layer named in both stays hidden.
    layers &= ~Layers::maskOfNames(element.text("hide", ""));
    // The names must keep the order of the Clear values, since the choice is cast straight to one.
    clear = static_cast<Clear>(element.choice("clear", {"sky", "color", "depth"}));
    background = element.color("background", background);
    if (!element.has("target")) return;
    const Vec2 size = element.vec2("target");
    targetTexture = makeRef<RenderTexture>(truncToInt(size.x), truncToInt(size.y));
}

void Camera::copyFrom(const Component& original) {
    copySettings(checkedCast<const Camera>(original));
}

void Camera::onEnabled() {
    lasting<Running>().cameras.emplace_back(this);
}

void Camera::onDisabled() {
    std::erase(lasting<Running>().cameras, Handle<Camera>(this));
}

Vec2 Camera::surfaceSize() const {
    return targetTexture ? Vec2(targetTexture->width(), targetTexture->height()) : screen().size();
}

// At least one pixel each way, because halfExtentAt and screenToWorld divide by it.
Vec2 Camera::pixelSize() const {
    return glm::max(surfaceSize() * viewport.size(), 1.0f);
}

// The height is fixed and the width follows the picture's shape: 60 degrees at distance 10 give
// 5.77 up, and 10.26 across at 1920 by 1080. Without perspective the distance plays no part.
Vec2 Camera::halfExtentAt(float distance) const {
    const float up = orthographicSize > 0 ? orthographicSize : std::tan(fieldOfView * kDegToRad / 2) * distance;
    const Vec2 pixels = pixelSize();
    return {up * pixels.x / pixels.y, up};
}

Vec3 Camera::worldToViewport(Vec3 point) const {
    const Vec3 seen = node().inverseTransformDirection(point - node().position());
    // In perspective the extent shrinks to zero in the camera's own plane, and the division below
    // would fail there. The result still carries the true z.
    const float distance = std::abs(seen.z) < kNearestProjected ? kNearestProjected : seen.z;
    return {Vec2(seen) / halfExtentAt(distance) / 2.0f + 0.5f, seen.z};
}

Vec3 Camera::viewportToWorld(Vec3 point) const {
    const Vec3 seen{(Vec2(point) * 2.0f - 1.0f) * halfExtentAt(point.z), point.z};
    return node().position() + node().transformDirection(seen);
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    const Vec3 shares = worldToViewport(point);
    // With a viewport that covers the right half of a 1920 pixel wide surface, a share of 0.5
    // lands at 960 + 480 = 1440.
    return {viewport.min() * surfaceSize() + Vec2(shares) * pixelSize(), shares.z};
}

Vec3 Camera::screenToWorld(Vec3 point) const {
    return viewportToWorld({(Vec2(point) - viewport.min() * surfaceSize()) / pixelSize(), point.z});
}

Ray Camera::screenPointToRay(Vec2 point) const {
    const Vec3 origin = screenToWorld({point, nearClip});
    // Taking the direction from two depths serves both projections: rays fan out in perspective
    // and run parallel without it. farClip must exceed nearClip, or the ray turns round.
    return {origin, normalized(screenToWorld({point, farClip}) - origin)};
}

View Camera::view() const {
    const Mat4 pose = glm::translate(Mat4{1}, node().position()) * glm::mat4_cast(node().rotation());
    // A frustum is described by its edges on the near plane, so in perspective nearClip must be
    // above 0.
    const Vec2 half = halfExtentAt(nearClip);
    const Mat4 projection = orthographicSize > 0
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    return {pose, projection, std::min(pixelSize().y, kFinestHeight)};
}

}  // namespace platform
