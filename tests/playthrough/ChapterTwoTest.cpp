#include <gmock/gmock.h>

#include "data/config/ChapterAwards.h"
#include "data/config/ChapterCfg.h"
#include "data/config/ChapterLibCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/MonsterCfg.h"
#include "data/config/PlaceCfg.h"
#include "data/player/EquipData.h"
#include "data/player/Ids.h"
#include "data/player/PlayerData.h"
#include "data/player/TaskSave.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "frame/scenes/GameWorld.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "monsters/MonsterObject.h"
#include "support/Screens.h"
#include "support/game/FightStart.h"
#include "support/game/MonsterKinds.h"

namespace GameWorld {
namespace {

using support::FightStart;

constexpr int kChapter = 2;
constexpr int kCaptureObjective = 3;

/// A stage of chapter 2 that the lobby's own content brings, and what a player who wins it takes home.
struct StageCase {
    int stage;
    /// Monsters that must come into the fight: what the stage brings for the first time.
    std::vector<int> brings;
    /// The boss caught for a plot, and the plot; 0 when none.
    int captive = 0;
    int plot = 0;
    /// Gallery picture taken once `brings[0]` has been in view for a while; empty for none.
    std::string picture = {};
    /// The talks that it tells a player on the first win, a dialogue (`DNPCTalkPanel`) or a bubble (`...2`).
    std::vector<std::string> talks = {};
    /// Whether the worn shotgun's switch button comes up with the hint to put it away.
    bool hintsAtTheGun = false;
};

void PrintTo(const StageCase& c, std::ostream* out) {
    *out << "stage 2-" << c.stage;
}

bool isShown(std::string_view window) {
    return bool(support::findWindow(window));
}

/// The bosses caught for the orchard's plots, and the stage key of the fight that brings each.
struct Captive {
    int monster;
    int plot;
    int stage;
};
constexpr Captive kCaptives[] = {{2900, 1, stageKey(1, 5)}, {3300, 2, stageKey(2, 5)},  {3301, 3, stageKey(2, 10)},
                                 {310, 6, stageKey(2, 12)}, {2079, 4, stageKey(2, 13)}, {3302, 5, stageKey(2, 15)}};

/// The gun that the stages before `stage` have paid for, at the common quality's top level: the shotgun comes from
/// 2-1's first win at level 1, and only by 2-6 have chapter 1, its star boxes and milestones paid twice for the 1,250
/// gold and ten spare parts that bring a common gun to level 5.
Ref<EquipData> gunEarnedBefore(int stage) {
    constexpr int kPistol = 101;
    constexpr int kShotgun = 301;
    constexpr int kTopCommonLevel = 5;
    return makeRef<EquipData>(stage > 5 ? kShotgun : kPistol, kTopCommonLevel, true);
}

/// The record of a player who has won every earlier stage of the chapter with full stars, caught its bosses and
/// spent what they paid on a gun.
void cameThroughEarlierStages(PlayerData& player, int stage) {
    player.BodyEquip[BodySlot::Gun] = gunEarnedBefore(stage);
    player.chapter = stageKey(kChapter, stage - 1);
    player.chapterStar.resize(1);
    player.chapterStar.push_back(std::vector<int>(stage - 1, 3));
    player.Arrest.clear();
    for (const Captive& captive : kCaptives) {
        if (captive.stage < stageKey(kChapter, stage)) player.Arrest[captive.monster] = true;
    }
}

/// What a fight that did not end was doing, for the failure's message.
std::string whereItStands() {
    std::string text = fmt::format(
        "fighting {}, max wave {}, wave {}, player hit points {}, living:", FightManager::isFighting,
        FightManager::CurMaxWave(), FightManager::CurWave, DataManager::fight ? DataManager::fight->hp : -1);
    for (const Ref<MonsterObject>& monster : support::KindFight::livingMonsters()) {
        const platform::Vec3 at = monster->getCurPosition();
        text += fmt::format(" {} at ({:.1f}, {:.1f}, {:.1f})", monster->monsterid, at.x, at.y, at.z);
    }
    for (const char* window :
         {"DFightPanel", "DFightShopPanel", "DFightKongTouPanel", "DFightBoxPanel", "DFightRelivePanel",
          "DFightSuccessPanel", "DFightDefeatPanel", "DBossPanel", "DMainPanel"}) {
        if (isShown(window)) text += fmt::format(", {} shown", window);
    }
    return text;
}

/// Whether the fight's gun switch shows its hint to put the gun in hand away.
bool hintsToPutTheGunAway() {
    const platform::Handle<platform::ui::Window> hud = support::findWindow("DFightPanel");
    const auto button = hud ? hud->findChild<platform::ui::Component>("m_gun0") : nullptr;
    return button && button->controller("c1").page() == 1;
}

class ChapterTwo : public testing::TestWithParam<StageCase> {};

// Each stage of chapter 2 from 2-4 on, entered as the lobby enters it and played by touches by a player who came
// through the stages before it: it brings the kinds it is written for, is won without a revive (which costs a video),
// and a boss that the capturer carries off opens its plot.
TEST_P(ChapterTwo, IsWonByAPlayerWhoCameThroughTheStagesBefore) {
    const StageCase& c = GetParam();
    FightStart game({}, [&](PlayerData& player) { cameThroughEarlierStages(player, c.stage); });
    ASSERT_TRUE(game.enterStage(c.stage)) << "the stage did not start";

    std::set<int> met;
    std::set<std::string> told;
    bool revived = false, hinted = false;
    float inView = 0;
    const bool backInTheLobby = game.playUntil(
        [&] {
            game.answerStageScreens();
            revived |= isShown("DFightRelivePanel");
            for (const char* talk : {"DNPCTalkPanel", "DNPCTalkPanel2"}) {
                if (isShown(talk) && told.insert(talk).second)
                    game.savePicture(fmt::format("chapter2_stage{}_{}", c.stage, talk));
            }
            hinted |= hintsToPutTheGunAway();
            for (const Ref<MonsterObject>& monster : support::KindFight::livingMonsters()) {
                met.insert(monster->monsterid);
                // In play, past any boss card: a few seconds after the stage's first new kind has come in.
                if (!c.picture.empty() && monster->monsterid == c.brings.front() && !isShown("DCloseUpPanel") &&
                    (inView += 0.2f) > 3 && inView < 3.2f) {
                    game.savePicture(c.picture);
                }
            }
            return !FightManager::isFighting && isShown("DMainPanel") && ChapterManager::_camera;
        },
        600);
    if (!backInTheLobby) game.savePicture("debug_stage" + std::to_string(c.stage));
    ASSERT_TRUE(backInTheLobby) << "the stage was not won and left for the map: " << whereItStands();
    EXPECT_FALSE(revived) << "the player needed a revive";
    for (const int monster : c.brings) EXPECT_TRUE(met.contains(monster)) << "monster " << monster << " came";
    for (const std::string& talk : c.talks) EXPECT_TRUE(told.contains(talk)) << talk << " was shown";
    EXPECT_EQ(hinted, c.hintsAtTheGun) << "the hint to put the gun away";
    EXPECT_GE(ChapterManager::getLevelStar(stageKey(kChapter, c.stage)), 1);
    EXPECT_EQ(game.player().chapter, stageKey(kChapter, c.stage));
    if (c.captive) {
        EXPECT_TRUE(game.player().Arrest.contains(c.captive)) << "the capturer carried the boss off";
        EXPECT_TRUE(game.player().fruitsData.contains(c.plot)) << "its plot is open";
        const Ref<TaskSave> objectives = valueOr(game.player().chaptertask, stageKey(kChapter, c.stage));
        ASSERT_TRUE(objectives);
        EXPECT_TRUE(valueOr(objectives->tasks, kCaptureObjective, false)) << "the capture objective is met";
    }
}

/// Whether a player with the starting pistol as it came, at level 1, wins `stage` before going down.
bool isWonWithTheStartingPistol(int stage) {
    FightStart game({}, [stage](PlayerData& player) {
        cameThroughEarlierStages(player, stage);
        player.BodyEquip[BodySlot::Gun] = makeRef<EquipData>(101, 1, true);
    });
    EXPECT_TRUE(game.enterStage(stage));
    const auto isWon = [stage] { return ChapterManager::getLevelStar(stageKey(kChapter, stage)) > 0; };
    const bool ended = game.playUntil(
        [&] {
            game.answerStageScreens();
            return isWon() || isShown("DFightRelivePanel") || isShown("DFightDefeatPanel");
        },
        600);
    EXPECT_TRUE(ended) << whereItStands();
    return isWon();
}

// The numbers make the upgrades matter: the first of the new stages is won with the starting pistol as it came, but
// the second act's boss is too much for it, where the player with the gun that the earlier stages paid for wins
// (above).
TEST(ChapterTwoNumbers, TheFirstNewStageIsEasy) {
    EXPECT_TRUE(isWonWithTheStartingPistol(4));
}

TEST(ChapterTwoNumbers, TheSecondActsBossIsTooMuchForTheStartingPistol) {
    EXPECT_FALSE(isWonWithTheStartingPistol(10));
}

// What every stage of chapter 2 needs besides its fight: a main objective and at most three in all, as the detail
// screen has rooms for; its max waves; its line, drops and loading tips on screen, with their texts.
TEST(ChapterTwoStages, EachHasItsObjectivesWavesAndScreens) {
    support::GameDriver game;
    const ChapterCfg& table = *GlobalConfigManager::ChapterCfg2();
    const auto& stages = table.cfg[kChapter].list;
    ASSERT_EQ(stages.rowCount(), 15);
    for (int stage = 1; stage <= stages.rowCount(); ++stage) {
        SCOPED_TRACE(testing::Message() << "stage 2-" << stage);
        const auto& row = stages[stage];
        ASSERT_TRUE(row.cond);
        EXPECT_GE(row.cond->main.size(), 2);
        EXPECT_LE(row.cond->main.size() + row.cond->minor.size() - 2, 3);
        const FloatRows& plan = row.reflist ? row.reflist : row.randlist[1];
        bool bringsABoss = false;
        for (int maxWave = 1; maxWave < plan.size(); ++maxWave) {
            const auto* waves = GlobalConfigManager::ChapterLibCfg()->cfg.find(int(plan[maxWave][1]));
            EXPECT_TRUE(waves) << "max wave " << maxWave;
            bringsABoss |= waves && waves->bossidx > 0;
        }
        // A stage with a boss fights to the boss's music from its start.
        EXPECT_EQ(std::string(row.bmic), bringsABoss ? "Music_Boss" : "Music_Fight");
        const int key = stageKey(kChapter, stage);
        const auto* preview = table.pshow.find(key);
        ASSERT_TRUE(preview);
        EXPECT_FALSE(GlobalConfigManager::getContent(preview->desc).empty());
        EXPECT_GE(preview->drop.size(), 2);
        const auto* tips = table.load.find(key);
        ASSERT_TRUE(tips);
        for (int tip = 1; tip < tips->size(); ++tip)
            EXPECT_FALSE(GlobalConfigManager::getContent((*tips)[tip]).empty());
    }
}

// Each plot from 1 to 6 has one boss whose capture opens it, and the plot's card names the stage that brings it.
TEST(ChapterTwoCaptives, OpenThePlotsThatTheirCardsName) {
    support::GameDriver game;
    for (const Captive& captive : kCaptives) {
        const auto* record = GlobalConfigManager::MonsterCfg2()->cfg.find(captive.monster);
        ASSERT_TRUE(record) << captive.monster;
        EXPECT_EQ(record->pid, captive.plot) << captive.monster;
        const auto* plot = GlobalConfigManager::PlaceCfg2()->fruits.find(captive.plot);
        ASSERT_TRUE(plot) << captive.plot;
        EXPECT_EQ(plot->chapter, captive.stage) << "plot " << captive.plot;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stages, ChapterTwo,
    testing::Values(
        StageCase{4, {2077, 2502, 25}, 0, 0, "chapter2_pear_guard", {"DNPCTalkPanel"}},
        StageCase{5, {2078, 2403, 2970, 3300}, 3300, 2, "chapter2_eggplant_shaman", {"DNPCTalkPanel"}},
        StageCase{6, {2401, 2402, 2409, 2971}}, StageCase{7, {2412, 2505, 2506, 2507, 2408}, 0, 0, "chapter2_traps"},
        StageCase{8, {2514, 2508, 2414, 2080, 3952}, 0, 0, "chapter2_diver"},
        StageCase{9, {2503, 2504, 2509, 2415, 2501, 2979}},
        StageCase{10, {2406, 315, 2405, 3301}, 3301, 3, "chapter2_copter_over_the_orchard", {"DNPCTalkPanel2"}},
        StageCase{11, {61, 128, 2510, 2407, 2512, 2513, 2974, 3951}, 0, 0, "chapter2_onion_boxer"},
        StageCase{12, {126, 2972, 2978, 310, 3640, 3950}, 310, 6, "chapter2_drifting_plums"},
        StageCase{13, {2079, 2973}, 2079, 4, "chapter2_watermelon_king_at_market"},
        StageCase{14, {2500, 2406, 2975}, 0, 0, "chapter2_balloon_peach", {"DNPCTalkPanel2"}, true},
        StageCase{15, {3302, 2977}, 3302, 5, "chapter2_scarecrow_king", {"DNPCTalkPanel", "DNPCTalkPanel2"}}),
    [](const testing::TestParamInfo<StageCase>& info) { return "Stage" + std::to_string(info.param.stage); });

}  // namespace
}  // namespace GameWorld
