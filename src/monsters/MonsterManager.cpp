/*
 * Turns table rows and wave entries into monsters that are registered with the fight. The creation
 * calls all lead to Parse, which resets the object, writes the row, lays the entry over it,
 * applies the caller's position and fall distance, and only then registers, initialises and counts
 * the monster. Spawns of one id share a static attribute map, so what one entry merges also
 * reaches later spawns of that id until newFight or a change of scene clears it.
 */
#include "monsters/MonsterManager.h"

#include "data/config/GlobalConfigManager.h"
#include "fight/run/FightManager.h"
#include "frame/Pool.h"
#include "frame/assets/AssetProxy.h"
#include "frame/scenes/GameWorld.h"
#include "frame/scenes/SceneProxy.h"
#include "monsters/MonsterObject.h"
#include "platform/core/Random.h"

namespace GameWorld::GameScripts::Manager {
namespace {

/// A draw in [-extent, extent]; exactly 0 for an extent of 0.
float offsetWithin(float extent) {
    return extent == 0 ? 0 : rng().real(-extent, extent);
}

/// The entry's walk points, on the terrain. Element 0 of the table's list is a placeholder.
std::vector<Vec3> terrainWay(const CfgList<Vec3>& way) {
    std::vector<Vec3> points;
    for (const Vec3& point : way.rows()) points.push_back(SceneProxy::PickTerrainPos(point));
    return points;
}

}  // namespace

MonsterManager& MonsterManager::Instance() {
    static MonsterManager instance;
    return instance;
}

std::string MonsterManager::poolSign(int monsterid) {
    return fmt::format("Monster_{}", monsterid);
}

bool MonsterManager::CreateChapterMonsters(const ChapterLibCfg::C_c_lib_cfg_list* cfg) {
    if (!cfg) cfg = FightManager::Wavecfg;
    if (!cfg || !cfg->monsters) return false;
    const int count = cfg->monsters.size();
    // Element 0 is skipped: a list of size 4 builds entries 1, 2 and 3, and a list of size 1
    // builds none yet still answers true. A null result from Parse does not stop the loop.
    for (int index = 1; index < count; ++index) {
        Parse(&cfg->monsters[index], 0, false, kZero, {}, nullptr, index, 0);
    }
    return true;
}

const MonsterCfg::C_m_cfg* MonsterManager::GetMonsterCfg(int id) {
    return GlobalConfigManager::MonsterCfg2()->cfg.find(id);
}

Ref<MonsterObject> MonsterManager::Parse(const C_c_lib_cfg_list_monsters* elem, int monsterid, bool iscount, Vec3 pos,
                                         Value param, Handle<Node> loaded, int index, int fd) {
    const int id = elem ? elem->id : monsterid;
    // An entry's id must be at least 1, while a bare id is refused here only when it is 0; a
    // negative one goes on to the table lookup.
    if (elem ? id < 1 : id == 0) return nullptr;
    temp_id = id;
    const MonsterCfg::C_m_cfg* record = GetMonsterCfg(id);
    if (!record) return nullptr;

    Ref<MonsterObject> monster = pooledOrNew(id);
    MonsterObject& m = *monster;
    // This must come before any copying. Several later writes are conditional and would otherwise
    // leave a pooled object with values from its previous life.
    m.resetLife();
    copyRecord(m, id, *record);
    takeOverModel(m, loaded);
    copyRecordRest(m, *record, std::move(param));

    // mergeAttr does not check the scene itself. Without this call, the entry's attributes would
    // go into the last scene's map and be cleared again by fightAttr below.
    forgetOtherFights();
    if (elem) copyEntry(m, *elem, *record);
    // A zero vector means that no position was given, so the one from the entry or the row stands.
    if (pos != kZero) m.position = pos;
    if (fd >= 1) m.falldis = static_cast<float>(fd);

    m.pooltye = poolSign(id);
    // Read after copyEntry, so that this entry's own merged attributes are already included.
    if (const IntMap* attr = fightAttr(id)) m.initBaseAtt(attr->entries());

    FightManager::AddSceneObject(monster);
    m.onInitialize(index);
    if (loaded) m.loadObject = m.LocalLoadTransform = loaded;
    // Comes last because it depends on the final stat, which the entry may have changed;
    // onInitialize still sees that stat before iscount clears it.
    count(m, iscount);
    return monster;
}

Ref<MonsterObject> MonsterManager::pooledOrNew(int id) {
    Ref<MonsterObject> monster = Pool::getItemByClass<MonsterObject>(poolSign(id));
    if (!monster) return makeRef<MonsterObject>();
    // A reused object gets a new gid for its new life; a newly made one is returned as its
    // constructor left it.
    monster->objectGid = FightManager::GetGid();
    return monster;
}

void MonsterManager::copyRecord(MonsterObject& m, int id, const MonsterCfg::C_m_cfg& record) {
    // copyEntry later passes this field to mergeAttr as the key, so it must be set before the
    // entry is applied.
    m.monsterid = id;
    m.crigRatio = record.crig;
    m.objectResid = record.r;
    m.scale = record.scale;
    m.delaytime = record.t;
    m.alivetime = record.at;
    m.position = record.p;
    m.exp = record.exp;
    m.anistate = record.a;
    m.monsterTYpe = record.mt;
    m.attackRange = static_cast<float>(record.ra);
    m.combatType = record.ctype;
    m.isActivePuppet = record.pupp;
    m.force = static_cast<float>(record.force);
    m.blowforce = static_cast<float>(record.blow);
    m.isBoss = record.boss;
    m.deadEff = record.def;
    m.aiType = record.aitype;
    m.walkv = record.walkv;
    m.planteid = record.pid;
    m.plantstar = record.pstar;
    m.aniControllerID = record.ctr;
    m.stat = record.stat;
    m.EludeCfg = record.elude;
    m.spec = record.spec;
    m.aimeff = record.aimeff;
}

// A model handed over replaces any of the object's own; it is taken up once the life has begun, as beginning one
// throws away a model that the object holds without a shell of its own.
void MonsterManager::takeOverModel(MonsterObject& m, const Handle<Node>& loaded) {
    if (loaded && m.loadObject && m.loadObject != loaded) {
        // The exchange empties the field before Destroy runs. Parse stores the new model only
        // after onInitialize.
        AssetProxy::Destroy(std::exchange(m.loadObject, nullptr));
        m.LocalLoadTransform = nullptr;
    }
}

void MonsterManager::copyRecordRest(MonsterObject& m, const MonsterCfg::C_m_cfg& record, Value param) {
    if (record.ats != 0) m.attSpeed = record.ats;
    m.sumParam = std::move(param);
    // Points at the table row itself, so the row has to outlive this use.
    m.MonsterCfg = &record;
    // Its own copy: time phases and impositions rewrite it during this life only.
    m.skills = record.sk;
    if (record.pa) m.skDamage = record.pa.entries();
    m.camp = record.camp;
    m.fiextargetpos = record.tar;
    m.angle = record.rota;
}

void MonsterManager::copyEntry(MonsterObject& m, const C_c_lib_cfg_list_monsters& e,
                               const MonsterCfg::C_m_cfg& record) {
    if (e.exp != 0) m.exp = e.exp;
    m.position = e.p;
    if (e.rotate != kZero) m.angle = e.rotate;
    // For a row without attributes the entry's are not merged, and fightAttr stays null for that
    // id.
    if (e.attr && record.attr) mergeAttr(m.monsterid, e.attr);
    // Here 0 and -1 are real values that replace the row's; only -2 and below keep it.
    if (e.a >= -1) m.anistate = e.a;
    if (e.pupp) m.isActivePuppet = true;
    if (e.scale != 0) m.scale = e.scale;
    if (e.force != 0) m.force = static_cast<float>(e.force);
    if (e.blow != 0) m.blowforce = static_cast<float>(e.blow);
    m.gold = e.gold;
    m.falldis = e.fd;
    m.flyspeed = e.fs;
    if (e.stat != 0) m.stat = e.stat;
    m.talk_s = e.talk_s;
    m.talk_e = e.talk_e;
    // Tests the entry's own value, not the resulting anistate: a 2 that comes from the row does
    // not suppress the way.
    if (e.way && e.a != 2) m.way = terrainWay(e.way);
    m.openelude = e.openelude;
    m.close = e.close;
    m.dead_close = e.dead_close;
    m.close_node1 = e.close_node1;
    m.close_node2 = e.close_node2;
    m.btime = e.btime;
    m.anger2 = e.anger2;
    m.dmonster = e.dmonster;
    m.dmonster2 = e.dmonster2;
    m.item = e.item;
    m.tact = e.tact;
    m.runAway = e.runaway;
    m.fend = e.fend;
    m.isGuide = e.guide;
    m.waitp = e.waitp;
    m.chaptercfg = &e;
    m.strds = record.strds;
    if (e.elude) m.EludeCfg = e.elude;
    if (e.spec) m.spec = e.spec;
    if (e.aimeff > 0) m.aimeff = e.aimeff;
}

void MonsterManager::count(MonsterObject& m, bool iscount) {
    if (iscount) {
        m.stat = 0;
        FightManager::UpdateMonsterNum(1);
    } else if (m.stat == 0) {
        FightManager::UpdateMonsterNum(1);
    }
}

Ref<MonsterObject> MonsterManager::CreateMonsterByid(int monster_id, bool iscount, Vec3 pos, Value param) {
    return Parse(nullptr, monster_id, iscount, pos, std::move(param), nullptr, 0, 0);
}

Ref<MonsterObject> MonsterManager::CreateMonsterByid(int monster_id, bool iscount, Vec3 pos, Value param, int fd) {
    return Parse(nullptr, monster_id, iscount, pos, std::move(param), nullptr, 0, fd);
}

Ref<MonsterObject> MonsterManager::CreateMonsterBycfg(Ref<MonsterObject> orig, const C_c_lib_cfg_list_monsters* elem,
                                                      int monsterid, bool iscount, Vec3 pos, Value param,
                                                      Handle<Node> load, bool enrandps) {
    if (!elem) return nullptr;
    Vec3 point;
    if (elem->randps && enrandps) {
        // Index 0 is the table's placeholder; with only that there is nothing to draw.
        const int count = elem->randps.size();
        // With a count of 4 the bounds are 1 and 3, so the placeholder is never drawn.
        point = count > 1 ? elem->randps[rng().between(1, count - 1)] : pos;
    } else if (elem->randp != kZero) {
        // Kept as designed: the box is not centred on `p`.
        point = {offsetWithin(elem->randp.x), offsetWithin(elem->randp.y), offsetWithin(elem->randp.z)};
    } else {
        point = elem->p != kZero ? elem->p : pos;
    }
    // The shift applies to whichever point was chosen, pos included: (1, 0, 2) with orig at (10,
    // 0, 5) gives (11, 0, 7).
    if (orig && elem->relapos) point += orig->getCurPosition();
    return Parse(elem, monsterid, iscount, point, std::move(param), load, 0, 0);
}

const IntMap* MonsterManager::fightAttr(int id) {
    forgetOtherFights();
    // The pointer leads into the shared map and is valid only until that is cleared.
    if (const IntMap* merged = findValue(_fightAttr, id)) return merged;
    const MonsterCfg::C_m_cfg* record = GetMonsterCfg(id);
    return record && record->attr ? &record->attr : nullptr;
}

void MonsterManager::mergeAttr(int id, const IntMap& attr) {
    // The first merge starts from the row's attributes, later ones from the earlier result. A row
    // of {1: 100, 2: 5} and an entry of {2: 8} give {1: 100, 2: 8}.
    if (!_fightAttr.contains(id)) _fightAttr.emplace(id, GetMonsterCfg(id)->attr);
    OrderedMap<int, int>& merged = _fightAttr.at(id).edit();
    for (const auto& [key, value] : attr) merged[key] = value;
}

void MonsterManager::newFight() {
    _fightScene = GameWorld::Instance().Cur_Scene.get();
    // Cleared without comparing scenes, as forgetOtherFights would not notice a restart on the
    // same one.
    _fightAttr.clear();
}

void MonsterManager::forgetOtherFights() {
    const Handle<SceneBase> current = GameWorld::Instance().Cur_Scene.get();
    if (current == _fightScene) return;
    // Remembered so that the next call returns early; otherwise each call would wipe the merges
    // made since.
    _fightScene = current;
    _fightAttr.clear();
}

}  // namespace GameWorld::GameScripts::Manager
