#pragma once

#include "data/config/BufferCfg.h"
#include "fight/actors/BaseObject.h"
#include "fight/actors/LifeLink.h"
#include "fight/effects/EffectObject.h"
#include "platform/core/OrderedMap.h"

namespace GameWorld::GameScripts::GameObjects {

class FightObject;

/// One timed state on a fighting actor. It takes a gid but is never registered in the scene nor pooled.
class BufferObject : public BaseObject {
public:
    /// Starts it: removes what it replaces, applies its attributes, counts its category.
    void execute();
    /// Its end time from now; half as long on a boss.
    void reset();
    /// One frame of it.
    void update();
    /// One tick: heals or hurts its holder.
    void handle();
    /// Passes its extra buff on a hit on `target`.
    void handle(FightObject* target);
    /// Ends it.
    void remove();
    /// The start effect has been made.
    void onBackEffect(EffectObject& eff);
    /// The holder while it is in the life that got the buff.
    FightObject* holder() const;

    LifeLink<FightObject> owner;  ///< in the life that got the buff
    const BufferCfg::C_b_cfg* bufferCfg = nullptr;
    int begeffid = 0, endeffid = 0;
    int bufferid = 0;
    float ctime = 0;
    float intertime = 0;
    int hp = 0;
    float endtime = 0;
    float lasttime = 0;
    /// The attributes in force: the caller's or the row's own.
    const OrderedMap<int, int>* attrlist = nullptr;
    /// Holds a caller's attribute set, which `attrlist` then points at.
    OrderedMap<int, int> ownAttr;
    bool isvalid = false;
    EffectLink effect;
    std::string mat;
    int bufferType = 0;
    int specialType = 0;
    int extraBufferid = 0;
    int aniID = 0;
    int shield = 0, maxShield = 0;
    float atttatio = 0;
    int lv = 0;
};

}  // namespace GameWorld::GameScripts::GameObjects
