// The chili bottle's two lessons: stage 1-3's second max wave and stage 1-4's. A kiwi creeps up hidden in a bush, and
// when it ducks back after its peek the finger points at the bottle and a circle glows where the bush stands. The
// kiwi's line asks for the bottle, so it goes once the bottle is thrown. The campaign's playthrough sees the kiwis
// burn.
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/config/GlobalConfigManager.h"
#include "data/player/TactPagData.h"
#include "fight/actors/PlayerObject.h"
#include "fight/effects/EffectObject.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/GunManager.h"
#include "frame/scenes/GameWorld.h"
#include "meta/NewGuideManager.h"
#include "meta/TacticalPackageManager.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterObject.h"
#include "support/Screens.h"
#include "support/game/FightStart.h"
#include "support/game/Gallery.h"
#include "support/game/Items.h"
#include "support/game/MonsterKinds.h"
#include "support/game/Player.h"

namespace GameWorld {
namespace {

using Guide = NewGuideManager;
using support::kChiliBottle;
using support::Player;

constexpr int kThrownBottle = 506;

struct BurnLessonCase {
    const char* name;
    int level;
    Guide::EGuideType guide;
    const char* line;
    /// Bottles the player holds at the kiwi's wave. The second lesson hands one over when there are none, as for a
    /// player who threw the farmhand's bottle at the zombies before.
    int bottles;
    const char* pictures;
};

void PrintTo(const BurnLessonCase& lesson, std::ostream* out) {
    *out << lesson.name;
}

Ref<MonsterObject> theKiwi() {
    const auto living = support::KindFight::livingMonsters();
    const auto kiwi = std::ranges::find_if(
        living, [](const Ref<MonsterObject>& monster) { return monster->aiType == AiType::Thicket; });
    return kiwi == living.end() ? Ref<MonsterObject>() : *kiwi;
}

bool says(const char* key) {
    const auto texts = support::visibleTexts("DFightPanel");
    return std::ranges::find(texts, GlobalConfigManager::getContent(key)) != texts.end();
}

bool isPeeking(const MonsterObject& kiwi) {
    return kiwi.curState == EAnimatorState::Watch;
}

class BurnLesson : public testing::TestWithParam<BurnLessonCase> {};

TEST_P(BurnLesson, TheFingerPointsAtTheBottleAndTheThrowEndsTheKiwisLine) {
    const BurnLessonCase& lesson = GetParam();
    support::FightStart fight({}, [&](PlayerData& player) {
        player.guides.erase(uint8_t(lesson.guide));
        if (lesson.guide == Guide::Type_UseBurn) player.guides.erase(uint8_t(Guide::Type_UseBurn_2));
        player.item[kChiliBottle] = lesson.bottles;
        player.TaciPags[kChiliBottle] = makeRef<TactPagData>(kChiliBottle);
    });
    GameScripts::Scenes::GameWorld::Instance().destroyLoading();
    FightManager::enter(1, lesson.level, 2);
    ASSERT_TRUE(fight.stepUntil(support::FightStart::isInPlay, 60));
    // The first max wave's farmhand would have brought it.
    TacticalPackageManager::Equip(kChiliBottle, true);
    Player player(fight);
    const support::Photographer camera{fight, {.settle = 0.6f}};
    const std::string name = lesson.pictures;

    // The kiwi creeps up and peeks out as its line comes on the screen.
    ASSERT_TRUE(fight.idleUntil(
        [&] {
            const Ref<MonsterObject> kiwi = theKiwi();
            return kiwi && kiwi->emergeEnd && !kiwi->isWatch && says(lesson.line);
        },
        20));
    camera.photograph(name + "-line", {"DFightPanel"}, 0.f);

    ASSERT_TRUE(fight.playUntil([&] { return Guide::CurGuideType == lesson.guide && Player::fingerTip(); }, 30));
    // The lesson starts once the kiwi has ducked back, so what the line says is what the player sees.
    ASSERT_TRUE(theKiwi());
    EXPECT_FALSE(isPeeking(*theKiwi()));
    EXPECT_TRUE(says(lesson.line));
    EXPECT_THAT(support::visibleTexts(support::childOf("DFightPanel", "Temp1")), testing::Contains("1"))
        << "the slot that the finger points at holds the bottle";
    camera.photograph(name + "-bottle", {"DFightPanel"});
    ASSERT_TRUE(player.followTheFinger());

    const auto circleShows = [] { return Guide::GuideEffect && Guide::GuideEffect->loadObject; };
    ASSERT_TRUE(fight.playUntil(circleShows, 10));
    camera.photograph(name + "-circle", {"DFightPanel"});

    ASSERT_TRUE(fight.playUntil([&] { return Guide::IsCompleteGudieID(lesson.guide); }, 20));
    // The throw has ended the lesson, and the gun comes back to the hand while the bottle flies.
    ASSERT_TRUE(fight.idleUntil([] { return FightManager::_player->weapon_load != kThrownBottle; }, 10));
    ASSERT_TRUE(theKiwi());
    EXPECT_FALSE(says(lesson.line)) << "the line asked for the bottle, which has been thrown";
    camera.photograph(name + "-thrown", {"DFightPanel"}, 0.3f);
}

INSTANTIATE_TEST_SUITE_P(
    Lessons, BurnLesson,
    testing::Values(BurnLessonCase{"Stage1_3", 3, Guide::Type_UseBurn, "Guide_3520", 1, "burn-lesson"},
                    BurnLessonCase{"Stage1_4", 4, Guide::Type_UseBurn_2, "Guide_3521", 0, "burn-lesson-two"}),
    [](const testing::TestParamInfo<BurnLessonCase>& info) { return info.param.name; });

}  // namespace
}  // namespace GameWorld

