/*
 * Cross-checks the weapon, skill, effect and buff tables against one another and against the
 * packed assets, then tests lookups of unknown ids, cool-downs and summon counts. The table tests
 * follow ids from row to row, so a broken link shows up here with the id that holds it. The later
 * tests call the skill classes directly and move the clock with the driver.
 */
#include <gtest/gtest.h>

#include "data/config/BufferCfg.h"
#include "data/config/EffectCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/ItemData.h"
#include "fight/effects/EffectsManager.h"
#include "fight/weapons/GunManager.h"
#include "fight/weapons/SkillComponent.h"
#include "fight/weapons/SkillObject.h"
#include "platform/assets/Assets.h"
#include "platform/core/Clocks.h"
#include "support/Driver.h"

namespace GameWorld {
namespace {

// Zero or a negative id means that no effect is named, which is valid; a positive id must have a
// row.
bool hasEffect(int id) {
    return id <= 0 || GlobalConfigManager::EffectCfg2()->cfg.find(id) != nullptr;
}

// The id fills both places, so 12 gives Actor/Prefabs/Skill/12/A_P_Skill_12.prefab.
std::string skillModel(int resid) {
    return fmt::format("Actor/Prefabs/Skill/{0}/A_P_Skill_{0}.prefab", resid);
}

// Every gun that an item names can be held: its row, its skill, the models it shows and the effects it plays.
TEST(WeaponTables, EveryGunOfAnItemHasItsRowSkillModelsAndEffects) {
    support::Driver driver({.scene = support::kEmptyScene});
    // The first quality of each gun, the near weapon, the throwables, the net and the claw.
    for (const int id : {101, 201, 301, 401, 1101, 5002, 5003, 5006, 8001, 9001}) {
        const ItemData* found = GlobalConfigManager::findItem(id);
        // The assertion ends the whole test here, because the pointer is dereferenced next.
        ASSERT_TRUE(found) << id;
        const ItemData& item = *found;
        const int weapon = item.SceneRes;
        SCOPED_TRACE(fmt::format("item {} weapon {}", item.id, weapon));
        const GunCfg::C_g_cfg* gun = GunManager::GetGunCfg(weapon);
        ASSERT_TRUE(gun);
        // Bullets are looked up by the item's id, while the gun row and the models go by the
        // weapon id taken from SceneRes.
        EXPECT_GT(GunManager::Instance().getBulletNum(item.id), 0);
        EXPECT_TRUE(assets().contains(fmt::format("Actor/Prefabs/Weapon/{0}/A_P_Weapon_{0}.prefab", weapon)));
        EXPECT_TRUE(assets().contains(fmt::format("Actor/Prefabs/Weapon/{0}/A_C_Weapon_{0}.controller", weapon)));
        // Skill 0 means that the gun has none, so the loop moves on before a skill lookup that
        // would end the test.
        if (gun->skill == 0) continue;
        const SkillCfg::C_s_cfg* skill = SkillComponent::getCurSkillCfg(gun->skill);
        ASSERT_TRUE(skill);
        if (skill->r > 0) {
            EXPECT_TRUE(assets().contains(skillModel(skill->r)));
        }
        if (gun->use > 0) {
            EXPECT_TRUE(GlobalConfigManager::findItem(gun->use));
        }
    }
}

TEST(WeaponTables, SkillsEffectsAndBuffsNameOnlyWhatExists) {
    support::Driver driver({.scene = support::kEmptyScene});
    for (const auto& [id, skill] : GlobalConfigManager::SkillCfg2()->cfg) {
        SCOPED_TRACE(fmt::format("skill {}", id));
        if (skill.r > 0) {
            EXPECT_TRUE(assets().contains(skillModel(skill.r)));
        }
        for (const int effect : {skill.eff, skill.df, skill.shef, skill.sdef}) EXPECT_TRUE(hasEffect(effect));
        for (const auto& [surface, effect] : skill.hef) EXPECT_TRUE(hasEffect(effect)) << surface;
        if (skill.dbuf > 0) {
            EXPECT_TRUE(GlobalConfigManager::BufferCfg2()->cfg.find(skill.dbuf));
        }
    }
    const auto& effects = GlobalConfigManager::EffectCfg2()->cfg;
    // Ids start at 1 and may have gaps; an id without a row is passed over and is no failure.
    for (int id = 1; id < effects.size(); ++id) {
        const EffectCfg::C_e_cfg* effect = effects.find(id);
        if (!effect) continue;
        EXPECT_TRUE(assets().contains(fmt::format("Effect/{0}/Effect_{0}.prefab", effect->r))) << "effect " << id;
    }
    const auto& buffs = GlobalConfigManager::BufferCfg2()->cfg;
    for (int id = 1; id < buffs.size(); ++id) {
        const BufferCfg::C_b_cfg* buff = buffs.find(id);
        if (!buff) continue;
        // The row repeats its own id, which must agree with the key it is stored under.
        EXPECT_EQ(buff->id, id);
        EXPECT_TRUE(hasEffect(buff->begef)) << "buff " << id;
    }
}

TEST(WeaponTables, AnUnknownSkillAnswersNeutrally) {
    support::Driver driver({.scene = support::kEmptyScene});
    // A null argument is enough, since these answers depend only on the id that is asked about.
    SkillComponent skills(nullptr);
    // The neutral answer differs by lookup: -1 for animator ids, 0 for a cool-down or an icon and
    // null for a gun row. Callers have to test for the right one.
    EXPECT_EQ(skills.getAnimatorid(9999), -1);
    EXPECT_EQ(skills.getFanimatId(9999), -1);
    EXPECT_EQ(skills.getCurskillCD(9999), 0);
    EXPECT_EQ(skills.getAudio(9999), "");
    EXPECT_FALSE(skills.isQTE(9999));
    EXPECT_EQ(SkillComponent::GetPosition(9999), kZero);
    EXPECT_EQ(GunManager::GetGunCfg(999), nullptr);
    EXPECT_EQ(GunManager::getSkillIconByResID(999), 0);
    EXPECT_EQ(EffectsManager::GetEffectMountPoint(0), "");
    EXPECT_EQ(EffectsManager::GetEffectMountPoint(2050), "BulletSpawn");
}

// The seed missile waits 4 s before it is cast again, and its caster 1 s before any skill.
TEST(WeaponTables, ACoolDownHoldsTheSkillAndItsSharedIntervalHoldsEveryOther) {
    support::Driver driver({.scene = support::kEmptyScene});
    constexpr int kSeedMissile = 2050, kRollingMelon = 2051;
    SkillComponent skills(nullptr);
    EXPECT_TRUE(skills.canPlay(kSeedMissile));
    const float start = clocks().time();
    // setTime takes the moment when the skill is ready again, not a duration, so the cool-down is
    // added to the current time.
    skills.setTime(kSeedMissile, start + skills.getCurskillCD(kSeedMissile));
    // This skill was never cast, so only the interval shared by the caster's skills can hold it
    // back.
    EXPECT_FALSE(skills.canPlay(kRollingMelon));
    // After 1.1 s the shared 1 s is over but the missile's own 4 s is not; the 3 s step below
    // brings the total to 4.1 s.
    driver.stepSeconds(1.1f);
    EXPECT_TRUE(skills.canPlay(kRollingMelon));
    EXPECT_FALSE(skills.canPlay(kSeedMissile));
    driver.stepSeconds(3);
    EXPECT_TRUE(skills.canPlay(kSeedMissile));
    EXPECT_EQ(skills.getTime(kSeedMissile), start + 4);
}

TEST(WeaponTables, SummonsAreCountedAndTheirSlotsGiveBack) {
    support::Driver driver({.scene = support::kEmptyScene});
    constexpr int kCaster = 77, kSkill = 2050;
    EXPECT_EQ(SkillObject::getSumNumber(kCaster, kSkill), 0);
    // Giving back a slot when none is taken leaves the count at 0. Had -1 been stored, the two
    // additions below would give 1 and not 2.
    SkillObject::setSumNumber(kCaster, kSkill, -1);
    EXPECT_EQ(SkillObject::getSumNumber(kCaster, kSkill), 0);
    SkillObject::setSumNumber(kCaster, kSkill, 1);
    SkillObject::setSumNumber(kCaster, kSkill, 1);
    EXPECT_EQ(SkillObject::getSumNumber(kCaster, kSkill), 2);
    SkillObject::setSumNumber(kCaster, kSkill, -1);
    EXPECT_EQ(SkillObject::getSumNumber(kCaster, kSkill), 1);
    // Counting summons does not by itself create position slots, so this lookup still returns
    // null.
    EXPECT_EQ(SkillObject::getSumPosindex(kCaster, kSkill), nullptr);
}

}  // namespace
}  // namespace GameWorld
