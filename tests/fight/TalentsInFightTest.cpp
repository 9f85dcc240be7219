/*
 * Strikes monsters in a running stage with shots owned by the player, and checks what the held
 * talents add to hits, kills and damage, and what taking a talent does to the player. A test
 * writes a talent's numbers into its configuration row and its level into the fight record, often
 * with a chance of 1 or 0 so that the roll is certain. Both are shared state, so talents are
 * erased between strikes where one effect could pass for another.
 */
#include <gmock/gmock.h>

#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "fight/actors/PlayerObject.h"
#include "fight/buffs/BufferComponent.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "fight/run/TalentManager.h"
#include "fight/weapons/GunManager.h"
#include "fight/weapons/SkillObject.h"
#include "frame/scenes/GameWorld.h"
#include "frame/scenes/SceneBase.h"
#include "meta/DataManager.h"
#include "monsters/MonsterObject.h"
#include "support/game/FightStart.h"

namespace GameWorld {
namespace {

using Def = TalentManager::TalentDef;

// Gives a reference to the live row, so a write through it counts for whatever reads the table
// next. Numbers of the table that a test still needs must be read before it assigns a new list.
FightCfg::C_f_talent& row(int idx) {
    return GlobalConfigManager::FightCfg2()->talent[idx];
}

// Returns an empty list when there is no scene. The Refs keep the monsters usable after they die
// or leave the scene, which lets tests inspect a victim after the kill.
std::vector<Ref<MonsterObject>> monstersOnTheField() {
    std::vector<Ref<MonsterObject>> found;
    if (!GameWorld::Instance().Cur_Scene) return found;
    for (const auto& [gid, object] : GameWorld::Instance().Cur_Scene->ObjList()) {
        auto* monster = dynamic_cast<MonsterObject*>(object.get());
        // Placed in the level, not parked out of sight while it loads.
        if (monster && monster->emergeEnd && monster->isInitedPosition && !monster->isDead &&
            monster->bufferComponent && monster->getCurPosition().y < 10) {
            found.emplace_back(monster);
        }
    }
    return found;
}

/// One of the player's bullets.
Ref<BaseObject> playerShot() {
    const Ref<SkillObject> shot = makeRef<SkillObject>();
    shot->owner = FightManager::_player.get();
    // This second Ref is made from the raw pointer, which relies on a count kept in the object
    // itself: the shot lives on when the local Ref goes.
    return Ref<BaseObject>(shot.get());
}

class TalentsInFight : public testing::Test {
protected:
    // Fatal assertions cannot be used in a constructor, so a failure here does not stop the test.
    // That is why the tests check the number of monsters again before they index the list.
    TalentsInFight() {
        EXPECT_TRUE(fight.enterStage(1));
        EXPECT_TRUE(fight.idleUntil([&] { return monstersOnTheField().size() >= 2; }, 60));
    }

