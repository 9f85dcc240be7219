#pragma once

#include <vector>

#include "Game.h"
#include "platform/scene/Component.h"

namespace GameWorld::GameScripts::GameObjects {

/// Lays a grid of marker tiles over its node, one to each whole unit of its scale along x and z.
///
///     <TitledPathPoint cube="Tile"/>
class TitledPathPoint final : public Component {
public:
    void configure(const Element& description) override;
    void onStarted() override;
    void onUpdate() override;

    /// Appends every tile, shown or not.
    void GetActionPathPoint(std::vector<Handle<Node>>* list) const;

    /// One tile, in local units.
    Vec3 _scale{1};
    Vec3 _lastscale{0};
    std::vector<Handle<Node>> titleds;
    Vec3 titledPos{0};
    /// The tile template.
    Handle<Node> cube;

private:
    void rescale();
    void addTiles();
    void layOut();
    int columns() const;
    int rows() const;

    std::string cubePath_;
};

}  // namespace GameWorld::GameScripts::GameObjects
