/*
 * Holds the GLSL sources that draw the world and builds one program from each on first request.
 * The solid, cracked, blended and water bodies are appended to one shared lighting text and run
 * behind one vertex shader, so they take the same vertex layout. The last three read `pattern` in
 * their own way: as crack position and amount, as sprite coordinates and additive share, or as
 * distance from the shore. The two picture copies share a smaller prelude, and the sky stands
 * alone.
 */
#include "platform/render/pipeline/Programs.h"

namespace platform::programs {
namespace {

// `finish` is flat, so a triangle takes it whole from one vertex, while the other outputs are
// interpolated. With eye.w at 1, toEye leads from the point to the eye; at 0 the position drops
// out and one direction holds for the whole picture.
constexpr std::string_view kWorldVertex = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec4 inPattern;
layout(location = 3) in vec4 inColor;
layout(location = 4) in vec4 inFinish;
uniform mat4 worldToClip;
uniform vec4 eye;  // w is 0 for a direction
out vec3 normal;
out vec3 toEye;
out vec4 pattern;
out vec4 color;
flat out vec4 finish;
void main() {
    normal = normalize(inNormal);
    toEye = eye.xyz - inPosition * eye.w;
    pattern = inPattern;
    color = inColor;
    finish = inFinish;
    gl_Position = worldToClip * vec4(inPosition, 1.0);
})";

// Has no main, which the appended body supplies. With a fog start of 20 and a factor of 0.02, a
// point at distance 45 gets (45 - 20) * 0.02 = 0.5, before finish.w scales it. In `lit`, a facing
// of 0.12 lies midway between -0.02 and 0.26, so the two tones mix equally.
constexpr std::string_view kLighting = R"(
in vec3 normal;
in vec3 toEye;
in vec4 pattern;
in vec4 color;
flat in vec4 finish;  // gloss, glow, flash, fog
uniform vec3 toSun;
uniform vec3 highlight;
uniform vec3 lightTone;
uniform vec3 shadeTone;
uniform vec3 horizon;
uniform vec2 fog;  // start, 1 / length
out vec4 result;

float fogShare() {
    return clamp((length(toEye) - fog.x) * fog.y, 0.0, 1.0) * finish.w;
}

vec3 lit(vec3 paint) {
    vec3 n = normalize(normal);
    float facing = dot(n, toSun);
    // Two tones with a soft border, and a little slope within each so that forms stay round.
    vec3 tone = mix(shadeTone, lightTone, smoothstep(-0.02, 0.26, facing)) * (0.91 + 0.07 * facing + 0.06 * n.y);
    vec3 shaded = paint * mix(tone, vec3(1.0), finish.y);
    float edge = 1.0 - abs(dot(n, normalize(toEye)));
    float shine = 0.6 * smoothstep(0.955, 0.985, dot(n, highlight)) + 0.3 * edge * edge * edge;
    return mix(shaded, vec3(1.0), min(shine * finish.x + finish.z * (0.6 + 0.6 * edge), 1.0));
}
)";

constexpr std::string_view kSolid = R"(
void main() {
    result = vec4(mix(lit(color.rgb), horizon, fogShare()), 1.0);
})";

// Cracks run where a jagged coordinate has a fraction near 0.5, and `reach` sets their width. With
// pattern.w at 1 its argument is at least 1.3 - 0.6 - 0.4 = 0.3, past the upper limit of 0.1, so
// cracks are at full width everywhere.
constexpr std::string_view kCracked = R"(
void main() {
    vec3 p = pattern.xyz * 13.0;
    vec3 jagged = p + abs(fract(p.yzx * 0.37) - 0.5) * 3.5;
    vec3 fromCrack = abs(fract(jagged * 0.24) - 0.5);
    float reach = smoothstep(-0.25, 0.1, pattern.w * 1.3 - 0.6 + 0.2 * (sin(p.x * 0.5) + sin(p.y * 0.6 + p.z * 0.4)));
    float crack = smoothstep(0.0, 0.012, 0.04 * reach - min(fromCrack.x, min(fromCrack.y, fromCrack.z)));
    vec3 paint = color.rgb * (1.0 - 0.15 * pattern.w) * (1.0 - 0.72 * crack);
    result = vec4(mix(lit(paint), horizon, fogShare()), 1.0);
})";

// Premultiplied, so that light is added simply by leaving the alpha at 0.
constexpr std::string_view kBlended = R"(
uniform sampler2D sprites;
void main() {
    float alpha = color.a * texture(sprites, pattern.xy).r * (1.0 - fogShare());
    result = vec4(lit(color.rgb), 1.0 - pattern.w) * alpha;
})";

