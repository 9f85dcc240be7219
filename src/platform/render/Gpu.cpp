/*
 * Wraps the objects of OpenGL ES in classes that make them when constructed and delete them when
 * destroyed. To draw, a Target is bound, the state set, a Program put to use and given its
 * uniforms, and then a VertexBuffer or `drawCover` issues the call; a smooth target is resolved
 * afterwards. GL's bindings are global, and most functions here leave theirs changed, while a
 * TargetScope puts back the framebuffer and viewport. Both ways of drawing add to the shared
 * counts in `stats`.
 */
#include "platform/render/Gpu.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include <GLES3/gl3.h>

namespace platform::gpu {
namespace {

constexpr int kSmoothSamples = 4;
// The longest remarks of a shader compiler or linker that a failure shows.
constexpr std::size_t kRemarksLength = 1024;
// The version must come first in a shader. The line directive makes the compiler count from the
// first line of the given source, so its remarks point to the right place.
constexpr std::string_view kShaderPreamble = "#version 300 es\nprecision highp float;\n#line 1\n";

GLenum layoutOf(PixelFormat format) {
    return format == PixelFormat::Rgba ? GL_RGBA : GL_RED;
}

void setEnabled(GLenum capability, bool enabled) {
    if (enabled) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

// Attaches to whichever framebuffer is bound. Zero samples gives ordinary storage without
// multisampling.
GLuint attachStorage(GLenum attachment, GLenum format, int samples, int width, int height) {
    GLuint storage = 0;
    glGenRenderbuffers(1, &storage);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    return storage;
}

// Returns the compiler's remarks.
std::string attachShader(GLuint program, GLenum stage, std::string_view source) {
    const std::string text = std::string(kShaderPreamble).append(source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    char remarks[kRemarksLength] = {};
    glGetShaderInfoLog(shader, sizeof remarks, nullptr, remarks);
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion, and frees it together with the program. A
    // failed compilation is not reported here; it makes the link fail, and Program then throws
    // with these remarks.
    glDeleteShader(shader);
    return remarks;
}

}  // namespace

Texture::Texture(int width, int height, PixelFormat format, const std::uint8_t* pixels, Wrap wrap)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), format_(format) {
    std::vector<std::uint8_t> zeros;
    // Without data GL would leave the contents undefined. The cast comes first so that the product
    // is not computed as int.
    if (!pixels) {
        zeros.resize(static_cast<std::size_t>(width_) * height_ * (format == PixelFormat::Rgba ? 4 : 1));
        pixels = zeros.data();
    }
    glGenTextures(1, &id_);
    bind();
    // Rows are tightly packed, while GL expects multiples of four bytes by default: a Red row 5
    // pixels wide would be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format == PixelFormat::Rgba ? GL_RGBA8 : GL_R8, width_, height_, 0, layoutOf(format),
                 GL_UNSIGNED_BYTE, pixels);
    const GLint edges = wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // GL's default filter needs mipmaps, and a texture with only its first level would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edges);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edges);
}

Texture::~Texture() {
    glDeleteTextures(1, &id_);
}

// The area must lie within the texture, and the pixels must have the format it was made with.
void Texture::write(PixelRect area, const std::uint8_t* pixels) {
    bind();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, layoutOf(format_), GL_UNSIGNED_BYTE,
                    pixels);
}

void Texture::bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id_);
}

Target::Target(int width, int height, bool smooth) : texture_(width, height) {
    // Making a target binds framebuffers; this keeps the caller's drawing where it was.
    const TargetScope scope;
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.id_, 0);

    const int samples = smooth ? kSmoothSamples : 0;
    if (smooth) {
        glGenFramebuffers(1, &sampleFramebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, sampleFramebuffer_);
        sampleColors_ = attachStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, texture_.width(), texture_.height());
    }
    // Goes to the framebuffer bound last, which is the one that `bind` picks for drawing. Colour
    // and depth must have the same number of samples, or the framebuffer is incomplete.
    depth_ = attachStorage(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, texture_.width(), texture_.height());
}

// GL ignores the name 0, so a target that is not smooth needs no case of its own.
Target::~Target() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteFramebuffers(1, &sampleFramebuffer_);
    glDeleteRenderbuffers(1, &sampleColors_);
    glDeleteRenderbuffers(1, &depth_);
}

void Target::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, isSmooth() ? sampleFramebuffer_ : framebuffer_);
    setViewport({0, 0, width(), height()});
}

void Target::resolve() const {
    if (!isSmooth()) return;
    const TargetScope scope;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampleFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    // Merges the samples of each pixel into one. GL ES demands equal rectangles when the source is
    // multisampled, so this cannot scale as well.
    glBlitFramebuffer(0, 0, width(), height(), 0, 0, width(), height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

TargetScope::TargetScope() {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer_);
    glGetIntegerv(GL_VIEWPORT, viewport_);
}

// May be called early, as drawCamera does; the destructor then does it once more.
void TargetScope::restore() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
}

