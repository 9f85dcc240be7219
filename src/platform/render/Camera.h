#pragma once

#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

namespace platform {

class Material;
class View;

namespace gpu {
class Target;
}

/// A picture that a camera draws into in place of the screen. It is drawn only in frames in which the UI shows it.
class RenderTexture final : public Shared {
public:
    RenderTexture(int width, int height);
    ~RenderTexture() override;

    int width() const { return width_; }
    int height() const { return height_; }

    /// For the renderer.
    gpu::Target& target();

private:
    int width_;
    int height_;
    std::unique_ptr<gpu::Target> target_;
};

/// Shows the world from its node, looking along z. Screen points are pixels from the bottom left of what it draws on.
class Camera final : public Component {
public:
    /// What lies behind the things it draws: the sky, `background`, or what earlier cameras have drawn.
    enum class Clear { Sky, Color, Depth };

    /// From the bottom edge to the top, in degrees.
    float fieldOfView = 60;
    /// When above 0 it has no perspective, and sees this far up and down from its centre.
    float orthographicSize = 0;
    float nearClip = 0.1f;
    float farClip = 400;
    /// Cameras draw from the lowest order up.
    float order = 0;
    LayerMask layers = Layers::kAll;
    Clear clear = Clear::Sky;
    Color background{0, 0, 0, 0};
    /// Its part of the screen, from 0 to 1.
    Rect viewport{0, 0, 1, 1};
    bool wireframe = false;
    Ref<RenderTexture> targetTexture;

    /// The first running camera whose node has the tag "MainCamera".
    static Handle<Camera> main();
    /// In the order of drawing.
    static std::vector<Handle<Camera>> running();

    /// Takes over every field above but the target.
    void copySettings(const Camera& other);

    Vec2 pixelSize() const;
    /// z is the distance in front of the camera, negative behind it.
    Vec3 worldToScreen(Vec3 point) const;
    Vec3 screenToWorld(Vec3 point) const;
    /// The same with x and y from 0 to 1 across the picture.
    Vec3 worldToViewport(Vec3 point) const;
    Vec3 viewportToWorld(Vec3 point) const;
    /// Starts on the near plane.
    Ray screenPointToRay(Vec2 point) const;

    /// For the renderer.
    View view() const;

private:
    void configure(const Element& element) override;
    void copyFrom(const Component& original) override;
    void onEnabled() override;
    void onDisabled() override;

    Vec2 surfaceSize() const;
    Vec2 halfExtentAt(float distance) const;
};

/// Beside a camera, it changes the finished picture while it is running.
class CameraFilter : public Component {
public:
    /// Adds a material for each time that the picture is to be copied through a filter shader.
    virtual void addPasses(std::vector<Ref<Material>>& passes) = 0;
};

}  // namespace platform