// With eye.w at 1, eye minus toEye gives back the world position, which lays the ripples out in
// the world and not on the screen. u is flipped because View::mirrored swaps left and right. Where
// the ripple is 0, foam is full up to 0.2 from the shore and gone at 0.25. The result is
// premultiplied, and foam raises the alpha so that it shows on clear water.
constexpr std::string_view kWater = R"(
uniform sampler2D reflection;
uniform float reflectivity;
uniform vec4 viewport;
uniform vec4 eye;
uniform float time;
void main() {
    vec2 place = (eye.xyz - toEye).xz;
    vec2 ripple = sin(place.yx * vec2(2.3, 1.7) + sin(place * 1.1 + time * 0.7) * 1.5 + time * vec2(1.3, -1.1));
    vec2 uv = (gl_FragCoord.xy - viewport.xy) / viewport.zw + ripple * 0.005;
    float grazing = 1.0 - abs(normalize(toEye).y);
    vec3 mirrored = texture(reflection, vec2(1.0 - uv.x, uv.y)).rgb;
    vec3 water = mix(color.rgb, mirrored, reflectivity * (0.15 + 0.4 * grazing * grazing));

    float fromShore = pattern.x;
    float foam = 1.0 - smoothstep(0.0, 0.05, fromShore - 0.2 - 0.06 * (ripple.x + ripple.y));
    float glint = 0.4 * smoothstep(0.8, 0.88, ripple.x * ripple.y);
    water = mix(water, vec3(1.0), max(foam * 0.85, glint));
    result = vec4(mix(water, horizon, fogShare()), 1.0) * max(color.a, foam);
})";

// The zenith colour is reached at a ray height of 1 / 1.6 = 0.625, and rays below the horizon take
// the plain horizon colour.
constexpr std::string_view kSky = R"(
in vec2 uv;
uniform vec3 corner;
uniform vec3 across;
uniform vec3 upward;
uniform vec3 zenith;
uniform vec3 horizon;
out vec4 result;
void main() {
    float low = 1.0 - clamp(normalize(corner + across * uv.x + upward * uv.y).y * 1.6, 0.0, 1.0);
    result = vec4(mix(zenith, horizon, low * low), 1.0);
})";

constexpr std::string_view kPicture = R"(
in vec2 uv;
uniform sampler2D picture;
uniform vec4 window;
uniform float opacity;
out vec4 result;
)";

constexpr std::string_view kCopy = R"(
void main() {
    result = texture(picture, window.xy + uv * window.zw) * opacity;
})";

// Finds which way an edge runs from four samples, and blurs along it with two more.
constexpr std::string_view kSmoothCopy = R"(
uniform vec2 texel;
float brightness(vec2 at) {
    return dot(texture(picture, at), vec4(0.3, 0.5, 0.2, 0.5));
}
void main() {
    vec2 at = window.xy + uv * window.zw;
    vec2 rising = texel * 0.5;
    vec2 falling = vec2(rising.x, -rising.y);
    float a = brightness(at + rising) - brightness(at - rising);
    float b = brightness(at + falling) - brightness(at - falling);
    vec2 along = vec2(b - a, a + b);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.04), -2.0, 2.0) * texel * 0.45;
    result = (texture(picture, at + along) + texture(picture, at - along)) * 0.5 * opacity;
})";

// The lighting goes first because GLSL needs `lit`, `fogShare` and `result` declared before the
// body uses them.
gpu::Program worldProgram(std::string_view name, std::string_view body) {
    return {name, kWorldVertex, std::string(kLighting).append(body)};
}

gpu::Program pictureProgram(std::string_view name, std::string_view body) {
    return {name, gpu::kCoverVertexShader, std::string(kPicture).append(body)};
}

}  // namespace

gpu::Program& solid() {
    static gpu::Program program = worldProgram("solid", kSolid);
    return program;
}

gpu::Program& cracked() {
    static gpu::Program program = worldProgram("cracked", kCracked);
    return program;
}

gpu::Program& blended() {
    static gpu::Program program = worldProgram("blended", kBlended);
    return program;
}

gpu::Program& water() {
    static gpu::Program program = worldProgram("water", kWater);
    return program;
}

gpu::Program& sky() {
    static gpu::Program program("sky", gpu::kCoverVertexShader, kSky);
    return program;
}

gpu::Program& copy() {
    static gpu::Program program = pictureProgram("copy", kCopy);
    return program;
}

// Needs `texel` set besides the shared uniforms: at zero its two final samples coincide and
// nothing is softened.
gpu::Program& smoothCopy() {
    static gpu::Program program = pictureProgram("smooth copy", kSmoothCopy);
    return program;
}

}  // namespace platform::programs
