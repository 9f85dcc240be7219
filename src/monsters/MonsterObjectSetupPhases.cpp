#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::CheckHPSkill() {
    NOT_BUILT();
}
void MonsterObject::StrawDanceBoss(int) {
    NOT_BUILT();
}
void MonsterObject::checkAnger(int) {
    NOT_BUILT();
}
void MonsterObject::TimeRefreshSkill() {
    NOT_BUILT();
}
void MonsterObject::SetSummon() {
    NOT_BUILT();
}
void MonsterObject::RecoverSkillImpose() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
