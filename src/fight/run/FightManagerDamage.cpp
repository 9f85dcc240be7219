/*
 * Works out the whole hit points that one hit deals. A projectile or a striking actor is first
 * reduced to a `Hit`, and an item's fixed damage, if there is one, ends the calculation there.
 * Otherwise the kinds of attacker and target choose the formula, and the first-bullet, split and
 * pierce factors follow. It is no pure query: a player's hit on a monster uses up the monster's
 * `_firstHurt`, and a head kill also clears `TalentManager::_HeadRatio` and shows a text, so a
 * second call for the same hit can answer differently.
 */
#include "data/config/GlobalConfigManager.h"
#include "data/config/GunCfg.h"
#include "data/config/ItemAttrCfg.h"
#include "data/config/SkillCfg.h"
#include "data/player/PlayerManager.h"
#include "fight/actors/PlayerObject.h"
#include "fight/run/FightManager.h"
#include "fight/run/TalentManager.h"
#include "fight/weapons/GunManager.h"
#include "fight/weapons/SkillObject.h"
#include "meta/DataManager.h"
#include "meta/NewGuideManager.h"
#include "meta/PlaceManager.h"
#include "monsters/MonsterObject.h"
#include "monsters/MonsterView.h"
#include "platform/core/Random.h"
#include "platform/physics/Contacts.h"

