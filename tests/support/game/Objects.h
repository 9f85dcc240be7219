/*
 * Gives tests a game object whose set-ups, entries, updates and removals can be read as plain
 * counts, and a recorder that gathers log messages while it exists, to be searched by substring.
 */
#pragma once

#include <string>
#include <vector>

#include "fight/actors/BaseObject.h"
#include "platform/core/Log.h"

namespace support {

/// The plainest game object: a crate that counts what happens to it.
struct Crate : GameWorld::BaseObject {
    std::string getObjectTypeString() const override { return type; }
    std::string getResLoadPath() const override { return address; }
    void onLoadObjectPrefabed(platform::Node&) override {
        baseObject->setActive(true);
        ++setUps;
    }
    void refReshObject() override { ++entries; }
    void onUpdate() override {
        ++updates;
        BaseObject::onUpdate();
    }
    void onRemove() override {
        ++removals;
        BaseObject::onRemove();
    }

    std::string type = "Item";
    std::string address = "Test/Crate.prefab";
    int setUps = 0, entries = 0, updates = 0, removals = 0;
};

/// Remembers what is logged while it lives.
class LogRecord {
public:
    // A line that holds the part twice counts once.
    int count(std::string_view part) const {
        const auto matches = [part](const std::string& line) { return line.find(part) != std::string::npos; };
        return static_cast<int>(std::ranges::count_if(lines_, matches));
    }

private:
    std::vector<std::string> lines_;
    // Declared after lines_, so the list exists before the first message can arrive and outlives
    // the listener, as members are destroyed in reverse order.
    platform::Log::Listener listener_{[this](const platform::LogEntry& entry) { lines_.push_back(entry.message); }};
};

}  // namespace support
