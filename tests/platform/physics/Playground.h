/*
 * Supplies the fixture and the listener that physics tests share: a test derives from Playground,
 * puts nodes above its floor and calls run, and a Recorder added to a node collects the contacts
 * and trigger entries reported to it meanwhile.
 */
#pragma once

#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Clocks.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contacts.h"
#include "platform/scene/Node.h"

namespace platform {

/// Keeps what it hears.
struct Recorder : ContactListener {
    std::vector<Collision> contacts;
    std::vector<std::string> entries;
    int stays = 0;
    // Optional; called after the collision is stored, so it can already be found in contacts.
    std::function<void(const Collision&)> onContact;

    void onContactBegan(const Collision& collision) override;
    void onContactStayed(const Collision&) override { ++stays; }
    void onTriggerEntered(Collider& other) override { entries.push_back(other.node().name()); }
};

/// A wide floor at height 0, with the game's layers.
class Playground : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    Playground();

    static Node& place(const std::string& xml);
    static Node& spawnTemplate(const std::string& address);
    static Node& fire(Vec3 from, Vec3 velocity);
    static void run(float seconds, float frame = kFrame);

    Handle<Node> floor;
};

}  // namespace platform