Program::Program(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource)
    : id_(glCreateProgram()) {
    std::string remarks = attachShader(id_, GL_VERTEX_SHADER, vertexSource);
    remarks += attachShader(id_, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(id_);
    GLint linked = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (linked) return;

    char linkRemarks[kRemarksLength] = {};
    glGetProgramInfoLog(id_, sizeof linkRemarks, nullptr, linkRemarks);
    // The destructor does not run for an object whose constructor throws, so the program is
    // deleted here.
    glDeleteProgram(id_);
    throw std::runtime_error("shader " + std::string(name) + " does not compile: " + remarks + linkRemarks);
}

Program::~Program() {
    glDeleteProgram(id_);
}

void Program::use() const {
    glUseProgram(id_);
}

// Asks GL once for each name and remembers the answer. A name the program lacks gives -1, which is
// remembered too and which glUniform ignores.
int Program::location(std::string_view name) {
    if (const auto known = locations_.find(name); known != locations_.end()) return known->second;
    const std::string key(name);
    return locations_[key] = glGetUniformLocation(id_, key.c_str());
}

void Program::set(std::string_view name, int value) {
    glUniform1i(location(name), value);
}

void Program::set(std::string_view name, float value) {
    glUniform1f(location(name), value);
}

void Program::set(std::string_view name, Vec2 value) {
    glUniform2f(location(name), value.x, value.y);
}

void Program::set(std::string_view name, Vec3 value) {
    glUniform3f(location(name), value.x, value.y, value.z);
}

void Program::set(std::string_view name, Vec4 value) {
    glUniform4f(location(name), value.x, value.y, value.z, value.w);
}

void Program::set(std::string_view name, Color value) {
    glUniform4f(location(name), value.r, value.g, value.b, value.a);
}

void Program::set(std::string_view name, const Mat4& value) {
    // Matrices are stored column by column, as GL expects, so nothing is transposed.
    glUniformMatrix4fv(location(name), 1, GL_FALSE, &value[0][0]);
}

// The vertex array records the attributes with their vertex buffer and the index buffer, so `draw`
// has to bind nothing else.
VertexBuffer::VertexBuffer(std::size_t vertexSize, const std::vector<Attribute>& attributes) : vertexSize_(vertexSize) {
    glGenVertexArrays(1, &layout_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        const bool isBytes = attribute.type == Attribute::Byte;
        glEnableVertexAttribArray(location);
        // With a buffer bound, the last argument is a byte offset and not an address. Bytes are
        // normalised, so 255 arrives as 1.0.
        glVertexAttribPointer(location++, attribute.count, isBytes ? GL_UNSIGNED_BYTE : GL_FLOAT, isBytes,
                              static_cast<GLsizei>(vertexSize), reinterpret_cast<const void*>(attribute.offset));
    }
}

VertexBuffer::~VertexBuffer() {
    glDeleteVertexArrays(1, &layout_);
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
}

void VertexBuffer::upload(const void* vertices, std::size_t vertexCount, std::span<const std::uint32_t> indices) {
    // Binding the layout brings its index buffer along, but not GL_ARRAY_BUFFER, which has to be
    // bound separately.
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount * vertexSize_), vertices, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
}

// `firstIndex` counts indices, not bytes: 6 starts at byte 24. Drawing 36 indices as triangles
// counts 12 in the stats; lines count only as a call.
void VertexBuffer::draw(std::size_t firstIndex, std::size_t indexCount, Primitive primitive) const {
    if (indexCount == 0) return;
    const bool isTriangles = primitive == Primitive::Triangles;
    glBindVertexArray(layout_);
    glDrawElements(isTriangles ? GL_TRIANGLES : GL_LINES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    ++stats().drawCalls;
    if (isTriangles) stats().triangles += static_cast<int>(indexCount / 3);
}

void setState(Blend blend, Depth depth, Cull cull) {
    setEnabled(GL_BLEND, blend != Blend::Off);
    // Alpha always adds up with a source factor of one, which keeps targets premultiplied. With
    // Blend::Alpha, red at alpha 0.5 over nothing leaves 0.5 in both red and alpha; the colour's
    // factor would leave an alpha of 0.25.
    glBlendFuncSeparate(blend == Blend::Alpha ? GL_SRC_ALPHA : GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
    setEnabled(GL_DEPTH_TEST, depth != Depth::Off);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depth == Depth::TestAndWrite);
    setEnabled(GL_CULL_FACE, cull == Cull::Back);
    glFrontFace(GL_CW);  // as befits a left-handed world
}

void setViewport(PixelRect area) {
    // GL rejects a negative size.
    glViewport(area.x, area.y, std::max(area.width, 0), std::max(area.height, 0));
}

void clear(Color color) {
    // glClear obeys the depth mask, so after a state that does not write depth the old depth would
    // stay.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Derives the corners from the vertex number alone: 0 to 3 give uv (0,0), (1,0), (0,1) and (1,1),
// a strip of two triangles from -1 to 1.
const std::string_view kCoverVertexShader = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(uv * 2.0 - 1.0, 1.0, 1.0);
})";

void drawCover() {
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++stats().drawCalls;
    stats().triangles += 2;
}

// The area's sides must not be negative. Rows of four-byte pixels need no padding at GL's default
// alignment.
std::vector<std::uint8_t> readPixels(PixelRect area) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(area.width) * area.height * 4);
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

bool isSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString can return null, from which a string_view must not be built.
    const std::string_view renderer = name ? name : "";
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

DrawStats& stats() {
    static DrawStats counted;
    return counted;
}

}  // namespace platform::gpu
