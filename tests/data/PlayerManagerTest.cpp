/*
 * Runs PlayerManager against a live player record and the shared config tables, and compares the
 * amounts, slots, attributes and notifications that come out. A GameDriver builds the game with
 * its player, and the fixture keeps references to that player and to the fight table, so a test
 * sets up its case by writing straight into them. Attribute sums are kept between reads, so such a
 * write shows in them only after resetPlayerAtt. A small panel stands in for the screens and
 * records what it hears.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/GlobalFunction.h"
#include "data/config/ChapterCfg.h"
#include "data/config/EquipCfg.h"
#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/ItemAttrCfg.h"
#include "data/config/ShopCfg.h"
#include "data/player/PlayerManager.h"
#include "fight/actors/PlayerObject.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/GunManager.h"
#include "frame/device/ResolutionManager.h"
#include "meta/DataManager.h"
#include "meta/EquipManager.h"
#include "platform/services/Device.h"
#include "support/game/GameDriver.h"
#include "ui/BasePanel.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld {
namespace {

// The ids from kGun to kTrinket are pieces, each with its own EquipData in player.equip, while
// kScrap is a stack, a mere count in player.item.
constexpr int16_t kGun = ItemId::StarterGun;
constexpr int16_t kBetterGun = 102;
constexpr int16_t kOtherKindOfGun = 201;
constexpr int16_t kArmor = 1301;
constexpr int16_t kTrinket = 1501;
constexpr int16_t kScrap = 3001;
// The key after kHealth holds its rate in ten-thousandths: 2500 there adds a quarter.
constexpr int kHealth = 100;
constexpr int kAttack = 200;
constexpr int kMost = std::numeric_limits<int>::max();

/// Stands on the stage and keeps the argument of each notification that it hears.
struct Listener : BasePanel {
    explicit Listener(int id) : BasePanel("Listener") { NotificationIDsMgr::register_(*this, std::array{id}); }
    void OnInit() override {}
    void HandleNotification(int, const Value& arg) override { heard.push_back(arg); }

    std::vector<Value> heard;
};

// The result points into the listener: it grows with later notifications and must not be used once
// the panel is gone.
std::vector<Value>& listenTo(int id) {
    Listener& listener = ui::make<Listener>(id);
    listener.show();
    return listener.heard;
}

class PlayerService : public testing::Test {
protected:
    // Relies on addItem putting a new piece at the end of the bag. It needs the id of a piece and
    // a bag with room left, or back() is not the piece just asked for.
    Ref<EquipData> gain(int16_t id) {
        PlayerManager::addItem(id, 1);
        return player.equip.back();
    }
    static int ownValue(int16_t id, int key) { return EquipManager::getLvAtt(id, 1)->at(key); }
    // Without the reset, getPlayerAtt would go on answering from the sums made before the table
    // changed.
    void setBaseAttributes(OrderedMap<int, int> attributes) {
        table.player_att = std::move(attributes);
        PlayerManager::resetPlayerAtt();
    }

    // Members are built in this order, so the driver comes first: player refers to a record that
    // the driver owns access to.
    support::GameDriver game{{.scene = support::kEmptyScene}};
    PlayerData& player = game.player();
    FightCfg& table = *GlobalConfigManager::FightCfg2();
};

TEST(NewPlayer, GetsTheStartingKitOnce) {
    // Has to be set before the driver builds the player. An unknown device language is expected to
    // end up as language 2.
    device().language = DeviceLanguage::Unknown;
    const support::GameDriver game({}, [](PlayerData& prepared) { prepared.Diamonds = 9; });
    PlayerData& player = game.player();
    // The fixture below never calls init and still finds the starter gun worn, so this call must
    // neither hand out a second gun nor touch the 9 diamonds.
    player.init();

    EXPECT_EQ(player.language, 2);
    EXPECT_EQ(player.Diamonds, 9);
    EXPECT_TRUE(PlayerData::readByte());
    EXPECT_EQ(player.power, GlobalConfigManager::FightCfg2()->power[1]);
    EXPECT_EQ(PlayerManager::getBodyEquip(BodySlot::Gun)->id, kGun);
    EXPECT_EQ(PlayerManager::getEquipBodyNum(kGun), 1);
    EXPECT_TRUE(player.milkSkin.contains(player.milkUsing));
    // The two indexes differ by one: entry 1 of the times belongs to row 2 of the box table.
    EXPECT_EQ(player._shopBoxTime[1], player.saveWeekTime + GlobalConfigManager::ShopCfg()->box->list[2].cd2);
    EXPECT_EQ(player._shopTotal.size(), 2u);
}

TEST_F(PlayerService, AmountsStopAtBothEnds) {
    // The last argument multiplies each amount. Twice 1.5 billion does not fit an int, so gold
    // stops at kMost instead of wrapping round, and so does the scrap. The id 31999 leaves no
    // entry in player.item.
    PlayerManager::addItem(AwardRows{{ItemId::Gold, 1'500'000'000}, {kScrap, kMost}, {31999, 1}}, false, 0, 2);
    // Row 0 is blank, and the id and amount sit in columns 1 and 2. The gems come to 5 * 3 = 15,
    // while gold and scrap are already full and stay there.
    PlayerManager::addItem(IntRows{{}, {0, ItemId::Gold, 5}, {0, kScrap, 5}, {0, ItemId::Gems, 5}}, false, 1, 3);
    EXPECT_EQ(player.Money, kMost);
    EXPECT_THAT(player.item, testing::ElementsAre(testing::Pair(kScrap, kMost)));
    EXPECT_EQ(player.Diamonds, 15);

    player.item[kScrap] = 3;
    // Costs are multiplied too: 20 gems are asked of 15, which leaves 0, and 2 scrap of 3, which
    // leaves 1.
    PlayerManager::costItem(IntRows{{}, {0, ItemId::Gems, 10}, {0, kScrap, 1}}, 2);
    EXPECT_EQ(player.Diamonds, 0);
    EXPECT_EQ(PlayerManager::getItemNum(kScrap), 1);
    // Asking for 4 while 1 is held takes that one and still returns true. Only the next call, with
    // nothing left to take, returns false.
    EXPECT_TRUE(PlayerManager::costItem(kScrap, 4));
    EXPECT_FALSE(PlayerManager::costItem(kScrap, 1));

    // A grant of less than nothing, as a damaged mail or table may hold, empties a purse and no more.
    player.item[kScrap] = 3;
    PlayerManager::addItem(AwardRows{{ItemId::Gold, -1}, {ItemId::Gems, -100}, {ItemId::Stamina, -100}, {kScrap, -5}},
                           false, 0, 1);
    EXPECT_EQ(std::tuple(player.Money, player.Diamonds, player.power, PlayerManager::getItemNum(kScrap)),
              std::tuple(kMost - 1, 0, 0, 0));
}

TEST_F(PlayerService, TheBagTakesNoMorePiecesThanItHasRoomFor) {
    const int guns = PlayerManager::getItemNum(kGun);
    // Rows are served in order, so the armor uses up all the room and the five guns after it find
    // none. Stacks and money need no room, which is why canHold still accepts them below.
    PlayerManager::addItem(AwardRows{{kArmor, 2'000'000'000}, {kGun, 5}}, false, 0);
    EXPECT_EQ(countOf(player.equip), PlayerManager::kBagRoom);
    EXPECT_EQ(PlayerManager::getItemNum(kGun), guns);
    EXPECT_FALSE(PlayerManager::canHold({{kTrinket, 1}}));
    EXPECT_TRUE(PlayerManager::canHold({{kScrap, 5}, {ItemId::Gold, 5}}));
}

TEST_F(PlayerService, ExperienceTakesItsBonusAndOneLevelAtATime) {
    table.player_exp2 = {0, 200, 50, 50};
    table.lv_max = 3;
    setBaseAttributes({{PlayerManager::ESP_EXP_RATE, 5000}});

    // The rate of 5000 adds half: 101 becomes 151.5, cut to 151. The next 100 count as 150, and
    // 301 less the 200 for level 1 leaves 101. That would also pay the 50 for level 2, but one
    // call raises the level only once.
    PlayerManager::addExp(101);
    EXPECT_EQ(player.exp, 151);
    PlayerManager::addItem(ItemId::Experience, 100);
    EXPECT_EQ(std::pair(player.level, player.exp), std::pair(2, 101));
    EXPECT_EQ(player.Diamonds, table.level_diamond);

    player.level = table.lv_max;
    // At lv_max experience is no longer gathered, so the 101 stays as it was.
    PlayerManager::addExp(100);
    EXPECT_EQ(player.exp, 101);
}

TEST_F(PlayerService, OpensNoMorePacksThanAreHeld) {
    auto& pack = GlobalConfigManager::ItemAttrCfg2()->cfg.edit()[kScrap];
    pack.pt = ItemAttrCfg::kPack;
    pack.list = {{}, {0, ItemId::Gems, 7}};
    player.item[kScrap] = 2;

    // Five are asked for and two are held, so two open, for 2 * 7 = 14 gems. The call after it
    // finds none and adds nothing.
    PlayerManager::useItem(kScrap, 5);
    PlayerManager::useItem(kScrap, 1);
    EXPECT_EQ(std::pair(player.Diamonds, PlayerManager::getItemNum(kScrap)), std::pair(14, 0));
}

TEST_F(PlayerService, TheBagAndItsCountsKeepInStep) {
    PlayerManager::addItem(kArmor, 3);
    EXPECT_EQ(PlayerManager::_newEquip.size(), 3u);
    // A clone has the same contents but is another object, and removeEquip goes by the object.
    EXPECT_FALSE(PlayerManager::removeEquip(player.equip[0]->clone()));
    EXPECT_FALSE(PlayerManager::costItem(kArmor, 1, /*initEquip=*/true));
    EXPECT_EQ(PlayerManager::getItemNum(kArmor), 3);

    EXPECT_TRUE(PlayerManager::costItem(kArmor, 2, false));
    EXPECT_EQ(PlayerManager::getItemNum(kArmor), 1);
    // One piece is left for a price of two. The call returns false and yet takes that piece, as
    // the empty bag shows, so false does not mean that nothing was spent.
    EXPECT_FALSE(PlayerManager::costItem(kArmor, 2, false));
    EXPECT_TRUE(player.equip.empty() && PlayerManager::_newEquip.empty());

    // The bag order matters here: the lookup by EquipType gives the earliest gun, and of the two
    // equal better guns the earlier one is expected.
    const Ref<EquipData> first = gain(kGun), best = gain(kBetterGun);
    gain(kBetterGun);
    const Ref<EquipData> other = gain(kOtherKindOfGun);
    EXPECT_EQ(PlayerManager::getBagEquipByType(EquipType::Gun), first);
    EXPECT_EQ(PlayerManager::getBagGunByType(1), best);
    EXPECT_EQ(PlayerManager::getBagWeaponByType(1), other);
}