    support::FightStart fight;
};

TEST_F(TalentsInFight, HitsBurnAndChainLightningWhenTheTalentsAreHeld) {
    const std::vector<Ref<MonsterObject>> monsters = monstersOnTheField();
    ASSERT_GE(monsters.size(), 2u);
    MonsterObject& first = *monsters[0];
    MonsterObject& second = *monsters[1];
    FightData& record = *DataManager::fight;

    // Slot 1 is the chance and slot 2 the buff laid on the struck monster.
    row(Def::Hot).v = FloatList{0.0f, 1.0f, 2125.0f};
    record.talent[Def::Hot] = 1;
    first.onTakeDamage(playerShot(), 1, nullptr, nullptr);
    EXPECT_TRUE(first.bufferComponent->hasValidByMd(2)) << "burning";
    record.talent.erase(Def::Hot);

    row(Def::Hot).v = FloatList{0.0f, 0.0f, 2125.0f};
    record.talent[Def::Hot] = 1;
    // The second monster takes this hit because the first is already burning and could not show
    // that a chance of 0 does nothing.
    second.onTakeDamage(playerShot(), 1, nullptr, nullptr);
    EXPECT_FALSE(second.bufferComponent->hasValidByMd(2)) << "a chance of 0 never burns";
    record.talent.erase(Def::Hot);

    row(Def::Thunder).v = FloatList{0.0f, 1.0f, 3.0f, 200.0f, 2127.0f, 2125.0f, 1.0f, 1.0f};
    record.talent[Def::Thunder] = 1;
    // This is static state that outlives a single fight. Zeroing it keeps the time of an earlier
    // strike from holding back this one.
    TalentManager::_ThunderNext = 0;
    first.onTakeDamage(playerShot(), 1, nullptr, nullptr);
    EXPECT_TRUE(first.bufferComponent->hasValid(2127));
    EXPECT_TRUE(second.bufferComponent->hasValid(2127)) << "the lightning leapt";
}

TEST_F(TalentsInFight, AKillHealsAndAHeadTalentKillsAtOnceButNeverABoss) {
    std::vector<Ref<MonsterObject>> monsters = monstersOnTheField();
    ASSERT_GE(monsters.size(), 2u);
    FightData& record = *DataManager::fight;
    // Low hit points leave room for the heal, which a full player could not show.
    record.hp = 10;
    record.talent[Def::Bloodsucking] = 2;
    row(Def::Head).v = FloatList{0.0f, 1.0f, 0.0f};
    record.talent[Def::Head] = 1;
    fight.step();

    MonsterObject& zombie = *monsters[0];
    EXPECT_TRUE(zombie.onTakeDamage(playerShot(), 1, nullptr, nullptr));
    EXPECT_TRUE(zombie.isDead) << "the head talent's kill";
    // The talent's level picks the slot: level 2 heals by v[2].
    EXPECT_EQ(record.hp, 10 + static_cast<int>(row(Def::Bloodsucking).v[2]));

    MonsterObject& boss = *monsters[1];
    // An ordinary monster is marked as a boss, so the flag alone must stop the head talent; the
    // hit then costs just its 1 point.
    boss.isBoss = true;
    const int before = boss.hp();
    fight.step();
    boss.onTakeDamage(playerShot(), 1, nullptr, nullptr);
    EXPECT_FALSE(boss.isDead);
    EXPECT_EQ(boss.hp(), before - 1);
}

TEST_F(TalentsInFight, AKillBurstsOverItsNeighboursAndDropsMoreGold) {
    std::vector<Ref<MonsterObject>> monsters = monstersOnTheField();
    ASSERT_GE(monsters.size(), 2u);
    FightData& record = *DataManager::fight;
    // Slot 2 holds the burst's damage for one level, so 7 at level 2 takes 14 from the neighbour.
    row(Def::Bomb).v = FloatList{0.0f, 100.0f, 7.0f, 1.0f, 0.0f};
    record.talent[Def::Bomb] = 2;
    record.talent[Def::Money] = 1;
    fight.step();

    MonsterObject& zombie = *monsters[0];
    MonsterObject& neighbour = *monsters[1];
    neighbour.camp = zombie.camp;
    const int before = neighbour.hp();
    // The gold of 10 falls in 2 pieces of 5, and the money talent raises each piece, hence 2 *
    // addMoney(5) rather than addMoney(10).
    zombie.gold = IntList{0, 2, 10};
    const int tempGold = FightManager::TempGold;
    zombie.onTakeDamage(playerShot(), zombie.hp() + 1, nullptr, nullptr);
    ASSERT_TRUE(zombie.isDead);
    EXPECT_EQ(neighbour.hp(), before - 14) << "7 a level";
    EXPECT_EQ(FightManager::TempGold - tempGold, 2 * TalentManager::addMoney(5));
    // Without this check the sum above would also hold if the talent added nothing.
    EXPECT_GT(TalentManager::addMoney(5), 5);
}

// Each talent that lays a buff on the struck monster, at a chance of 1, and none at a chance of 0.
TEST_F(TalentsInFight, EveryHitTalentLaysItsBuffAtItsChance) {
    const std::vector<Ref<MonsterObject>> monsters = monstersOnTheField();
    ASSERT_GE(monsters.size(), 2u);
    FightData& record = *DataManager::fight;
    for (const int idx : {Def::Hot, Def::Ice, Def::SlowBullet}) {
        SCOPED_TRACE(idx);
        // The buff's number is read before the row is overwritten below, and then goes back into
        // both new lists.
        const int buff = static_cast<int>(row(idx).v.valueOr(2));
        ASSERT_TRUE(BufferComponent::GetCfg(buff));
        // Buffs from an earlier pass are cleared, or they could hide a missing buff on the first
        // monster or fake one on the second.
        for (MonsterObject* zombie : {monsters[0].get(), monsters[1].get()}) zombie->bufferComponent->RemoveAll();
        record.talent[idx] = 1;
        row(idx).v = FloatList{0.0f, 1.0f, static_cast<float>(buff)};
        monsters[0]->onTakeDamage(playerShot(), 1, nullptr, nullptr);
        row(idx).v = FloatList{0.0f, 0.0f, static_cast<float>(buff)};
        monsters[1]->onTakeDamage(playerShot(), 1, nullptr, nullptr);
        record.talent.erase(idx);
        EXPECT_TRUE(monsters[0]->bufferComponent->hasValid(buff));
        EXPECT_FALSE(monsters[1]->bufferComponent->hasValid(buff));
    }
}

// Talents bought in the fight that change the player himself.
TEST_F(TalentsInFight, TakenTalentsRaiseThePlayersAttributesAndPutTheirGunInHand) {
    PlayerObject& player = *FightManager::_player;
    for (const int idx : {Def::Att1, Def::Att2}) {
        for (const auto& [key, gain] : row(idx).att) {
            // A key names the attribute by its hundreds and the kind of gain by the rest.
            const int attribute = key / 100;
            // Read again in each pass, because the pass before has already taken the talent once
            // and may have raised this attribute too.
            const int before = player.getAttValue(attribute);
            TalentManager::addTalent(idx, 1);
            EXPECT_GT(player.getAttValue(attribute), before) << "talent " << idx << ", attribute " << attribute;
        }
    }
    const int gun = static_cast<int>(row(Def::UseGun).v.valueOr(1));
    TalentManager::addTalent(Def::UseGun, 1);
    // The change of gun is given a second of fight time before the gun in hand is compared.
    fight.stepSeconds(1);
    EXPECT_EQ(GunManager::Instance().CurGunId, gun) << "the talent's gun is taken up";
}

// The talents whose hit or kill gives the player a buff, at a chance of 1.
TEST_F(TalentsInFight, AHitOrAKillGivesThePlayerTheTalentsBuff) {
    std::vector<Ref<MonsterObject>> monsters = monstersOnTheField();
    ASSERT_GE(monsters.size(), 2u);
    FightData& record = *DataManager::fight;
    BufferComponent& held = *FightManager::_player->bufferComponent;

    const int smallBuff = static_cast<int>(row(Def::Small).v.valueOr(2));
    row(Def::Small).v = FloatList{0.0f, 1.0f, static_cast<float>(smallBuff), 0.0f};
    record.talent[Def::Small] = 1;
    // Zeroed like the lightning's time, so that an earlier trigger cannot delay this one.
    TalentManager::_SmallNext = 0;
    monsters[0]->onTakeDamage(playerShot(), 1, nullptr, nullptr);
    record.talent.erase(Def::Small);
    EXPECT_TRUE(held.hasValid(smallBuff)) << "a hit";

    const int glandBuff = static_cast<int>(row(Def::Gland).v.valueOr(3));
    // The slots differ from the talent above: here the chance is in slot 2 and the buff in slot 3.
    row(Def::Gland).v = FloatList{0.0f, 0.0f, 1.0f, static_cast<float>(glandBuff), 0.0f};
    record.talent[Def::Gland] = 1;
    // One point more than the monster has left makes this hit a kill, which is what triggers the
    // talent.
    monsters[1]->onTakeDamage(playerShot(), monsters[1]->hp() + 1, nullptr, nullptr);
    ASSERT_TRUE(monsters[1]->isDead);
    EXPECT_TRUE(held.hasValid(glandBuff)) << "a kill";
}

// The desperation talent: the more of his life the player has lost, the harder he hits.
TEST_F(TalentsInFight, AHurtPlayerHitsHarderWithTheDesperationTalent) {
    std::vector<Ref<MonsterObject>> monsters = monstersOnTheField();
    ASSERT_FALSE(monsters.empty());
    constexpr int kPellet = 301;
    const Ref<SkillObject> shot = makeRef<SkillObject>();
    shot->owner = FightManager::_player.get();
    shot->skillId = kPellet;
    shot->fam = 1;
    // The same monster and shot are measured every time, so the results can differ only through
    // the player's hit points and talent.
    const auto damage = [&] {
        monsters[0]->_firstHurt = false;  // no first-hit head kill
        return FightManager::DamageCalculate(Ref<BaseObject>(shot.get()), monsters[0], nullptr, 0, 0);
    };
    FightData& record = *DataManager::fight;
    const int full = TalentManager::maxHp();
    record.hp = full;
    const int unhurt = damage();
    record.hp = full / 2;
    // Rules out that low hit points raise the damage by themselves, so the later rise belongs to
    // the talent.
    EXPECT_EQ(damage(), unhurt) << "without the talent";

    // Slot 1 is the share of life that makes a step and slot 2 the attack gained for it: 0.5 lost
    // / 0.1 = 5 steps, 5 * 30 = 150 attack.
    row(Def::Jedi).v = FloatList{0.0f, 0.1f, 30.0f};
    record.talent[Def::Jedi] = 1;
    EXPECT_GT(damage(), unhurt) << "half his life lost: five steps of 30 attack";
    record.hp = full;
    EXPECT_EQ(damage(), unhurt) << "unhurt, nothing more";
}

}  // namespace
}  // namespace GameWorld
