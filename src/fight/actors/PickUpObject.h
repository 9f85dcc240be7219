#pragma once

#include "data/config/PickUpCfg.h"
#include "fight/actors/BaseObject.h"

namespace GameWorld::GameScripts::GameObjects {

/// A prop that stands in a level from the start, for a monster to take and carry.
class PickUpObject : public BaseObject {
public:
    void onUpdate() override {}
    void onLoadObjectPrefabed(Node& model) override;
    std::string getObjectTypeString() const override { return "PickUp"; }
    std::string getResLoadPath() const override;

    const PickUpCfg::C_p_Cfg* cfg = nullptr;
};

}  // namespace GameWorld::GameScripts::GameObjects

namespace GameWorld::GameScripts::Manager {

/// Places a level's pick-ups, and hands them out oldest first, each once.
class PickUpManager {
public:
    /// Takes a stage's `pick` list, [_, rows...]. Forgets the pick-ups of any earlier fight.
    static void init(const IntList& list);
    static void CreatePick(int index);
    /// The oldest pick-up not yet handed out, or none.
    static Ref<PickUpObject> getPick();

    static inline OrderedMap<int, Ref<PickUpObject>> picks;
    static inline std::vector<int> pickGid;
};

}  // namespace GameWorld::GameScripts::Manager