TEST_F(PlayerService, APieceFindsItsSlotAndSendsTheOldOneToTheBag) {
    // Gains a piece and puts it on unless hasPopChoose says that the player must pick a slot. In
    // that case the piece stays in the bag and the index is -1.
    const auto wear = [&](int16_t id) {
        const Ref<EquipData> piece = gain(id);
        int slot = 0;
        if (!PlayerManager::hasPopChoose(piece, slot)) PlayerManager::updateBodyEquip(piece, true, slot);
        return PlayerManager::getBodyEquipIndex(piece);
    };
    const Ref<EquipData> starter = PlayerManager::getBodyEquip(BodySlot::Gun);
    EXPECT_EQ(wear(kOtherKindOfGun), BodySlot::SecondGun);
    EXPECT_EQ(wear(kBetterGun), BodySlot::Gun);
    EXPECT_TRUE(player.equip == std::vector{starter} && !starter->isBody);
    // getItemNum counts the bag and getEquipBodyNum the worn pieces, so a swap moves one from the
    // one count to the other.
    EXPECT_EQ(std::pair(PlayerManager::getItemNum(kGun), PlayerManager::getEquipBodyNum(kGun)), std::pair(1, 0));
    EXPECT_EQ(std::pair(PlayerManager::getItemNum(kBetterGun), PlayerManager::getEquipBodyNum(kBetterGun)),
              std::pair(0, 1));

    EXPECT_EQ(wear(kTrinket), BodySlot::Trinket);
    EXPECT_EQ(wear(kTrinket), BodySlot::SecondTrinket);
    EXPECT_EQ(wear(kTrinket), -1) << "the player has to choose";
    // Taking a piece off this way does not return it to the bag: the one trinket counted there is
    // the third, which was never put on.
    EXPECT_TRUE(PlayerManager::removeBodyEquip(PlayerManager::getBodyEquip(BodySlot::Trinket)));
    EXPECT_EQ(std::pair(PlayerManager::getItemNum(kTrinket), PlayerManager::getEquipBodyNum(kTrinket)),
              std::pair(1, 1));

    // Swaps the two guns, so the one from the second slot is now in the first.
    PlayerManager::changeEquip();
    EXPECT_EQ(PlayerManager::getBodyEquip(BodySlot::Gun)->id, kOtherKindOfGun);
}

