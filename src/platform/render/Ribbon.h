#pragma once

#include <deque>
#include <span>

#include "platform/render/Renderer.h"

namespace platform {

/// A band through points that faces the camera. Width and colour run from its first point to its last.
class Ribbon : public Renderer {
public:
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    float widthMultiplier = 1;
    Color startColor;
    Color endColor;

protected:
    void configure(const Element& element) override;
    void addBand(DrawList& list, std::span<const Vec3> points) const;
};

class Line final : public Ribbon {
public:
    /// Fewer than two draw nothing.
    std::vector<Vec3> points;
    /// The points move with the node instead of lying in the world.
    bool isLocal = false;

    void collect(DrawList& list) override;

private:
    void configure(const Element& element) override;
};

/// Follows its node through the world.
class Trail final : public Ribbon {
public:
    /// Seconds of game time for which a place stays on the trail.
    float time = 0.2f;

    /// Forgets where the node has been; call it after placing the node anew.
    void clear() { places_.clear(); }
    void collect(DrawList& list) override;

private:
    struct Place {
        Vec3 position;
        float time;
    };

    void configure(const Element& element) override;
    void onLateUpdate() override;
    void onDisabled() override;

    std::deque<Place> places_;
};

}  // namespace platform
