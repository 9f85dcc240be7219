/*
 * Turns rows of the skill table into casts for one owner. A projectile cast goes through
 * `playSkill`, `initSkill` and `Parse`, which leaves its result in `curSkill` for the caster to
 * complete before launch; `playSkill2` instead damages enemies around the owner directly. Casting
 * neither checks nor starts a cool-down: callers ask `canPlay` first and report the cast through
 * `setTime`. The remaining lookups read the row afresh and fall back to a neutral value when there
 * is none, apart from the first animation, which is cached.
 */
#include "fight/weapons/SkillComponent.h"

#include "data/config/GlobalConfigManager.h"
#include "fight/actors/FightObject.h"
#include "fight/actors/NpcObject.h"
#include "fight/actors/PickUpObject.h"
#include "fight/actors/PlayerObject.h"
#include "fight/buffs/BufferComponent.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/GunManager.h"
#include "fight/weapons/SkillObject.h"
#include "frame/Pool.h"
#include "frame/helpers/LayerHelper.h"
#include "frame/sound/NewSoundManager.h"
#include "monsters/MonsterView.h"
#include "platform/core/Clocks.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

// Kinds of an advancing buff row: who receives it.
enum AdvancingKind { kOwner = 1, kOwnerCamp = 2, kTarget = 3, kTargetCamp = 4 };

constexpr float kCampReach = 100;
constexpr float kAreaHeight = 1;

float now() {
    return clocks().time();
}

}  // namespace

SkillComponent::SkillComponent(Handle<FightObject> owner) {
    initCom(owner);
}

void SkillComponent::initCom(Handle<FightObject> newOwner) {
    owner = newOwner;
    if (!owner) return;
    using HitObject = void (FightObject::*)(const Collision*, Ref<BaseObject>, Ref<BaseObject>, bool, Handle<Collider>);
    using HitNode = void (FightObject::*)(const Collision*, Ref<BaseObject>, Handle<Node>, bool, Handle<Collider>);
    // `onSkillHitObject` is overloaded, so the casts choose the version by signature: one for
    // scene objects, one for plain nodes. `Parse` copies both callbacks into each projectile, so
    // they must be bound before the first cast.
    onHitBaseObjectAction = {owner.get(), static_cast<HitObject>(&FightObject::onSkillHitObject)};
    onHitGameObjectAction = {owner.get(), static_cast<HitNode>(&FightObject::onSkillHitObject)};
}

// Gives null for an id that the table lacks; callers must test the result before reading a column.
const SkillCfg::C_s_cfg* SkillComponent::getCurSkillCfg(int skillid) {
    return GlobalConfigManager::SkillCfg2()->cfg.find(skillid);
}

// Takes a projectile from the pool under a key such as "Skill_12" or makes a new one, then writes
// the table's values over whatever an earlier cast left. The result is only stored in `curSkill`;
// registering and starting it is up to the caller.
void SkillComponent::Parse(const SkillCfg::C_s_cfg& cfg, int skillid, const Callback<SkillObject&>& onCreate) {
    const std::string key = fmt::format("Skill_{}", skillid);
    Ref<SkillObject> skill = Pool::getItemByClass<SkillObject>(key);
    if (skill) {
        // A reused object still carries the gid of its previous flight, so it gets a new one to
        // count as a different scene object.
        skill->objectGid = FightManager::GetGid();
    } else {
        skill = makeRef<SkillObject>(skillid);
    }
    skill->skillId = skillid;
    skill->owner = owner.get();
    // Remembers the key that this projectile was requested under, so that it can go back to the
    // same pool.
    skill->pooltye = key;
    skill->objectResid = cfg.r;
    skill->scale = cfg.scale;
    skill->mpName = cfg.mp;
    skill->customRun = cfg.custom;
    skill->position = cfg.p;
    skill->speed = cfg.s;
    skill->rospeed = cfg.rot;
    skill->isDire = cfg.dir;
    skill->attRange = cfg.ran;
    skill->isCrush = cfg.crush;
    skill->hp = cfg.hp;
    skill->type = cfg.ty;
    // This and `sumCfg` point into the table's row rather than copying it, so the row must outlive
    // the projectile.
    skill->SkillCfg = &cfg;
    skill->sumCfg = cfg.sum.get();
    skill->beAttackdTime = cfg.atktime;
    skill->bGoBack = cfg.goback;
    skill->goBackTime = cfg.gbt;

    // The player and NPCs share one layer; any other caster, or none, gets the monsters' layer.
    const bool friendly =
        owner && (owner.get() == FightManager::_player.get() || dynamic_cast<NpcObject*>(owner.get()));
    skill->idx_layer = friendly ? LayerHelper::Idx_Pskill : LayerHelper::Idx_Mskill;
    skill->onHitBaseObjectAction = onHitBaseObjectAction;
    skill->onHitGameObjectAction = onHitGameObjectAction;
    if (onCreate) {
        skill->onInitedActionParam = {forever,
                                      [onCreate](BaseObject& built) { onCreate(static_cast<SkillObject&>(built)); }};
    } else {
        // Clears the callback of an earlier cast, which a reused projectile would otherwise still
        // hold.
        skill->onInitedActionParam = {};
    }
    curSkill = skill;
}

