/*
 * Plays monsters in a started fight, from creation through emergence, walking, skills and death to
 * reuse from the pool. Each test creates its monsters through MonsterManager, lets the fight run
 * until a condition holds or a limit passes, then checks state or saves a picture. The monsters
 * share the scene, the player and the wave count with the rest of the fight, so counts are
 * compared with a value taken beforehand. The last two tests rely on a monster being disposed
 * before the next one of its id is created.
 */
#include <gtest/gtest.h>

#include "data/config/GlobalConfigManager.h"
#include "fight/actors/PlayerObject.h"
#include "fight/run/CloseUpManager.h"
#include "fight/run/FightManager.h"
#include "frame/scenes/GameWorld.h"
#include "monsters/MonsterManager.h"
#include "monsters/MonsterObject.h"
#include "monsters/MonsterQteManager.h"
#include "platform/animation/Timeline.h"
#include "screens/fight/DFightKongTouPanel.h"
#include "support/game/FightStart.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

constexpr int kBrute = 2075;
// A key into the chapter library, used by wave(). It equals kBrute, which is a monster id, but the
// two look things up in different tables, as do kMelonKingWave and kMelonKing.
constexpr int kRosterWaves = 2075;
constexpr int kMelonKingWave = 2079;
constexpr int kSupplyDrop = 2080;
constexpr int kChili = 2076;
constexpr int kShaman = 2078;
constexpr int kSprout = 2081;
constexpr int kMelonKing = 2079;
constexpr int kTeaVan = 25;

class MonsterLife : public testing::Test {
protected:
    // A fatal gtest assertion cannot stand in a constructor, so a stage that fails to open is
    // reported here and the test body still runs.
    MonsterLife() { EXPECT_TRUE(fight.enterStage(1)); }

    // Points into the loaded config and copies nothing. Neither number is checked here, and the
    // callers count waves from 1.
    static const ChapterLibCfg::C_c_lib_cfg_list* wave(int library, int index) {
        return &GlobalConfigManager::ChapterLibCfg()->cfg[library].list[index];
    }

    // Walks the scene's whole object list. The cast gives null for objects that are no monsters,
    // and a dead monster may still be listed, so isDead is checked as well.
    static int living(int monsterid) {
        int count = 0;
        for (const auto& [gid, object] : GameWorld::Instance().Cur_Scene->ObjList()) {
            const auto* monster = dynamic_cast<const MonsterObject*>(object.get());
            if (monster && monster->monsterid == monsterid && !monster->isDead) ++count;
        }
        return count;
    }

    static float toPlayer(const MonsterObject& monster) {
        return distance(monster.getCurPosition(), FightManager::_player->getCurPosition());
    }

    // Built before the constructor body that enters the stage, and built anew for each test, as
    // gtest makes a fresh fixture every time.
    support::FightStart fight;
};

// The cast to one base picks that base's own comparison, so a difference is reported under the
// name of the topic it lies in. The check is not fatal, and the remaining topics are still
// compared.
template <class Topic>
void expectSameTopic(const MonsterObject& reused, const MonsterObject& fresh) {
    EXPECT_TRUE(static_cast<const Topic&>(reused) == static_cast<const Topic&>(fresh)) << typeid(Topic).name();
}

// Each topic of one life, as two monsters have it.
template <class... Topics>
void expectSameLife(const MonsterObject& reused, const MonsterObject& fresh) {
    (expectSameTopic<Topics>(reused, fresh), ...);
}

TEST_F(MonsterLife, AZombieEmergesAndWalksUp) {
    const Ref<MonsterObject> brute = MonsterManager::CreateMonsterByid(kBrute, false, {0, 0, 12}, {});
    ASSERT_TRUE(fight.idleUntil([&] { return brute->emergeEnd; }, 10));
    EXPECT_EQ(brute->hp(), brute->maxhp);
    EXPECT_GT(brute->maxhp, 0);
    // Measured only once emergence is over, so movement during the entrance does not count as
    // walking.
    const float start = toPlayer(*brute);
    ASSERT_TRUE(fight.idleUntil([&] { return toPlayer(*brute) < start - 2; }, 15));
    fight.savePicture("monster-walks-up");
}

