#pragma once

#include <map>
#include <memory>

#include "platform/assets/Asset.h"
#include "platform/render/pipeline/Look.h"

namespace platform {

namespace gpu {
class Program;
}

/// A number (in x) or a colour under each name.
using ShaderProperties = std::map<std::string, Vec4, std::less<>>;

/// A way of drawing: one of the built-in surfaces, or a full-screen filter from content/Shaders (docs/models.md).
class Shader final : public Asset {
public:
    Shader(std::string name, ShaderProperties defaults, std::string source = "", bool blends = false);
    ~Shader() override;

    /// Empty when there is none of that name.
    static Ref<Shader> find(std::string_view name);

    const std::string& name() const { return name_; }
    const ShaderProperties& defaults() const { return defaults_; }

    // For the renderer.
    bool blends() const { return blends_; }
    /// A filter's program, compiled on first use.
    gpu::Program& program();

private:
    std::string name_;
    ShaderProperties defaults_;
    std::string source_;
    bool blends_;
    std::unique_ptr<gpu::Program> program_;
};

/// A shader with values for its properties: the ".mat" assets.
class Material final : public Asset {
public:
    explicit Material(Ref<Shader> shader);
    /// From a `<material>` element.
    static Ref<Material> read(const Element& element);
    Ref<Material> copy() const;

    const Ref<Shader>& shader() const { return shader_; }

    bool hasProperty(std::string_view name) const { return properties_.contains(name); }
    /// A property that it lacks reads as 0, or as white.
    float getFloat(std::string_view name) const;
    Color getColor(std::string_view name = "_Color") const;
    void setFloat(std::string_view name, float value);
    void setColor(std::string_view name, Color color);
    void setColor(Color color) { setColor("_Color", color); }

    /// What lines and trails are drawn with.
    void setSprite(Sprite sprite) { look_.sprite = sprite; }
    /// How many times the sprite repeats along a line or trail.
    void setTextureRepeats(float repeats) { look_.repeats = repeats; }

    // For the renderer.
    const ShaderProperties& properties() const { return properties_; }
    const Look& look() const;

private:
    void set(std::string_view name, Vec4 value);

    Ref<Shader> shader_;
    ShaderProperties properties_;
    mutable Look look_;
    mutable bool isLookStale_ = true;
};

}  // namespace platform