TEST_F(PlayerService, ScreensHearOfWornPiecesInTheWidthTheyExpect) {
    const auto& scoreChanges = listenTo(NotificationIDs::ID_UpdatePowerChange);
    const auto& slots = listenTo(NotificationIDs::ID_UpdateBodyEquip);
    const Ref<EquipData> trinket = gain(kTrinket);
    PlayerManager::updateBodyEquip(trinket);
    PlayerManager::removeBodyEquip(trinket);
    PlayerManager::removeBodyEquip(BodySlot::SecondGun);

    // Only putting the trinket on reports a score change, and since its slot was empty the change
    // is the trinket's whole score. The two removals report none.
    ASSERT_EQ(scoreChanges.size(), 1u);
    EXPECT_EQ(scoreChanges[0].as<int>(), EquipManager::getScore(kTrinket, 1));
    ASSERT_EQ(slots.size(), 3u);
    // A Value remembers the exact type put into it. Putting on sends no argument, removal by piece
    // sends an int and removal by slot a uint8_t, even for a slot that holds nothing.
    EXPECT_TRUE(slots[0].isNone());
    EXPECT_TRUE(slots[1].is<int>());
    EXPECT_TRUE(slots[2].is<uint8_t>());
}

TEST_F(PlayerService, AttributesAreRebuiltOnlyWhenStale) {
    const auto& rebuilds = listenTo(NotificationIDs::ID_UpdatePlayerAtt);
    setBaseAttributes({{kHealth, 10}});
    PlayerManager::GetScore();
    // Written behind the manager's back, so the kept sum of 10 stands until the reset. Two resets
    // give two notifications, however many reads there are.
    player.FruitAtts[kHealth] = 7;
    EXPECT_EQ(PlayerManager::getPlayerAtt(kHealth), 10);
    PlayerManager::resetPlayerAtt();
    EXPECT_EQ(PlayerManager::getPlayerAtt(kHealth), 17);
    EXPECT_EQ(rebuilds.size(), 2u);
}

