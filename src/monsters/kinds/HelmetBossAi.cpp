#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::HelmetBossSkill(int /*skill*/) {
    NOT_BUILT();
}

void MonsterObject::HelmetSkillGrothComplete() {
    NOT_BUILT();
}

void MonsterObject::HelmetElude(int) {
    NOT_BUILT();
}

void MonsterObject::HelmetEludeEnd(const Value&) {
    NOT_BUILT();
}

bool MonsterObject::HelmetRebound(SkillObject&) {
    NOT_BUILT();
    return false;
}

void MonsterObject::ShootSkill(Node&, Vec3, MonsterObject&, const std::string&, int) {
    NOT_BUILT();
}

void MonsterObject::HelmetReboundSkill(Handle<Node>, const Value&) {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
