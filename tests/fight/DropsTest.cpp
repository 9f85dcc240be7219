/*
 * Checks the rules that decide whether something drops and how it is tallied, in an empty scene
 * without a played stage. Stage installs a fresh fight record and its own caps, and the tests then
 * rewrite the drop tables and call the manager directly. Library rolls go through dropOut and
 * equipment rolls through refreshDrop, while dropItem places a given item without a roll. Results
 * are read from the fight's counters, the manager's tally and the saved record. The tables have to
 * be written before init, which sets up the chances from them.
 */
#include <gmock/gmock.h>

#include "data/config/ChapterCfg.h"
#include "data/config/ChapterLibCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerData.h"
#include "fight/drops/ItemObject.h"
#include "fight/drops/SceneItemDropManager.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "meta/DataManager.h"
#include "support/game/GameDriver.h"
#include "support/game/Items.h"

namespace GameWorld {
namespace {

using support::GameDriver;
using support::kEmptyScene;
using support::kSpareParts;

constexpr int kLots = 1000;

/// A fight on a stage whose caps are `cap`, with its own max-wave row.
struct Stage {
    explicit Stage(int cap) {
        DataManager::fight = makeRef<FightData>();
        FightManager::isFighting = true;
        // FightManager receives pointers to this object's own members, so a Stage must outlive
        // every roll made on it; the destructor takes the pointers back.
        FightManager::LevelCfg = &level;
        level.drop_num = level.drop_num_tact = level.drop_num_equip = cap;
        level.equip_drop_lib = 1;
        maxWave.drop_num = maxWave.drop_num_tact = maxWave.drop_num_equip = cap;
        FightManager::MaxWaveCfg = &maxWave;
        FightManager::LevelDropNum = FightManager::MaxWaveDropNum = 0;
    }
    ~Stage() {
        FightManager::MaxWaveCfg = nullptr;
        FightManager::LevelCfg = nullptr;
    }

