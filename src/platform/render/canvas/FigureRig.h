#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/render/canvas/Affine.h"
#include "platform/render/canvas/Picture.h"

namespace platform {

/// The bones, pictures and animations of a figure, in picture units with the feet at the origin and y down.
struct FigureRig {
    /// How a bone differs from its place at rest.
    struct Pose {
        float x = 0;
        float y = 0;
        float rotation = 0;
        float scaleX = 1;
        float scaleY = 1;
        float alpha = 1;
    };

    struct Bone {
        std::string name;
        int parent = -1;  ///< Always earlier in the list.
        Affine rest;
        Pose pose;  ///< What holds where an animation says nothing.
    };

    struct Part {
        int bone = 0;
        Picture picture;
        Rect area;
    };

    /// Evenly spaced values of one of a pose's numbers.
    struct Track {
        int bone = 0;
        float Pose::*channel = nullptr;
        std::vector<float> values;
        float repeats = 1;
    };

    struct Animation {
        float length = 1;
        std::vector<Track> tracks;
    };

    /// Throws with the file and line of any mistake.
    explicit FigureRig(const Element& element);

    /// One for each bone; without an animation, the poses at rest.
    std::vector<Pose> posesAt(const Animation* animation, float seconds) const;

    std::vector<Bone> bones;
    std::vector<Part> parts;  ///< Back to front.
    std::map<std::string, Animation> animations;
    std::string firstAnimation;
};

}  // namespace platform
