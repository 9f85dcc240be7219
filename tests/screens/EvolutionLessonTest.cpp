// The evolution lesson for a player whose pieces do not make the lesson's trio: the finger never rests on what is not
// shown, and comes to the confirmation once the player's own trio brings it.
#include <gmock/gmock.h>

#include "data/player/EquipData.h"
#include "data/player/Ids.h"
#include "data/player/PlayerData.h"
#include "meta/NewGuideManager.h"
#include "platform/ui/Ui.h"
#include "screens/progression/DEquipEvolutionPanel.h"
#include "support/Screens.h"
#include "support/game/FightStart.h"
#include "support/game/Player.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

using Guide = NewGuideManager;
using support::Player;

constexpr const char* kEvolution = DEquipEvolutionPanel::NAME;
constexpr int16_t kPistol = 101;
constexpr int16_t kRifle = 201;
constexpr int16_t kShotgun = 301;
constexpr int16_t kRareShotgun = 302;
constexpr int16_t kHat = 1201;
constexpr int kFirstCellStep = 3;
constexpr int kConfirmStep = 8;

/// The step's target, by its whole path: a name that is not found means that it is not there.
Handle<ui::Object> targetOf(const Guide::Step& step) {
    const Handle<BasePanel> panel = PanelMgr::GetPanel(step.name);
    return panel && panel->content() ? panel->content()->findChild(step.btn) : nullptr;
}

/// Past stage 2-2 without the lesson, with enough gold: the shotgun worn first and the rifle second, and `bag`.
std::function<void(PlayerData&)> wearingTheShotgunWith(std::vector<int16_t> bag) {
    return [bag = std::move(bag)](PlayerData& player) {
        player.guides.erase(uint8_t(Guide::Type_Compose));
        player.Money = 100000;
        player.BodyEquip.clear();
        player.BodyEquip[BodySlot::Gun] = platform::makeRef<EquipData>(kShotgun, true);
        player.BodyEquip[BodySlot::SecondGun] = platform::makeRef<EquipData>(kRifle, true);
        player.equip.clear();
        for (const int16_t id : bag) player.equip.push_back(platform::makeRef<EquipData>(id, false));
    };
}

class EvolutionLesson {
public:
    explicit EvolutionLesson(std::vector<int16_t> bag) : game({}, wearingTheShotgunWith(std::move(bag))) {}

    /// Steps `seconds`, and fails once the finger has rested on something that is not shown for longer than the
    /// guide takes to look again.
    void watch(float seconds) {
        constexpr int kOneLook = 8;
        int astray = 0;
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            game.step();
            const Guide::Step* step = Guide::CurStepCfg;
            const Handle<ui::Object> target = step ? targetOf(*step) : nullptr;
            const bool pointsAtNothing =
                Player::fingerTip() && step && !step->name.empty() && (!target || !target->isShownOnStage());
            astray = pointsAtNothing ? astray + 1 : 0;
            ASSERT_LE(astray, kOneLook) << "the finger points at " << step->btn << ", which "
                                        << (target ? "is hidden" : "is not there");
        }
    }
    /// Taps the list's cell that shows a piece of this id, and lets its icon fly.
    void pick(int16_t id) {
        auto& list = support::childOf(kEvolution, "attrList").as<ui::List>();
        for (int index = 0; index < list.count(); ++index) {
            const Ref<EquipData> piece = list.itemAt(index)._key.ref<EquipData>();
            if (!piece || piece->id != id || list.itemAt(index).controller("c1").page() == 2) continue;
            game.tap(list.itemAt(index));
            watch(0.7f);
            return;
        }
        FAIL() << "no cell to pick shows " << id;
    }
    /// Follows the finger from the main menu until the lesson points into the evolution screen's list.
    void reachTheList() {
        Guide::StartGuide(Guide::Type_Compose);
        ASSERT_TRUE(player.lookUntil([] { return PanelMgr::IsShow(kEvolution) || Guide::CurGuideIndex > 2; }, 10))
            << player.lastActions();
        watch(1);
    }

    support::FightStart game;
    Player player{game};
};

