/*
 * Checks the talent rules on a hand-made fight in an empty scene: level caps, weighted offers, and
 * the values that talents give to magazines, blasts, lasers and head shots. Held talents lie in
 * the fight record as id and level, and their numbers come from the configured row of the same id.
 * Each test makes its GameDriver, then calls startFight(), and may overwrite rows through table()
 * to get round figures. TalentManager also keeps state of its own outside the record, which is why
 * clear() is part of the set-up and the subject of some checks.
 */
#include <gmock/gmock.h>

#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/SkillCfg.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "fight/run/TalentManager.h"
#include "meta/DataManager.h"
#include "support/game/GameDriver.h"

namespace GameWorld {
namespace {

using support::GameDriver;
using support::kEmptyScene;
using Def = TalentManager::TalentDef;

// Returns the live table, not a copy: what a test writes here is what TalentManager reads next.
FightCfg& table() {
    return *GlobalConfigManager::FightCfg2();
}

/// A fight of the plain chapter with an empty record.
FightData& startFight() {
    DataManager::fight = makeRef<FightData>();
    FightManager::isFighting = true;
    FightManager::CurChapter = 2;
    FightManager::CurLevel = 1;
    // A new record alone would not do: the blocked groups and the head shot chance live in the
    // manager and would carry over from an earlier fight.
    TalentManager::clear();
    return *DataManager::fight;
}

TEST(FightTalents, AMagazineGrowsByItsShareInSinglePrecision) {
    GameDriver game({.scene = kEmptyScene});
    FightData& fight = startFight();
    EXPECT_EQ(TalentManager::addAmm(30), 30) << "not held";
    fight.talent[Def::Amm] = 2;
    FloatList& v = table().talent[Def::Amm].v;
    v = FloatList{0.0f, 0.1f};
    // The share counts once per level: two levels of 0.1 make 30 x 1.2 = 36.
    EXPECT_EQ(TalentManager::addAmm(30), 36);
    v = FloatList{0.0f, 0.05f};
    // Two levels of 0.05 make a factor of 1.1, whose nearest float is slightly too large. In
    // double precision the product stays above 33, and rounding up would give 34; as a float it is
    // 33 exactly.
    EXPECT_EQ(TalentManager::addAmm(30), 33) << "1.1 x 30 lies just above 33";
}

TEST(FightTalents, LevelsStopAtTheirCapAndUnknownTalentsAreRefused) {
    GameDriver game({.scene = kEmptyScene});
    FightData& fight = startFight();
    const int cap = table().talent[Def::Money].c;
    // Two more than fit: with a cap of 3, five calls have to leave level 3.
    for (int i = 0; i < cap + 2; ++i) TalentManager::addTalent(Def::Money, 1);
    EXPECT_EQ(fight.talent.at(Def::Money), cap);
    EXPECT_TRUE(TalentManager::isTalentLimit(Def::Money));
    int level = 0;
    EXPECT_NE(TalentManager::findTalentValue(Def::Money, level), nullptr);
    EXPECT_EQ(level, cap);

    TalentManager::addTalent(999, 1);
    EXPECT_EQ(fight.talent.count(999), 0u);
    TalentManager::subTalent(Def::Money, cap);
    // Taking off the last level removes the entry instead of leaving a level of 0 behind.
    EXPECT_EQ(fight.talent.count(Def::Money), 0u);
    EXPECT_EQ(TalentManager::findTalentValue(Def::Money, level), nullptr);
    // The level is written even when nothing is found; it still held the cap from the earlier
    // call.
    EXPECT_EQ(level, 0);

    TalentManager::addTalent(Def::Life, 1);
    TalentManager::addTalent(Def::Life, 1);
    EXPECT_EQ(fight._aliveCount, 2) << "each level is one extra life";
    TalentManager::subTalent(Def::Life, 1);
    EXPECT_EQ(fight._aliveCount, 1);
}

TEST(FightTalents, AnOfferDrawsByWeightWithoutRepeatsAndHonoursGroups) {
    GameDriver game({.scene = kEmptyScene});
    startFight();
    IntRows& pool = table().talent_lib2[1];
    // Row 0 is a placeholder and the candidates start at 1. The three rows differ in nothing but
    // their talent, so none is favoured.
    pool = IntRows{IntList{}, IntList{0, 10, Def::Hot}, IntList{0, 10, Def::Ice}, IntList{0, 10, Def::Money}};
    table().talent_lib[1].list = IntList{1, 1};

    EXPECT_EQ(*TalentManager::randomTalent(3, 0, 1), (std::vector<int>{Def::Hot, Def::Ice, Def::Money}))
        << "no more candidates than places: in table order";
    // A place without a candidate is filled with 0, so the list has the length asked for.
    EXPECT_EQ(*TalentManager::randomTalent(4, 0, 1), (std::vector<int>{Def::Hot, Def::Ice, Def::Money, 0}));
    // The draw is random, so one good result proves little; twenty make a repeat likely to show.
    for (int i = 0; i < 20; ++i) {
        const std::vector<int> two = *TalentManager::randomTalent(2, 0, 1);
        EXPECT_NE(two[0], two[1]);
        EXPECT_NE(two[1], 0);
    }

    // Hot and Ice share a group: once Hot is taken, Ice is never offered again in this fight.
    TalentManager::addTalent(Def::Hot, 1);
    // Giving the talent back does not reopen the group: having taken it is what counts, not still
    // holding it.
    TalentManager::subTalent(Def::Hot, 1);
    for (int i = 0; i < 20; ++i)
        EXPECT_THAT(*TalentManager::randomTalent(3, 0, 1), testing::Not(testing::Contains(Def::Ice)));
    TalentManager::clear();
    EXPECT_THAT(*TalentManager::randomTalent(3, 0, 1), testing::Contains(Def::Ice));

    FightManager::isFighting = false;
    // Outside a fight there is no list at all, so a caller has to test the result before reading
    // it.
    EXPECT_FALSE(TalentManager::randomTalent(3, 0, 1));
}

TEST(FightTalents, ABlastListCarriesItsDamageAndLeavesTheTableAlone) {
    GameDriver game({.scene = kEmptyScene});
    FightData& fight = startFight();
    FloatList& v = table().talent[Def::Bomb].v;
    v = FloatList{0.0f, 4.0f, 40.0f, 2.0f, 0.0f};
    fight.talent[Def::Bomb] = 3;
    game.step();
    const FloatList* blast = TalentManager::Bomb();
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->size(), 6);
    // The added sixth value is the damage: 40 from the row times level 3.
    EXPECT_EQ((*blast)[5], 120);
    // Had the damage been appended to the shared row, it would grow with every blast.
    EXPECT_EQ(v.size(), 5);
}

TEST(FightTalents, ALaserComesOncePerItsIntervalAndItsSkillExists) {
    GameDriver game({.scene = kEmptyScene});
    FightData& fight = startFight();
    EXPECT_EQ(TalentManager::GetLaser(), 0) << "not held";
    fight.talent[Def::Laser] = 2;
    const int laser = TalentManager::GetLaser();
    EXPECT_EQ(laser, static_cast<int>(table().talent[Def::Laser].v[3]));
    EXPECT_TRUE(GlobalConfigManager::SkillCfg2()->cfg.contains(laser));
    // The interval has just begun, so 0 means "not yet" here as well as "not held" above.
    EXPECT_EQ(TalentManager::GetLaser(), 0);
    // The small extra keeps frame rounding from ending the wait just short of the interval.
    game.stepSeconds(table().talent[Def::Laser].v[1] + 0.1f);
    EXPECT_EQ(TalentManager::GetLaser(), laser);
}

TEST(FightTalents, ClearingForgetsTheUnspentHeadShotChance) {
    GameDriver game({.scene = kEmptyScene});
    startFight();
    TalentManager::addTalent(Def::HeadRatio, 1);
    EXPECT_EQ(TalentManager::_HeadRatio, table().talent[Def::HeadRatio].v[1]);
    TalentManager::clear();
    // The chance is kept outside the record, so without this reset it would pass into the next
    // fight.
    EXPECT_EQ(TalentManager::_HeadRatio, 0);
}

TEST(FightTalents, AnOfferIsUsedOncePerMaxWave) {
    GameDriver game({.scene = kEmptyScene});
    FightData& fight = startFight();
    EXPECT_TRUE(TalentManager::ShowCar());
    TalentManager::SaveTalent();
    EXPECT_FALSE(TalentManager::ShowCar());
    EXPECT_EQ(fight.TalentSelect.size(), 1u);
    // Use is tied to the number of the max wave, so moving on by one opens the offer again without
    // touching the saved entry.
    FightManager::setCurMaxWave(FightManager::CurMaxWave() + 1);
    EXPECT_TRUE(TalentManager::ShowCar());
    DataManager::fight = nullptr;
    // Without a record there is nothing to look the max wave up in, and the answer has to be no.
    EXPECT_FALSE(TalentManager::ShowCar());
}

}  // namespace
}  // namespace GameWorld