    ChapterCfg::C_c_cfg_list level;
    ChapterLibCfg::C_c_lib_cfg maxWave;
};

// A library with one item: pro is its starting chance and add the rise after a miss, on a scale
// where 10000 is certain.
ChapterLibCfg::C_c_lib_droplib library(int pro, int add, int item, int itemPro) {
    ChapterLibCfg::C_c_lib_droplib lib;
    lib.pro = pro;
    lib.add = add;
    ChapterLibCfg::C_c_lib_droplib_items entry;
    entry.id = item;
    entry.pro = itemPro;
    // The empty first entry fills index 0, so the real one sits at index 1.
    lib.items = CfgList<ChapterLibCfg::C_c_lib_droplib_items>{{}, entry};
    return lib;
}

TEST(Drops, EveryMissRaisesTheChancesUntilARollIsCertain) {
    GameDriver game({.scene = kEmptyScene});
    Stage stage(kLots);
    auto& libs = GlobalConfigManager::ChapterLibCfg()->droplib;
    libs = CfgList<ChapterLibCfg::C_c_lib_droplib>{
        {}, library(0, 500, kSpareParts, 10000), library(0, 500, kSpareParts, 10000)};
    SceneItemDropManager& drops = SceneItemDropManager::instance();
    drops.init();
    FightData& fight = *DataManager::fight;
    ASSERT_EQ(fight.DropProb.size(), 2u);

    const IntList both{0, 1, 2};
    int rolls = 0;
    // Chances start at 0 and rise by 500 a miss, reaching 10000 after 20, so the 21st roll at the
    // latest wins. The bound of 25 only keeps a broken rule from looping forever.
    while (FightManager::LevelDropNum == 0 && rolls < 25) {
        const int first = fight.DropProb[1];
        const int second = fight.DropProb[2];
        drops.dropOut(both, kZero);
        ++rolls;
        if (FightManager::LevelDropNum == 0) {
            EXPECT_EQ(fight.DropProb[1], first + 500);
            EXPECT_EQ(fight.DropProb[2], second + 500);
        }
    }
    ASSERT_EQ(FightManager::LevelDropNum, 1) << "after 20 misses the chance is 10000 and the roll is certain";
    EXPECT_LE(rolls, 21);
    EXPECT_EQ(drops.dropItemDic[kSpareParts], 1);
    // Either library may win, and the winner falls back to 0. The other also rises on the winning
    // roll: a win on roll 8 leaves it at 4000.
    const bool firstWon = fight.DropProb[1] == 0;
    EXPECT_EQ(fight.DropProb[firstWon ? 2 : 1], 500 * rolls) << "the other library still rose";
}

TEST(Drops, CapsStopRollsAndUnknownItemsDropNothing) {
    GameDriver game({.scene = kEmptyScene});
    Stage stage(1);
    auto& libs = GlobalConfigManager::ChapterLibCfg()->droplib;
    libs = CfgList<ChapterLibCfg::C_c_lib_droplib>{{}, library(10000, 0, kSpareParts, 10000)};
    SceneItemDropManager& drops = SceneItemDropManager::instance();
    drops.init();
    // The library is certain to win, so only the cap of 1 can keep the second call from dropping.
    drops.dropOut(IntList{0, 1}, kZero);
    drops.dropOut(IntList{0, 1}, kZero);
    EXPECT_EQ(FightManager::LevelDropNum, 1);
    EXPECT_EQ(drops.dropItemDic[kSpareParts], 1);

    EXPECT_EQ(drops.dropItem(31999, kZero, 1, true), nullptr);
    EXPECT_EQ(drops.dropItemDic.count(31999), 0u);
    // The cap is already used up, yet a direct dropItem still places the gold, and the tally grows
    // by its amount of 7.
    const Ref<ItemObject> gold = drops.dropItem(1, kZero, 7, true);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->num, 7);
    EXPECT_EQ(drops.dropItemDic[1], 7);
    drops.dropItem(kSpareParts, kZero, 1, false);
    EXPECT_EQ(drops.dropItemDic[kSpareParts], 1) << "tactical and other unreal drops are not tallied";
}

TEST(Drops, ADailyQuotaHalvesTheEquipmentChanceAtEveryRoll) {
    GameDriver game({.scene = kEmptyScene});
    Stage stage(-1);
    C_c_quip_drop& equip = *GlobalConfigManager::ChapterCfg2()->equip_drop;
    equip.day_num = 1;
    C_c_quip_drop_libs& lib = equip.libs[1];
    lib.prob = 8000;
    lib.add = 0;
    SceneItemDropManager& drops = SceneItemDropManager::instance();
    // These counters are static and would carry over from an earlier test. With a daily number of
    // 1, a total of 1 already meets the quota.
    SceneItemDropManager::totalProb = 0;
    SceneItemDropManager::totalDropNum = 1;
    SceneItemDropManager::LevelEquipDropNum = SceneItemDropManager::MaxWaveEquipDropNum = 0;
    for (int i = 0; i < 40; ++i) {
        drops.refreshDrop(kZero);
        // The stored chance is 0 after a drop or the full 8000 after a miss; a halved value is
        // never kept, so the halving does not compound from roll to roll.
        EXPECT_THAT(SceneItemDropManager::totalProb, testing::AnyOf(0, 8000)) << "a miss recomputes it from 8000";
    }
    EXPECT_GT(SceneItemDropManager::LevelEquipDropNum, 0) << "no cap of -1 stops it";
    EXPECT_LT(SceneItemDropManager::LevelEquipDropNum, 35) << "halved, about half the rolls miss";
}

TEST(Drops, ANewRecordStartsFromTheDaysCountersAndAResumeFromItsTally) {
    GameDriver game({.scene = kEmptyScene});
    game.player().totalDropNum = 3;
    game.player().unTotalDropNUm = 2;
    Stage stage(kLots);
    SceneItemDropManager& drops = SceneItemDropManager::instance();
    drops.init();
    drops.readDropEquipData();
    EXPECT_EQ(DataManager::fight->totalDropNum, 3);
    EXPECT_EQ(SceneItemDropManager::unTotalDropNUm, 2);

    drops.dropItem(kSpareParts, kZero, 2, true);
    drops.save();
    // Dropped after save, so these 5 are lost when disposed and init rebuild the tally from the
    // record, which holds 2.
    drops.dropItem(kSpareParts, kZero, 5, true);
    EXPECT_EQ(DataManager::fight->dropItem.at(kSpareParts), 2) << "the max wave in progress is not recorded";
    drops.disposed();
    drops.init();
    EXPECT_EQ(drops.dropItemDic.at(kSpareParts), 2) << "a resume starts from what the record holds";

    drops.clearDropEquipData(false);
    EXPECT_EQ(game.player().totalDropNum, 0);
    EXPECT_EQ(DataManager::fight->totalDropNum, 0);
}

}  // namespace
}  // namespace GameWorld
