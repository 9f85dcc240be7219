/*
 * Turns the running cameras and renderers into pictures: the frame on the screen, a camera's own
 * texture, or a portrait of one node. Renderers are collected into a draw list, the list is
 * painted into an offscreen target, and a camera's picture then passes through its filters before
 * it is copied to the target that was bound at the start. All drawings share one list, so each
 * must be painted before the next is begun. Targets are kept and reused, so a returned texture
 * holds its picture only until its target is drawn into again or made anew.
 */
#include "platform/render/Drawing.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Clocks.h"
#include "platform/core/Lasting.h"
#include "platform/core/Numbers.h"
#include "platform/host/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Water.h"
#include "platform/render/canvas/Overlay.h"
#include "platform/render/pipeline/DrawList.h"
#include "platform/render/pipeline/Painter.h"
#include "platform/scene/ComponentCalls.h"
#include "platform/scene/Node.h"
#include "platform/ui/Root.h"

namespace platform {
namespace {

constexpr int kReflectionShrink = 4;
constexpr int kPortraitSizeStep = 64;  // Portraits of about one size share a target.
constexpr size_t kMostPortraitSizes = 12;
constexpr float kPortraitDepth = 8;  // In sizes of the view, before and behind the node.
constexpr Color kNothing{0, 0, 0, 0};

// A target that is made again only when another size is asked for.
class Scratch {
public:
    // Sizes below one are raised to one before the comparison, so asking for 0 by 0 twice keeps
    // the same 1 by 1 target. A new size destroys the old target and ends all references to its
    // texture. `smooth` counts only when a target is made, so one Scratch should be asked with the
    // same value each time.
    gpu::Target& sized(int width, int height, bool smooth = false) {
        width = std::max(width, 1);
        height = std::max(height, 1);
        if (!target_ || target_->width() != width || target_->height() != height) {
            target_ = std::make_unique<gpu::Target>(width, height, smooth);
        }
        return *target_;
    }

private:
    std::unique_ptr<gpu::Target> target_;
};

// What one camera needs while it draws. There are two `filtered` targets because a filter pass
// cannot read the texture that it is drawing into.
struct Studio {
    Scratch picture, reflection;
    std::array<Scratch, 2> filtered;
};

// Screen cameras and texture cameras have separate studios, so drawing one kind neither overwrites
// the pictures of the other nor resizes its targets.
struct Workshop {
    DrawList list;
    Studio forScreen, forTextures;
    std::map<std::pair<int, int>, Scratch> portraitsBySize;
    std::vector<Handle<const Node>> hiddenNodes;
};

Workshop& workshop() {
    return lasting<Workshop>();
}

// Multisampling is too slow in software, where the copy to the screen softens the edges instead.
bool canMultisample() {
    return !gpu::isSoftware();
}

bool isSeen(const Renderer& renderer, LayerMask layers) {
    const Node& node = renderer.node();
    return (layers & Layers::maskOf(node.layer())) && !isHiddenFromCameras(node);
}

// The first visible water in running order is the one reflected; null means that none is in view.
const Water* findWater(const View& view, LayerMask layers) {
    for (const Renderer* renderer : Renderer::running()) {
        // The exact type is compared, which is what makes the static_cast below valid.
        if (typeid(*renderer) != typeid(Water)) continue;
        const auto* water = static_cast<const Water*>(renderer);
        if (isSeen(*water, layers) && view.sees(water->bounds())) return water;
    }
    return nullptr;
}

// Takes `painting` by value to fill in the viewport and the time, which the callers leave out. The
// target stays bound afterwards, so callers hold a TargetScope around this.
void paintList(const gpu::Target& target, Color background, Painting painting) {
    workshop().list.finish();
    painting.viewport = {0, 0, target.width(), target.height()};
    painting.time = clocks().time();
    target.bind();
    gpu::clear(background);
    paint(workshop().list, painting);
    // Until this has run, the texture of a multisampled target lacks what was just painted.
    target.resolve();
}

// Fills and paints the shared list, so it has to finish before drawWorld begins its own. A
// renderer must be on a layer that both the camera and the water's reflection allow.
const gpu::Texture& drawReflection(const Camera& camera, const Water& water, const gpu::Target& target) {
    const View view = camera.view().mirrored(water.node().position().y, static_cast<float>(target.height()));
    DrawList& list = workshop().list;
    list.begin(view, clocks().time());
    for (Renderer* renderer : Renderer::running()) {
        const bool isMirrored = isSeen(*renderer, camera.layers & water.reflectionLayers);
        // Water is left out, so that no surface covers the mirrored scene.
        if (isMirrored && typeid(*renderer) != typeid(Water)) renderer->collect(list);
    }
    paintList(target, kNothing, {.atmosphere = Environment::current(), .withSky = true});
    return target.texture();
}

const gpu::Texture& drawWorld(const Camera& camera, Studio& studio) {
    const View view = camera.view();
    const int width = roundToInt(camera.pixelSize().x);
    const int height = roundToInt(camera.pixelSize().y);
    Painting painting{.atmosphere = Environment::current(),
                      .withSky = camera.clear == Camera::Clear::Sky,
                      .wireframe = camera.wireframe};
    const Water* water = findWater(view, camera.layers);
    if (water) {
        // A quarter of each side is a sixteenth of the pixels: a picture of 1920 by 1080 gets a
        // mirror of 480 by 270. A side below 4 divides to 0, which `sized` raises to 1.
        const gpu::Target& mirror = studio.reflection.sized(width / kReflectionShrink, height / kReflectionShrink);
        painting.reflection = &drawReflection(camera, *water, mirror);
    }

    DrawList& list = workshop().list;
    list.begin(view, clocks().time());
    for (Renderer* renderer : Renderer::running()) {
        if (!isSeen(*renderer, camera.layers)) continue;
        // Set anew before each collect, or a renderer would inherit the answer of the one before
        // it. Without water in view it is true for all.
        list.setShowsUnderWater(!water || (water->refractionLayers & Layers::maskOf(renderer->node().layer())));
        renderer->collect(list);
    }
    const gpu::Target& target = studio.picture.sized(width, height, canMultisample());
    // A camera that clears only the depth starts from transparent, so that drawCamera can lay its
    // picture over what is already there.
    paintList(target, camera.clear == Camera::Clear::Depth ? kNothing : camera.background, painting);
    return target.texture();
}

// A shader that blends is drawn over an unchanged copy of the source; any other replaces the
// target's pixels outright.
void drawFilterPass(const gpu::Texture& source, const Material& material) {
    Shader& shader = *material.shader();
    gpu::setState(gpu::Blend::Off);
    if (shader.blends()) {
        copyPicture(source, false);
        gpu::setState(gpu::Blend::Alpha);
    }
    gpu::Program& program = shader.program();
    program.use();
    // The size of one pixel in uv: a source of 200 by 100 gives 0.005 and 0.01.
    program.set("_TexelSize", 1.0f / Vec2(source.width(), source.height()));
    // The prefix matches the uniforms that decodeShader declares, so `_Strength` is sent as
    // `value_Strength`.
    for (const auto& [name, value] : material.properties()) program.set("value" + name, value);
    // No sampler uniform is set: `_MainTex` keeps its initial 0, which is the unit that `bind`
    // uses by default.
    source.bind();
    gpu::drawCover();
}

// Gathers the passes of all running filters, then lets each read the result of the one before.
// Three passes go from the picture to target 0, to target 1 and back to target 0. Without passes
// the picture itself is returned.
const gpu::Texture& filtered(const gpu::Texture& picture, const Camera& camera, Studio& studio) {
    std::vector<Ref<Material>> passes;
    for (const Handle<CameraFilter>& filter : camera.node().components<CameraFilter>()) {
        if (filter->isRunning()) guarded([&] { filter->addPasses(passes); });
    }
    const gpu::Texture* latest = &picture;
    for (size_t i = 0; i < passes.size(); ++i) {
        const gpu::Target& target = studio.filtered[i % 2].sized(picture.width(), picture.height());
        target.bind();
        drawFilterPass(*latest, *passes[i]);
        latest = &target.texture();
    }
    return *latest;
}

void placePicture(const gpu::Texture& picture, const Rect& viewport, Vec2 surface) {
    // A full picture that is only shifted, as by a shake, repeats its edge so that no gap opens.
    const bool isFull = viewport.size() == Vec2{1};
    // A part picture is moved by its viewport: a corner at 0.5 of a surface 800 wide starts at
    // pixel 400. A full one keeps its viewport at the origin and passes the shift on with its sign
    // turned, so 0.01 becomes -0.01.
    const Vec2 corner = isFull ? Vec2{0} : viewport.min() * surface;
    gpu::setViewport({roundToInt(corner.x), roundToInt(corner.y), picture.width(), picture.height()});
    copyPicture(picture, !canMultisample(), Vec4(isFull ? -viewport.min() : Vec2{0}, 1, 1));
}

// Draws into whatever target is bound.
void drawCamera(const Camera& camera, Studio& studio, Vec2 surface) {
    const gpu::TargetScope destination;
    // Called before drawWorld asks for the camera's view, so a component can still move the camera
    // for this picture.
    componentCalls().beforeCameraDraws(camera.node());
    const gpu::Texture& picture = filtered(drawWorld(camera, studio), camera, studio);
    // The world and the filters have bound targets of their own. Waiting for the destructor would
    // put the picture into one of those instead of the destination.
    destination.restore();
    gpu::setState(camera.clear == Camera::Clear::Depth ? gpu::Blend::Premultiplied : gpu::Blend::Off);
    placePicture(picture, camera.viewport, surface);
    componentCalls().afterCameraDraws(camera.node());
}

// Builds an upright box around the centre of `area`, at the depth of the node. An area of 2 by 4
// under a parent of scale 3 gives halves of 3 and 6, and a depth of 48 to either side. The
// absolute value keeps a parent with negative scale from turning the box inside out.
View portraitView(const Node& node, const Rect& area, int height) {
    const Handle<Node> parent = node.parent();
    const Vec3 center{area.center(), node.localPosition().z};
    const Vec2 half = area.size() / 2.0f * (parent ? glm::abs(Vec2(parent->scale())) : Vec2{1});
    const Mat4 pose = glm::translate(Mat4{1}, parent ? parent->transformPoint(center) : center) *
                      glm::mat4_cast(parent ? parent->rotation() : kNoRotation);
    const float depth = std::max(half.x, half.y) * kPortraitDepth;
    return {pose, glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, -depth, depth), static_cast<float>(height)};
}

}  // namespace