void SkillComponent::initSkill(int skillid, const Callback<SkillObject&>& onCreate) {
    const SkillCfg::C_s_cfg* cfg = getCurSkillCfg(skillid);
    // `curSkill` stays as it was on this path, so a caller that wants to detect failure has to
    // clear it beforehand, as `playSkill` does.
    if (!cfg) {
        Log::warning("{} not find in skillcfg", skillid);
        return;
    }
    Parse(*cfg, skillid, onCreate);
}

void SkillComponent::playSkill(int skillid, const Callback<SkillObject&>&) {
    if (!owner) return;
    FightObject& caster = *owner;
    const std::string sound = getAudio(skillid);
    // Played once per cast, outside the loop; all projectiles of the cast share the resulting id.
    const int soundId = sound.empty() ? NewSoundManager::kNoSound : NewSoundManager::Instance().playSound(sound);

    auto* player = dynamic_cast<PlayerObject*>(&caster);
    GunManager& gun = GunManager::Instance();
    const int count = player ? gun.gunShotNum() : 1;
    for (int i = 1; i <= count; ++i) {
        // Without this, an id missing from the table would leave the previous projectile in place
        // and launch it again.
        curSkill = nullptr;
        initSkill(skillid);
        if (!curSkill) return;
        SkillObject& skill = *curSkill;
        skill.skillindex = i;
        skill.soundGid = soundId;
        if (player) {
            // Integer division drops the last two digits: gun id 1203 gives 12.
            skill.weap_type = gun.CurGunId / 100;
            skill.use_item = gun._curGunCfg ? gun._curGunCfg->use : 0;
            skill.range = gun._curGunCfg ? gun._curGunCfg->range : 0;
        }
        // A skill without a model is resolved on the spot: it is neither registered as a scene
        // object nor initialized, but the caster still fills in its data first.
        if (skill.objectResid == 0) {
            caster.OnSkillParamAdd(skill);
            skill.DirectPlayskill();
            continue;
        }
        if (skill.SkillCfg->pick == 1) {
            if (PickUpObject* carried = caster.carriedPickUp()) {
                skill.baseObject = carried->baseObject;
                skill.loadObject = carried->loadObject;
                // Counts as its own model, so that starting the projectile keeps it.
                skill.lastResid = skill.objectResid;
            }
        }
        if (gun.RaycastHitInfo()) skill.RayPoint = gun.RaycastHitInfo().point;
        // Must come before `onInitialize`, which may set the projectile up at once and then needs
        // the caster's launch data.
        caster.OnSkillParamAdd(skill);
        // Registered first: a reused model sets up at once, and may ask for its own removal.
        FightManager::AddSceneObject(curSkill);
        skill.onInitialize();
    }
}

void SkillComponent::playSkill2(int skillid) {
    if (!owner) return;
    FightObject& caster = *owner;
    // Until a projectile has been built there is nothing for the owner to fill in.
    if (curSkill) caster.OnSkillParamAdd(*curSkill);
    const SkillCfg::C_s_cfg* cfg = getCurSkillCfg(skillid);
    if (!cfg) {
        Log::warning("{} not find in skillcfg", skillid);
        return;
    }
    if (cfg->au) NewSoundManager::Instance().playSound(cfg->au);
    // The limit is tested only after a hit, so without this return a skill with no targets would
    // still damage one enemy.
    if (cfg->targetNum == 0) return;
    // The player's position is at the hands that the camera carries, too high for the band to reach the ground.
    const auto* player = dynamic_cast<const PlayerObject*>(&caster);
    const Vec3 origin = player ? player->feet() : caster.getCurPosition();
    int hits = 0;
    FightManager::EachEnemyAround(caster, origin, cfg->ran, kAreaHeight, kAnyCamp, [&](FightObject& monster) {
        const int damage = FightManager::DamageCalculate(Ref<BaseObject>(&caster), &monster, nullptr, skillid, 0);
        monster.onTakeDamage(nullptr, damage, nullptr, nullptr);
        // True while more targets are allowed: with `targetNum` 3 the first two hits return true
        // and the third returns false.
        return ++hits < cfg->targetNum;
    });
}

