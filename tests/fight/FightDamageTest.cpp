/*
 * Pins down the damage formula by calling DamageCalculate directly on objects built by hand. The
 * fixture supplies a player, a zombie and the pellet's table row, and shot wraps the player's
 * attack in a projectile. Each test changes one input, such as the coefficient, the split, the
 * attenuation, the item or the part hit, and compares the whole number that comes out.
 */
#include <gtest/gtest.h>

#include "data/config/GlobalConfigManager.h"
#include "data/config/SkillCfg.h"
#include "fight/actors/NpcObject.h"
#include "fight/actors/PlayerObject.h"
#include "fight/components/PendantController.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/SkillObject.h"
#include "frame/scenes/SceneProxy.h"
#include "monsters/MonsterObject.h"
#include "support/game/FightStart.h"

namespace GameWorld {
namespace {

/// A plain pellet: no coefficient, one part.
constexpr int kPellet = 301;
/// An item whose table row deals a fixed 260 on any stage.
constexpr int kFixedItem = 5002;
/// An item with a row but no damage in it.
constexpr int kItemWithoutDamage = 4101;

constexpr int kAttack = 200;  // the attribute key of the base attack

class FightDamage : public testing::Test {
protected:
    FightDamage() {
        FightManager::CurChapter = support::kPlainChapter;
        FightManager::CurLevel = 1;
    }

    /// The player's projectile, fired with that attack.
    Ref<SkillObject> shot(int attack) {
        // updateAtt adds to the value, so the difference is passed to make the attack exactly the
        // one asked for, however many shots came before. It is written under key 200 and read back
        // as 2.
        player->updateAtt(kAttack, attack - player->getAttValue(2));
        auto skill = makeRef<SkillObject>();
        skill->owner = player.get();
        skill->skillId = kPellet;
        skill->fam = 1;
        return skill;
    }
    int hit(const Ref<BaseObject>& from, const Ref<BaseObject>& to, int skill = 0) {
        return FightManager::DamageCalculate(from, to, nullptr, skill, 0);
    }

    // Declared first because members are built in order: the game has to be up before the actors
    // are made and the pellet's row is looked up.
    support::FightStart fight;
    Ref<PlayerObject> player = makeRef<PlayerObject>();
    Ref<MonsterObject> zombie = makeRef<MonsterObject>();
    SkillCfg::C_s_cfg& pellet = GlobalConfigManager::SkillCfg2()->cfg[kPellet];
};

// A non-zero skill id doubles the attack of 40 to 80, zero leaves it at 40, and a missing target
// gives 0.
TEST_F(FightDamage, AMonstersDirectSkillHitDealsTwiceItsAttack) {
    zombie->updateAtt(kAttack, 40);
    EXPECT_EQ(hit(zombie, player, 5), 80);
    EXPECT_EQ(hit(zombie, player, 0), 40);
    EXPECT_EQ(hit(zombie, nullptr, 5), 0);
}

TEST_F(FightDamage, APlayersShotScalesWithTheSkillAndIsSplitAtTheEnd) {
    pellet.dcoe = 0;
    EXPECT_EQ(hit(shot(100), zombie), 100);
    pellet.dcoe = 0.5f;
    EXPECT_EQ(hit(shot(100), zombie), 150);
    // The split comes last: 100 × (1 + 0.5) = 150, shared among 3 parts, is 50 each.
    pellet.num = 3;
    EXPECT_EQ(hit(shot(100), zombie), 50);
}

TEST_F(FightDamage, TheEndRoundsHalvesToEven) {
    pellet.dcoe = 0;
    pellet.num = 2;
    // 5 / 2 = 2.5 goes down to 2 and 7 / 2 = 3.5 up to 4, the even neighbour each time.
    EXPECT_EQ(hit(shot(5), zombie), 2);
    EXPECT_EQ(hit(shot(7), zombie), 4);
}

TEST_F(FightDamage, APierceThatHasLostEverythingDealsNothing) {
    pellet.dcoe = 0;
    const Ref<SkillObject> piercing = shot(100);
    piercing->_canThrough = 1;
    // The attenuation is the share already lost: 100 × (1 − 0.25) = 75, and at 1 nothing is left.
    piercing->_CurAtten = 0.25f;
    EXPECT_EQ(hit(piercing, zombie), 75);
    piercing->_CurAtten = 1;
    EXPECT_EQ(hit(piercing, zombie), 0);
}

TEST_F(FightDamage, AnItemsFixedDamageComesFirstAndOtherwiseTheFormula) {
    pellet.dcoe = 0;
    const Ref<SkillObject> thrown = shot(100);
    thrown->use_item = kFixedItem;
    EXPECT_EQ(hit(thrown, zombie), 260);
    thrown->use_item = kItemWithoutDamage;
    EXPECT_EQ(hit(thrown, zombie), 100);
}

TEST_F(FightDamage, AProjectileWhoseOwnerHasMovedOnDealsNothing) {
    const Ref<SkillObject> stale = shot(100);
    // The owner's next life has a fresh gid.
    const int life = player->objectGid;
    player->objectGid = life + 1;
    const int dealt = hit(stale, zombie);
    // Put back before the check, so the fixture is torn down with the player under its own gid.
    player->objectGid = life;
    EXPECT_EQ(dealt, 0);
}

TEST_F(FightDamage, AHeadHitIsAQuarterMoreAndItsHalvesGoToEven) {
    pellet.dcoe = 0;
    const std::optional<std::string_view> bone = PendantController::tryGetSkeletonName("Head");
    ASSERT_TRUE(bone);
    // A piercing shot knows the part that its ray hit by name.
    Node& part = SceneProxy::AddObjectToNode("Hit", nullptr);
    const Ref<SkillObject> piercing = shot(100);
    piercing->_canThrough = 1;
    piercing->_RaycastHit.node = part;
    part.setName("Spine");
    EXPECT_EQ(hit(piercing, zombie), 100);
    part.setName(std::string(*bone));
    EXPECT_EQ(hit(piercing, zombie), 125);
    pellet.dcoe = 0.5f;
    // 100 × 1.5 × 1.25 = 187.5, and the even neighbour is 188.
    EXPECT_EQ(hit(piercing, zombie), 188);
}

TEST_F(FightDamage, AFriendsHitsCountNoAttack) {
    // Only a monster's or the player's attack enters the formula.
    const Ref<NpcObject> friendly = makeRef<NpcObject>();
    friendly->updateAtt(kAttack, 40);
    // The same skill id doubles a monster's attack, but here there is no attack to double.
    EXPECT_EQ(hit(friendly, zombie, 5), 0);
}

}  // namespace
}  // namespace GameWorld