TEST_F(PlayerService, AttributesAddUpInTheirOrder) {
    PlayerManager::updateBodyEquip(gain(kArmor));
    PlayerManager::updateBodyEquip(gain(kOtherKindOfGun), true, BodySlot::SecondGun);
    const int armor = ownValue(kArmor, kHealth);
    player.FruitAtts[kHealth] = 7;
    // Taking the armor's own value off the base makes both together 1000, whatever the equipment
    // table says.
    setBaseAttributes({{kHealth, 1000 - armor},
                       {kHealth + 1, 2500},
                       {PlayerManager::ESP_ARMOR_RATE, 2000},
                       {PlayerManager::ESP_WEAPON_RATE, 10000}});
    const int score = EquipManager::getScore(kGun, 1) + EquipManager::getScore(kArmor, 1);
    // The quarter comes first, 1000 to 1250. The armor rate of 2000 then adds a fifth of the
    // armor's own value, and the fruit's 7 comes on top without any rate.
    EXPECT_EQ(PlayerManager::getPlayerAtt(kHealth), 1250 + armor / 5 + 7);
    EXPECT_EQ(PlayerManager::getPlayerAtt(kAttack), ownValue(kGun, kAttack));
    EXPECT_EQ(PlayerManager::GetScore(), score);

    // With a fight player present, attack comes from the gun in hand and the weapon rate of 10000
    // doubles it. Outside a fight the first gun counts, without that rate. The score is the same
    // in both.
    FightManager::_player = makeRef<PlayerObject>();
    GunManager::Instance().CurGunIdx = BodySlot::SecondGun;
    PlayerManager::resetPlayerAtt();
    EXPECT_EQ(PlayerManager::getPlayerAtt(kAttack), 2 * ownValue(kOtherKindOfGun, kAttack));
    EXPECT_EQ(PlayerManager::GetScore(), score);
    // The pointer is static and would otherwise carry the fight over into later tests.
    FightManager::_player = nullptr;
}

