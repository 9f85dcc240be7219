// Thin owners of OpenGL ES objects, for the 3D renderer and the 2D canvas. Game code does not use them.
// Everything here needs the GL context, which exists only while a frame is being drawn; the exceptions say so.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace platform::gpu {

// Pixels from the bottom left of the bound target.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

class NoCopy {
public:
    NoCopy() = default;
    NoCopy(const NoCopy&) = delete;
    NoCopy& operator=(const NoCopy&) = delete;
};

enum class PixelFormat { Rgba, Red };
enum class Wrap { Clamp, Repeat };

// An image, filtered linearly. Its first row of pixels lies at v = 0.
class Texture : NoCopy {
public:
    // `pixels` holds tightly packed rows; without it the texture starts as all zero.
    Texture(int width, int height, PixelFormat format = PixelFormat::Rgba, const std::uint8_t* pixels = nullptr,
            Wrap wrap = Wrap::Clamp);
    ~Texture();

    void write(PixelRect area, const std::uint8_t* pixels);
    void bind(int unit = 0) const;

    int width() const { return width_; }
    int height() const { return height_; }

private:
    friend class Target;
    unsigned id_ = 0;
    int width_;
    int height_;
    PixelFormat format_;
};

// A picture to draw into, with a depth buffer. Its texture holds premultiplied colour, bottom row first.
class Target : NoCopy {
public:
    // With `smooth` the target is multisampled, and `resolve` must follow the drawing.
    Target(int width, int height, bool smooth = false);
    ~Target();

    // Sends drawing here, to the whole target.
    void bind() const;
    // Brings `texture` up to date with what was drawn. Costs nothing unless the target is smooth.
    void resolve() const;

    const Texture& texture() const { return texture_; }
    int width() const { return texture_.width(); }
    int height() const { return texture_.height(); }
    bool isSmooth() const { return sampleFramebuffer_ != 0; }

private:
    Texture texture_;
    unsigned framebuffer_ = 0;
    unsigned sampleFramebuffer_ = 0;
    unsigned sampleColors_ = 0;
    unsigned depth_ = 0;
};

// Puts back, when it goes out of scope, the target and viewport that were in force when it was made.
class TargetScope : NoCopy {
public:
    TargetScope();
    ~TargetScope() { restore(); }
    void restore() const;

private:
    int framebuffer_ = 0;
    int viewport_[4] = {};
};

// A vertex and a fragment shader. The sources leave out the version and precision lines, and give each input a
// `layout(location = n)`. A source that does not compile throws with `name` and the compiler's message.
class Program : NoCopy {
public:
    Program(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
    ~Program();

    void use() const;
    // Set a uniform of the program, which must be in use. A name that it lacks is ignored.
    void set(std::string_view name, int value);
    void set(std::string_view name, float value);
    void set(std::string_view name, Vec2 value);
    void set(std::string_view name, Vec3 value);
    void set(std::string_view name, Vec4 value);
    void set(std::string_view name, Color value);
    void set(std::string_view name, const Mat4& value);

private:
    int location(std::string_view name);

    unsigned id_ = 0;
    std::map<std::string, int, std::less<>> locations_;
};

// One input of a vertex shader; its location is its place in the list. Bytes arrive as floats from 0 to 1.
struct Attribute {
    enum Type { Float, Byte };
    Type type;
    int count;
    std::size_t offset;
};

enum class Primitive { Triangles, Lines };

// Vertices with 32-bit indices, meant to be filled anew every frame.
class VertexBuffer : NoCopy {
public:
    VertexBuffer(std::size_t vertexSize, const std::vector<Attribute>& attributes);
    ~VertexBuffer();

    void upload(const void* vertices, std::size_t vertexCount, std::span<const std::uint32_t> indices);
    // One draw call with the program in use.
    void draw(std::size_t firstIndex, std::size_t indexCount, Primitive primitive = Primitive::Triangles) const;

private:
    std::size_t vertexSize_;
    unsigned layout_ = 0;
    unsigned vertices_ = 0;
    unsigned indices_ = 0;
};

enum class Blend { Off, Alpha, Premultiplied };
enum class Depth { Off, Test, TestAndWrite };
enum class Cull { Off, Back };

// Whoever draws sets the state first and assumes nothing about what was there.
void setState(Blend blend, Depth depth = Depth::Off, Cull cull = Cull::Off);
void setViewport(PixelRect area);
// `clear` also clears the depth.
void clear(Color color);

// The vertex shader for `drawCover`. It hands on `in vec2 uv`, from 0 to 1 across the viewport.
extern const std::string_view kCoverVertexShader;
// Covers the viewport with the program in use.
void drawCover();

// RGBA of an area of the bound target, bottom row first.
std::vector<std::uint8_t> readPixels(PixelRect area);
// True where there is no graphics card and the processor does the drawing.
bool isSoftware();

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

// What has been drawn since the frame began. Needs no context.
DrawStats& stats();

}  // namespace platform::gpu
