/*
 * Plays fights on the monsters' test stages until a passing moment arrives, then saves a picture
 * of it. `Watched` enters a stage and waits without shooting; tests whose moment depends on the
 * player's shots enter the fight themselves and call `fightUntil` with shooting on. The conditions
 * look monsters up by id at each poll and read their state, position or parts. A short fixed step
 * often follows, to let the movement reach its clearest point. The spring test instead starts
 * stage 1 and creates its own monster.
 */
#include <gtest/gtest.h>

#include "fight/run/FightManager.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterManager.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/ArcFlight.h"
#include "monsters/kinds/Boomer.h"
#include "monsters/kinds/Crab.h"
#include "monsters/kinds/GrownWeapons.h"
#include "monsters/kinds/Spring.h"
#include "platform/scene/Node.h"
#include "support/game/MonsterKinds.h"

namespace GameWorld {
namespace {

using GameWorld::GameScripts::Manager::FightManager;
using support::KindFight;

/// The first living monster of `id` in the fight.
Ref<MonsterObject> find(int id) {
    // With several of the same id, the first in the list wins. Null means none is alive yet or any
    // more, so conditions test the result before reading from it.
    for (const Ref<MonsterObject>& monster : KindFight::livingMonsters()) {
        if (monster->monsterid == id) return monster;
    }
    return nullptr;
}

/// A fight on a kind's test stage, watched without a shot until `ready` holds.
struct Watched {
    explicit Watched(int stage) : kind{.name = "picture", .stage = stage}, fight(kind) {}
    // Enters the stage as well as waiting, so call it once per `Watched` and not after
    // `fight.enter()`. False means that either the stage was not entered or the time ran out.
    bool until(const std::function<bool()>& ready, float seconds = 40) {
        return fight.enter() && fight.fightUntil(ready, false, seconds);
    }
    // Must stay above `fight`, whose constructor is given it.
    support::KindCase kind;
    KindFight fight;
};

TEST(TrickyKindsPictures, ACarrierLiftsItsCrab) {
    Watched watched(2401);
    ASSERT_TRUE(watched.until([] {
        // The stage bears the crab's number, 2401, but the pickup flag is read from the carrier,
        // 2402.
        const Ref<MonsterObject> carrier = find(2402);
        return carrier && carrier->crab().IsPickup;
    }));
    watched.fight.stepSeconds(0.2f);
    watched.fight.savePicture("kind-crab-carrier");
}

TEST(TrickyKindsPictures, AThrownCrabFlies) {
    Watched watched(2401);
    ASSERT_TRUE(watched.until([] {
        const Ref<MonsterObject> crab = find(2401);
        // The flight flag alone would stop the wait at the throw; the bound on z holds it until
        // the crab has come closer.
        return crab && crab->arc().isParabRun && crab->getCurPosition().z < 6.5f;
    }));
    watched.fight.savePicture("kind-crab-flying");
}

TEST(TrickyKindsPictures, ACrabClampsTheHand) {
    Watched watched(2401);
    // The clamp is a flag of the whole fight, so no monster has to be looked up.
    ASSERT_TRUE(watched.until([] { return FightManager::IsClampIng; }));
    watched.fight.stepSeconds(0.6f);
    watched.fight.savePicture("kind-crab-clamp");
}

TEST(TrickyKindsPictures, APumpkinBruteGrowsItsClubs) {
    Watched watched(2403);
    ASSERT_TRUE(watched.until([] {
        const Ref<MonsterObject> brute = find(2403);
        // `l_e` can still be null while the brute lives, so it is tested before its active flag.
        return brute && brute->weapons().l_e && brute->weapons().l_e->isActive();
    }));
    watched.fight.stepSeconds(0.5f);
    watched.fight.savePicture("kind-pumpkin-grows");
}

TEST(TrickyKindsPictures, APumpkinBruteHurlsAClub) {
    Watched watched(2403);
    ASSERT_TRUE(watched.until([] {
        const Ref<MonsterObject> brute = find(2403);
        // The state alone does not end the wait: `r_w` must also exist and be switched off. A null
        // `r_w` keeps the wait going.
        return brute && brute->curState == EAnimatorState::Attack_end2 && brute->weapons().r_w &&
               !brute->weapons().r_w->isActive();
    }));
    watched.fight.stepSeconds(0.45f);
    watched.fight.savePicture("kind-pumpkin-throw");
}

TEST(TrickyKindsPictures, TheDurianKnightSendsShotsBack) {
    Watched watched(2404);
    KindFight& fight = watched.fight;
    ASSERT_TRUE(fight.enter());
    // The player shoots it down to its first phase, then at the helmet.
    ASSERT_TRUE(fight.fightUntil(
        [] {
            const Ref<MonsterObject> boss = find(2404);
            return boss && boss->curState == EAnimatorState::Elude_loop;
        },
        true, 60));
    // The words of the shots that closed the helmet fade first; then one shot, and its word, comes back.
    fight.release();
    fight.stepSeconds(1.5f);
    // The condition never holds, so this simply shoots for the full 0.2 seconds. Running out of
    // time is the intended end, which is why the result is not asserted.
    fight.fightUntil([] { return false; }, true, 0.2f);
    fight.release();
    fight.stepSeconds(0.3f);
    fight.savePicture("kind-helmet-boss");
}

TEST(TrickyKindsPictures, TheDurianKnightSwingsItsGrownClubs) {
    Watched watched(2404);
    ASSERT_TRUE(watched.until(
        [] {
            const Ref<MonsterObject> boss = find(2404);
            return boss && boss->curState == EAnimatorState::Attack_end;
        },
        60));
    // The state is caught as it begins; the extra 0.35 seconds carry the swing further before the
    // picture.
    watched.fight.stepSeconds(0.35f);
    watched.fight.savePicture("kind-helmet-boss-swing");
}

TEST(TrickyKindsPictures, TheStrawberryQueenHoldsHerSprouts) {
    Watched watched(2405);
    ASSERT_TRUE(watched.until([] {
        const Ref<MonsterObject> queen = find(2405);
        // Having both `lm` and `rm` set is not enough: waiting for Idle as well avoids a picture
        // in the middle of another action.
        return queen && queen->arc().lm && queen->arc().rm && queen->curState == EAnimatorState::Idle;
    }));
    watched.fight.stepSeconds(0.5f);
    watched.fight.savePicture("kind-queen-holds");
}

TEST(TrickyKindsPictures, TheStrawberryQueenTossesHerSprouts) {
    Watched watched(2405);
    ASSERT_TRUE(watched.until([] {
        // Any living monster in flight counts, whatever its id, so the first sprout to come below
        // z 9 ends the wait.
        return std::ranges::any_of(KindFight::livingMonsters(), [](const Ref<MonsterObject>& sprout) {
            return sprout->arc().isParabRun && sprout->getCurPosition().z < 9;
        });
    }));
    watched.fight.savePicture("kind-queen-tosses");
}

TEST(TrickyKindsPictures, TheHelicopterComesOverTheBarn) {
    Watched watched(2406);
    ASSERT_TRUE(watched.until([] {
        const Ref<MonsterObject> copter = find(2406);
        return copter && copter->getCurPosition().z < 24;
    }));
    watched.fight.savePicture("kind-helicopter");
}

TEST(TrickyKindsPictures, TheHelicopterDropsABoomer) {
    Watched watched(2406);
    ASSERT_TRUE(watched.until([] {
        // The boomer has an id of its own, 315, unlike the stage and its helicopter, which share
        // 2406. Until one is dropped, `find` gives null and the wait goes on.
        const Ref<MonsterObject> boomer = find(315);
        return boomer && boomer->getCurPosition().y < 4;
    }));
    watched.fight.savePicture("kind-helicopter-boomer");
}

TEST(TrickyKindsPictures, ABoomerLiesInTheLane) {
    Watched watched(2406);
    ASSERT_TRUE(watched.until([] {
        const Ref<MonsterObject> boomer = find(315);
        // Waits for the boomer's own ground flag rather than a height, then gives it half a second
        // to come to rest.
        return boomer && boomer->boomer().bCheckGround;
    }));
    watched.fight.stepSeconds(0.5f);
    watched.fight.savePicture("kind-boomer-landed");
}

TEST(TrickyKindsPictures, TheCrateCabbagesArmourCracks) {
    Watched watched(2407);
    KindFight& fight = watched.fight;
    ASSERT_TRUE(fight.enter());
    ASSERT_TRUE(fight.fightUntil(
        [] {
            const Ref<MonsterObject> cabbage = find(2407);
            if (!cabbage) return false;
            int cracked = 0;
            // A part counts as cracked at 2 points or fewer. Parts at 4, 3 and 2 give one cracked
            // part, which is enough to end the wait.
            for (const auto& [part, points] : cabbage->weapons().PumBorkenData) cracked += points <= 2 ? 1 : 0;
            return cracked >= 1;
        },
        true, 60));
    fight.savePicture("kind-breakable-cracked");
}

TEST(TrickyKindsPictures, TheCrateCabbagesArmourBurstsOff) {
    Watched watched(2407);
    KindFight& fight = watched.fight;
    ASSERT_TRUE(fight.enter());
    Ref<MonsterObject> cabbage;
    ASSERT_TRUE(fight.fightUntil(
        [&] {
            // Looked up once and then kept. `find` searches only the living, so a fresh lookup
            // after the death would give null and the wait would miss it.
            if (!cabbage) cabbage = find(2407);
            return cabbage && cabbage->isDead;
        },
        true, 60));
    fight.stepSeconds(0.4f);
    fight.savePicture("kind-breakable-burst");
}

TEST(TrickyKindsPictures, TheCherryBomberRunsUpWithItsFuseLit) {
    Watched watched(2408);
    ASSERT_TRUE(watched.until([] {
        const Ref<MonsterObject> bomber = find(2408);
        // Nobody shoots here, so the bomber can run up to z 7 without being stopped on the way.
        return bomber && bomber->getCurPosition().z < 7;
    }));
    watched.fight.savePicture("kind-bomber-fuse");
}

TEST(TrickyKindsPictures, TheCherryBomberGoesOff) {
    Watched watched(2408);
    Ref<MonsterObject> bomber;
    ASSERT_TRUE(watched.until([&] {
        // Kept across polls for the same reason as the cabbage: its death has to be seen through a
        // reference taken while it lived.
        if (!bomber) bomber = find(2408);
        return bomber && bomber->isDead;
    }));
    watched.fight.stepSeconds(0.25f);
    watched.fight.savePicture("kind-bomber-blast");
}

TEST(TrickyKindsPictures, TheLimeNinjaCartwheelsAside) {
    Watched watched(2409);
    KindFight& fight = watched.fight;
    ASSERT_TRUE(fight.enter());
    // Shooting is on while waiting for the dodge. The ninja may leap to either side, so both jump
    // states are accepted.
    ASSERT_TRUE(fight.fightUntil(
        [] {
            const Ref<MonsterObject> ninja = find(2409);
            return ninja && (ninja->curState == EAnimatorState::Dodge_Jump_Left ||
                             ninja->curState == EAnimatorState::Dodge_Jump_Right);
        },
        true, 60));
    fight.stepSeconds(0.35f);
    fight.savePicture("kind-four-way-dodger");
}

TEST(TrickyKindsPictures, TheKiwiCreeperPeeksOutOfItsThicket) {
    Watched watched(2412);
    ASSERT_TRUE(watched.until([] {
        const Ref<MonsterObject> creeper = find(2412);
        // All three must hold at once: the thicket object is still attached, the creeper is in its
        // Watch state, and it is nearer than z 12.
        return creeper && creeper->pendantObject && creeper->curState == EAnimatorState::Watch &&
               creeper->getCurPosition().z < 12;
    }));
    watched.fight.stepSeconds(0.4f);
    watched.fight.savePicture("kind-thicket");
}

TEST(TrickyKindsPictures, TheKiwiCreeperBurstsOut) {
    Watched watched(2412);
    ASSERT_TRUE(watched.until([] {
        const Ref<MonsterObject> creeper = find(2412);
        return creeper && creeper->curState == EAnimatorState::Appear;
    }));
    watched.fight.stepSeconds(0.3f);
    watched.fight.savePicture("kind-thicket-burst");
}

TEST(TrickyKindsPictures, ASpringThrowsAZombieUp) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    // Stage 1 is only a setting here; the brute is placed by hand instead of being awaited from
    // the stage.
    const Ref<MonsterObject> brute = MonsterManager::CreateMonsterByid(2075, true, {0.5f, 0, 9}, {});
    // The null test comes first because the lambda dereferences `brute`. Initialisation is then
    // awaited before `CanSpring` is asked, and both must hold before the launch.
    ASSERT_TRUE(brute && fight.idleUntil([&] { return brute->isInitized && brute->CanSpring(); }, 10));
    // The direction (0, 1, 0) is straight up.
    brute->SpringFly({0, 1, 0}, 5000, 10, 5);
    // Early in the flight, before it rises behind the top bar.
    fight.stepSeconds(0.2f);
    fight.savePicture("kind-spring-launch");
    // The spring flag clearing marks the end of the flight. The short step after it catches the
    // landing rather than the last moment in the air.
    ASSERT_TRUE(fight.idleUntil([&] { return !brute->spring().IsSpringTrigg; }, 8));
    fight.stepSeconds(0.15f);
    fight.savePicture("kind-spring-landing");
}

TEST(TrickyKindsPictures, TheChiliKegScaldsTheZombiesAroundIt) {
    Watched watched(2414);
    ASSERT_TRUE(watched.fight.enter());
    Ref<MonsterObject> keg;
    ASSERT_TRUE(watched.fight.fightUntil(
        [&] {
            // Held from its first sighting, so that `isDead` can still be read when the keg is no
            // longer among the living.
            if (!keg) keg = find(2414);
            return keg && keg->isDead;
        },
        true, 40));
    watched.fight.stepSeconds(0.1f);
    watched.fight.savePicture("kind-death-blast");
}

TEST(TrickyKindsPictures, ThePassionFruitDrummerLeadsTheWay) {
    Watched watched(2415);
    // Both the drummer and a 2075 must be alive in the same poll, so the picture has a follower as
    // well as its leader.
    ASSERT_TRUE(watched.until([] { return find(2415) && find(2075); }));
    watched.fight.stepSeconds(1.5f);
    watched.fight.savePicture("kind-death-buffer");
}

}  // namespace
}  // namespace GameWorld