// Both the owner's shared lock and the skill's own cool-down must have run out; a time exactly
// equal to either counts as ready. The last answer stays in `tempTime` and `temCan`.
bool SkillComponent::canPlay(int skillid) {
    const float time = now();
    tempTime = getTime(skillid);
    temCan = time >= nexttime && time >= tempTime;
    return temCan;
}

// Stores the skill's own ready time and locks all of the owner's skills for its main cool-down.
// Cast at 10 with `cd` 5 and `mcd` 1, the skill is ready again at 15 and the others from 11.
// `nexttime` is replaced, not extended.
void SkillComponent::setTime(int skillid, float time) {
    cdList[skillid] = time;
    nexttime = now() + getMainCD(skillid);
}

float SkillComponent::getTime(int skillid) const {
    // A skill that was never cast reads as 0, so only the shared lock can hold it back.
    return valueOr(cdList, skillid, 0.0f);
}

void SkillComponent::AdvancingHandle(int skillid) {
    const IntRows* rows = getAdvBuffer(skillid);
    if (!rows || !owner) return;
    FightObject& caster = *owner;
    for (const IntList& row : rows->rows()) {
        // Entry 1 of a row is the buff and entry 2 its receiver; a row with an unknown receiver is
        // ignored.
        const int buff = row.valueOr(1);
        Ref<FightObject> target = caster.getAtttarget().as<FightObject>();
        switch (row.valueOr(2)) {
            case kOwner:
                if (caster.bufferComponent) caster.bufferComponent->AddBuff(buff);
                break;
            case kOwnerCamp:
                FightManager::addbuffer(buff, caster.getCurPosition(), kCampReach, kCampReach, caster.camp);
                break;
            case kTarget:
                if (target) FightManager::addbuffer(target, buff);
                break;
            case kTargetCamp:
                if (target)
                    FightManager::addbuffer(buff, caster.getCurPosition(), kCampReach, kCampReach, target->camp);
                break;
            default: break;
        }
    }
}

// Caches only ids of 0 and above. A missing skill or a negative `fat` gives -1 and is looked up
// again next time, while a cached id is returned without consulting the table.
int SkillComponent::getFanimatId(int skillid) {
    if (const int* cached = findValue(aniskillid, skillid)) return *cached;
    const SkillCfg::C_s_cfg* cfg = getCurSkillCfg(skillid);
    if (!cfg || cfg->fat < 0) return -1;
    aniskillid[skillid] = cfg->fat;
    return cfg->fat;
}

int SkillComponent::getAnimatorid(int skillid) const {
    const SkillCfg::C_s_cfg* cfg = getCurSkillCfg(skillid);
    return cfg && cfg->at >= 0 ? cfg->at : -1;
}

// The same column `t` that `QTETime` reads, but here it counts only if the skill has an animation.
float SkillComponent::getlooptime(int skillid) const {
    const SkillCfg::C_s_cfg* cfg = getCurSkillCfg(skillid);
    return cfg && cfg->at >= 0 ? cfg->t : 0;
}

bool SkillComponent::isSumUpperLimit(int skillid) const {
    const SkillCfg::C_s_cfg* cfg = getCurSkillCfg(skillid);
    if (!cfg || !cfg->sum || !owner) return false;
    // Summons are counted per caster and skill; with a `max` of 3, a count of 3 already reaches
    // the limit.
    return SkillObject::getSumNumber(owner->objectGid, skillid) >= cfg->sum->max;
}

float SkillComponent::getDamageCoe() const {
    // Depends on the last build rather than on a skill id, so any later cast by this owner changes
    // the answer; before the first one it is 0.
    if (!curSkill || !curSkill->SkillCfg) return 0;
    return std::max(0.0f, curSkill->SkillCfg->dcoe);
}

// The skill's own cool-down, unlike `getMainCD`, which holds back every skill of the owner.
float SkillComponent::getCurskillCD(int skillid) const {
    const SkillCfg::C_s_cfg* cfg = getCurSkillCfg(skillid);
    return cfg ? cfg->cd : 0;
}

