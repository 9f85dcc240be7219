#include <functional>

#include <gmock/gmock.h>

#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "fight/actors/PlayerObject.h"
#include "fight/buffs/BufferComponent.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "fight/run/TalentManager.h"
#include "fight/weapons/GunManager.h"
#include "fight/weapons/SkillComponent.h"
#include "fight/weapons/SkillObject.h"
#include "meta/DataManager.h"
#include "monsters/MonsterManager.h"
#include "monsters/MonsterObject.h"
#include "support/game/FightStart.h"

namespace GameWorld {
namespace {

using Def = TalentManager::TalentDef;

/// A monster that spits seeds at the player.
constexpr int kSpitter = 2076;
/// The stage of the plain chapter that sells a deployment.
constexpr int kDeployStage = 3;

/// The talent at `level`, with `values` in place of the table's.
void hold(int idx, int level, FloatList values) {
    GlobalConfigManager::FightCfg2()->talent[idx].v = std::move(values);
    DataManager::fight->talent[idx] = level;
}

void drop(int idx) {
    DataManager::fight->talent.erase(idx);
}

/// How fast the first seed of a new spitter flies, as a share of its own speed.
float seedSpeedShare(support::FightStart& fight) {
    const Ref<MonsterObject> spitter = MonsterManager::CreateMonsterByid(kSpitter, true, {1, 0, 14}, {});
    Ref<SkillObject> seed;
    const auto seedFlies = [&] {
        if (spitter->skillComponent) seed = spitter->skillComponent->curSkill;
        return seed && seed->isInitized;
    };
    if (!fight.idleUntil(seedFlies, 30)) return -1;
    return seed->cullSpeedRatio;
}

/// Buys an offer as the shop does; the deployment it opens, or 0.
int deploymentOpenedBy(int offer) {
    DataManager::fight->Money2 = 1000;
    if (!TalentManager::buy(offer, 0)) return -1;
    return FightManager::isDeployOpen() ? FightManager::_deployIdx : 0;
}

struct TalentEffect {
    int idx;
    const char* name;
    std::function<void(support::FightStart&)> shows;
    int stage = 1;

