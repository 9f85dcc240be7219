#include "fight/weapons/SkillComponent.h"

#include "fight/weapons/SkillObject.h"

namespace GameWorld::GameScripts::GameObjects {

SkillComponent::SkillComponent(Handle<FightObject> owner) : owner(owner) {}

void SkillComponent::initCom(Handle<FightObject>) {
    NOT_BUILT();
}

void SkillComponent::playSkill(int, Callback<SkillObject&>) {
    NOT_BUILT();
}

void SkillComponent::playSkill2(int) {
    NOT_BUILT();
}

void SkillComponent::initSkill(int, Callback<SkillObject&>) {
    NOT_BUILT();
}

void SkillComponent::Parse(const SkillCfg::C_s_cfg&, int, Callback<SkillObject&>) {
    NOT_BUILT();
}

bool SkillComponent::canPlay(int) {
    NOT_BUILT();
    return false;
}

void SkillComponent::setTime(int, float) {
    NOT_BUILT();
}

float SkillComponent::getTime(int) const {
    NOT_BUILT();
    return 0;
}

void SkillComponent::AdvancingHandle(int) {
    NOT_BUILT();
}

int SkillComponent::getFanimatId(int) {
    NOT_BUILT();
    return 0;
}

int SkillComponent::getAnimatorid(int) const {
    NOT_BUILT();
    return 0;
}

float SkillComponent::getlooptime(int) const {
    NOT_BUILT();
    return 0;
}

bool SkillComponent::isSumUpperLimit(int) const {
    NOT_BUILT();
    return false;
}

float SkillComponent::getDamageCoe() const {
    NOT_BUILT();
    return 0;
}

const SkillCfg::C_s_cfg* SkillComponent::getCurSkillCfg(int) {
    NOT_BUILT();
    return nullptr;
}

float SkillComponent::getCurskillCD(int) const {
    NOT_BUILT();
    return 0;
}

std::string SkillComponent::getAudio(int) const {
    NOT_BUILT();
    return {};
}

float SkillComponent::attRange(int) const {
    NOT_BUILT();
    return 0;
}

float SkillComponent::getMainCD(int) {
    NOT_BUILT();
    return 0;
}

const IntRows* SkillComponent::getAdvBuffer(int) const {
    NOT_BUILT();
    return nullptr;
}

const IntRows* SkillComponent::getAttBuffer(int) const {
    NOT_BUILT();
    return nullptr;
}

bool SkillComponent::isQTE(int) const {
    NOT_BUILT();
    return false;
}

int SkillComponent::skilltype(int) {
    NOT_BUILT();
    return 0;
}

float SkillComponent::QTETime(int) const {
    NOT_BUILT();
    return 0;
}

int SkillComponent::GetSkillIcon(int) {
    NOT_BUILT();
    return 0;
}

int SkillComponent::GetSkillUseNum(int) {
    NOT_BUILT();
    return 0;
}

float SkillComponent::GetSkillRang(int) {
    NOT_BUILT();
    return 0;
}

float SkillComponent::GetSkillBuffRange(int) {
    NOT_BUILT();
    return 0;
}

int SkillComponent::GetSkillBuffID(int) {
    NOT_BUILT();
    return 0;
}

int SkillComponent::GetSkillRangeBuf(int) {
    NOT_BUILT();
    return 0;
}

int SkillComponent::GetSkillQte(int) {
    NOT_BUILT();
    return 0;
}

int SkillComponent::GetSkillPick(int) {
    NOT_BUILT();
    return 0;
}

int SkillComponent::getEff(int) {
    NOT_BUILT();
    return 0;
}

float SkillComponent::getAtkDis(int) {
    NOT_BUILT();
    return 0;
}

float SkillComponent::getGoBackTime(int) {
    NOT_BUILT();
    return 0;
}

bool SkillComponent::getGoBack(int) {
    NOT_BUILT();
    return false;
}

}  // namespace GameWorld::GameScripts::GameObjects
