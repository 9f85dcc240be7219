/*
 * Reads what should happen when a fallen body gets up, tells whether it lies face down, and sets
 * off the matching list of events on a model.
 */
#include "platform/animation/Animator.h"
#include "platform/physics/Ragdoll.h"
#include "platform/scene/Node.h"

namespace platform {

REGISTER_COMPONENT(Balance);

void Balance::configure(const Element& element) {
    knockOutDistance = element.number("knockOutDistance", knockOutDistance);
    for (const Element& child : element.children) {
        const bool prone = child.tag == "getUpProne";
        if (!prone && child.tag != "getUpSupine") child.reject("is not getUpProne or getUpSupine");
        (prone ? onGetUpProne : onGetUpSupine).push_back({child.text("state"), child.integer("number", 0), {}});
    }
}

bool Balance::isProne() const {
    const Handle<Ragdoll> ragdoll = node().findComponent<Ragdoll>();
    if (!ragdoll || ragdoll->muscles().empty()) return false;
    // The first muscle stands for the whole body: it lies prone when its forward direction points
    // below the horizontal.
    return ragdoll->muscles().front()->node().forward().y < 0;
}

void Balance::raiseGetUp(bool prone, Node& model) const {
    // A copy, so an action that changes the original list does not disturb this loop.
    const std::vector<GetUpEvent> events = prone ? onGetUpProne : onGetUpSupine;
    for (const GetUpEvent& event : events) {
        // An action takes precedence if the number is at least 1. The default number of 0
        // therefore falls through to playing the state by name, and without an animator nothing
        // happens.
        if (event.useSelfAnimatorAction && event.stateNumber >= 1) {
            event.useSelfAnimatorAction(event.stateNumber);
        } else if (const auto animator = model.findComponent<Animator>()) {
            animator->play(event.stateName, 0, 0);
        }
    }
}

}  // namespace platform
