#include "fight/buffs/BufferComponent.h"

namespace GameWorld::GameScripts::GameObjects {

BufferComponent::BufferComponent(Handle<FightObject> owner) : owner(owner) {}

void BufferComponent::AddBuff(int, float, const OrderedMap<int, int>*, float, int) {
    NOT_BUILT();
}

void BufferComponent::AddBuff(const IntList&) {
    NOT_BUILT();
}

void BufferComponent::update() {
    NOT_BUILT();
}

void BufferComponent::Remove(int) {
    NOT_BUILT();
}

void BufferComponent::RemoveAll() {
    NOT_BUILT();
}

BufferObject* BufferComponent::GetBuffer(int) const {
    NOT_BUILT();
    return nullptr;
}

bool BufferComponent::hasValid(int) const {
    NOT_BUILT();
    return false;
}

bool BufferComponent::hasValidByMd(int) const {
    NOT_BUILT();
    return false;
}

BufferObject* BufferComponent::GetBufferByMd(int) const {
    NOT_BUILT();
    return nullptr;
}

std::vector<Ref<BufferObject>> BufferComponent::GetSpecialBufferList(int) const {
    NOT_BUILT();
    return {};
}

const BufferCfg::C_b_cfg* BufferComponent::GetCfg(int) {
    NOT_BUILT();
    return nullptr;
}

void BufferComponent::addBuff(int, float, const OrderedMap<int, int>*, float, int, bool) {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