namespace GameWorld::GameScripts::Manager {
namespace {

// Attributes of the actors.
constexpr int kMaxHp = 1;
constexpr int kAttack = 2;
constexpr int kHeadPercent = 6;
constexpr int kHeadBonus = 44;
// Of the player record: the head-kill chance.
constexpr int kHeadKillChance = 4800;
// Of the idle business, per monster id.
constexpr int kBusinessBase = 6000;
constexpr int kBusinessRate = 6101;
constexpr int kBusinessHeadKill = 6201;
constexpr int kBusinessDefence = 6301;

/// Item damage tables fall back to this stage key.
constexpr int kFallbackStage = 1001;
constexpr int kHeadKillTextStyle = 3;
constexpr int kChanceRange = 10000;
constexpr float kHeadFactor = 1.25f;
// Rates count in ten-thousandths: 2500 adds 0.25 to a factor.
constexpr float kUnit = 10000;

/// What one hit brings with it: the projectile's, or a direct hit's defaults.
struct Hit {
    Ref<BaseObject> attacker;
    int skillId = 0;
    int itemId = -1;
    float fam = 1;
    float atten = 0;
    // The formulas multiply by `dcoe` + 1, so this default doubles a direct hit unless
    // DamageCalculate sets it to 0.
    float dcoe = 1;
    int pierce = 0;
    int weaponType = 0;
    int split = 1;
    float endFire = 0;
    std::string hitName;
};

// A projectile brings its own skill id, and `skillid` is ignored. Its attacker is what
// `liveOwner()` gives; an empty one makes the hit worth 0. An object that is neither projectile
// nor actor gives no hit.
std::optional<Hit> hitOf(const Ref<BaseObject>& attobj, int skillid) {
    if (auto* skill = dynamic_cast<SkillObject*>(attobj.get())) {
        Hit hit{.attacker = skill->liveOwner(), .skillId = skill->skillId};
        hit.itemId = skill->use_item;
        hit.fam = skill->fam;
        hit.atten = skill->_CurAtten;
        const SkillCfg::C_s_cfg* row = GlobalConfigManager::SkillCfg2()->cfg.find(hit.skillId);
        // Without a skill row the coefficient is 0, which leaves a factor of 1, and the split of 1
        // divides nothing.
        hit.dcoe = row ? row->dcoe : 0;
        hit.split = row ? std::max(1, row->num) : 1;
        hit.pierce = skill->_canThrough;
        hit.weaponType = skill->weap_type;
        hit.endFire = skill->_EndFireValue;
        // The struck node's name is needed for piercing shots alone, whose head test also goes by
        // name.
        if (hit.pierce >= 1 && skill->_RaycastHit.node) hit.hitName = skill->_RaycastHit.node->name();
        return hit;
    }
    if (dynamic_cast<FightObject*>(attobj.get())) return Hit{.attacker = attobj, .skillId = skillid};
    return std::nullopt;
}

/// The fixed damage that an item deals in this stage, if it has one.
std::optional<int> itemDamage(int itemId) {
    if (itemId == -1) return std::nullopt;
    const auto* row = GlobalConfigManager::ItemAttrCfg2()->cfg.find(itemId);
    if (!row) return std::nullopt;
    const int stage = FightManager::stageKey();
    // The stage's own entry wins; the fallback serves stages that the item's table lacks.
    if (const int* damage = row->attk.find(stage)) return *damage;
    if (const int* damage = row->attk.find(kFallbackStage)) return *damage;
    return std::nullopt;
}

// A key that the table lacks yields 0 and so adds nothing: weapon type 4 has a flat bonus in `wt`
// but no rate in `w`.
int pick(int key, std::initializer_list<std::pair<int, int>> table, const FightObject& of) {
    for (const auto& [k, attribute] : table) {
        if (k == key) return of.getAttValue(attribute);
    }
    return 0;
}

/// The player's bonuses to one hit.
struct PlayerBonus {
    // `value`, `wt` and `hv` are points added to the attack; `u`, `v`, `w`, `hp6` and `hw` are
    // ten-thousandths; `first` is a plain fraction.
    float value = 0, u = 0, v = 0, wt = 0, w = 0, hv = 0, hp6 = 0, hw = 0, first = 0;
};

PlayerBonus bonusOf(const PlayerObject& player, int combatClass, int weaponType, bool head) {
    PlayerBonus bonus;
    bonus.first = GunManager::Instance().firstBulletValue();
    bonus.value = static_cast<float>(pick(combatClass, {{1, 41}, {2, 42}, {3, 43}}, player));
    bonus.u = static_cast<float>(pick(combatClass, {{1, 11}, {2, 12}, {3, 13}}, player));
    if (combatClass == 1 && weaponType == 3) bonus.v = static_cast<float>(player.getAttValue(39));
    if (combatClass == 2 && weaponType == 2) bonus.v = static_cast<float>(player.getAttValue(34));
    bonus.wt = static_cast<float>(pick(weaponType, {{1, 7}, {2, 8}, {3, 9}, {4, 10}}, player));
    bonus.w = static_cast<float>(pick(weaponType, {{1, 26}, {2, 30}, {3, 35}}, player));
    if (head) {
        bonus.hv = static_cast<float>(player.getAttValue(kHeadBonus));
        bonus.hp6 = static_cast<float>(player.getAttValue(kHeadPercent));
        bonus.hw = static_cast<float>(pick(weaponType, {{1, 50}, {2, 51}, {3, 52}}, player));
    }
    return bonus;
}

/// The one-shot kill of a monster's first hit in the head. Answers whether it happened.
bool tryHeadKill(MonsterObject& target, const Collision* collision) {
    // The gun's share may leave a fraction, which still beats the draw below it.
    float chance = static_cast<float>(TalentManager::_HeadRatio);
    // A waiting `_HeadRatio` replaces the computed chance altogether, without the gun's share.
    if (chance <= 0) {
        chance = static_cast<float>(PlayerManager::getPlayerAtt(kHeadKillChance) +
                                    PlaceManager::GetAttByID(target.monsterid, kBusinessHeadKill));
        if (chance > 0) {
            const int gunType = FightManager::_player->gun_type();
            // A gun type without an entry has a share of 0, which rules the head kill out.
            chance *= GlobalConfigManager::GunCfg2()->head_rate.valueOr(gunType, 0);
        }
    }
    // The draw is at most 9999, so a chance of 10000 cannot fail. A failed draw leaves
    // `_HeadRatio` in place for a later hit.
    if (chance <= 0 || chance <= static_cast<float>(rng().between(0, kChanceRange - 1))) return false;
    TalentManager::_HeadRatio = 0;
    // Cleared here as well because DamageCalculate returns right after a head kill, before it
    // reaches its own clearing.
    target._firstHurt = false;
    const Vec3 at = collision ? collision->point : target.getCurPosition();
    target.showBloodText(GlobalConfigManager::getContent("fightTip_1"), at.x, at.y, at.z, kHeadKillTextStyle);
    target._isHead = true;
    return true;
}

/// The desperation talent: more attack the lower the player's life.
float desperation(const PlayerObject& player) {
    const FloatList* steps = TalentManager::Jedi();
    if (!steps || !DataManager::fight) return 0;
    const float maxHp = static_cast<float>(std::max(1, player.getAttValue(kMaxHp)));
    const float lost = 1 - static_cast<float>(DataManager::fight->hp) / maxHp;
    // Only full steps of lost life count. With 450 of 1000 left, a step of 0.2 and a gain of 30,
    // the loss of 0.55 holds two steps and gives 60.
    return static_cast<float>(truncToInt(std::floor(lost / steps->valueOr(1, 1)) * steps->valueOr(2)));
}

/// The player's hit on a monster, of attack `A`, with the monster's business rate `a` and base `b`.
float playerHitOnMonster(const Hit& hit, const PlayerBonus& bonus, const PlayerObject& player, float A, float a,
                         float b, bool head) {
    A += desperation(player);
    // `u` and `v` are summed into one factor, while the class, weapon and business rates multiply
    // each other.
    const float classRate = 1 + (bonus.u + bonus.v) / kUnit;
    const float weaponRate = 1 + bonus.w / kUnit;
    const float businessRate = 1 + a / kUnit;
    float damage = 0;
    if (head) {
        // An attack of 100 with `wt` 20 and `u` 1000, the other bonuses and `dcoe` 0 and `fam` 1,
        // deals 120 * 1.1 = 132 to the body and 132 * 1.25 = 165 to the head.
        const float headRate = kHeadFactor + (bonus.hw + bonus.hp6) / kUnit;
        damage = (hit.dcoe + 1) * hit.fam * (b + bonus.hv + A + bonus.value + bonus.wt) * classRate * headRate *
                 weaponRate * businessRate;
    } else {
        damage = (hit.dcoe + 1) * hit.fam * (b + bonus.value + bonus.wt + A) * classRate * weaponRate * businessRate;
    }
    // 0 means that there is no such factor, not that the damage is lost.
    if (hit.endFire > 0) damage *= hit.endFire;
    return damage;
}

}  // namespace

int FightManager::DamageCalculate(Ref<BaseObject> attobj, Ref<BaseObject> bearobj, const Collision* collision,
                                  int skillid, int addfiream) {
    std::optional<Hit> found = hitOf(attobj, skillid);
    if (!found || !found->attacker || !bearobj) return 0;
    Hit& hit = *found;
    // Fixed damage skips everything below: no bonus, split or pierce loss applies, and
    // `_firstHurt` stays as it was.
    if (const std::optional<int> fixed = itemDamage(hit.itemId)) return *fixed;

    auto* attackerMonster = dynamic_cast<MonsterObject*>(hit.attacker.get());
    auto* targetMonster = dynamic_cast<MonsterObject*>(bearobj.get());
    auto* player = dynamic_cast<PlayerObject*>(hit.attacker.get());
    // The reference cast throws on any other type, so a projectile's owner must be a fighting
    // actor.
    const auto& attacker = dynamic_cast<const FightObject&>(*hit.attacker);

    int combatClass = 0;
    bool head = false;
    float attack = 0, a = 0, b = 0, d = 0;
    if (attackerMonster) {
        // The class is that of the monster in the exchange, and the attacker's when both are
        // monsters. It selects the player's defence here and the player's bonuses in the other
        // branch.
        combatClass = combatClassOf(*attackerMonster);
        attack = static_cast<float>(attacker.getAttValue(kAttack));
        if (hit.skillId == 0) hit.dcoe = 0;
        d = static_cast<float>(PlaceManager::GetAttByID(attackerMonster->monsterid, kBusinessDefence));
    } else if (targetMonster) {
        combatClass = combatClassOf(*targetMonster);
        const bool contactHead = collision && targetMonster->isHeadShot(collision);
        // For a piercing shot either the stored node name or the contact may prove the head; the
        // one-shot kill below accepts the contact alone.
        head = hit.pierce >= 1 ? targetMonster->isHeadShot(hit.hitName) : contactHead;
        head = head || contactHead;
        // The draw stands last, since it has side effects and must not run for a boss, during a
        // guide or after the first hurt.
        if (contactHead && targetMonster->_firstHurt && !targetMonster->isBoss && player &&
            NewGuideManager::CurGuideType == 0 && targetMonster->IsHeadShot(collision) &&
            tryHeadKill(*targetMonster, collision)) {
            return targetMonster->_hp;
        }
        if (player) {
            // Any player hit that gets here, even on the body, ends the chance of a head kill;
            // hits by others leave it open.
            targetMonster->_firstHurt = false;
            b = static_cast<float>(PlaceManager::GetAttByID(targetMonster->monsterid, kBusinessBase));
            a = static_cast<float>(PlaceManager::GetAttByID(targetMonster->monsterid, kBusinessRate));
        }
    }

    PlayerBonus bonus;
    if (player) {
        attack = static_cast<float>(player->getAttValue(kAttack));
        bonus = bonusOf(*player, combatClass, hit.weaponType, head);
    }

    // The extra is added before the rates, so it is scaled along with the attack.
    float A = attack + static_cast<float>(addfiream);
    float damage = 0;
    if (auto* hurtPlayer = dynamic_cast<PlayerObject*>(bearobj.get()); hurtPlayer && !player) {
        // Defence is chosen by the attacker's class. An attack of 200 with `dcoe` 0, `def` 2000
        // and `d` 500 deals 200 * 0.8 * 0.95 = 152.
        const float def = static_cast<float>(pick(combatClass, {{1, 15}, {2, 16}, {3, 17}}, *hurtPlayer));
        damage = (hit.dcoe + 1) * A * (1 - def / kUnit) * (1 - d / kUnit);
    } else if (dynamic_cast<SkillObject*>(bearobj.get())) {
        damage = (hit.dcoe + 1) * hit.fam * A;
    } else if (targetMonster && !player) {
        damage = (hit.dcoe + 1) * A;
    } else if (targetMonster) {
        damage = playerHitOnMonster(hit, bonus, *player, A, a, b, head);
    }

    // These factors apply after any formula: 120 with `first` 0.5 becomes 180, a split of 3 leaves
    // 60, and a pierce loss of 0.25 leaves 45.
    if (bonus.first > 0) damage *= 1 + bonus.first;
    if (hit.split >= 2) damage /= static_cast<float>(hit.split);
    if (hit.atten > 0 && hit.pierce >= 1) damage = hit.atten < 1 ? damage * (1 - hit.atten) : 0;
    // Rounding once, at the end, keeps the fractions of the earlier steps.
    return roundToInt(damage);
}

}  // namespace GameWorld::GameScripts::Manager
