/*
 * Loads shaders and materials and boils a material's named properties down to the Look that
 * describes its surface. Built-in shaders carry only a name and defaults, while filter shaders
 * also have source, compiled when first used. A material starts with its shader's defaults and
 * overrides them; each change marks the look stale, and `look` works it out again when next asked.
 */
#include "platform/render/Material.h"

#include "platform/assets/Assets.h"
#include "platform/core/Lasting.h"
#include "platform/core/OrderedMap.h"
#include "platform/render/Gpu.h"
#include "platform/render/model/Attributes.h"

namespace platform {
namespace {

constexpr std::string_view kLit = "Lit";
constexpr std::string_view kTransparent = "Transparent";
constexpr std::string_view kAdditive = "Additive";
constexpr Vec4 kFlushColor{1.0f, 0.12f, 0.08f, 0.7f};

constexpr std::string_view kFilterPreamble = R"(
in vec2 uv;
uniform sampler2D _MainTex;
uniform vec2 _TexelSize;
out vec4 result;
)";

struct BuiltInShaders {
    BuiltInShaders() {
        const ShaderProperties plain = {{"_Color", Vec4{1}}};
        ShaderProperties lit = plain;
        lit["_RimIntensity"] = lit["_FlameIntensity"] = Vec4{0};
        all.push_back(makeRef<Shader>(std::string(kLit), lit));
        for (const std::string_view name : {std::string_view("Unlit"), kTransparent, kAdditive}) {
            all.push_back(makeRef<Shader>(std::string(name), plain));
        }
    }

    std::vector<Ref<Shader>> all;
};

bool isColor(const Element::Attribute& attribute) {
    return attribute.value.starts_with('#');
}

// Only attributes that start with an underscore are properties. A value with '#' is read as a
// colour, any other as a number in the first component with zeros after it.
ShaderProperties readProperties(const Element& element) {
    ShaderProperties properties;
    for (const Element::Attribute& attribute : element.attributes) {
        if (!attribute.name.starts_with('_')) continue;
        properties[attribute.name] =
            isColor(attribute) ? element.color(attribute.name).toVec4() : Vec4{element.number(attribute.name), 0, 0, 0};
    }
    return properties;
}

Ref<Asset> decodeShader(const Document& document) {
    const Element& element = document.tree();
    std::string source(kFilterPreamble);
    // A number `_Strength` is declared as `value_Strength`, and a define makes `_Strength` stand
    // for its `.x`, so the body can use it as a float. A colour stays a vec4. These lines must
    // precede the body that uses them.
    for (const Element::Attribute& attribute : element.attributes) {
        if (!attribute.name.starts_with('_')) continue;
        // Every property is sent as four numbers, of which a plain number takes the first.
        source += fmt::format("uniform vec4 value{0};\n#define {0} value{0}{1}\n", attribute.name,
                              isColor(attribute) ? "" : ".x");
    }
    return makeRef<Shader>(element.text("name"), readProperties(element), source + element.body, element.flag("blend"));
}

Ref<Asset> decodeMaterial(const Document& document) {
    return Material::read(document.tree());
}

}  // namespace

REGISTER_ASSET_KIND(".shader", decodeShader);
REGISTER_ASSET_KIND(".mat", decodeMaterial);

Shader::Shader(std::string name, ShaderProperties defaults, std::string source, bool blends)
    : name_(std::move(name)), defaults_(std::move(defaults)), source_(std::move(source)), blends_(blends) {}

Shader::~Shader() = default;

// Built-in shaders are searched first, so an asset with one of their names is not reached through
// here.
Ref<Shader> Shader::find(std::string_view name) {
    for (const Ref<Shader>& shader : lasting<BuiltInShaders>().all) {
        if (shader->name() == name) return shader;
    }
    return assets().find<Shader>(fmt::format("Shaders/{}.shader", name));
}

// Compiles on the first call and not on loading, since that needs the GL context. Shaders without
// source, such as the built-in ones, fail here.
gpu::Program& Shader::program() {
    if (source_.empty()) fail("The shader \"{}\" is not a filter", name_);
    if (!program_) program_ = std::make_unique<gpu::Program>(name_, gpu::kCoverVertexShader, source_);
    return *program_;
}

// The shader must not be null. The defaults are read through `shader_`, as the parameter has been
// moved from.
Material::Material(Ref<Shader> shader) : shader_(std::move(shader)), properties_(shader_->defaults()) {}

Ref<Material> Material::read(const Element& element) {
    const Ref<Shader> shader = Shader::find(element.text("shader", kLit));
    if (!shader) element.reject(fmt::format("there is no shader \"{}\"", element.text("shader")));
    Ref<Material> material = makeRef<Material>(shader);
    for (const auto& [name, value] : readProperties(element)) material->set(name, value);
    material->setSprite(readSprite(element, Sprite::Beam));
    return material;
}

// The twin shares the shader but has its own properties, so a change to one does not reach the
// other.
Ref<Material> Material::copy() const {
    Ref<Material> twin = makeRef<Material>(shader_);
    twin->properties_ = properties_;
    twin->look_ = look_;
    return twin;
}

float Material::getFloat(std::string_view name) const {
    return valueOr(properties_, name).x;
}

Color Material::getColor(std::string_view name) const {
    // A material without the property counts as white.
    const Vec4 value = valueOr(properties_, name, Vec4{1});
    return {value.r, value.g, value.b, value.a};
}

void Material::setFloat(std::string_view name, float value) {
    set(name, {value, 0, 0, 0});
}

void Material::setColor(std::string_view name, Color color) {
    set(name, color.toVec4());
}

void Material::set(std::string_view name, Vec4 value) {
    properties_[std::string(name)] = value;
    // Needed with every change to the properties, or `look` would go on returning the old values.
    isLookStale_ = true;
}

const Look& Material::look() const {
    // Reads the flag and clears it in one step, so the work below is done once after any number of
    // changes.
    if (!std::exchange(isLookStale_, false)) return look_;
    // Only the first number of a property counts, held between 0 and 1.
    const auto share = [&](std::string_view name, float fallback) {
        return clamp01(valueOr(properties_, name, Vec4{fallback}).x);
    };
    const float flush = share("_TineWeight", 0);
    look_.tint = getColor().toVec4();
    // A positive `_TineWeight` replaces `_Coat` altogether and scales only the alpha: 0.5 gives
    // 0.7 * 0.5 = 0.35.
    look_.coat = flush > 0 ? kFlushColor * Vec4{1, 1, 1, flush} : valueOr(properties_, "_Coat");
    look_.gloss = share("_Gloss", 0);
    look_.glow = shader_->name() == kLit ? 0 : 1;
    // Two properties feed one value, and the stronger wins.
    look_.flash = std::max(share("_RimIntensity", 0), share("_Alpha", 0));
    look_.fog = share("_Fog", 1);
    look_.flame = share("_FlameIntensity", 0);
    // Runs the other way from its property: a `_Threshold` of 0.25 is a damage of 0.75, and a
    // missing one is no damage.
    look_.damage = 1 - share("_Threshold", 1);
    look_.additive = shader_->name() == kAdditive;
    // Additive materials count as blended too, so testing `blended` covers both.
    look_.blended = look_.additive || shader_->name() == kTransparent;
    return look_;
}

}  // namespace platform
