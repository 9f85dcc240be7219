/*
 * Draws a finished DrawList into a viewport, one pass after another, from a single shared vertex
 * buffer. paint uploads the list once, then sets the blend, depth and cull state before the passes
 * that depend on it, since sky and water leave their own state behind. paintPass picks a range of
 * the list and hands its program the view and the atmosphere through useLit. Wireframes take a
 * separate path with their own indices.
 */
#include "platform/render/pipeline/Painter.h"

#include <algorithm>

#include "platform/render/pipeline/DrawList.h"
#include "platform/render/pipeline/Programs.h"

namespace platform {
namespace {

using gpu::Blend;
using gpu::Cull;
using gpu::Depth;

// Created on the first call, not at program start, and shared by all lists. The attributes must
// follow the fields of Vertex in type, count and order.
gpu::VertexBuffer& buffer() {
    using gpu::Attribute;
    static gpu::VertexBuffer shared(sizeof(Vertex), {{Attribute::Float, 3, offsetof(Vertex, position)},
                                                     {Attribute::Float, 3, offsetof(Vertex, normal)},
                                                     {Attribute::Float, 4, offsetof(Vertex, pattern)},
                                                     {Attribute::Byte, 4, offsetof(Vertex, color)},
                                                     {Attribute::Byte, 4, offsetof(Vertex, finish)}});
    return shared;
}

Vec3 rgbOf(Color color) {
    return {color.r, color.g, color.b};
}

void useLit(gpu::Program& program, const View& view, const Atmosphere& atmosphere) {
    constexpr float kShortestFog = 0.01f;
    program.use();
    program.set("worldToClip", view.worldToClip());
    // The last component tells the two cases apart: 0 marks one direction towards the viewer for
    // the whole picture, 1 marks the eye's place.
    program.set("eye", view.isOrthographic() ? Vec4(-view.forward(), 0) : Vec4(view.eye(), 1));
    program.set("toSun", atmosphere.toSun);
    // Halfway between the sun and the viewer, taken once for the whole view and not for each
    // pixel.
    program.set("highlight", normalized(atmosphere.toSun - view.forward()));
    program.set("lightTone", rgbOf(atmosphere.light));
    program.set("shadeTone", rgbOf(atmosphere.shade));
    program.set("horizon", rgbOf(atmosphere.horizon));
    // Passes the start and one over the length of the fog, so 20 to 70 gives 0.02. The minimum
    // length prevents a division by zero when both ends are equal.
    program.set("fog", Vec2{atmosphere.fogStart, 1 / std::max(atmosphere.fogEnd - atmosphere.fogStart, kShortestFog)});
}

// The program comes as a function, so it is not even fetched when the pass is empty.
void paintPass(const DrawList& list, Pass pass, gpu::Program& (*program)(), const Painting& painting) {
    const DrawList::Range range = list.range(pass);
    if (range.count == 0) return;
    useLit(program(), list.view(), painting.atmosphere);
    buffer().draw(range.first, range.count);
}

// After the solid things, so that only the pixels they left free are shaded.
void paintSky(const View& view, const Atmosphere& atmosphere) {
    // In a perspective projection these entries are one over the tangent of the half angles, so
    // the division gives half the picture's extent at distance 1. The corner and two full sides
    // then span the view directions.
    const Vec3 halfAcross = view.right() / view.projection()[0][0];
    const Vec3 halfUp = view.up() / view.projection()[1][1];
    gpu::Program& sky = programs::sky();
    sky.use();
    sky.set("corner", view.forward() - halfAcross - halfUp);
    sky.set("across", halfAcross * 2.0f);
    sky.set("upward", halfUp * 2.0f);
    sky.set("zenith", rgbOf(atmosphere.sky));
    sky.set("horizon", rgbOf(atmosphere.horizon));
    gpu::setState(Blend::Off, Depth::Test);
    gpu::drawCover();
}

void paintWater(const DrawList& list, const Painting& painting) {
    // Checked here as well as in paintPass, to spare the uniforms, texture and state below.
    if (list.range(Pass::Water).count == 0) return;
    const gpu::PixelRect area = painting.viewport;
    gpu::Program& water = programs::water();
    water.use();
    water.set("time", painting.time);
    water.set("viewport", Vec4(area.x, area.y, area.width, area.height));
    water.set("reflectivity", painting.reflection ? 1.0f : 0.0f);
    (painting.reflection ? *painting.reflection : spriteSheet()).bind();
    // Water writes depth although it blends, so solid things drawn later are hidden where they lie
    // behind its surface.
    gpu::setState(Blend::Premultiplied, Depth::TestAndWrite, Cull::Back);
    paintPass(list, Pass::Water, programs::water, painting);
}

void paintWireframe(const DrawList& list, const Painting& painting) {
    const std::span<const std::uint32_t> corners = list.indices();
    std::vector<std::uint32_t> edges;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Joins each corner to the next and the third back to the first: 5, 6, 7 gives 5-6, 6-7
        // and 7-5. An edge shared by two triangles is drawn twice.
        edges.insert(edges.end(), {corners[i], corners[i % 3 == 2 ? i - 2 : i + 1]});
    }
    buffer().upload(list.vertices().data(), list.vertices().size(), edges);
    gpu::setState(Blend::Off, Depth::TestAndWrite);
    useLit(programs::solid(), list.view(), painting.atmosphere);
    buffer().draw(0, edges.size(), gpu::Primitive::Lines);
}

}  // namespace

void paint(const DrawList& list, const Painting& painting) {
    gpu::setViewport(painting.viewport);
    // Returns before the normal upload, because the wireframe uploads the same vertices with line
    // indices.
    if (painting.wireframe) return paintWireframe(list, painting);
    buffer().upload(list.vertices().data(), list.vertices().size(), list.indices());

    gpu::setState(Blend::Off, Depth::TestAndWrite, Cull::Back);
    paintPass(list, Pass::Solid, programs::solid, painting);
    if (painting.withSky) paintSky(list.view(), painting.atmosphere);
    paintWater(list, painting);

    // Sky and water changed the state, so it has to be set again for the remaining solid things.
    gpu::setState(Blend::Off, Depth::TestAndWrite, Cull::Back);
    paintPass(list, Pass::SolidAfterWater, programs::solid, painting);
    paintPass(list, Pass::Cracked, programs::cracked, painting);

    // Needed even after the water, which may have bound the reflection instead.
    spriteSheet().bind();
    // Depth is tested but not written, so translucent layers do not cut holes in each other; their
    // order comes from the sorting in DrawList::finish.
    gpu::setState(Blend::Premultiplied, Depth::Test, Cull::Back);
    paintPass(list, Pass::Decal, programs::blended, painting);
    paintPass(list, Pass::Blended, programs::blended, painting);
}

// Sets neither viewport nor blending, so the caller has to choose both beforehand.
void copyPicture(const gpu::Texture& picture, bool smoothEdges, Vec4 window, float opacity) {
    gpu::Program& program = smoothEdges ? programs::smoothCopy() : programs::copy();
    program.use();
    program.set("window", window);
    program.set("opacity", opacity);
    // The size of one pixel of the picture in texture coordinates: 1/200 across for a width of
    // 200.
    program.set("texel", 1.0f / Vec2(picture.width(), picture.height()));
    picture.bind();
    gpu::drawCover();
}

}  // namespace platform