TEST_F(MonsterLife, TheRosterComesDownTheLane) {
    for (int index = 1; index <= 3; ++index)
        ASSERT_TRUE(MonsterManager::CreateChapterMonsters(wave(kRosterWaves, index)));
    // A condition that never holds makes idleUntil a plain wait up to its limit, which is why the
    // result is ignored. Other tests here wait the same way.
    fight.idleUntil([] { return false; }, 4);
    fight.savePicture("monster-roster-in-the-fight");
}

TEST_F(MonsterLife, TheTeaVanPlaysItsDrive) {
    const Ref<MonsterObject> van = MonsterManager::CreateMonsterByid(kTeaVan, false, {0, 0, 14}, {});
    ASSERT_TRUE(van);
    // The director is looked at only after initialization has finished; the steps below call
    // through it.
    ASSERT_TRUE(fight.idleUntil([&] { return van->isInitized; }, 5));
    ASSERT_TRUE(van->playableDirector);
    van->OnLoadTimeLine(1);
    EXPECT_TRUE(fight.idleUntil([&] { return van->playableDirector->isPlaying(); }, 5));
}

TEST_F(MonsterLife, TheSupplyDropFloatsDownAndOpensAsAGift) {
    const Vec3 player = FightManager::_player->position;
    const Vec3 beside{player.x - 1, 5.5f, player.z + 7};
    const Ref<MonsterObject> drop = MonsterManager::CreateMonsterByid(kSupplyDrop, false, beside, {});
    ASSERT_TRUE(drop);
    // Short enough to catch the drop still on its way down; the wait below covers the landing and
    // the panel.
    fight.idleUntil([] { return false; }, 2.2f);
    fight.savePicture("monster-supply-drop");
    EXPECT_TRUE(fight.idleUntil(
        [] {
            // The panel is asked for first because there may be none yet, and the wait repeats
            // this test until there is.
            return PanelMgr::GetPanel<DFightKongTouPanel>() && PanelMgr::GetPanel<DFightKongTouPanel>()->isShowing();
        },
        20));
}

TEST_F(MonsterLife, TheChiliSpitsAndTheShamanCallsUpSprouts) {
    const Ref<MonsterObject> chili = MonsterManager::CreateMonsterByid(kChili, false, {-1.5f, 0, 9}, {});
    const Ref<MonsterObject> shaman = MonsterManager::CreateMonsterByid(kShaman, false, {1.5f, 0, 12}, {});
    // The test creates no sprout itself, so a living one has to come from a call during the fight.
    ASSERT_TRUE(fight.idleUntil([] { return living(kSprout) >= 1; }, 25));
    fight.idleUntil([] { return false; }, 1.5f);
    fight.savePicture("monster-spit-and-call");
}

TEST_F(MonsterLife, OnlyThoseThatStayCountTowardTheWave) {
    const int before = FightManager::CurMonsterNum();
    MonsterManager::CreateMonsterByid(kSupplyDrop, false, {0, 6, 8}, {});
    EXPECT_EQ(FightManager::CurMonsterNum(), before) << "what leaves by itself is not waited for";
    MonsterManager::CreateMonsterByid(kBrute, false, {0, 0, 12}, {});
    EXPECT_EQ(FightManager::CurMonsterNum(), before + 1);
    // The second argument is what differs from the first drop: with true the same id is counted,
    // and its stat is 0. The count goes from before + 1, left by the brute, to before + 2.
    const Ref<MonsterObject> forced = MonsterManager::CreateMonsterByid(kSupplyDrop, true, {1, 6, 8}, {});
    EXPECT_EQ(FightManager::CurMonsterNum(), before + 2);
    EXPECT_EQ(forced->stat, 0);
}

TEST_F(MonsterLife, TheChiliThrowsAHotSeed) {
    MonsterManager::CreateMonsterByid(kChili, false, {-0.8f, 0, 8}, {});
    const auto seedInFlight = [] {
        for (const auto& [gid, object] : GameWorld::Instance().Cur_Scene->ObjList()) {
            // The chili itself is in this list too, so the id alone would not do; the type string
            // tells the thrown seed from its thrower.
            if (object->getObjectTypeString() == "Skill" && object->objectResid == kChili) return true;
        }
        return false;
    };
    ASSERT_TRUE(fight.idleUntil(seedInFlight, 20));
    fight.step(20);
    fight.savePicture("monster-hot-seed");
}

TEST_F(MonsterLife, TheMelonKingEntersWithItsCloseUp) {
    MonsterManager::CreateChapterMonsters(wave(kMelonKingWave, 1));
    ASSERT_TRUE(fight.idleUntil([] { return CloseUpManager::isRun; }, 10));
    fight.step(110);
    fight.savePicture("monster-boss-entrance");
}

