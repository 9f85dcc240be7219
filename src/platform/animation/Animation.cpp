/*
 * Every MotionComponent enters itself, by handle, in the list of its stage when it is constructed.
 * The frame then calls updateAnimation and later updateFollowers, which step the running members
 * stage by stage, so that followers see what animators and timelines have already moved.
 */
#include "platform/animation/Animation.h"

#include <map>

#include "platform/core/Lasting.h"

namespace platform {

class MotionStages {
public:
    void add(MotionStage stage, MotionComponent& component) { members_[stage].emplace_back(component); }

    void run(MotionStage stage) {
        std::vector<Handle<MotionComponent>>& members = members_[stage];
        // Dead handles go before the loop, because erasing inside it would shift the indexes. A
        // member destroyed during the loop is caught by the null test.
        std::erase_if(members, [](const Handle<MotionComponent>& member) { return !member; });
        // By index: an event may add members, which are then posed before they are first drawn.
        for (size_t i = 0; i < members.size(); ++i) {
            MotionComponent* member = members[i].get();
            if (member && member->isRunning()) guarded([&] { member->step(); });
        }
    }

private:
    std::map<MotionStage, std::vector<Handle<MotionComponent>>> members_;
};

MotionComponent::MotionComponent(MotionStage stage) {
    lasting<MotionStages>().add(stage, *this);
}

void updateAnimation() {
    lasting<MotionStages>().run(MotionStage::Animators);
    lasting<MotionStages>().run(MotionStage::Timelines);
}

void updateFollowers() {
    lasting<MotionStages>().run(MotionStage::Jiggles);
    lasting<MotionStages>().run(MotionStage::VirtualCameras);
    lasting<MotionStages>().run(MotionStage::CameraBrains);
}

}  // namespace platform
