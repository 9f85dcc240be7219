#pragma once

#include <string>

#include "data/config/ChapterLibCfg.h"
#include "data/config/MonsterCfg.h"
#include "data/config/MonsterEntry.h"
#include "fight/FightObjects.h"
#include "platform/core/OrderedMap.h"

namespace GameWorld::GameScripts::Scenes {
class SceneBase;
}

namespace GameWorld::GameScripts::Manager {

/// The one place where monsters come into a fight. It takes a pooled monster of the id, or makes one, fills it from
/// its table row and its wave entry, places it, hands it to the level scene and counts it toward the wave.
///
/// Its state lives for the run, so its operations are static; `Instance()` serves callers that want an object.
class MonsterManager {
public:
    static MonsterManager& Instance();

    /// The pool of a monster id, and so of its model.
    static std::string poolSign(int monsterid);

    /// Builds every entry of `cfg`, or of the fight's current sub-wave when it is null, one after another in load.
    /// False when there is no sub-wave or it lists no monsters.
    static bool CreateChapterMonsters(const ChapterLibCfg::C_c_lib_cfg_list* cfg);

    /// The factory. With a wave entry its id is the entry's and `monsterid` is ignored. A non-zero `pos` is where it
    /// spawns; `param` becomes its `sumParam`; `loaded` is a model to take in place of loading one; `index` staggers
    /// the load; an `fd` of 1 or more is its fall distance. `iscount` counts it toward the wave whatever its `stat`.
    /// Null for an id below 1 or one that the table lacks.
    static Ref<MonsterObject> Parse(const C_c_lib_cfg_list_monsters* elem, int monsterid, bool iscount, Vec3 pos,
                                    Value param, Handle<Node> loaded, int index, int fd);

    static Ref<MonsterObject> CreateMonsterByid(int monster_id, bool iscount, Vec3 pos, Value param);
    /// `fd` is the fall distance.
    static Ref<MonsterObject> CreateMonsterByid(int monster_id, bool iscount, Vec3 pos, Value param, int fd);

    /// Spawns `elem` at a point of its own: one of its `randps` (with `enrandps`), one in its `randp` box, its `p`, or
    /// else `pos`; a `relapos` entry counts from `orig`. Null without an entry.
    static Ref<MonsterObject> CreateMonsterBycfg(Ref<MonsterObject> orig, const C_c_lib_cfg_list_monsters* elem,
                                                 int monsterid, bool iscount, Vec3 pos, Value param, Handle<Node> load,
                                                 bool enrandps);

    /// The table row of a monster id, or null.
    static const MonsterCfg::C_m_cfg* GetMonsterCfg(int id);

    /// The id being built (scratch).
    static inline int temp_id = 0;

    /// The attributes that monsters of `id` start with in this fight: the table's, with what this fight's wave
    /// entries have written into them. Null when the table gives none.
    static const IntMap* fightAttr(int id);
    /// A fight begins, also a restart on the same scene: its spawns start again from the table's attributes.
    static void newFight();

private:
    // The factory's steps, in its order.
    static Ref<MonsterObject> pooledOrNew(int id);
    static void copyRecord(MonsterObject& m, int id, const MonsterCfg::C_m_cfg& record);
    static void takeOverModel(MonsterObject& m, const Handle<Node>& loaded);
    static void copyRecordRest(MonsterObject& m, const MonsterCfg::C_m_cfg& record, Value param);
    static void copyEntry(MonsterObject& m, const C_c_lib_cfg_list_monsters& e, const MonsterCfg::C_m_cfg& record);
    /// Counts the monster toward its wave: always with `iscount` (which clears its `stat`), else when `stat` is 0.
    static void count(MonsterObject& m, bool iscount);

    /// Writes a wave entry's attributes into this fight's attributes of its monster.
    static void mergeAttr(int id, const IntMap& attr);
    /// The merges belong to one fight: a new level scene starts again from the table.
    static void forgetOtherFights();

    static inline OrderedMap<int, IntMap> _fightAttr;
    static inline Handle<SceneBase> _fightScene;
};

}  // namespace GameWorld::GameScripts::Manager