void drawFrame() {
    gpu::stats() = {};
    gpu::clear({0, 0, 0, 1});
    for (const Handle<Camera>& camera : Camera::running()) {
        // Cameras with a texture are drawn by drawTargetOf instead.
        if (!camera || camera->targetTexture) continue;
        guarded([&] { drawCamera(*camera, workshop().forScreen, screen().size()); });
    }
    guarded(ui::drawInterface);
    overlay::drawAll();
}

// The camera must have a target texture. One that is not running leaves it cleared to transparent.
const gpu::Texture& drawTargetOf(const Camera& camera) {
    const gpu::TargetScope before;
    const Ref<RenderTexture> texture = camera.targetTexture;
    const gpu::Target& target = texture->target();
    target.bind();
    gpu::clear(kNothing);
    if (camera.isRunning()) drawCamera(camera, workshop().forTextures, Vec2(target.width(), target.height()));
    return target.texture();
}

const gpu::Texture& drawPortrait(Node& node, const Rect& view, int width, int height) {
    const gpu::TargetScope before;
    // Always goes to the next step, even from an exact multiple. A width of 100 grows to 150 and
    // becomes 192; 128 would become 192 too.
    const auto roundedUp = [](int size) { return (size / kPortraitSizeStep + 1) * kPortraitSizeStep; };
    // Drawn a little larger than it is shown, which also softens its edges.
    const std::pair size(roundedUp(width + width / 2), roundedUp(height + height / 2));
    // Holds at most twelve sizes. A thirteenth empties the whole map, and textures returned by
    // earlier calls go with it.
    auto& targets = workshop().portraitsBySize;
    // A window that is being resized asks for ever new sizes.
    if (targets.size() >= kMostPortraitSizes && !targets.contains(size)) targets.clear();
    const gpu::Target& target = targets[size].sized(size.first, size.second, canMultisample());

    const View sight = portraitView(node, view, height);
    DrawList& list = workshop().list;
    list.begin(sight, clocks().realTime());
    // Neither layers nor hidden nodes are looked at here, so a node kept from the cameras can
    // still have its portrait.
    for (const Handle<Renderer>& renderer : node.componentsInChildren<Renderer>()) {
        if (renderer->isRunning()) renderer->collect(list);
    }
    paintList(target, kNothing, {});
    return target.texture();
}

void setHiddenFromCameras(const Node& node, bool hidden) {
    std::vector<Handle<const Node>>& nodes = workshop().hiddenNodes;
    // Removing the old entry first means that hiding twice leaves one entry, and one call with
    // false undoes it. Entries of nodes that are gone are dropped on the way.
    std::erase_if(nodes, [&](const Handle<const Node>& other) { return !other || other.get() == &node; });
    if (hidden) nodes.emplace_back(node);
}

bool isHiddenFromCameras(const Node& node) {
    return std::ranges::any_of(workshop().hiddenNodes,
                               [&](const Handle<const Node>& hidden) { return hidden && node.isUnder(*hidden); });
}

}  // namespace platform
