#include "monsters/MonsterManager.h"

namespace GameWorld::GameScripts::Manager {

MonsterManager& MonsterManager::Instance() {
    static MonsterManager instance;
    return instance;
}

std::string MonsterManager::poolSign(int monsterid) {
    return fmt::format("Monster_{}", monsterid);
}

bool MonsterManager::CreateChapterMonsters(const ChapterLibCfg::C_c_lib_cfg_list*) {
    NOT_BUILT();
    return false;
}

Ref<MonsterObject> MonsterManager::Parse(const C_c_lib_cfg_list_monsters*, int, bool, Vec3, Value, Handle<Node>, int,
                                         int) {
    NOT_BUILT();
    return nullptr;
}

Ref<MonsterObject> MonsterManager::CreateMonsterByid(int monster_id, bool iscount, Vec3 pos, Value param) {
    return Parse(nullptr, monster_id, iscount, pos, std::move(param), nullptr, 0, 0);
}

Ref<MonsterObject> MonsterManager::CreateMonsterByid(int monster_id, bool iscount, Vec3 pos, Value param, int fd) {
    return Parse(nullptr, monster_id, iscount, pos, std::move(param), nullptr, 0, fd);
}

Ref<MonsterObject> MonsterManager::CreateMonsterBycfg(Ref<MonsterObject>, const C_c_lib_cfg_list_monsters*, int, bool,
                                                      Vec3, Value, Handle<Node>, bool) {
    NOT_BUILT();
    return nullptr;
}

const MonsterCfg::C_m_cfg* MonsterManager::GetMonsterCfg(int) {
    NOT_BUILT();
    return nullptr;
}

const IntMap* MonsterManager::fightAttr(int) {
    NOT_BUILT();
    return nullptr;
}

void MonsterManager::mergeAttr(int, const IntMap&) {
    NOT_BUILT();
}

void MonsterManager::forgetOtherFights() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::Manager
