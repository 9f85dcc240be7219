/*
 * Keeps a pool of tiles cloned from one template and arranges them in a grid that follows the
 * node's scale. onUpdate acts only when the scale has changed: addTiles sets the tile size and
 * enlarges the pool if needed, then layOut hides all tiles and shows those the grid uses. Surplus
 * tiles stay in the pool for a larger grid.
 */
#include "fight/components/TitledPathPoint.h"

#include "frame/helpers/UObjectHelper.h"

namespace GameWorld::GameScripts::GameObjects {

void TitledPathPoint::configure(const Element& description) {
    cubePath_ = description.text("cube", "");
}

void TitledPathPoint::onStarted() {
    if (!cube && !cubePath_.empty()) cube = node().find(cubePath_);
    if (cube) cube->setActive(false);
    titledPos.y = 0.5f;
    rescale();
}

void TitledPathPoint::onUpdate() {
    // _lastscale starts at zero, so the first update lays out the grid for any other scale.
    if (node().localScale() == _lastscale) return;
    addTiles();
    _lastscale = node().localScale();
    layOut();
}

void TitledPathPoint::GetActionPathPoint(std::vector<Handle<Node>>* list) const {
    if (list) list->insert(list->end(), titleds.begin(), titleds.end());
}

int TitledPathPoint::columns() const {
    return roundToInt(node().localScale().x);
}

int TitledPathPoint::rows() const {
    return roundToInt(node().localScale().z);
}

void TitledPathPoint::rescale() {
    // A scale below a half makes no tile, and must not divide by zero.
    const float x = static_cast<float>(std::max(1, columns()));
    const float z = static_cast<float>(std::max(1, rows()));
    // The inverse cancels the parent's scale: at scale 4 a tile is 0.25 wide locally, which is one
    // unit in the parent's space.
    _scale = {1 / x, 0.1f, 1 / z};
}

void TitledPathPoint::addTiles() {
    rescale();
    if (!cube) return;
    const int wanted = std::max(0, columns()) * std::max(0, rows());
    // With 8 tiles and a grid of 4 by 3, four are added; the pool never shrinks.
    while (countOf(titleds) < wanted) {
        Node& tile = UObjectHelper::Clone(*cube, node());
        tile.setActive(true);
        titleds.push_back(tile);
    }
}

void TitledPathPoint::layOut() {
    for (const Handle<Node>& tile : titleds) {
        if (tile) tile->setActive(false);
    }
    const int x = std::max(0, columns()), z = std::max(0, rows());
    for (int a = 0; a < x; ++a) {
        for (int i = 0; i < z; ++i) {
            // Tiles are numbered along z first: with z at 3, column 2 and row 1 give 7.
            const int number = i + z * a;
            if (number >= countOf(titleds) || !titleds[number]) continue;
            Node& tile = *titleds[number];
            // These are tile centres within a unit square: four columns lie at -0.375, -0.125,
            // 0.125 and 0.375.
            tile.setLocalPosition({_scale.x * 0.5f - 0.5f + _scale.x * static_cast<float>(a), 0.5f,
                                   _scale.z * 0.5f - 0.5f + _scale.z * static_cast<float>(i)});
            tile.setLocalScale(_scale);
            tile.setActive(true);
            tile.setName(std::to_string(number));
        }
    }
}

REGISTER_COMPONENT(TitledPathPoint);

}  // namespace GameWorld::GameScripts::GameObjects