TEST_F(PlayerService, StaminaRefillsToItsCapAndIsBoughtBeyondIt) {
    // Entry 1 is the cap of 30 and entry 2 the seconds per point. The purchase row gives 60
    // stamina for 50 diamonds.
    table.power = {0, 30, 10};
    table.buyPower = {{}, {0, 60, 1, 50}};
    player.power = 30;
    PlayerManager::updatePower(-5);
    EXPECT_EQ(player.power_time, GlobalFunction::nowTime());

    // 42 seconds, or 47 with those stepped, hold four full spans of 10, so 25 becomes 29. The odd
    // seconds are dropped, as power_time moves to now.
    player.power_time -= 42;
    game.stepSeconds(5.1f);
    EXPECT_EQ(player.power, 29);
    EXPECT_EQ(player.power_time, GlobalFunction::nowTime());
    PlayerManager::updatePower(5);
    EXPECT_EQ(player.power, 30);

    player.Diamonds = 49;
    PlayerManager::buyPower(1);
    EXPECT_EQ(player.power, 30);
    player.Diamonds = 120;
    PlayerManager::buyPower(1);
    // The 70 diamonds left would pay for another, but the row allows one purchase. The earlier try
    // with 49 did not use it up.
    PlayerManager::buyPower(1);
    EXPECT_EQ(std::pair(player.power, player.Diamonds), std::pair(90, 70));
}

TEST_F(PlayerService, DecliningToResumeTakesBackOnlyTheFurthestMultipliedStage) {
    GlobalConfigManager::ChapterCfg2()->cfg[1].list[2].awdMultiply = 3;
    player.chapterStar = {{3, 2}};
    const auto decline = [&](int furthest) {
        player.chapter = furthest;
        DataManager::fight = makeRef<FightData>();
        DataManager::fight->chapter_level = 2;
        PlayerManager::fightCancel();
        EXPECT_FALSE(DataManager::fight);
        return std::pair(player.chapter, player.chapterStar[0][1]);
    };
    // A furthest stage of 1002 means chapter 1, stage 2. The first two calls differ from it in
    // chapter or in stage and change nothing; the third matches, so it steps back to 1001 and
    // clears the stars of stage 2. It comes last because the stars are shared by all three calls.
    EXPECT_EQ(decline(3002), std::pair(3002, 2));
    EXPECT_EQ(decline(1001), std::pair(1001, 2));
    EXPECT_EQ(decline(1002), std::pair(1001, 0));
}

TEST_F(PlayerService, AimSensitivityIsDividedByTheQualitysFactor) {
    // The entry for high quality is 12, so a setting of 30 reads as 2.5. The entry for low quality
    // is 0, which leaves the setting undivided.
    table.touch = {0, 12, 0};
    ResolutionManager::systemQuality = Quality::High;
    EXPECT_EQ(PlayerManager::getGunSensitivity(), 4);
    PlayerManager::setGunSensitivity(30);
    EXPECT_EQ(PlayerManager::getGunSensitivity(), 2.5f);
    ResolutionManager::systemQuality = Quality::Low;
    EXPECT_EQ(PlayerManager::getGunSensitivity(), 30);
}

}  // namespace
}  // namespace GameWorld
