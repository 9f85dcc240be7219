/*
 * Sets up a world for physics tests: mounts the assets, lays a floor whose top is at height 0,
 * then places nodes from XML or templates and steps frames until the given time has passed.
 */
#include "platform/physics/Playground.h"

#include "platform/assets/Assets.h"
#include "platform/assets/Xml.h"
#include "platform/host/Frame.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Instantiate.h"

namespace platform {

void Recorder::onContactBegan(const Collision& collision) {
    contacts.push_back(collision);
    if (onContact) onContact(collision);
}

Playground::Playground() {
    assets().mount();
    floor = place(R"(<node name="Floor" layer="Ground" pos="0 -.5 0"><BoxCollider size="200 1 200"/></node>)");
}

Node& Playground::place(const std::string& xml) {
    return instantiate(std::make_shared<Element>(parseXml(xml)));
}

Node& Playground::spawnTemplate(const std::string& address) {
    return assets().get<Template>(address)->instantiate();
}

Node& Playground::fire(Vec3 from, Vec3 velocity) {
    Node& bullet =
        place(R"(<node layer="Pskill"><BoxCollider size=".04"/><RigidBody gravity="false" mass=".1"/></node>)");
    bullet.setPosition(from);
    bullet.component<RigidBody>().addVelocity(velocity);
    return bullet;
}

void Playground::run(float seconds, float frame) {
    // Rounds to whole frames: 0.05 s at 1/60 gives 3, and a time under half a frame runs none.
    for (long frames = std::lround(seconds / frame); frames > 0; --frames) runFrame(frame);
}

}  // namespace platform
