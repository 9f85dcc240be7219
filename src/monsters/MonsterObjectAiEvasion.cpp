#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::checkElude(const std::string& /*part*/, int /*damage*/) {
    NOT_BUILT();
}

void MonsterObject::eludeHeadHandle(int /*mode*/, std::string /*part*/, int /*damage*/) {
    NOT_BUILT();
}

void MonsterObject::eludeDodge(int /*damage*/) {
    NOT_BUILT();
}

bool MonsterObject::damageHnalde(const std::string& /*partkey*/, int /*damage*/,
                                 OrderedMap<std::string, C_m_cfg_elud_head_part>& /*parts*/) {
    NOT_BUILT();
    return false;
}

void MonsterObject::eludeEnd(int /*mode*/, bool /*effect*/, bool /*recove*/) {
    NOT_BUILT();
}

void MonsterObject::eludeEndTime(int /*mode*/) {
    NOT_BUILT();
}

void MonsterObject::RemoveBranch() {
    NOT_BUILT();
}

bool MonsterObject::CanUnrealWalk() {
    NOT_BUILT();
    return false;
}

void MonsterObject::UpdateUnrealEffect() {
    NOT_BUILT();
}

void MonsterObject::aiLevelCheck() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
