#pragma once

#include <vector>

#include "Game.h"
#include "data/config/ChapterAwards.h"
#include "platform/core/Ease.h"
#include "platform/core/Lasting.h"
#include "platform/core/OrderedMap.h"
#include "platform/ui/Forward.h"

namespace platform {
class Tween;
}

namespace GameWorld::UI::Panel {
class DFightPanel;
class DFightTopPanel;
}  // namespace GameWorld::UI::Panel

namespace GameWorld::GameScripts::GameObjects {
class ItemObject;
}

namespace GameWorld::GameScripts::Manager {

/// Decides what a killed monster leaves on the ground, under pity rules that raise a chance after each miss, and
/// flies what is collected to its counter. Its chances and counters live in the resume record.
class SceneItemDropManager {
public:
    static SceneItemDropManager& instance() { return lasting<SceneItemDropManager>(); }

    /// The pool sign of a dropped item, by its `Res`.
    static constexpr const char* kPoolSign = "Actor/Prefabs/Item/{0}/A_P_Item_{1}";
    /// The drop sound of items that have none of their own.
    static constexpr int kDefaultSoundKey = 10000;

    // Rolls.

    /// At fight entry.
    void init();
    void InitTactical(bool reset);
    /// A roll over the monster's drop libraries.
    void dropOut(const IntList& item, Vec3 pos);
    /// A fixed tactical item, under the tactical caps.
    void TacticalDrop(int itemid, Vec3 pos);
    /// A roll over tactical libraries.
    void TacticalDrop(const IntList& tact, Vec3 pos);
    /// A roll for equipment.
    void refreshDrop(Vec3 pos);
    void dropEquipBynum(const C_c_quip_drop_nums& numcfg, Vec3 pos);
    /// Places one item; null for an id that the item table lacks.
    Ref<ItemObject> dropItem(int id, Vec3 pos, int value, bool isReal, const Value& param = {});
    void save();
    void disposed();
    void addEquipDropNum();
    void saveDropEquipData(bool temp);
    void readDropEquipData();
    /// Zeroes the equipment drop counters of the stage, and without `temp` those of the day too.
    void clearDropEquipData(bool temp);

    // Collection.

    /// Tweens the item's model to the local `targetpos`, then runs `compile` and removes the item.
    void FlyItem(ItemObject& item, Vec3 targetpos, float dur, Action compile);
    /// Gathers every item on the ground; `callback` runs `dur` seconds later.
    void flySceneItemNew(Action callback, float dur);
    /// Flies one item in as the gathering does: gold to the money counter, anything else as an icon. True when it
    /// flew, false when its target is not on screen and it stays on the ground.
    bool gatherItem(ItemObject& item);
    Handle<Tween> flySceneCurrency(ItemObject& item);
    Handle<ui::Image> flySceneItemIcon(ItemObject& item, Action complete = nullptr);
    void FlyItemIcon(int item_id, Vec3 pos, float dur, Action complete, Ease easeType);
    /// Leaving the fight: stops every flight.
    void release();

    /// Item id to the amount really dropped in this fight.
    OrderedMap<int, int> dropItemDic;
    /// Something dropped since the drops were last gathered.
    bool hasFlyItem = false;

    static inline std::vector<Handle<ui::Image>> panelTweeners;
    static inline std::vector<Handle<Tween>> sceneTweeners;
    static inline Handle<DFightTopPanel> toppanel;
    static inline Handle<DFightPanel> fightPanel;
    /// The equipment chance, 0 to 10000; 0 until first set.
    static inline int totalProb = 0;
    static inline int totalDropNum = 0;
    static inline int unTotalDropNUm = 0;
    static inline int LevelEquipDropNum = 0;
    static inline int MaxWaveEquipDropNum = 0;

private:
    /// The pity roll over `libs`: the winning library's id, or 0.
    template <class Libs, class Reset, class Raise>
    int pityRoll(const IntList& libs, OrderedMap<int, int>& chances, const Libs& table, Reset reset, Raise raise);
    Handle<ui::Image> flyIcon(int itemId, Vec3 worldPos, float dur, Ease ease, Action complete);
    void playDropSound(int id);
};

}  // namespace GameWorld::GameScripts::Manager
