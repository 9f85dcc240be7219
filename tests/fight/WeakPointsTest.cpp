/*
 * Opens break windows on test monsters and checks which parts get marked, how hits wear them down
 * and when a window stops counting. The tests edit config rows in place and then call initQte,
 * which opens a window from the row. getQteData reads that window back and UpdateDamage wears its
 * parts, reporting what is left through its last argument.
 */
#include <gmock/gmock.h>

#include "data/config/GlobalConfigManager.h"
#include "data/config/MonsterQteCfg.h"
#include "monsters/MonsterQteManager.h"
#include "support/game/GameDriver.h"

namespace GameWorld {
namespace {

using support::GameDriver;
using support::kEmptyScene;
using Qte = MonsterQteManager;

constexpr int kGid = 77;

MonsterQteCfg::C_m_Qte_cfg& row(int id) {
    return GlobalConfigManager::MonsterQteCfg()->cfg[id];
}

TEST(WeakPoints, ARowMarksOneToItsMostPartsAndEachWindowReplacesTheLast) {
    GameDriver game({.scene = kEmptyScene});
    row(2).rp = 1;
    // Reopening on the same id must replace the window: parts that piled up would push the size
    // past 1.
    for (int i = 0; i < 20; ++i) {
        Qte::initQte(kGid, 2);
        EXPECT_EQ(Qte::getQteData(kGid)->par.size(), 1u);
    }
    row(2).rp = 9;
    Qte::initQte(kGid, 2);
    EXPECT_EQ(Qte::getQteData(kGid)->par.size(), 4u) << "more than the candidates marks them all";
    Qte::initQte(kGid, 1);
    for (const auto& [key, part] : Qte::getQteData(kGid)->par) {
        EXPECT_THAT(key, testing::AnyOf("QtePoint_1", "QtePoint_2"));
        EXPECT_EQ(part.val, 3);
    }
    Qte::initQte(kGid + 1, 0);
    Qte::initQte(kGid + 1, row(1).rp + 99);
    EXPECT_FALSE(Qte::hasQte(kGid + 1)) << "an id outside the table opens nothing";
}

TEST(WeakPoints, PartsWearByTheirModeAndOffPartHitsDealOne) {
    GameDriver game({.scene = kEmptyScene});
    row(2).rp = 9;
    row(2).par.edit().at("QtePoint_3").m = 0;
    Qte::initQte(kGid, 2);
    ASSERT_TRUE(Qte::valid(kGid));
    EXPECT_TRUE(Qte::canDamageOne(kGid, "Bip001 Spine1"));
    EXPECT_TRUE(Qte::canDamageOne(kGid, "no such bone"));
    EXPECT_FALSE(Qte::canDamageOne(kGid, "QtePoint_1"));

    int left = 0;
    // This part starts at 4 and loses one a hit, so damage of 500 still leaves 3, 2, 1 and then 0.
    for (int hit = 1; hit <= 4; ++hit) {
        ASSERT_TRUE(Qte::UpdateDamage(kGid, "QtePoint_4", 500, left));
        EXPECT_EQ(left, 4 - hit) << "one a hit, whatever the damage";
    }
    // Here the damage itself is subtracted: 60 - 45 = 15, then 15 - 45 = -30, with no clamp at
    // zero.
    ASSERT_TRUE(Qte::UpdateDamage(kGid, "QtePoint_1", 45, left));
    EXPECT_EQ(left, 15);
    ASSERT_TRUE(Qte::UpdateDamage(kGid, "QtePoint_1", 45, left));
    EXPECT_EQ(left, -30);
    ASSERT_TRUE(Qte::UpdateDamage(kGid, "QtePoint_2", 60, left));
    ASSERT_TRUE(Qte::UpdateDamage(kGid, "QtePoint_3", 9999, left));
    EXPECT_EQ(left, 80) << "a part of another mode never breaks";
    EXPECT_FALSE(Qte::isPartAllDestory(kGid));
    // left still holds 80 from the hit before, so reading 0 shows that a refused hit overwrites it
    // too.
    EXPECT_FALSE(Qte::UpdateDamage(kGid, "Bip001 Spine1", 10, left));
    EXPECT_EQ(left, 0);
}

TEST(WeakPoints, AnExpiredWindowRefusesWearUntilItIsDestroyed) {
    GameDriver game({.scene = kEmptyScene});
    Qte::initQte(kGid, 1);
    const float length = Qte::getQTETime(kGid);
    EXPECT_EQ(length, row(1).t);
    // The extra tenth of a second carries the clock past the end. The window is then no longer
    // valid, but stays listed until destroy.
    game.stepSeconds(length + 0.1f);
    EXPECT_FALSE(Qte::valid(kGid));
    EXPECT_TRUE(Qte::hasQte(kGid));
    int left = 0;
    EXPECT_FALSE(Qte::UpdateDamage(kGid, "QtePoint_1", 1, left));
    Qte::destroy(kGid);
    EXPECT_FALSE(Qte::hasQte(kGid));
    EXPECT_EQ(Qte::getQTETime(kGid), 0);
    EXPECT_FALSE(Qte::isPartAllDestory(kGid));

    Qte::initQte(kGid, 1);
    for (const auto& [key, part] : Qte::getQteData(kGid)->par) {
        // Hits of 1, repeated max times, use up a part whether it wears by damage or by hit.
        for (int i = 0; i < part.max; ++i) Qte::UpdateDamage(kGid, key, 1, left);
    }
    EXPECT_TRUE(Qte::isPartAllDestory(kGid));
}

}  // namespace
}  // namespace GameWorld
