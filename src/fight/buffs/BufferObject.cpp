/*
 * Runs one buff from start to end. execute works out its strength and duration, adds its
 * attributes to the holder and counts its md in the holder's specialMd; update ticks it and ends
 * it on time; remove takes back what execute gave. The isvalid flag ties these together: it is set
 * once the holder proves live, and cleared first thing in remove, so the undoing happens once.
 */
#include "fight/buffs/BufferObject.h"

#include "fight/actors/FightObject.h"
#include "fight/actors/PlayerObject.h"
#include "fight/buffs/BufferComponent.h"
#include "fight/effects/EffectsManager.h"
#include "fight/run/FightManager.h"
#include "platform/core/Clocks.h"
#include "ui/NotificationIDs.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

constexpr int kAttack = 2;  // the player's attribute whose share a `calc` buff ticks for
constexpr int kNoCategory = 0;

float now() {
    return clocks().time();
}

bool isLive(const FightObject* actor) {
    return actor && !actor->isDead && !actor->isDisposed;
}

}  // namespace

FightObject* BufferObject::holder() const {
    return owner.ofLife();
}

void BufferObject::execute() {
    FightObject* actor = holder();
    if (!isLive(actor)) {
        isvalid = false;
        return;
    }
    // Remove only queues, so the replaced buffs stay in force beside this one until their
    // component's next pass.
    for (const int id : bufferCfg->re.rows()) {
        if (actor->bufferComponent && actor->bufferComponent->hasValid(id)) actor->bufferComponent->Remove(id);
    }
    if (bufferCfg->calc == 1 && atttatio > 0) {
        const int attack = FightManager::_player ? FightManager::_player->getAttValue(kAttack) : 0;
        // With ratio 0.5, attack 200 and row hp -1, each tick is worth -100.
        hp = roundToInt(atttatio * static_cast<float>(attack * bufferCfg->hp));
    }
    // Starts again from the row's hp, so it overrides the calc result. The level moves the value
    // away from zero: hp -10, hp_x 2.5 and lv 4 give -20.
    if (bufferCfg->hp_x > 0) {
        const float away = bufferCfg->hp >= 0 ? 1.0f : -1.0f;
        hp = roundToInt(static_cast<float>(bufferCfg->hp) + away * bufferCfg->hp_x * static_cast<float>(lv));
    }
    // Replaces a duration given by the caller, rounded to a whole number: ct 5, ct_x 0.5 and lv 4
    // give 7. It must come before reset, which reads ctime.
    if (bufferCfg->ct_x > 0) {
        ctime = static_cast<float>(roundToInt(bufferCfg->ct + bufferCfg->ct_x * static_cast<float>(lv)));
    }
    // Set before the effect is asked for, because onBackEffect stops an effect whose buff is not
    // valid.
    isvalid = true;
    if (begeffid != 0) EffectsManager::PlayEff(actor->objectGid, begeffid, {this, &BufferObject::onBackEffect});
    if (attrlist && !attrlist->empty()) actor->addAtt(*attrlist, 1);

    const int before = valueOr(actor->specialMd, bufferCfg->md, 0);
    actor->specialMd[bufferCfg->md] = before + 1;
    reset();
    if (!mat.empty() && before == 0) actor->changeMaterial(mat, bufferid, bufferCfg->change);
    actor->onBufferExuct(bufferid, bufferCfg->md);
}

// Leaves lasttime alone, so a refresh does not shift the ticks.
void BufferObject::reset() {
    const FightObject* actor = holder();
    endtime = now() + (actor ? ctime * actor->buffTimeRate() : ctime);
}

void BufferObject::update() {
    if (specialType == 0) {
        if (intertime > 0) {
            // Despite its name, lasttime is when the next tick is due. It starts at 0, so the
            // first update ticks; with interval 2, a tick at 10 is followed by one from 12 on.
            if (now() - lasttime >= 0) {
                lasttime = now() + intertime;
                handle();
            }
        } else {
            handle();
        }
    }
    // Checked after the tick, so a buff with ctime 0 and specialType 0 ticks once and ends in its
    // first update.
    if (now() >= endtime || ctime == 0) remove();
    // The isvalid test keeps this from undoing the speed that remove has just restored.
    if (bufferCfg->md == 1 && isvalid) {
        if (FightObject* actor = holder()) actor->UpdateAnimatorSpeed(false, 0);
    }
}

void BufferObject::handle() {
    FightObject* actor = holder();
    if (!actor) return;
    if (hp > 0) {
        actor->setHp(actor->hp() + hp);
        actor->refreshHpHead();
    } else if (hp < 0) {
        // Damage is passed as a positive amount: hp -20 deals 20.
        actor->onTakeDamage(Ref<BaseObject>(this), -hp, nullptr, nullptr);
    }
    actor->onBufferHandle(bufferid);
}

void BufferObject::handle(FightObject* target) {
    if (!isLive(target) || !isvalid || extraBufferid < 1) return;
    FightObject* receiver = nullptr;
    if (bufferType == BufferComponent::ATTACT) receiver = holder();
    if (bufferType == BufferComponent::STRIKE) receiver = target;
    if (receiver && receiver->bufferComponent) receiver->bufferComponent->AddBuff(extraBufferid);
}

void BufferObject::remove() {
    if (!isvalid) return;
    isvalid = false;
    // Done before the holder check, so the effect goes even when the holder's life is over.
    if (effect) EffectsManager::Remove(*effect, false);
    effect = {};
    FightObject* actor = holder();
    if (!actor) return;
    if (attrlist && !attrlist->empty()) actor->addAtt(*attrlist, -1);

    const int md = bufferCfg->md;
    int left = 0;
    // The count never drops below 0. With two buffs of one md, the first to end leaves 1, so the
    // material and, for md 1, the animator speed stay until the second ends.
    if (const int* count = findValue(actor->specialMd, md); count && *count >= 1) {
        left = *count - 1;
        actor->specialMd[md] = left;
    }
    if (md == 1 && left <= 0) actor->UpdateAnimatorSpeed(false, 1);
    if (!mat.empty() && left <= 0) actor->recoverMaterial();
    // Buffs of category 0 each report their end; other categories report only when the last one
    // goes.
    if (md == kNoCategory || left <= 0) actor->onBufferRemove(bufferid, md);
    if (actor == static_cast<FightObject*>(FightManager::_player.get()))
        NotificationIDsMgr::send(NotificationIDs::ID_RemoveBuff, bufferid);
}

void BufferObject::onBackEffect(EffectObject& eff) {
    // The effect can arrive after the buff has ended; nothing would remove it later, so it is
    // stopped here.
    if (!isvalid) {
        eff.Stop();
        return;
    }
    effect = eff;
    if (FightObject* actor = holder()) actor->onBufferEffectLoad(eff);
}

}  // namespace GameWorld::GameScripts::GameObjects
