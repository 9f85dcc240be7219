/*
 * Holds one actor's buffs by id and decides when each starts, is refreshed and is dropped. Both
 * AddBuff forms end in addBuff, which checks the row and the cool-down, then queues the id, resets
 * a live buff or builds a new one and executes it. The isupdate flag marks the walk in update;
 * while it is set, adds go to addlist and RemoveAll only raises isremove. After the walk, update
 * clears everything if asked, else applies removals and then adds.
 */
#include "fight/buffs/BufferComponent.h"

#include "data/config/GlobalConfigManager.h"
#include "fight/actors/FightObject.h"
#include "fight/actors/PlayerObject.h"
#include "fight/run/FightManager.h"
#include "platform/core/Clocks.h"
#include "ui/NotificationIDs.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld::GameScripts::GameObjects {

BufferComponent::BufferComponent(Handle<FightObject> owner) : owner(owner) {}

// Null for an unknown id. Buffs keep this pointer, and may point attrlist into the row, so the
// table must outlive them.
const BufferCfg::C_b_cfg* BufferComponent::GetCfg(int buf_id) {
    return GlobalConfigManager::BufferCfg2()->cfg.find(buf_id);
}

void BufferComponent::AddBuff(int buf_id, float ctiem, const OrderedMap<int, int>* attr, float atttatio, int lv) {
    addBuff(buf_id, ctiem, attr, atttatio, lv, true);
}

void BufferComponent::AddBuff(const IntList& bufs) {
    for (const int id : bufs.rows()) AddBuff(id);
}

// A replayed add skips the cool-down: its time was stored when it was queued, so the test would refuse it.
void BufferComponent::addBuff(int buf_id, float ctiem, const OrderedMap<int, int>* attr, float atttatio, int lv,
                              bool checkCd) {
    const BufferCfg::C_b_cfg* row = GetCfg(buf_id);
    if (!row) {
        Log::warning("【{}】buffrt 配置不存在", buf_id);
        return;
    }
    if (checkCd && row->cd > 0) {
        const float now = clocks().time();
        // A refused add leaves the stored time alone. With cd 5 and an add accepted at 10, one at
        // 12 is refused (2 < 5) and one at 15 passes.
        if (const float* last = findValue(bufferCd, buf_id); last && now - *last < row->cd) return;
        bufferCd[buf_id] = now;
    }
    if (isupdate) {
        // Only the id is kept, so the replay uses the row's duration and attributes, and level 0.
        addlist.push_back(buf_id);
        return;
    }
    if (const Ref<BufferObject>* held = findValue(BuffList, buf_id)) {
        // A live buff only gets a new end time; the other arguments are not applied to it. An
        // ended one still waiting in the map is replaced.
        if ((*held)->isvalid) {
            (*held)->reset();
            return;
        }
        BuffList.erase(buf_id);
    }

    const Ref<BufferObject> buff = makeRef<BufferObject>();
    buff->bufferCfg = row;
    buff->owner = owner.get();
    buff->bufferid = row->id;
    buff->ctime = ctiem != 0 ? ctiem : row->ct;
    buff->intertime = row->inte;
    buff->hp = row->hp;
    buff->begeffid = row->begef;
    buff->endeffid = row->endef;
    if (attr) {
        // The caller's set is copied, so it need not outlive this call.
        buff->ownAttr = *attr;
        buff->attrlist = &buff->ownAttr;
    } else {
        buff->attrlist = &row->att.entries();
    }
    buff->mat = row->mat;
    buff->bufferType = row->ty;
    buff->extraBufferid = row->exb;
    buff->specialType = row->sm;
    buff->aniID = row->at;
    buff->maxShield = row->sh;
    if (row->sh > 0) buff->shield = buff->maxShield;
    buff->atttatio = atttatio;
    buff->lv = lv;
    // Stored before execute, so that hooks run from there already find the buff. If execute finds
    // no live holder, the entry stays invalid and the next pass drops it.
    BuffList[buf_id] = buff;
    buff->execute();
    if (owner && owner.get() == static_cast<FightObject*>(FightManager::_player.get())) {
        NotificationIDsMgr::send(NotificationIDs::ID_AddBuff, buf_id);
    }
}

void BufferComponent::update() {
    if (BuffList.empty()) return;
    isupdate = true;
    // Hooks may queue, but never change the map while it is walked.
    for (const auto& [id, buff] : BuffList) {
        tempbuff = buff.get();
        if (buff->isvalid) {
            buff->update();
        } else {
            // A buff that ends in its own update above stays in the map, invalid, until the next
            // pass reaches this branch.
            removelist.push_back(id);
        }
    }
    isupdate = false;
    // RemoveAll was called during the walk. It also empties both queues, so nothing is left to
    // apply.
    if (isremove) {
        RemoveAll();
        return;
    }
    // The queue is taken out first: a Remove made while a buff ends goes to the new list and waits
    // for the next pass. An id queued twice is not found the second time.
    for (const int id : std::exchange(removelist, {})) {
        if (const Ref<BufferObject>* held = findValue(BuffList, id)) {
            // This reference keeps the buff alive through its own removal and the erase.
            const Ref<BufferObject> buff = *held;
            buff->remove();
            BuffList.erase(id);
        }
    }
    // Adds follow removals, so an id that was just erased starts as a new buff instead of being
    // reset.
    for (const int id : std::exchange(addlist, {})) addBuff(id, 0, nullptr, 0, 0, false);
}

// A removal of what is not held would wait for a later buff of the same id and end it at once.
void BufferComponent::Remove(int id) {
    if (!BuffList.contains(id)) return;
    // Queued outside a pass too, so the buff stays valid and is updated once more before it ends.
    removelist.push_back(id);
}

// The queues are emptied too, so that nothing queued reaches a pooled actor's next life.
void BufferComponent::RemoveAll() {
    isremove = true;
    if (isupdate) return;
    // The map is swapped out first, so hooks that run while buffs end cannot change the one being
    // walked.
    const OrderedMap<int, Ref<BufferObject>> buffs = std::exchange(BuffList, {});
    for (const auto& [id, buff] : buffs) buff->remove();
    tempbuff = nullptr;
    removelist.clear();
    addlist.clear();
    isremove = false;
}

BufferObject* BufferComponent::GetBuffer(int bufferid) const {
    const Ref<BufferObject>* held = findValue(BuffList, bufferid);
    return held ? held->get() : nullptr;
}

bool BufferComponent::hasValid(int bufferid) const {
    const BufferObject* buff = GetBuffer(bufferid);
    return buff && buff->isvalid;
}

bool BufferComponent::hasValidByMd(int md) const {
    return GetBufferByMd(md) != nullptr;
}

// Several buffs may share an md; the first valid one in map order is returned.
BufferObject* BufferComponent::GetBufferByMd(int md) const {
    for (const auto& [id, buff] : BuffList) {
        if (buff->isvalid && buff->bufferCfg->md == md) return buff.get();
    }
    return nullptr;
}

// Ended buffs not yet erased are included, so callers must check isvalid where it matters.
std::vector<Ref<BufferObject>> BufferComponent::GetSpecialBufferList(int eBufferType) const {
    std::vector<Ref<BufferObject>> found;
    for (const auto& [id, buff] : BuffList) {
        if (buff->specialType == eBufferType) found.push_back(buff);
    }
    return found;
}

}  // namespace GameWorld::GameScripts::GameObjects