// An empty result makes `playSkill` cast silently.
std::string SkillComponent::getAudio(int skillid) const {
    const SkillCfg::C_s_cfg* cfg = getCurSkillCfg(skillid);
    return cfg ? std::string(cfg->au) : "";
}

float SkillComponent::attRange(int skillid) const {
    return GetSkillRang(skillid);
}

float SkillComponent::getMainCD(int skillid) {
    const SkillCfg::C_s_cfg* cfg = getCurSkillCfg(skillid);
    return cfg ? cfg->mcd : 0;
}

// Returns a pointer into the table, not a copy. Null covers both a missing skill and a row without
// such buffs, so callers need a single test.
const IntRows* SkillComponent::getAdvBuffer(int skillid) const {
    const SkillCfg::C_s_cfg* cfg = getCurSkillCfg(skillid);
    return cfg && cfg->advb ? &cfg->advb : nullptr;
}

const IntRows* SkillComponent::getAttBuffer(int skillid) const {
    const SkillCfg::C_s_cfg* cfg = getCurSkillCfg(skillid);
    return cfg && cfg->attb ? &cfg->attb : nullptr;
}

bool SkillComponent::isQTE(int skillid) const {
    return GetSkillQte(skillid) > 0;
}

int SkillComponent::skilltype(int skillid) {
    const SkillCfg::C_s_cfg* cfg = getCurSkillCfg(skillid);
    return cfg ? cfg->ty : 0;
}

float SkillComponent::QTETime(int skillid) const {
    const SkillCfg::C_s_cfg* cfg = getCurSkillCfg(skillid);
    return cfg ? std::max(0.0f, cfg->t) : 0;
}

int SkillComponent::GetSkillIcon(int skillid) {
    const SkillCfg::C_s_cfg* cfg = getCurSkillCfg(skillid);
    return cfg ? cfg->icon : 0;
}

int SkillComponent::GetSkillUseNum(int skillid) {
    const SkillCfg::C_s_cfg* cfg = getCurSkillCfg(skillid);
    return cfg ? cfg->use : 0;
}

// `playSkill2` uses the same column `ran` as the radius of its area.
float SkillComponent::GetSkillRang(int skillid) {
    const SkillCfg::C_s_cfg* cfg = getCurSkillCfg(skillid);
    return cfg ? cfg->ran : 0;
}

float SkillComponent::GetSkillBuffRange(int skillid) {
    const SkillCfg::C_s_cfg* cfg = getCurSkillCfg(skillid);
    return cfg ? cfg->buffran : 0;
}

int SkillComponent::GetSkillBuffID(int skillid) {
    const SkillCfg::C_s_cfg* cfg = getCurSkillCfg(skillid);
    return cfg ? cfg->dbuf : 0;
}

int SkillComponent::GetSkillRangeBuf(int skillid) {
    const SkillCfg::C_s_cfg* cfg = getCurSkillCfg(skillid);
    return cfg ? cfg->ranbuf : 0;
}

// `kZero` may be the row's real value or mean that there is no row; only `getCurSkillCfg` tells
// them apart.
Vec3 SkillComponent::GetPosition(int skillid) {
    const SkillCfg::C_s_cfg* cfg = getCurSkillCfg(skillid);
    return cfg ? cfg->p : kZero;
}

int SkillComponent::GetSkillQte(int skillid) {
    const SkillCfg::C_s_cfg* cfg = getCurSkillCfg(skillid);
    return cfg ? cfg->qte : 0;
}

int SkillComponent::GetSkillPick(int skillid) {
    const SkillCfg::C_s_cfg* cfg = getCurSkillCfg(skillid);
    return cfg ? cfg->pick : 0;
}

int SkillComponent::getEff(int skillid) {
    const SkillCfg::C_s_cfg* cfg = getCurSkillCfg(skillid);
    return cfg ? cfg->eff : 0;
}

float SkillComponent::getAtkDis(int skillid) {
    const SkillCfg::C_s_cfg* cfg = getCurSkillCfg(skillid);
    return cfg ? cfg->atkdis : 0;
}

// `Parse` copies this and the `getGoBack` flag into each projectile, so a projectile in flight
// does not ask here.
float SkillComponent::getGoBackTime(int skillid) {
    const SkillCfg::C_s_cfg* cfg = getCurSkillCfg(skillid);
    return cfg ? cfg->gbt : 0;
}

bool SkillComponent::getGoBack(int skillid) {
    const SkillCfg::C_s_cfg* cfg = getCurSkillCfg(skillid);
    return cfg && cfg->goback;
}

}  // namespace GameWorld::GameScripts::GameObjects