    friend void PrintTo(const TalentEffect& effect, std::ostream* out) { *out << effect.name; }
};

// A talent with a cool-down: held, it answers `with` once, then `without` until the cool-down has passed.
std::function<void(support::FightStart&)> coolingDown(int idx, FloatList values, std::function<float()> answer,
                                                      float with, float coolDown) {
    return [=](support::FightStart& fight) {
        EXPECT_EQ(answer(), 0) << "not held";
        hold(idx, 1, values);
        EXPECT_EQ(answer(), with);
        EXPECT_EQ(answer(), 0) << "cooling down";
        fight.stepSeconds(coolDown + 0.5f);
        EXPECT_EQ(answer(), with) << "cooled down";
    };
}

const TalentEffect kEffects[] = {
    {Def::Fall, "Fall",
     // A chance of 100 in 100 knocks down with force 6, every 3 s.
     coolingDown(
         Def::Fall, {0, 100, 3, 6}, [] { return TalentManager::monsterFall(); }, 6, 3)},
    {Def::Knock, "Knock",
     // A tumble of force 5 at a chance of 1, every 2 s.
     coolingDown(
         Def::Knock, {0, 1, 5, 2}, [] { return float(TalentManager::onFall()); }, 5, 2)},
    {Def::Double, "Double",
     coolingDown(
         Def::Double, {0, 2, 3}, [] { return TalentManager::FireDouble() ? 1.0f : 0.0f; }, 1, 3)},
    {Def::Reload, "Reload",
     [](support::FightStart&) {
         GunManager& gun = GunManager::Instance();
         ASSERT_GT(gun.ToallBullet, 1);
         gun._CurBullet_Num = gun.ToallBullet - 1;
         EXPECT_EQ(gun.firstBulletValue(), 0) << "not held";
         hold(Def::Reload, 1, {0, 1.5f});
         EXPECT_EQ(gun.firstBulletValue(), 1.5f) << "the first shot of a full magazine";
         gun._CurBullet_Num = gun.ToallBullet - 2;
         EXPECT_EQ(gun.firstBulletValue(), 0) << "the second shot";
     }},
    {Def::End, "End",
     [](support::FightStart&) {
         EXPECT_EQ(TalentManager::FireEnd(), 0);
         hold(Def::End, 1, {0, 2});
         EXPECT_EQ(TalentManager::FireEnd(), 2) << "the last bullet's gain";
     }},
    {Def::UpItem, "UpItem",
     [](support::FightStart&) {
         EXPECT_EQ(TalentManager::GetUpItemLv(), 0);
         hold(Def::UpItem, 2, {0, 1});
         EXPECT_EQ(TalentManager::GetUpItemLv(), 3) << "the table's 1 and a step a level";
     }},
    {Def::Drop, "Drop",
     [](support::FightStart&) {
         FightData& record = *DataManager::fight;
         record.DropNum = 0;
         TalentManager::dropItem();
         EXPECT_EQ(record.DropNum, 0) << "not held, nothing counts";
         EXPECT_FALSE(TalentManager::GetDropRate());
         hold(Def::Drop, 1, {0, 3000, 1500, 3});
         for (int granted = 0; granted < 3; ++granted) {
             EXPECT_TRUE(TalentManager::GetDropRate()) << granted << " drops granted";
             TalentManager::dropItem();
         }
         EXPECT_EQ(record.DropNum, 3);
         EXPECT_FALSE(TalentManager::GetDropRate()) << "its three drops are used up";
     }},
    {Def::DynView, "DynView",
     [](support::FightStart& fight) {
         EXPECT_EQ(seedSpeedShare(fight), 1) << "not held";
         hold(Def::DynView, 1, {0, 3000});
         EXPECT_FLOAT_EQ(seedSpeedShare(fight), 0.7f) << "monster projectiles lose 3000 in 10000";
     }},
    {Def::Broken, "Broken",
     // It has no rule of its own: taken, it is held and changes nothing of the player.
     [](support::FightStart& fight) {
         PlayerObject& player = *FightManager::_player;
         const OrderedMap<int, int> attributes = player._att;
         const int buffs = countOf(player.bufferComponent->BuffList);
         const int gun = GunManager::Instance().CurGunId;
         TalentManager::addTalent(Def::Broken, 1);
         fight.stepSeconds(1);
         EXPECT_EQ(DataManager::fight->talent, (OrderedMap<int, int>{{Def::Broken, 1}})) << "held";
         EXPECT_EQ(player._att, attributes);
         EXPECT_EQ(countOf(player.bufferComponent->BuffList), buffs);
         EXPECT_EQ(GunManager::Instance().CurGunId, gun);
     }},
    {Def::deploy1, "deploy1",
     [](support::FightStart&) {
         EXPECT_EQ(deploymentOpenedBy(Def::deploy1), 11) << "deployment 1";
         EXPECT_FALSE(DataManager::fight->talent.contains(Def::deploy1)) << "bought, not kept";
     },
     kDeployStage},
    {Def::deploy3, "deploy3",
     [](support::FightStart&) {
         // The stage sells only its first deployment; the third takes the same places.
         auto& deploy = FightManager::LevelCfg->deploy.edit();
         deploy[13] = deploy.at(11);
         auto& previews = GlobalConfigManager::ChapterCfg2()->deploy_select.edit();
         previews[13] = previews.at(11);
         EXPECT_EQ(deploymentOpenedBy(Def::deploy3), 13) << "deployment 3";
         EXPECT_FALSE(DataManager::fight->talent.contains(Def::deploy3)) << "bought, not kept";
     },
     kDeployStage},
};

class TalentEffects : public testing::TestWithParam<TalentEffect> {};

// Each talent whose rule the fight reads, taken in a running fight.
TEST_P(TalentEffects, ShowInARunningFight) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(GetParam().stage));
    fight.stepSeconds(1);
    GetParam().shows(fight);
    drop(GetParam().idx);
}

INSTANTIATE_TEST_SUITE_P(Talents, TalentEffects, testing::ValuesIn(kEffects),
                         [](const testing::TestParamInfo<TalentEffect>& info) { return info.param.name; });

}  // namespace
}  // namespace GameWorld
