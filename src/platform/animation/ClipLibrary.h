#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/animation/Motion.h"
#include "platform/assets/Asset.h"

namespace platform {

/// The bones, poses and clips that content has written (docs/animation.md): a ".clips" asset, or a controller's own.
/// Every call throws with file and line for a mistake.
class ClipLibrary final : public Asset {
public:
    /// Answers the library at an address.
    using Finder = std::function<Ref<ClipLibrary>(const std::string&)>;

    ClipLibrary() = default;
    ClipLibrary(const Element& description, const Finder& find);

    /// Reads an <import>, <bone>, <pose> or <clip>; false for any other element. A name given again is replaced.
    bool read(const Element& element, const Finder& find);

    /// Reads an element that is written like a <clip>.
    void addClip(const std::string& name, const Element& element);

    /// `user` is blamed when there is no such clip.
    std::shared_ptr<const Motion> motion(std::string_view name, const Element& user) const;

private:
    /// Offsets from the rest pose, with rotations as Euler angles, so that postures can be added up.
    using Posture = std::map<MotionTarget, Vec3>;
    /// The posture at each share of a clip's length.
    using Track = std::function<Posture(float)>;

    struct Clip {
        float length = 1;
        bool loops = false;
        std::vector<Track> tracks;
        mutable std::shared_ptr<const Motion> baked;

        Posture postureAt(float share) const;
        Motion bake() const;
    };

    void import(const ClipLibrary& other);
    void addBone(const Element& element);
    const std::shared_ptr<const Clip>& clip(std::string_view name, const Element& user) const;
    Posture pose(const Element& element, std::string_view attribute, const Posture& fallback) const;

    void set(Posture& posture, std::string_view bone, MotionTarget::Property property, Vec3 value,
             const Element& where) const;
    Posture withOverrides(Posture posture, const Element& element) const;

    void inherit(Clip& clip, const Element& element) const;
    Track keyedTrack(const Element& element, const Clip& clip) const;
    Track waveTrack(const Element& element, const Clip& clip) const;
    Track mirrored(Track track) const;

    /// One node, or the right and then the left one of a pair.
    std::map<std::string, std::vector<std::string>, std::less<>> bones_;
    std::map<std::string, Posture, std::less<>> poses_{{"rest", {}}};
    std::map<std::string, std::shared_ptr<const Clip>, std::less<>> clips_;
};

/// The finder of the running game.
Ref<ClipLibrary> loadClipLibrary(const std::string& address);

}  // namespace platform
