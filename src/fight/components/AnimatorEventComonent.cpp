#include "fight/components/AnimatorEventComonent.h"

#include <unordered_map>

#include "data/config/GlobalConfigManager.h"
#include "fight/actors/PlayerObject.h"
#include "fight/components/AnimatorComponent.h"
#include "fight/run/FightManager.h"
#include "platform/core/Lasting.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

struct EventData {
    std::unordered_map<std::string, Value> byKey;
};

/// A clip's event carries only a key; its data is kept here, for as long as the event: the whole run.
std::unordered_map<std::string, Value>& _events() {
    return lasting<EventData>().byKey;
}

}  // namespace

void AnimatorEventComonent::init(AnimationClip& clip, float time, const Value& data, const char* receiver,
                                 const std::string& shortName) {
    const std::string key = fmt::format("{}{}-{}", clip.name(), time, shortName);
    if (_events().try_emplace(key, data).second) clip.addEvent({time, receiver, key});
}

const AnimationCfg::Clips* AnimatorEventComonent::clipsOf(const FightObject& actor) {
    const AnimationCfg& table = *GlobalConfigManager::AnimationCfg2();
    if (const auto* player = dynamic_cast<const PlayerObject*>(&actor)) return table.player.find(player->weapon_load);
    if (actor.getObjectTypeString() == "Monster") {
        resID = actor.objectResid;
        return table.monster.find(actor.objectResid);
    }
    return actor.getObjectTypeString() == "Npc" ? table.npc.find(actor.objectResid) : nullptr;
}

void AnimatorEventComonent::onAnimationEvent(const std::string& name, const std::string& argument) {
    if (name == kTableEvent) onAnimatorEventBack(argument);
    if (name == kEndEvent) onAnimatorEnd(argument);
    if (name == "testFun") Log::error("testFun1111111111111");
    // "onEvent" carries nothing that the fight needs.
}

void AnimatorEventComonent::onRemove() {
    fightObject = nullptr;
}

void AnimatorEventComonent::onAnimatorEventBack(const std::string& key) {
    const Ref<FightObject> actor = findActor();
    const AnimationCfg::Clips* clips = actor ? clipsOf(*actor) : nullptr;
    if (!clips || !clips->contains(key.substr(key.rfind('-') + 1))) return;
    outEventObject = _events().at(key);
    actor->dispatchAnimatorEvent(outEventObject.as<IntList>());
}

void AnimatorEventComonent::onAnimatorEnd(const std::string& key) {
    const Ref<FightObject> actor = findActor();
    const auto event = _events().find(key);
    if (actor && event != _events().end()) actor->onAnimatorEnd(event->second.as<EAnimatorState>());
}

// A weapon in the hand plays the same clips as its holder, so its relay would deliver every event a second time: only
// the actor's own animator speaks for it.
Ref<FightObject> AnimatorEventComonent::findActor() {
    if (!fightObject) fightObject = dynamic_cast<FightObject*>(FightManager::GetObjectByCollider(&node(), true).get());
    const Ref<FightObject> actor = fightObject.get();
    const bool isOwnAnimator = !actor || !actor->animatorComponent || actor->animatorComponent->belongsTo(node());
    return isOwnAnimator ? actor : nullptr;
}

}  // namespace GameWorld::GameScripts::GameObjects
