/*
 * Defines part of the projectile's interface, where each method apart from the constructor and the
 * two map accessors runs `NOT_BUILT()`, followed by a neutral value if it has a result. The two
 * accessors hand out the summon records, which are kept outside any single projectile.
 */
#include "fight/weapons/SkillObject.h"

#include "platform/core/Lasting.h"

namespace GameWorld::GameScripts::GameObjects {

// Runs only for a new projectile; a pooled one skips it, which is why `Parse` sets `skillId`
// again.
SkillObject::SkillObject(int skillid) : skillId(skillid) {}

void SkillObject::onLoadObjectPrefabed(Node&) {
    NOT_BUILT();
}

void SkillObject::onUpdate() {
    NOT_BUILT();
}

void SkillObject::onRemove() {
    NOT_BUILT();
}

std::string SkillObject::getResLoadPath() const {
    NOT_BUILT();
    return {};
}

// `VesselHandEnd` also ends up here, with the default parameter.
void SkillObject::onAutoRemove(const Value&) {
    NOT_BUILT();
}

float SkillObject::damagecoe() const {
    NOT_BUILT();
    return 0;
}

FightObject* SkillObject::liveOwner() const {
    NOT_BUILT();
    return nullptr;
}

void SkillObject::OnCollisionEnterAct(const Collision&) {
    NOT_BUILT();
}

void SkillObject::TargetHandle(const Collision*) {
    NOT_BUILT();
}

void SkillObject::EffectCollider(Collider&) {
    NOT_BUILT();
}

bool SkillObject::onTakeDamage(Ref<BaseObject>, int, const Collision*, Handle<Collider>) {
    NOT_BUILT();
    return false;
}

void SkillObject::TakeHit() {
    NOT_BUILT();
}

bool SkillObject::InitThroughMonster() {
    NOT_BUILT();
    return false;
}

void SkillObject::OnRayCastCheckHit() {
    NOT_BUILT();
}

// `playSkill` calls this after the caster has filled in its data, but without `onInitialize`, so
// it cannot count on a model.
void SkillObject::DirectPlayskill() {
    NOT_BUILT();
}

void SkillObject::sumMonster() {
    NOT_BUILT();
}

int SkillObject::getSumNumber(int, int) {
    NOT_BUILT();
    return 0;
}

void SkillObject::setSumNumber(int, int, int) {
    NOT_BUILT();
}

std::vector<int>* SkillObject::getSumPosindex(int, int) {
    NOT_BUILT();
    // The braces make a null pointer, not an empty list, so callers must test it.
    return {};
}

void SkillObject::setSumPosindex(int, int, int, int) {
    NOT_BUILT();
}

bool SkillObject::sumUpperLimit() const {
    NOT_BUILT();
    return false;
}

void SkillObject::InitVessel() {
    NOT_BUILT();
}

// Returns a reference, so changes reach every user of the record. Indexing with an unknown caster
// or skill inserts an entry with count 0.
std::map<int, std::map<int, int>>& SkillObject::sumMonsterList() {
    return lasting<std::map<int, std::map<int, int>>>();
}

// Slot states {1, 0, 1} leave only slot 1 free. Indexing a new skill inserts an empty list, so
// check its size before reading a slot.
std::map<int, std::map<int, std::vector<int>>>& SkillObject::posMonster() {
    return lasting<std::map<int, std::map<int, std::vector<int>>>>();
}

void SkillObject::runInit() {
    NOT_BUILT();
}

void SkillObject::InitDir() {
    NOT_BUILT();
}

void SkillObject::onLinearRun() {
    NOT_BUILT();
}

void SkillObject::onParabolaRun() {
    NOT_BUILT();
}

void SkillObject::CustomInit() {
    NOT_BUILT();
}

void SkillObject::onCustomRun() {
    NOT_BUILT();
}

void SkillObject::WalkToNext() {
    NOT_BUILT();
}

void SkillObject::UpdateSkillBackState() {
    NOT_BUILT();
}

void SkillObject::UpdateSkillBack() {
    NOT_BUILT();
}

void SkillObject::explodeWhenStill() {
    NOT_BUILT();
}

void SkillObject::splitInTwo() {
    NOT_BUILT();
}

void SkillObject::showAimMarker() {
    NOT_BUILT();
}

bool SkillObject::isPlayerSkill() const {
    NOT_BUILT();
    return false;
}

}  // namespace GameWorld::GameScripts::GameObjects
