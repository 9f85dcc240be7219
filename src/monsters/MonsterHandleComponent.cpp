/*
 * Keeps the node name from the template's hurt attribute and looks it up anew on each Hurt call,
 * returning null when the name is empty.
 */
#include "monsters/MonsterHandleComponent.h"

#include "platform/core/Element.h"
#include "platform/scene/Node.h"

namespace GameWorld::GameScripts::GameObjects {

REGISTER_COMPONENT(MonsterHandleComponent);

void MonsterHandleComponent::configure(const Element& description) {
    hurtName_ = description.text("hurt", "");
}

Handle<Node> MonsterHandleComponent::Hurt() {
    if (hurtName_.empty()) return nullptr;
    return node().findDeep(hurtName_);
}

}  // namespace GameWorld::GameScripts::GameObjects
