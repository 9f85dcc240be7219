// Chapter 1's two in-fight lessons, each played in its own stage by a player who shoots what comes.
#include <algorithm>

#include <gtest/gtest.h>

#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerData.h"
#include "fight/buffs/BufferComponent.h"
#include "fight/effects/EffectsManager.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/SkillComponent.h"
#include "fight/weapons/SkillObject.h"
#include "frame/scenes/GameWorld.h"
#include "meta/DataManager.h"
#include "meta/NewGuideManager.h"
#include "monsters/MonsterObject.h"
#include "support/Screens.h"
#include "support/game/FightStart.h"

namespace GameWorld {
namespace {

using support::FightStart;

constexpr int kChapter = 1;
// Each lesson belongs to its own stage, and the numbers below are looked up there: monsters by
// monsterid, the hold as a buff on the lobber, the ring and the sight as effects kept under an
// object's gid.
constexpr int kLobberStage = 6;
constexpr int kLobberMaxWave = 2;
constexpr int kFlierStage = 9;
constexpr int kLobber = 1001;
constexpr int kBerry = 57;
constexpr int kHold = 22;
constexpr int kRing = 51;
constexpr int kFlier = 127;
constexpr int kSight = 20;

// Takes down the loading screen, enters the stage and steps until it is in play. False means that
// 60 s were not enough, so callers assert it.
bool enterChapterOne(FightStart& game, int level, int maxWave = 1) {
    GameScripts::Scenes::GameWorld::Instance().destroyLoading();
    FightManager::enter(kChapter, level, maxWave);
    return game.stepUntil(FightStart::isInPlay, 60);
}

/// Plays on, as a player who shoots what comes and answers the stage's screens, until `done`.
bool playOn(FightStart& game, const std::function<bool()>& done, float maxSeconds) {
    return game.playUntil(
        [&] {
            // Screens are answered before `done` is asked, on each pass, so a stage screen that
            // comes up cannot hold the fight until the time runs out.
            game.answerStageScreens();
            return done();
        },
        maxSeconds);
}

/// The fight is over and its victory screen paid: the lobby is up again.
bool backInTheLobby() {
    // Both parts are needed: the fight can have ended while the lobby has not yet settled.
    return !FightManager::isFighting && FightStart::isLobbySettled();
}

bool showsTheSight(const MonsterObject& flier) {
    // The lookup gives null for an object without such effects, and a list that has been emptied
    // counts as no sight too.
    const EffectsManager::Instances* sights = EffectsManager::GetObjectEffects(flier.objectGid, kSight);
    return sights && !sights->empty();
}

std::vector<Ref<MonsterObject>> livingMonsters(int id) {
    std::vector<Ref<MonsterObject>> found;
    // The search is centred on the origin, and dead or disposed monsters are dropped from what it
    // finds. The result may be empty, so callers test it before they take its front.
    for (const Ref<MonsterObject>& monster : FightManager::GetMonstersByRadius(Vec3(0), 200, 50, 0)) {
        if (monster->monsterid == id && !monster->isDead && !monster->isDisposed) found.push_back(monster);
    }
    return found;
}

TEST(InFightLessons, TheLobbersFirstBerryFliesSlowlyToBeShotDownAndTheWinMarksTheLesson) {
    FightStart game;
    // The mark must be unset at the start, or finding it set after the win would prove nothing.
    ASSERT_FALSE(game.player().blueGuide);
    ASSERT_TRUE(enterChapterOne(game, kLobberStage, kLobberMaxWave));
    Ref<MonsterObject> lobber;
    Ref<SkillObject> berry;
    bool held = false, ringed = false, told = false;
    // Called on each pass of the fight. It keeps the first lobber and the first berry it meets,
    // then latches each of the three signs as it is seen, because they need not all show in the
    // same step.
    const auto watch = [&] {
        if (!lobber) {
            const auto found = livingMonsters(kLobber);
            if (!found.empty()) lobber = found.front();
        }
        if (!berry && lobber && lobber->skillComponent && lobber->skillComponent->curSkill) {
            berry = lobber->skillComponent->curSkill;
        }
        // Signs are gathered only while this berry is in its lesson; before that, and once it is
        // gone, the answer is no.
        if (!berry || berry->isDisposed || !berry->blieGuideing) return false;
        held |= lobber->bufferComponent && lobber->bufferComponent->hasValid(kHold) && !lobber->_canAttack;
        ringed |= EffectsManager::HasIdEff(berry->objectGid, kRing);
        const std::vector<std::string> texts = support::visibleTexts("DFightPanel");
        told |= std::ranges::find(texts, GlobalConfigManager::getContent("bguide")) != texts.end();
        return held && ringed && told;
    };
    ASSERT_TRUE(playOn(game, watch, 60)) << "held " << held << ", ringed " << ringed << ", told " << told;
    EXPECT_EQ(berry->skillId, kBerry);
    EXPECT_NEAR(berry->cullSpeedRatio, 1 / 6.0f, 0.001f) << "the lesson's berry flies at a sixth of its speed";
    // Lets the berry fly for up to 0.6 s before the picture is taken. Its disposal only ends the
    // wait early, so the result is not checked.
    game.idleUntil([&] { return berry->isDisposed; }, 0.6f);
    game.savePicture("lesson_slow_berry");
    ASSERT_TRUE(playOn(
        game, [&] { return berry->isDisposed || !berry->blieGuideing; }, 25));
    // The wait above ends on disposal as well as on the end of the guiding, so the hit points are
    // what tell a berry shot down from one that simply finished.
    EXPECT_LT(berry->hp, 1) << "the player shot it down";
    // The player shoots all along and may have killed the lobber too, in which case there is no
    // hold left to check.
    if (!lobber->isDead) {
        EXPECT_TRUE(lobber->_canAttack) << "and the lobber may throw again";
        EXPECT_FALSE(lobber->bufferComponent->hasValid(kHold));
    }
    const std::vector<std::string> texts = support::visibleTexts("DFightPanel");
    EXPECT_EQ(std::ranges::find(texts, GlobalConfigManager::getContent("bguide")), texts.end()) << "nor is it told to";
    ASSERT_TRUE(playOn(game, backInTheLobby, 180));
    EXPECT_TRUE(game.player().blueGuide) << "winning the stage marks the lesson";
}

TEST(InFightLessons, TheFirstFlierHangsBackUnderASightAndTheWinMarksTheLesson) {
    FightStart game;
    ASSERT_FALSE(game.player().flyGuide);
    ASSERT_TRUE(enterChapterOne(game, kFlierStage));
    Ref<MonsterObject> flier;
    const auto comes = [&] {
        const auto found = livingMonsters(kFlier);
        // A flier is taken only once its position is set, since the test goes on to measure how
        // far it moves.
        if (!found.empty() && found.front()->isInitedPosition) flier = found.front();
        return bool(flier);
    };
    ASSERT_TRUE(playOn(game, comes, 90)) << "a flier comes";
    EXPECT_TRUE(NewGuideManager::flyGuideOver);
    ASSERT_TRUE(game.idleUntil([&] { return showsTheSight(*flier); }, 2)) << "the first flier shows the sight over it";
    EXPECT_FALSE(flier->isGround());
    // The height is left out, so rising or sinking does not count as coming closer.
    const auto where = [&] { return Vec3(flier->getCurPosition().x, 0, flier->getCurPosition().z); };
    const Vec3 from = where();
    // At a fifth of its speed it covers about 0.22 m in this second, under the limit of 0.4; at
    // its full 1.1 m it would fail.
    game.stepSeconds(1);
    // Speed 110 is 1.1 m a second; under the sight it goes at a fifth of that.
    EXPECT_LT(distance(from, where()), 0.4f) << "and hangs back";
    game.savePicture("lesson_flier");
    ASSERT_TRUE(game.idleUntil([&] { return flier->isGround() && !flier->pendantObject; }, 90))
        << "left alone, it comes on until its balloons let go, and lands";
    EXPECT_FALSE(showsTheSight(*flier)) << "and the sight goes with them";
    // The height is read at the landing and compared 2 s later, so sinking into the floor or
    // lifting off it while getting up would show.
    const float landed = flier->getCurPosition().y;
    game.stepSeconds(2);
    EXPECT_NEAR(flier->getCurPosition().y, landed, 0.05f) << "it stands on the floor as it gets up";
    EXPECT_TRUE(flier->isGround());
    ASSERT_TRUE(playOn(game, backInTheLobby, 240));
    EXPECT_TRUE(game.player().flyGuide) << "winning the stage marks the lesson";
}

}  // namespace
}  // namespace GameWorld
