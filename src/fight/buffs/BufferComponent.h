#pragma once

#include <map>
#include <vector>

#include "fight/buffs/BufferObject.h"

namespace GameWorld::GameScripts::GameObjects {

/// A fighting actor's live buffs, by buff id, updated once a frame from the actor's own update. Whatever a buff's
/// tick or end sets off on the same holder is queued until the pass has visited them all.
class BufferComponent : public Shared {
public:
    /// Who receives a buff's extra buff on a hit.
    enum EBufferType { ATTACT = 0, STRIKE = 1 };

    explicit BufferComponent(Handle<FightObject> owner);

    /// Adds or refreshes a buff. `ctiem` 0 takes the row's duration, a null `attr` the row's attributes, `atttatio` is
    /// the attack ratio of a buff whose damage comes from the player's attack.
    void AddBuff(int buf_id, float ctiem, const OrderedMap<int, int>* attr, float atttatio, int lv);
    void AddBuff(int buf_id, int lv = 0) { AddBuff(buf_id, 0, nullptr, 0, lv); }
    /// Each id from element 1.
    void AddBuff(const IntList& bufs);
    /// The per-frame pass, from the owner's update.
    void update();
    /// Queues a held buff's removal for the next pass.
    void Remove(int id);
    /// Ends every buff; during a pass, at its end.
    void RemoveAll();
    /// The entry for the id, live or just ended.
    BufferObject* GetBuffer(int bufferid) const;
    bool hasValid(int bufferid) const;
    bool hasValidByMd(int md) const;
    BufferObject* GetBufferByMd(int md) const;
    std::vector<Ref<BufferObject>> GetSpecialBufferList(int eBufferType) const;
    static const BufferCfg::C_b_cfg* GetCfg(int buf_id);

    OrderedMap<int, Ref<BufferObject>> BuffList;
    std::vector<int> removelist;
    std::vector<int> addlist;
    bool isupdate = false;
    bool isremove = false;
    Handle<FightObject> owner;
    /// Buff id to the game time of its last accepted application.
    std::map<int, float> bufferCd;
    Handle<BufferObject> tempbuff;

private:
    void addBuff(int buf_id, float ctiem, const OrderedMap<int, int>* attr, float atttatio, int lv, bool checkCd);
};

}  // namespace GameWorld::GameScripts::GameObjects
