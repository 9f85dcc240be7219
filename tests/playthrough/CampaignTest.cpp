/*
 * Plays chapter 1 in one continuous run, from a newcomer's first story screens to the flight
 * onwards, so a later stage rests on what the earlier ones left behind. Short-lived events can't
 * be read from the record afterwards, so watchers passed to `playStage` note them in flags,
 * strings and numbers local to the test. `watcherOf` picks the watcher by stage number, and one
 * stage gets two joined together. After the last stage the test checks those notes, spends gold on
 * talents, flies on and then checks the record, the finished guides and the windows met.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "data/config/GlobalConfigManager.h"
#include "data/player/Ids.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerManager.h"
#include "fight/effects/EffectObject.h"
#include "fight/effects/EffectsManager.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/GunManager.h"
#include "fight/weapons/SkillComponent.h"
#include "fight/weapons/SkillObject.h"
#include "frame/scenes/GameWorld.h"
#include "frame/scenes/SceneBase.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "meta/NewGuideManager.h"
#include "meta/PlaceManager.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterObject.h"
#include "support/Screens.h"
#include "support/game/Items.h"
#include "support/game/Player.h"

namespace GameWorld {
namespace {

using Guide = NewGuideManager;
using support::FightStart;
using support::kChiliBottle;
using support::Player;

constexpr int kChapter = 1;
constexpr int kGiantTomato = 2900;
constexpr int kFirstPlot = 1;
constexpr int kHatSlot = 2;
constexpr int kDanceStage = 7;
constexpr int kDancers = 6;
constexpr int kShopStage = 5;
constexpr int kLightningTalent = 6;
constexpr int kSecondShopStage = 6;
// A monster id: the trap is looked for among the monsters of the fight, not among placed items.
constexpr int kSpringTrap = 3451;
constexpr int kFlierStage = 9;
constexpr int kFlier = 127;
constexpr int kSight = 20;
// Compared with `CurGunIdx`, so the net counts as in hand when it is the current gun.
constexpr int kCaptureTool = 8001;
// A gun type as `gunType()` returns it, not an equipment id.
constexpr int kRifleType = 2;

/// The fight's guide line, where a lesson says what to do.
std::string guideLine() {
    // A hidden line reads as empty, so text left in it from an earlier lesson is not taken for the
    // current one.
    const auto& line = support::childOf("DFightPanel", "guideBack/n33");
    return line.isShown() ? line.text() : std::string();
}

constexpr int kSpins = 3;

// Adds up levels instead of counting entries, so raising a talent that is already owned shows too:
// {4: 1, 6: 2} gives 3, and 4 once either goes up by one.
int levelsOf(const OrderedMap<int, int>& talents) {
    int levels = 0;
    for (const auto& [id, level] : talents) levels += level;
    return levels;
}

/// CI plays one seed; OVERRIPE_SEED plays another.
uint64_t seed() {
    // Without the variable the seed is 1. Text that does not begin with a number gives 0, since
    // `strtoull` then converts nothing.
    const char* value = std::getenv("OVERRIPE_SEED");
    return value ? std::strtoull(value, nullptr, 10) : 1;
}

// A new player, by touches alone: the story, every stage of chapter 1 as the guides lead and then by its stand on the
// map, the star chest and the hat it holds, the zombie caught in stage 1-5 and its plot planted, the chapter's gold
// spent on talents, and the aircraft that the last guide points at, which flies to chapter 2. Only the end is read from
// the record.
TEST(Campaign, ANewPlayerClearsChapterOneByTouchesAndIsReadyToFlyOn) {
    // Declared before the watchers and the player because they refer to it, and so it is destroyed
    // after them.
    FightStart game(FightStart::Newcomer{}, {.seed = seed()});
    // Stage 1-7 opens on farmhands dancing in the lane.
    bool sawTheDance = false, sawTheDanceEnd = false;
    // The counts start at zero on each call, so six farmhands must be dancing, or stopping, at the
    // same moment; three now and three later do not add up.
    const auto watchTheDance = [&] {
        int dancing = 0, stopping = 0;
        for (const Ref<MonsterObject>& monster : FightManager::GetMonstersByRadius(Vec3(0), 200, 50, 0)) {
            dancing += monster->isDance ? 1 : 0;
            stopping += monster->isDanceOverIdle ? 1 : 0;
        }
        if (dancing >= kDancers && !sawTheDance && FightStart::isInPlay()) {
            sawTheDance = true;
            game.savePicture("campaign_stage_1_7_dance");
        }
        if (stopping >= kDancers && !sawTheDanceEnd) {
            sawTheDanceEnd = true;
            game.savePicture("campaign_stage_1_7_dance_end");
        }
    };
    // Stage 1-5's van opens the first shop, where the finger points at the lightning, which the shop's coins pay for.
    bool sawTheShopLesson = false, boughtTheLightning = false, sawTheNet = false;
    std::string netLine;
    int shopCoins = 0;
    const auto watchTheShop = [&] {
        // Looked up afresh on each call, as there may be no fight data; the flags then keep what
        // they had.
        const FightData* fight = DataManager::fight.get();
        if (!fight) return;
        // Keeps the highest sum seen, because buying lowers it: 30 coins and then 10 leave 30
        // here. It serves the failure message below.
        shopCoins = std::max(shopCoins, fight->Money2);
        if (Guide::CurGuideType == Guide::Type_Buy_Light && Player::fingerTip() && !sawTheShopLesson) {
            sawTheShopLesson = true;
            game.savePicture("campaign_stage_1_5_shop_lesson");
        }
        // Once set it stays set, so the purchase is still known after the fight's data has gone.
        boughtTheLightning |= fight->talent.contains(kLightningTalent);
        if (GunManager::Instance().CurGunIdx == kCaptureTool && !sawTheNet) {
            sawTheNet = true;
            // The line is read half a second after the net comes into the hand, and the picture
            // shows that same moment.
            game.stepSeconds(0.5f);
            netLine = guideLine();
            game.savePicture("campaign_stage_1_5_net");
        }
    };
    // Stage 1-6: the switch to the rifle that 1-5 brought, then the van's spring trap, set on one of its places.
    bool sawTheSwitchLesson = false, sawTheTrapLesson = false, sawTheTrap = false;
    std::string switchLine;
    // Stays 0 if the lesson never comes, which would pass the comparison with `kRifleType`; the
    // check of `sawTheSwitchLesson` covers that case.
    int switchedFrom = 0;
    const auto watchTheSecondShop = [&] {
        // An empty branch instead of a return: without the finger both lessons are passed over,
        // but the search for the trap below must still run.
        if (!Player::fingerTip()) {
        } else if (Guide::CurGuideType == Guide::Type_Change_Gun && !sawTheSwitchLesson) {
            sawTheSwitchLesson = true;
            switchLine = guideLine();
            // Read while the finger still points at the switch, so it is the type of the gun being
            // left.
            switchedFrom = GunManager::Instance().gunType();
            game.savePicture("campaign_stage_1_6_gun_switch_lesson");
        } else if (Guide::CurGuideType == Guide::Type_Buy_Spring && !sawTheTrapLesson) {
            sawTheTrapLesson = true;
            game.savePicture("campaign_stage_1_6_trap_lesson");
        }
        for (const Ref<MonsterObject>& monster : FightManager::GetMonstersByRadius(Vec3(0), 200, 50, 0)) {
            if (monster->monsterid != kSpringTrap || monster->isDead || sawTheTrap) continue;
            sawTheTrap = true;
            game.savePicture("campaign_stage_1_6_trap");
        }
    };
    // Stages 1-3 and 1-4: a kiwi creeping up in a bush starts the chili bottle's lessons. The finger points at the
    // bottle, a circle glows where the bush stands, and the bottle is thrown by touches onto it.
    constexpr int kBurnStage = 3, kSecondBurnStage = 4;
    // What one stage's lesson has shown so far. Each flag goes from false to true once and also
    // keeps its picture from being taken again; `name` is the start of the picture names.
    struct BurnLesson {
        Guide::EGuideType type;
        const char* name;
        bool pointed = false, circled = false, thrown = false, burnedOut = false;
    };
    BurnLesson burnLessons[] = {{Guide::Type_UseBurn, "campaign_stage_1_3_burn_lesson"},
                                {Guide::Type_UseBurn_2, "campaign_stage_1_4_burn_lesson"}};
    // Takes the lesson by reference, so the flags land in `burnLessons` and last from one call to
    // the next.
    const auto watchTheBurn = [&](BurnLesson& lesson) {
        // The finger and the circle count only while this guide is current. The throw and the
        // burning below are looked for whatever the guide, as it may have moved on by then.
        if (Guide::CurGuideType == lesson.type) {
            if (Player::fingerTip() && !lesson.pointed) {
                lesson.pointed = true;
                game.savePicture(std::string(lesson.name) + "_bottle");
            }
            // An effect can exist before its object is loaded, so both are asked for; otherwise
            // the picture could lack the circle.
            const Handle<EffectObject> circle = Guide::GuideEffect.get();
            if (circle && circle->loadObject && !lesson.circled) {
                lesson.circled = true;
                game.stepSeconds(0.5f);
                game.savePicture(std::string(lesson.name) + "_circle");
            }
        }
        if (!FightStart::isInPlay()) return;
        for (const auto& [gid, object] : GameWorld::Instance().Cur_Scene->ObjList()) {
            const Ref<SkillObject> bottle = object.as<SkillObject>();
            if (!bottle || bottle->use_item != kChiliBottle || bottle->isDisposed || lesson.thrown) continue;
            lesson.thrown = true;
            game.step(10);
            game.savePicture(std::string(lesson.name) + "_thrown");
        }
        for (const Ref<MonsterObject>& monster : FightManager::GetMonstersByRadius(Vec3(0), 200, 50, 0)) {
            // The kiwi is known by its kind of AI, not by a monster id.
            if (monster->aiType != AiType::Thicket || !monster->isBurned || lesson.burnedOut) continue;
            lesson.burnedOut = true;
            game.stepSeconds(0.3f);
            game.savePicture(std::string(lesson.name) + "_burned_out");
        }
    };
    // Stage 1-6's lobber: its first berry flies slowly, ringed, to be shot down; stage 1-9's first flier hangs back
    // under a sight.
    bool sawTheSlowBerry = false, sawTheSight = false;
    const auto watchTheLessons = [&](int level) {
        for (const Ref<MonsterObject>& monster : FightManager::GetMonstersByRadius(Vec3(0), 200, 50, 0)) {
            // A monster without a skill component gives a null shot, which the slow-berry test
            // passes over while the sight test still runs.
            const Ref<SkillObject> shot = monster->skillComponent ? monster->skillComponent->curSkill : nullptr;
            if (level == kSecondShopStage && !sawTheSlowBerry && shot && !shot->isDisposed && shot->blieGuideing) {
                sawTheSlowBerry = true;
                game.savePicture("campaign_stage_1_6_slow_berry");
            }
            if (level == kFlierStage && !sawTheSight && monster->monsterid == kFlier &&
                EffectsManager::HasIdEff(monster->objectGid, kSight)) {
                sawTheSight = true;
                game.savePicture("campaign_stage_1_9_flier");
            }
        }
    };
    // The returned function keeps references to the test's locals, so it must not outlive the test
    // body. Returning `watchTheDance` or `watchTheShop` copies the lambda, but the copy still
    // writes to the same flags.
    const auto watcherOf = [&](int level) -> std::function<void()> {
        if (level == kBurnStage) return [&] { watchTheBurn(burnLessons[0]); };
        if (level == kSecondBurnStage) return [&] { watchTheBurn(burnLessons[1]); };
        if (level == kDanceStage) return watchTheDance;
        if (level == kShopStage) return watchTheShop;
        if (level == kSecondShopStage) {
            // `level` is captured by value because it is a parameter of `watcherOf` and is gone
            // once that returns.
            return [&, level] {
                watchTheSecondShop();
                watchTheLessons(level);
            };
        }
        if (level == kFlierStage) return [&, level] { watchTheLessons(level); };
        // An empty function for stages with nothing to watch, such as 1-2 and 1-8.
        return {};
    };
    Player player(game);
    ASSERT_NO_THROW(player.readTheStory());
    // Played without `enterStage`, since the story leads straight into it; the loop below
    // therefore starts at 2.
    ASSERT_TRUE(player.playStage()) << "stage 1-1: " << player.lastActions();
    const int stages = ChapterManager::getChapter(kChapter)->list.rowCount();
    for (int level = 2; level <= stages; ++level) {
        const int stage = stageKey(kChapter, level);
        // Stops the test at the first stage that fails, because the next ones need it won.
        ASSERT_TRUE(player.enterStage(stage)) << "stage " << stage << ": " << player.lastActions();
        ASSERT_TRUE(player.playStage(watcherOf(level))) << "stage " << stage << ": " << player.lastActions();
    }
    // These checks don't stop the test, so one run reports each missed event.
    EXPECT_TRUE(sawTheShopLesson) << "the finger pointed at stage 1-5's shop; its coins came to " << shopCoins;
    EXPECT_TRUE(boughtTheLightning) << "and the lightning was bought";
    EXPECT_TRUE(sawTheNet) << "the net came into the hand in stage 1-5";
    EXPECT_EQ(netLine, "Hold your finger down to throw the net!") << "and a line said how to use it";
    EXPECT_TRUE(sawTheSwitchLesson) << "the finger pointed at the gun switch in stage 1-6";
    EXPECT_EQ(switchLine, "Tap the switch for the stronger rifle!");
    EXPECT_NE(switchedFrom, kRifleType) << "the lesson switches to the rifle, not away from it";
    EXPECT_TRUE(sawTheTrapLesson) << "and at the spring trap in its shop";
    EXPECT_TRUE(sawTheTrap) << "which was set on one of its places";
    for (const BurnLesson& lesson : burnLessons) {
        EXPECT_TRUE(lesson.pointed) << "guide " << int(lesson.type) << " pointed at the chili bottle";
        EXPECT_TRUE(lesson.circled) << "guide " << int(lesson.type) << " marked where to throw it";
        EXPECT_TRUE(lesson.thrown) << "guide " << int(lesson.type) << ": the bottle was thrown";
        EXPECT_TRUE(lesson.burnedOut) << "guide " << int(lesson.type) << ": and the kiwi burned out of its bush";
    }
    EXPECT_TRUE(sawTheSlowBerry) << "the lobber's first berry of stage 1-6 flew slowly";
    EXPECT_TRUE(sawTheSight) << "stage 1-9's flier came under a sight";
    EXPECT_TRUE(sawTheDance) << "the farmhands of stage 1-7 danced";
    EXPECT_TRUE(sawTheDanceEnd) << "and stopped after the stage's talk";
    ASSERT_TRUE(player.lookUntil([] { return Guide::CurGuideType == Guide::Type_Airc && Player::fingerTip(); }, 30))
        << "no guide points at the aircraft: " << player.lastActions();
    // The gold of the chapter goes into talents before the flight on.
    const int talentLevels = levelsOf(game.player().Talent);
    // Three spins must raise the sum by exactly three over the levels counted just before,
    // whatever the lessons had already bought: 2 becomes 5.
    EXPECT_EQ(player.spinTheTalents(kSpins), kSpins) << player.lastActions();
    EXPECT_EQ(levelsOf(game.player().Talent), talentLevels + kSpins);
    ASSERT_TRUE(player.goToTheMap());
    ASSERT_TRUE(player.lookUntil([] { return Guide::CurGuideType == Guide::Type_Airc && Player::fingerTip(); }, 30))
        << "back on the map, the guide points at the aircraft again: " << player.lastActions();
    game.stepSeconds(1.5f);
    game.savePicture("campaign_chapter_one_cleared");
    // The result is kept until the picture is taken, so a failed flight leaves a picture as well.
    const bool flown = player.flyOn();
    game.savePicture("campaign_chapter_two");
    EXPECT_TRUE(flown) << player.lastActions();

    const PlayerData& record = game.player();
    // Stage 0 of chapter 2: the chapter is open and none of its stages is won yet.
    EXPECT_EQ(record.chapter, stageKey(kChapter + 1, 0)) << "chapter 2 is begun";
    EXPECT_FALSE(player.sawAVideo()) << "nothing needed a video";
    EXPECT_THAT(player.brokenPromises(), testing::IsEmpty()) << "each win paid what its stage's card promised";
    EXPECT_GE(ChapterManager::getChapterStar(kChapter), ChapterManager::getChapter(kChapter)->star)
        << "enough stars to fly on";
    for (int level = 1; level <= stages; ++level) EXPECT_GE(ChapterManager::getLevelStar(stageKey(kChapter, level)), 1);
    EXPECT_TRUE(record.blueGuide) << "winning 1-6 marked the slow-berry lesson";
    EXPECT_TRUE(record.flyGuide) << "and winning 1-9 the flier's";
    EXPECT_TRUE(record.Arrest.contains(kGiantTomato)) << "the boss of stage 1-5 was caught";
    EXPECT_TRUE(record.fruitsData.contains(kFirstPlot));
    EXPECT_GT(PlaceManager::getTime(kFirstPlot), 0) << "and its plot planted";
    // Must stop the test when the slot is empty, because the next line reads through the pointer.
    ASSERT_TRUE(PlayerManager::getBodyEquip(kHatSlot)) << "the hat from the star chest is worn";
    EXPECT_GE(PlayerManager::getBodyEquip(kHatSlot)->Level, 2) << "and levelled up";
    for (const auto lesson : {Guide::Type_Aim_Tree, Guide::Type_EnterChapter_1_2, Guide::Type_EnterChapter_1_3,
                              Guide::Type_StarBox, Guide::Type_Equip_Hat, Guide::Type_Buy_Light, Guide::Type_Gun_Type,
                              Guide::Type_Change_Gun, Guide::Type_Buy_Spring, Guide::Type_Plant, Guide::Type_Talent,
                              Guide::Type_Inten, Guide::Type_Talent_2, Guide::Type_UseBurn, Guide::Type_UseBurn_2}) {
        EXPECT_TRUE(Guide::IsCompleteGudieID(lesson)) << "guide " << int(lesson);
    }
    // Checked against the windows met along the way, as these screens may be long closed by now.
    for (const char* screen :
         {"DOpeningPanel", "DGuideNewPanel", "DChapterRewardPanel", "DFightShopPanel", "EquipmentMainPanel",
          "DPlaceMainPanel", "DPlaceCardPanel", "DPlaceIncomePanel", "DNPCTalkPanel", "DFightSuccessPanel"}) {
        EXPECT_TRUE(player.seenWindows().contains(screen)) << "the player met " << screen;
    }
}

}  // namespace
}  // namespace GameWorld
