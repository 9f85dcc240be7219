/*
 * Reads bones, poses and clips from elements and bakes clips into evenly spaced frames. Each clip
 * is a list of tracks, functions from a share of its length (0 to 1) to offsets from the rest
 * pose, and its posture is their sum. `addClip` gathers inherited, keyed, wave and echoed tracks;
 * `motion` bakes the sum on first demand and keeps the result. Names are looked up while an
 * element is read, so bones, poses and source clips must come before whatever uses them.
 */
#include "platform/animation/ClipLibrary.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/assets/Assets.h"
#include "platform/core/Ease.h"

namespace platform {
namespace {

using Property = MotionTarget::Property;
using Offsets = std::map<MotionTarget, Vec3>;

// In seconds. At 30 frames a second it limits a baked channel to 18001 frames.
constexpr float kLongestClip = 600;
/// In the order of `Property`.
constexpr std::array<std::string_view, 4> kPropertyNames = {"rot", "pos", "scale", "show"};
// Attributes of a pose or key that `withOverrides` skips. It takes any other for a bone, so a new
// attribute on those elements has to be added here.
constexpr std::array<std::string_view, 5> kKeyWords = {"name", "base", "at", "ease", "pose"};

enum class WaveShape { Sine, Half, Bounce, Ramp };

struct PoseKey {
    float share;
    Ease ease;
    Offsets offsets;
};

// A target missing from `sum` counts as zero, which is the rest pose, so tracks may move different
// bones.
void addTo(Offsets& sum, const Offsets& more, float factor = 1) {
    for (const auto& [target, value] : more) sum.try_emplace(target, kZero).first->second += value * factor;
}

// Mirrors across the plane x = 0: a shift flips along x, while turns flip about the two axes that
// lie in the plane. Scale and visibility have no side.
Vec3 mirroredValue(Property property, Vec3 value) {
    if (property == Property::Rotation) return {value.x, -value.y, -value.z};
    if (property == Property::Position) return {-value.x, value.y, value.z};
    return value;
}

// Stores what differs from rest: a written scale of 1.2 becomes 0.2 on each axis. Visibility
// becomes 1 or -1, which leaves 0 to mean "as authored".
Vec3 readValue(const Element& element, std::string_view attribute, Property property) {
    if (property == Property::Shown) return {element.flag(attribute) ? 1 : -1, 0, 0};
    return element.vec3(attribute) - (property == Property::Scale ? kOne : kZero);
}

// Brings a shifted share back into the lap: -0.25 becomes 0.75, and 1 becomes 0.
float wrapped(float share) {
    return share - std::floor(share);
}

Ease readEase(const Element& key, Ease fallback) {
    if (!key.has("ease")) return fallback;
    const std::optional<Ease> ease = easeNamed(key.text("ease"));
    if (!ease) key.reject(fmt::format("names the unknown ease \"{}\"", key.text("ease")));
    return *ease;
}

/// How much the key before, the two around and the key after count at `t` between the middle two.
std::array<float, 4> keyWeights(float t, bool isCurved) {
    if (!isCurved) return {0, 1 - t, t, 0};
    // Catmull-Rom weights, which add up to 1. At t = 0 only the second key counts; at t = 0.5 they
    // are -0.0625, 0.5625, 0.5625 and -0.0625, so a curve can swing slightly past its keys.
    const float square = t * t;
    const float cube = square * t;
    return {(2 * square - cube - t) / 2, (3 * cube - 5 * square + 2) / 2, (4 * square - 3 * cube + t) / 2,
            (cube - square) / 2};
}

Offsets sampleKeys(const std::vector<PoseKey>& keys, float share, bool isCurved) {
    // Finds the first key strictly after `share`. The first key sits at 0, so there is one before
    // it, and the two never share a time, which keeps the division below from being by zero. Of
    // several keys at one time the last wins, which makes a jump.
    const auto next = std::ranges::upper_bound(keys, share, {}, &PoseKey::share);
    if (next == keys.end()) return keys.back().offsets;
    const auto last = next - 1;
    // The ease belongs to the key being approached, not to the one being left.
    const float t = eased(next->ease, (share - last->share) / (next->share - last->share));
    // At either end the missing neighbour is replaced by the end key itself, in looping clips too.
    const std::array around = {last == keys.begin() ? last : last - 1, last, next,
                               next + 1 == keys.end() ? next : next + 1};
    const std::array weights = keyWeights(t, isCurved);

    Offsets offsets;
    for (size_t i = 0; i < around.size(); ++i) {
        if (weights[i] != 0) addTo(offsets, around[i]->offsets, weights[i]);
    }
    // Showing and hiding happen at their key, not on the way to it.
    for (auto& [target, value] : offsets) {
        if (target.property != Property::Shown) continue;
        value = last->offsets.contains(target) ? last->offsets.at(target) : kZero;
    }
    return offsets;
}

// `cycles` counts whole turns of the sine. `Half` rests at 0 for the second half of each, `Bounce`
// rises twice in each, and `Ramp` does not repeat: at 2 cycles it reaches twice the peak.
float waveAt(WaveShape shape, float cycles) {
    const float sine = std::sin(2 * kPi * cycles);
    switch (shape) {
        case WaveShape::Sine: return sine;
        case WaveShape::Half: return std::max(sine, 0.0f);
        case WaveShape::Bounce: return std::abs(sine);
        case WaveShape::Ramp: break;
    }
    return cycles;
}

// Euler angles become a quaternion only here, after all tracks are summed, because quaternions
// cannot be added up that way.
Vec4 frameValue(Property property, Vec3 offset) {
    if (property != Property::Rotation) return {offset, 0};
    const Quat rotation = fromEuler(offset);
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Ref<Asset> decodeClips(const Document& document) {
    return makeRef<ClipLibrary>(document.tree(), &loadClipLibrary);
}

}  // namespace

REGISTER_ASSET_KIND(".clips", decodeClips);

Ref<ClipLibrary> loadClipLibrary(const std::string& address) {
    return assets().get<ClipLibrary>(address);
}

ClipLibrary::Posture ClipLibrary::Clip::postureAt(float share) const {
    Posture posture;
    for (const Track& track : tracks) addTo(posture, track(share));
    return posture;
}

Motion ClipLibrary::Clip::bake() const {
    // There is one frame more than there are steps, so both ends are included: half a second gives
    // 15 steps and 16 frames. The minimum of one step supplies the two frames that
    // `Motion::Channel::sample` needs.
    const auto steps = static_cast<size_t>(std::max(1.0f, std::round(length * Motion::kFrameRate)));
    std::map<MotionTarget, std::vector<Vec4>> frames;
    for (size_t frame = 0; frame <= steps; ++frame) {
        for (const auto& [target, offset] : postureAt(static_cast<float>(frame) / static_cast<float>(steps))) {
            // Filled with the rest value first, so frames in which no track mentions the target
            // leave it as authored.
            std::vector<Vec4>& values = frames.try_emplace(target, steps + 1, target.restValue()).first->second;
            values[frame] = frameValue(target.property, offset);
        }
    }
    Motion motion{length, loops, {}};
    for (auto& [target, values] : frames) motion.channels.push_back({target, std::move(values)});
    return motion;
}

ClipLibrary::ClipLibrary(const Element& description, const Finder& find) {
    for (const Element& child : description.children) {
        if (!read(child, find)) child.reject("does not belong among clips");
    }
}

bool ClipLibrary::read(const Element& element, const Finder& find) {
    if (element.tag == "import") {
        import(*find(element.text("file")));
    } else if (element.tag == "bone") {
        addBone(element);
    } else if (element.tag == "pose") {
        poses_[element.text("name")] = withOverrides(pose(element, "base", {}), element);
    } else if (element.tag == "clip") {
        addClip(element.text("name"), element);
    } else {
        return false;
    }
    return true;
}

// Clips are shared rather than copied, so a motion baked through one library serves the others
// too.
void ClipLibrary::import(const ClipLibrary& other) {
    for (const auto& [name, nodes] : other.bones_) bones_[name] = nodes;
    for (const auto& [name, posture] : other.poses_) poses_[name] = posture;
    for (const auto& [name, imported] : other.clips_) clips_[name] = imported;
}

void ClipLibrary::addBone(const Element& element) {
    const std::string& name = element.text("name");
    if (element.has("node")) {
        bones_[name] = {element.text("node")};
        return;
    }
    // The order matters: `set` gives the first node the written value and the second its mirror
    // image. A pair named "Arm" can also be moved one side at a time as "ArmR" and "ArmL".
    bones_[name] = {element.text("right"), element.text("left")};
    bones_[name + "R"] = {element.text("right")};
    bones_[name + "L"] = {element.text("left")};
}

void ClipLibrary::addClip(const std::string& name, const Element& element) {
    auto made = std::make_shared<Clip>();
    // Has to come first: it supplies the length and looping that the element may leave out, and
    // the length turns the times of the tracks below into shares. With nothing inherited there is
    // no length to fall back on.
    inherit(*made, element);
    made->length = element.number("length", made->tracks.empty() ? std::nullopt : std::optional(made->length));
    made->loops = element.flag("loop", made->loops);
    // Written as a negation so that a length that is not a number is refused as well.
    if (!(made->length > 0 && made->length <= kLongestClip)) element.reject("has an impossible length");

    // Keys directly inside the clip form a track of their own, and `base` is its starting pose.
    // Without either it adds nothing.
    made->tracks.push_back(keyedTrack(element, *made));
    for (const Element& child : element.children) {
        if (child.tag == "key") continue;
        if (child.tag != "track" && child.tag != "wave") child.reject("does not belong in a clip");
        const Track track = child.tag == "wave" ? waveTrack(child, *made) : keyedTrack(child, *made);
        made->tracks.push_back(track);
        if (!child.has("echo")) continue;
        // The echo plays the same track on the opposite side, later by a share of the clip and not
        // by seconds. With 0.5, the echo at share 0.25 shows the mirrored posture from 0.75.
        made->tracks.push_back(
            mirrored([track, lag = child.number("echo")](float share) { return track(wrapped(share - lag)); }));
    }
    // Stored last, so a clip can inherit from the earlier one whose name it takes over.
    clips_[name] = std::move(made);
}

// The ways can be combined. Their postures add up, and the last one present decides the length and
// looping.
void ClipLibrary::inherit(Clip& made, const Element& element) const {
    for (const std::string_view way : {"like", "mirror", "reverse"}) {
        if (!element.has(way)) continue;
        const std::shared_ptr<const Clip> source = clip(element.text(way), element);
        const bool isReversed = way == "reverse";
        // Holds on to the source clip, so replacing its name later changes nothing here. Going by
        // shares, the source stretches to whatever length the new clip has.
        const Track track = [=](float share) { return source->postureAt(isReversed ? 1 - share : share); };
        made.length = source->length;
        made.loops = source->loops;
        made.tracks.push_back(way == "mirror" ? mirrored(track) : track);
    }
}

ClipLibrary::Track ClipLibrary::keyedTrack(const Element& element, const Clip& made) const {
    const bool isCurved = element.flag("curve");
    const Ease usualEase = readEase(element, isCurved ? Ease::Linear : Ease::SineInOut);
    // An opening key at 0 guarantees that `keys` is never empty, and gives the first written key
    // something to move from.
    std::vector<PoseKey> keys = {{0, usualEase, pose(element, "base", {})}};
    for (const Element& key : element.children) {
        if (key.tag != "key") continue;
        const float share = key.number("at") / made.length;
        if (!(share >= keys.back().share && share <= 1)) key.reject("is out of order, or past the end of its clip");
        // A key without a pose continues from the key before, so it need only name what changes.
        // This has to be worked out before `keys` may be cleared.
        Posture posture = withOverrides(pose(key, "pose", keys.back().offsets), key);
        // A key written at 0 replaces the opening one instead of making a jump there.
        if (share == 0) keys.clear();
        keys.push_back({share, readEase(key, usualEase), std::move(posture)});
    }
    // Closes the loop by returning to the first posture, unless a key already stands at the very
    // end.
    if (made.loops && keys.back().share < 1) keys.push_back({1, usualEase, keys.front().offsets});

    return [keys = std::move(keys), isCurved, phase = element.number("phase", 0.0f)](float share) {
        // An unshifted track skips the wrapping, which would turn the final share of 1 into 0 and
        // end the clip on its first posture.
        return sampleKeys(keys, phase == 0 ? share : wrapped(share - phase), isCurved);
    };
}

ClipLibrary::Track ClipLibrary::waveTrack(const Element& element, const Clip& made) const {
    Posture peak;
    for (const Property property : {Property::Rotation, Property::Position, Property::Scale}) {
        const std::string_view name = kPropertyNames[static_cast<size_t>(property)];
        if (!element.has(name)) continue;
        // A wave adds its scale to the pose's, as it adds its turn and its shift: its scale is no size of its own.
        const Vec3 value = property == Property::Scale ? element.vec3(name) : readValue(element, name, property);
        set(peak, element.text("bone"), property, value, element);
    }
    // The words must stay in the order of `WaveShape`, since their index is cast to it.
    const auto shape = static_cast<WaveShape>(element.choice("shape", {"sine", "half", "bounce", "ramp"}));
    const float cycles = element.number("cycles", 1.0f);
    const float phase = element.number("phase", 0.0f);
    const bool decays = element.flag("decay");
    // Written in seconds and kept as shares: in a clip of 2 seconds, 0.5 to 1.5 becomes 0.25 to
    // 0.75.
    const float from = element.number("from", 0.0f) / made.length;
    const float to = element.number("to", made.length) / made.length;
    if (peak.empty() || !(from < to)) element.reject("moves nothing");

    return [=](float share) {
        // Outside its span the wave holds its value at the nearer end. That is zero for a sine of
        // whole cycles without phase, but a ramp stays at its full height unless it decays.
        const float progress = clamp01((share - from) / (to - from));
        Posture posture;
        addTo(posture, peak, waveAt(shape, progress * cycles - phase) * (decays ? 1 - progress : 1));
        return posture;
    };
}

// Swaps the nodes of each pair and mirrors their values; a node without a partner keeps its place
// but is still mirrored. The pairs are copied as they stand now, so bones added later are not
// swapped.
ClipLibrary::Track ClipLibrary::mirrored(Track track) const {
    std::map<std::string, std::string> opposite;
    for (const auto& [name, nodes] : bones_) {
        if (nodes.size() < 2) continue;
        opposite[nodes[0]] = nodes[1];
        opposite[nodes[1]] = nodes[0];
    }
    return [track = std::move(track), opposite = std::move(opposite)](float share) {
        Posture posture;
        for (const auto& [target, value] : track(share)) {
            const std::string& node = opposite.contains(target.node) ? opposite.at(target.node) : target.node;
            posture[{node, target.property}] = mirroredValue(target.property, value);
        }
        return posture;
    };
}

ClipLibrary::Posture ClipLibrary::withOverrides(Posture posture, const Element& element) const {
    for (const Element::Attribute& attribute : element.attributes) {
        if (std::ranges::count(kKeyWords, attribute.name) > 0) continue;
        const std::string_view name = attribute.name;
        const size_t dot = name.find('.');
        // "Arm.pos" sets the position of "Arm", while "Arm" alone sets its rotation. The index
        // found is cast to `Property` below.
        const auto found = std::ranges::find(kPropertyNames, dot == name.npos ? "rot" : name.substr(dot + 1));
        if (found == kPropertyNames.end()) element.reject(fmt::format("cannot animate \"{}\"", name));
        const auto property = static_cast<Property>(found - kPropertyNames.begin());
        set(posture, name.substr(0, dot), property, readValue(element, name, property), element);
    }
    return posture;
}

// A pair gets the value on its right node and the mirror image on its left. A single node takes it
// as written, even if it is the left one of some pair.
void ClipLibrary::set(Posture& posture, std::string_view bone, Property property, Vec3 value,
                      const Element& where) const {
    const auto found = bones_.find(bone);
    if (found == bones_.end()) where.reject(fmt::format("names the unknown bone \"{}\"", bone));
    const std::vector<std::string>& nodes = found->second;
    posture[{nodes[0], property}] = value;
    if (nodes.size() > 1) posture[{nodes[1], property}] = mirroredValue(property, value);
}

ClipLibrary::Posture ClipLibrary::pose(const Element& element, std::string_view attribute,
                                       const Posture& fallback) const {
    if (!element.has(attribute)) return fallback;
    const auto found = poses_.find(element.text(attribute));
    if (found == poses_.end()) element.reject(fmt::format("names the unknown pose \"{}\"", element.text(attribute)));
    return found->second;
}

const std::shared_ptr<const ClipLibrary::Clip>& ClipLibrary::clip(std::string_view name, const Element& user) const {
    const auto found = clips_.find(name);
    if (found == clips_.end()) user.reject(fmt::format("names the unknown clip \"{}\"", name));
    return found->second;
}

std::shared_ptr<const Motion> ClipLibrary::motion(std::string_view name, const Element& user) const {
    const Clip& found = *clip(name, user);
    // The bake cannot go stale, because giving a name again makes a new `Clip` instead of altering
    // this one.
    if (!found.baked) found.baked = std::make_shared<const Motion>(found.bake());
    return found.baked;
}

}  // namespace platform