TEST(EvolutionLessons, TheConfirmationGetsTheFingerOnceItShows) {
    // The lesson's trio: the spare pistol and rifle go into the worn shotgun.
    EvolutionLesson lesson({kPistol, kRifle});
    ASSERT_NO_FATAL_FAILURE(lesson.reachTheList());
    for (float looked = 0; looked < 10 && Guide::CurStepCfg->btn != "m_ok"; looked += 0.5f) {
        lesson.player.followTheFinger();
        ASSERT_NO_FATAL_FAILURE(lesson.watch(0.5f));
    }
    ASSERT_EQ(Guide::CurStepCfg->btn, "m_ok");
    // The last piece is still flying, or has just arrived.
    ASSERT_TRUE(lesson.game.stepUntil([] { return Player::fingerTip().has_value(); }, 2)) << "the finger never came";
    ASSERT_TRUE(support::childOf(kEvolution, "m_ok").isShown());
    ASSERT_TRUE(lesson.player.lookUntil([] { return !Guide::isRunning(); }, 3)) << lesson.player.lastActions();
    ASSERT_NO_FATAL_FAILURE(lesson.watch(3));
    EXPECT_TRUE(PanelMgr::IsShow("DEquipSuccesPanel"));
    EXPECT_FALSE(Guide::isRunning());
    EXPECT_TRUE(Guide::IsCompleteGudieID(Guide::Type_Compose));
    EXPECT_EQ(lesson.game.player().BodyEquip[BodySlot::Gun]->id, kRareShotgun);
}

TEST(EvolutionLessons, PicksThatDoNotFitLeaveTheHiddenConfirmationUnpointed) {
    // The hat comes last, in the fourth cell, where the lesson expects the shotgun.
    EvolutionLesson lesson({kPistol, kHat});
    ASSERT_NO_FATAL_FAILURE(lesson.reachTheList());
    ASSERT_EQ(Guide::CurGuideIndex, kFirstCellStep);
    const Handle<ui::Object> cell = targetOf(*Guide::CurStepCfg);
    ASSERT_TRUE(cell && Player::fingerTip());
    ASSERT_EQ(cell->_key.ref<EquipData>()->id, kHat);

    // Followed, the finger makes the hat the main piece, which nothing else fits, and goes on to the confirmation.
    for (float looked = 0; looked < 10 && Guide::CurGuideIndex < kConfirmStep; looked += 0.5f) {
        lesson.player.followTheFinger();
        ASSERT_NO_FATAL_FAILURE(lesson.watch(0.5f));
    }
    ASSERT_GE(Guide::CurGuideIndex, kConfirmStep);
    EXPECT_FALSE(support::childOf(kEvolution, "m_ok").isShown());
    ASSERT_NO_FATAL_FAILURE(lesson.watch(2));
    EXPECT_FALSE(Player::fingerTip()) << "the finger rests on the hidden confirmation";

    // The player takes the hat back and evolves a trio of the guns: each pick moves the lesson on, to its end.
    lesson.game.tap(kEvolution, "n0/icon0");
    ASSERT_NO_FATAL_FAILURE(lesson.watch(0.7f));
    for (const int16_t id : {kShotgun, kPistol, kRifle}) ASSERT_NO_FATAL_FAILURE(lesson.pick(id));
    lesson.game.tap(kEvolution, "m_ok");
    ASSERT_NO_FATAL_FAILURE(lesson.watch(3));
    EXPECT_TRUE(PanelMgr::IsShow("DEquipSuccesPanel"));
    EXPECT_FALSE(Guide::isRunning());
    EXPECT_TRUE(Guide::IsCompleteGudieID(Guide::Type_Compose));
}

TEST(EvolutionLessons, ASpentBagLeavesNoFingerOnCellsThatAreNotThere) {
    // Three guns in all: the lesson's fourth cell is missing.
    EvolutionLesson lesson({kPistol});
    ASSERT_NO_FATAL_FAILURE(lesson.reachTheList());
    ASSERT_TRUE(PanelMgr::IsShow(kEvolution));
    ASSERT_NO_FATAL_FAILURE(lesson.watch(2));
    EXPECT_FALSE(Player::fingerTip()) << "the finger points at " << Guide::CurStepCfg->btn;

    // The player's own trio evolves, and ends the lesson's record, with the finger never on what is not there.
    for (const int16_t id : {kShotgun, kPistol, kRifle}) ASSERT_NO_FATAL_FAILURE(lesson.pick(id));
    lesson.game.tap(kEvolution, "m_ok");
    ASSERT_NO_FATAL_FAILURE(lesson.watch(3));
    EXPECT_TRUE(PanelMgr::IsShow("DEquipSuccesPanel"));
    EXPECT_TRUE(Guide::IsCompleteGudieID(Guide::Type_Compose));
}

}  // namespace
}  // namespace GameWorld