TEST_F(MonsterLife, TheMelonKingRoarsAndBaresItsWeakPointsAtSeventyPercent) {
    const Ref<MonsterObject> king = MonsterManager::CreateMonsterByid(kMelonKing, false, {0, 0, 12}, {});
    // Both conditions matter: a hit point phase does not fire while an earlier skill is still
    // running, so damage dealt too soon would not start the roar.
    ASSERT_TRUE(fight.idleUntil([&] { return king->emergeEnd && king->isskillcomplete(); }, 15));
    EXPECT_TRUE(king->isArrest) << "a king never caught may be caught";
    EXPECT_EQ(FightManager::ArrestMonster, king);
    // Takes 35 percent and leaves 65, just under the seventy percent line. The multiplication
    // stands first, because 35 / 100 on its own is 0 in whole numbers.
    king->onTakeDamage(FightManager::_player, king->maxhp * 35 / 100, nullptr, nullptr);
    // Key 1 is the first phase row, as rows count from 1.
    EXPECT_TRUE(king->HpSkill.contains(1));
    ASSERT_TRUE(fight.idleUntil([&] { return MonsterQteManager::hasQte(king->objectGid); }, 5));
    fight.step(20);
    fight.savePicture("monster-boss-weak-points");
}

TEST_F(MonsterLife, AMonsterFromThePoolIsLikeANewOne) {
    const Ref<MonsterObject> first = MonsterManager::CreateMonsterByid(kBrute, false, {0, 0, 12}, {});
    ASSERT_TRUE(fight.idleUntil([&] { return first->emergeEnd; }, 10));
    first->setDead(nullptr);
    // Death and disposal are separate steps. The wait is for the second, after which the same
    // object can be handed out again.
    ASSERT_TRUE(fight.idleUntil([&] { return first->isDisposed; }, 15));

    const Ref<MonsterObject> second = MonsterManager::CreateMonsterByid(kBrute, false, {1, 0, 12}, {});
    // `first` is still held here, so the same address means the same object and not new memory
    // that happens to lie in the same place.
    EXPECT_EQ(second.get(), first.get());
    ASSERT_TRUE(fight.idleUntil([&] { return second->emergeEnd; }, 10));
    EXPECT_EQ(second->hp(), second->maxhp);
    EXPECT_FALSE(second->isDead);
    const float start = toPlayer(*second);
    EXPECT_TRUE(fight.idleUntil([&] { return toPlayer(*second) < start - 2; }, 15));
}

TEST_F(MonsterLife, AReusedMonsterHoldsNothingOfItsLastLife) {
    const Ref<MonsterObject> first = MonsterManager::CreateMonsterByid(kBrute, false, {0, 0, 6}, {});
    ASSERT_TRUE(fight.idleUntil([&] { return first->emergeEnd; }, 10));
    fight.idleUntil([] { return false; }, 4);
    first->setDead(nullptr);
    ASSERT_TRUE(fight.idleUntil([&] { return first->isDisposed; }, 15));
    // Guards the comparison below: if the first life left no trace in this topic, the test would
    // pass even when reuse resets nothing.
    ASSERT_FALSE(static_cast<const MonsterLifeMoving&>(*first) == MonsterLifeMoving{})
        << "its walk up must leave something that removal does not clear";

    // The order matters. The first call takes the disposed monster out of the pool, so the second
    // has to build a new one. Both get the same arguments and no frame runs in between, so any
    // difference comes from the earlier life.
    const Ref<MonsterObject> reused = MonsterManager::CreateMonsterByid(kBrute, false, {1, 0, 12}, {});
    const Ref<MonsterObject> fresh = MonsterManager::CreateMonsterByid(kBrute, false, {1, 0, 12}, {});
    ASSERT_EQ(reused.get(), first.get());
    ASSERT_NE(fresh.get(), first.get());
    expectSameLife<MonsterLifeRecord, MonsterLifeEntry, MonsterLifeEmergence, MonsterLifePendant, MonsterLifeHitPoints,
                   MonsterLifeMoving, MonsterLifeAi, MonsterLifePhases, MonsterLifeElude, MonsterLifeDefence>(*reused,
                                                                                                              *fresh);
}

}  // namespace
}  // namespace GameWorld
