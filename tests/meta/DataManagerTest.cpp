#include <gtest/gtest.h>

#include "data/GlobalFunction.h"
#include "data/player/PlayerManager.h"
#include "fight/run/FightManager.h"
#include "meta/DataManager.h"
#include "meta/PlaceManager.h"
#include "meta/RedManager.h"
#include "support/Process.h"
#include "support/game/GameDriver.h"

namespace GameWorld {
namespace {

using support::GameDriver;
using support::inOwnProcess;

constexpr float kTick = 5.1f;
constexpr int kDailyGifts = 2;
constexpr int kWeeklyGifts = 3;

support::DriverOptions on(int dayOfMay, int hour = 12) {
    return {.scene = support::kEmptyScene, .clock = {2024, 5, dayOfMay, hour, 0, 0}};
}

int goldOnDisk() {
    PlayerData saved;
    EXPECT_TRUE(saved.read(*PlayerData::readByte(), false));
    return saved.Money;
}

Ref<FightData> fightInProgress() {
    const Ref<FightData> fight = makeRef<FightData>();
    fight->version = GlobalFunction::getFightVersion();
    fight->hp = 321;
    fight->talent = {{9, 2}, {4, 1}};
    fight->TaskList[EChapterTaskType::Headshot] = {{1002, EChapterTaskType::Headshot, 5, 2.5f, true, 1, 7}};
    fight->EquipTaci = {5006, -1, -1};
    fight->_deploy = {0, 2, 0};
    fight->sendAwd = {{10, true}};
    fight->kill = 12;
    return fight;
}

/// Leaves a save with 77 gold and a highest max wave of 2, and an interrupted fight.
void interruptAFight(const std::string& version = "") {
    inOwnProcess([&] {
        GameDriver game(on(15));
        game.player().Money = 77;
        game.player()._curMaxWave = 2;
        DataManager::fight = fightInProgress();
        DataManager::fight->version += version;
        DataManager::saveFightData(false, true);
        DataManager::saveData(true);
    });
}

TEST(SaveHub, ThrottlesSavesAndDropsThoseOfAFight) {
    GameDriver game(on(15));
    game.stepSeconds(4);
    PlayerManager::updateMoney(ItemId::Gold, 1);
    PlayerManager::updateMoney(ItemId::Gold, 1);
    game.stepSeconds(2);
    EXPECT_EQ(goldOnDisk(), 1);
    game.stepSeconds(kTick);
    EXPECT_EQ(goldOnDisk(), 2);

    FightManager::isFighting = true;
    PlayerManager::updateMoney(ItemId::Gold, 1);
    DataManager::saveData(true);
    FightManager::isFighting = false;
    game.stepSeconds(kTick);
    EXPECT_EQ(goldOnDisk(), 2);
}

TEST(SaveHub, RollsOverExactlyOnceWhateverIsSavedInBetween) {
    const auto spendTheDay = [](PlayerData& player) {
        player.Supply = 5;
        player.directGiftDic[kWeeklyGifts][1] = 1;
        DataManager::saveData(true);
    };
    inOwnProcess([&] { spendTheDay(GameDriver(on(19)).player()); });  // A Sunday.
    inOwnProcess([] {
        const GameDriver closedBeforeTheFirstTick(on(20, 8));
        DataManager::saveData(true);
    });
    inOwnProcess([&] {
        GameDriver game(on(20, 9));
        EXPECT_EQ(game.player().Supply, 5);
        game.stepSeconds(kTick);
        EXPECT_EQ(game.player().Supply, 0);
        EXPECT_TRUE(game.player().directGiftDic[kWeeklyGifts].empty());
        spendTheDay(game.player());
    });

    GameDriver game(on(20, 23));
    game.stepSeconds(kTick);
    game.setClock({2024, 5, 17, 12, 0, 0});
    game.stepSeconds(kTick);
    EXPECT_EQ(game.player().Supply, 5);
    EXPECT_EQ(game.player().directGiftDic[kWeeklyGifts].size(), 1u);
}

TEST(SaveHub, AFightPastMidnightRollsOverOnce) {
    GameDriver game(on(15, 23));
    game.player().Supply = 5;
    game.player().adv_num = 4;
    FightManager::isFighting = true;
    game.setClock({2024, 5, 16, 0, 0, 1});
    game.stepSeconds(kTick);
    EXPECT_EQ(game.player().Supply, 0);
    EXPECT_EQ(game.player().adv_num, 4);

    game.player().Supply = 1;
    game.stepSeconds(2 * kTick);
    EXPECT_EQ(game.player().Supply, 1);
    FightManager::isFighting = false;
}

TEST(SaveHub, ANewDayResetsItsCountersButNotTheWeeks) {
    GameDriver game(on(15));
    PlayerData& p = game.player();
    p.boxAwdNum = p._buyPower1 = p._buyPower2 = p._aliveLeftDay = p.roll_num = p._usePower = p.adv_num = 5;
    p._shopMoneyAdv[1] = 1;
    p.directGiftDic[kDailyGifts][1] = 1;
    p.directGiftDic[kWeeklyGifts][1] = 1;
    game.setClock({2024, 5, 16, 0, 0, 1});
    game.stepSeconds(kTick);

    EXPECT_EQ((std::vector<int>{p.boxAwdNum, p._buyPower1, p._buyPower2, p._aliveLeftDay, p.roll_num, p._usePower,
                                p.adv_num}),
              std::vector<int>(7));
    EXPECT_TRUE(p._shopMoneyAdv.empty() && p.directGiftDic[kDailyGifts].empty());
    EXPECT_EQ(p.directGiftDic[kWeeklyGifts].size(), 1u);
}

TEST(SaveHub, ADeferredFightWriteWaitsForATickThatRollsNoDayOver) {
    GameDriver game(on(15));
    DataManager::fight = fightInProgress();
    DataManager::saveFightData(false);
    game.setClock({2024, 5, 16, 0, 0, 1});
    game.stepSeconds(kTick);
    EXPECT_FALSE(Files::exists(DataManager::fightFilePath()));
    game.stepSeconds(kTick);
    EXPECT_TRUE(Files::exists(DataManager::fightFilePath()));
}

TEST(SaveHub, ResumesAnInterruptedFight) {
    interruptAFight();
    GameDriver game(on(15));
    const Ref<FightData> read = DataManager::fight, written = fightInProgress();
    ASSERT_TRUE(read);
    EXPECT_EQ(std::tie(read->hp, read->EquipTaci, read->_deploy, read->kill),
              std::tie(written->hp, written->EquipTaci, written->_deploy, written->kill));
    EXPECT_TRUE(read->talent == written->talent && read->TaskList == written->TaskList);
    EXPECT_TRUE(read->sendAwd == written->sendAwd);

    PlayerManager::showFightGoto();
    EXPECT_FALSE(Files::exists(DataManager::fightFilePath())) << "it is not offered before the opening guide is done";
}

TEST(SaveHub, DropsTheFightOfAnotherVersion) {
    interruptAFight("-older");
    GameDriver game(on(15));
    EXPECT_FALSE(DataManager::fight);
    EXPECT_EQ(game.player()._curMaxWave, 0);
}

TEST(SaveHub, DropsADamagedFightAndKeepsThePlayer) {
    interruptAFight();
    const Path file = support::testDataFolder() / "FightData.data";
    const std::string whole = support::readFile(file);
    for (size_t length = 0; length < whole.size(); ++length) {
        ASSERT_FALSE(FightData::fromBytes(bytesOf(whole).first(length))) << length;
    }
    support::writeFile(file, whole.substr(0, whole.size() / 2));

    GameDriver game(on(15));
    EXPECT_FALSE(DataManager::fight);
    EXPECT_EQ(game.player().Money, 77);
    EXPECT_EQ(game.player()._curMaxWave, 2);
}

TEST(SaveHub, OnlyANewerCloudCopyWaitsForTheFightAndItReplacesAllCounts) {
    GameDriver game(on(15));
    ASSERT_GT(PlayerManager::GetScore(), 0);
    const Ref<PlayerData> copy = makeRef<PlayerData>();
    copy->data_version = game.player().data_version;

    FightManager::isFighting = true;
    DataManager::readCloudDataSucc(copy);
    EXPECT_FALSE(DataManager::_tempPlayer);
    copy->data_version += 1;
    DataManager::readCloudDataSucc(copy);
    EXPECT_EQ(DataManager::_tempPlayer, copy);
    FightManager::isFighting = false;

    ASSERT_FALSE(RedManager::hasRed(RedManager::WearEquip));
    ASSERT_EQ(PlaceManager::fruits_maxIndex(), 0);
    copy->equip.push_back(makeRef<EquipData>(ItemId::StarterGun, false));
    copy->fruitsData[2] = makeRef<FruitsData>(1, 0, 1, 0, 0, 0, 0);
    DataManager::replacePlayer(copy);
    EXPECT_TRUE(RedManager::hasRed(RedManager::WearEquip));
    EXPECT_EQ(PlaceManager::fruits_maxIndex(), 2);
    EXPECT_EQ(PlayerManager::GetScore(), 0);
    EXPECT_EQ(PlayerManager::getEquipBodyNum(ItemId::StarterGun), 0);
}

}  // namespace
}  // namespace GameWorld