namespace GameWorld {
namespace {

/// Where the ring that marks the throw's landing stands on the screen, if it shows.
std::optional<support::Driver::Vec2> ringOnScreen(support::FightStart& fight) {
    const Ref<EffectObject> ring = FightManager::_player ? FightManager::_player->DownEff : nullptr;
    if (!ring || !ring->loadObject || !ring->loadObject->isActiveInHierarchy()) return std::nullopt;
    return fight.screenPointOf(ring->loadObject->position());
}

// A finger drags the bottle's aim up from the middle of the screen: the ring where it lands goes farther and stays in
// sight on the ground, and the view does not lift. Drawn back onto the glowing circle and let go, the bottle lands on
// it and ends the lesson.
class BurnLessonDrag : public testing::TestWithParam<platform::PixelSize> {};

TEST_P(BurnLessonDrag, TheDragMovesTheRingAndNotTheViewAndTheThrowLandsOnTheCircle) {
    const platform::PixelSize shape = GetParam();
    const std::string name = fmt::format("burn-lesson-drag-{}x{}", shape.width, shape.height);
    support::FightStart fight({.size = shape}, [&](PlayerData& player) {
        player.guides.erase(uint8_t(Guide::Type_UseBurn));
        player.guides.erase(uint8_t(Guide::Type_UseBurn_2));
        player.item[kChiliBottle] = 1;
        player.TaciPags[kChiliBottle] = makeRef<TactPagData>(kChiliBottle);
    });
    GameScripts::Scenes::GameWorld::Instance().destroyLoading();
    FightManager::enter(1, 3, 2);
    ASSERT_TRUE(fight.stepUntil(support::FightStart::isInPlay, 60));
    TacticalPackageManager::Equip(kChiliBottle, true);
    Player player(fight);
    ASSERT_TRUE(fight.playUntil([&] { return Guide::CurGuideType == Guide::Type_UseBurn && Player::fingerTip(); }, 40));
    EXPECT_TRUE(says("Guide_0")) << "the finger on the bottle says to tap it";
    fight.savePicture(name + "-tap");
    ASSERT_TRUE(player.followTheFinger());
    ASSERT_TRUE(fight.playUntil([] { return Guide::GuideEffect && Guide::GuideEffect->loadObject; }, 10));
    fight.release();
    fight.stepSeconds(0.5f);
    EXPECT_TRUE(says("Guide_1")) << "with the bottle in hand, the line says that a drag moves the ring";
    const PlayerObject& avatar = *FightManager::_player;
    const GunManager& gun = GunManager::Instance();
    const support::Driver::Vec2 size = screen().size();
    const support::Driver::Vec2 start = size * 0.5f;
    fight.press(start);
    fight.stepSeconds(0.5f);
    ASSERT_TRUE(ringOnScreen(fight));
    const float pitchAtStart = gun.targetAngles.x;
    const auto expectTheViewStays = [&](float up) {
        EXPECT_NEAR(gun.targetAngles.x, pitchAtStart, 0.5f) << "the view pitched at " << up;
        EXPECT_GE(gun.targetAngles.x, gun.GunMinAnglesclampX) << up;
        EXPECT_LE(gun.targetAngles.x, gun.GunMaxAnglesclampX) << up;
    };
    fight.savePicture(name + "-start");

    bool pictured = false;
    float up = 0;
    for (; up <= size.y * 0.45f; up += 10) {
        fight.move(start + support::Driver::Vec2(0, up));
        fight.step();
        const auto ring = ringOnScreen(fight);
        ASSERT_TRUE(ring) << up;
        EXPECT_GT(ring->y, size.y * 0.05f) << "the ring left the bottom of the screen at " << up;
        EXPECT_LT(ring->y, size.y * 0.5f) << "the ring rose above the middle at " << up;
        expectTheViewStays(up);
        if (!pictured && avatar.range > 12.5f) {
            fight.savePicture(name + "-half");
            pictured = true;
        }
    }
    EXPECT_TRUE(avatar.cirmax) << "the drag was long enough to reach the end of the throw";
    fight.savePicture(name + "-farthest");

    // Back down toward the player, until the ring lies well on the circle.
    const auto offTheCircle = [&] {
        const auto& ring = avatar.DownEff;
        const auto& circle = Guide::GuideEffect;
        if (!ring || !ring->loadObject || !circle || !circle->loadObject) return 1e9f;
        return glm::distance(ring->loadObject->position(), circle->loadObject->position());
    };
    for (; up > 0 && offTheCircle() > 0.8f; up -= 4) {
        fight.move(start + support::Driver::Vec2(0, up));
        fight.step();
        expectTheViewStays(up);
    }
    ASSERT_TRUE(avatar.CanThrowAway()) << "no drag put the ring on the circle";
    fight.stepSeconds(1);
    EXPECT_TRUE(says("Guide_2"));
    fight.savePicture(name + "-on-the-circle");
    fight.release();
    ASSERT_TRUE(fight.playUntil([] { return Guide::IsCompleteGudieID(Guide::Type_UseBurn); }, 5))
        << "the bottle thrown onto the circle ends the lesson";
}

INSTANTIATE_TEST_SUITE_P(Shapes, BurnLessonDrag,
                         testing::Values(platform::PixelSize{540, 960}, platform::PixelSize{768, 1024}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
}  // namespace GameWorld
