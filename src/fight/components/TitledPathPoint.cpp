#include "fight/components/TitledPathPoint.h"

namespace GameWorld::GameScripts::GameObjects {

void TitledPathPoint::configure(const Element&) {
    NOT_BUILT();
}

void TitledPathPoint::onStarted() {
    NOT_BUILT();
}

void TitledPathPoint::onUpdate() {
    NOT_BUILT();
}

void TitledPathPoint::GetActionPathPoint(std::vector<Handle<Node>>*) const {
    NOT_BUILT();
}

void TitledPathPoint::rescale() {
    NOT_BUILT();
}

void TitledPathPoint::addTiles() {
    NOT_BUILT();
}

void TitledPathPoint::layOut() {
    NOT_BUILT();
}

int TitledPathPoint::columns() const {
    NOT_BUILT();
    return 0;
}

int TitledPathPoint::rows() const {
    NOT_BUILT();
    return 0;
}

REGISTER_COMPONENT(TitledPathPoint);

}  // namespace GameWorld::GameScripts::GameObjects
