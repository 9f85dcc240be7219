// Lessons that point into the lobby while the star chests open over it: the finger goes while the chests' screen, a
// chest's popup or the "You got" screen lies over what it points at, and comes back on its target once they close.
#include <gmock/gmock.h>

#include "data/player/PlayerData.h"
#include "meta/NewGuideManager.h"
#include "platform/ui/Ui.h"
#include "screens/lobby/DChapterRewardPanel.h"
#include "screens/progression/DItemGetPanel.h"
#include "support/game/ChapterScreens.h"
#include "support/game/Lobby.h"
#include "support/game/Player.h"

namespace GameWorld {
namespace {

using Guide = NewGuideManager;
using support::Player;

constexpr const char* kChests = DChapterRewardPanel::NAME;
constexpr const char* kYouGot = DItemGetPanel::NAME;

struct Lesson {
    const char* what;
    Guide::EGuideType kind;
};

std::string chestPath(int chapter, int chest) {
    static const char* const names[] = {"n7", "n8", "n9", "n10"};
    return "rewardlist/" + std::to_string(chapter - 1) + "/" + names[chest - 1];
}

/// Whether a finger put where the guide's points would press a screen that lies over the lesson's way: the chests'
/// screen, the "You got" screen, or the shade of a modal one, which belongs to no screen.
bool pointsThroughAPopup() {
    const auto tip = Player::fingerTip();
    if (!tip) return false;
    const Handle<ui::Object> hit = ui::root().objectAt(ui::root().pointFromScreen(*tip));
    if (!hit) return false;
    for (const ui::Object* on = hit.get(); on; on = on->parent().get()) {
        if (const auto* window = dynamic_cast<const ui::Window*>(on)) {
            return window->name() == kChests || window->name() == kYouGot;
        }
    }
    return true;
}

class CoveredLesson {
public:
    explicit CoveredLesson(int progress, std::vector<std::vector<int>> stars)
        : game({}, [progress, stars = std::move(stars)](PlayerData& player) {
              support::returningPlayer(progress)(player);
              player.chapterStar = stars;
              // No piece of a gun collection due, whose screen comes before any lesson.
              player._coll = 5;
              player._coll1 = 5;
          }) {
        support::waitForLobby(game);
    }

    /// Steps `seconds`, failing at the first frame whose finger points through a popup.
    void watch(float seconds, const char* while_) {
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            game.step();
            ASSERT_FALSE(pointsThroughAPopup())
                << "the finger points through " << Player::whatIsShown() << " " << while_;
        }
    }

    /// Starts the lesson, opens the star chests over it, looks at a chest that is short of stars, claims `chest` and
    /// closes all again: the finger is back where it pointed.
    void check(const Lesson& lesson, int chest, int shortChapter, int shortChest) {
        SCOPED_TRACE(lesson.what);
        Guide::StopGuide();
        Guide::StartGuide(lesson.kind);
        ASSERT_TRUE(game.stepUntil([] { return Player::fingerTip().has_value(); }, 3)) << "the lesson never pointed";
        game.stepSeconds(1.5f);
        const Vec2 pointed = *Player::fingerTip();

        game.tap("DFightEnter", "ChapterReward");
        ASSERT_TRUE(support::waitForPanel(game, kChests));
        game.stepSeconds(0.5f);
        game.savePicture(fmt::format("lesson_{}_under_the_star_chests", int(lesson.kind)));
        ASSERT_NO_FATAL_FAILURE(watch(1, "over the star chests"));
        game.tap(kChests, chestPath(shortChapter, shortChest));
        game.stepSeconds(0.5f);
        ASSERT_TRUE(PanelMgr::GetPanel<DChapterRewardPanel>()->open) << "the chest's popup did not open";
        game.savePicture(fmt::format("lesson_{}_under_a_chests_popup", int(lesson.kind)));
        ASSERT_NO_FATAL_FAILURE(watch(1, "over a chest's popup"));
        game.tap(kChests, chestPath(shortChapter, shortChest));

        game.tap(kChests, chestPath(1, chest));
        ASSERT_TRUE(support::waitForPanel(game, kYouGot));
        game.stepSeconds(1);
        game.savePicture(fmt::format("lesson_{}_under_you_got", int(lesson.kind)));
        ASSERT_NO_FATAL_FAILURE(watch(1, "over \"You got\""));
        game.tap(kYouGot, "m_close2");
        ASSERT_NO_FATAL_FAILURE(watch(0.5f, "after \"You got\""));
        game.tap(kChests, "m_close");
        ASSERT_NO_FATAL_FAILURE(watch(0.5f, "as the chests close"));

        ASSERT_EQ(Guide::CurGuideType, lesson.kind) << "the lesson did not wait";
        ASSERT_TRUE(
            game.stepUntil([&] { return Player::fingerTip() && distance(*Player::fingerTip(), pointed) < 2; }, 3))
            << "the finger did not come back to its target";
        game.savePicture(fmt::format("lesson_{}_back_after_the_chests", int(lesson.kind)));
    }

    support::GameDriver game;
};

TEST(CoveredLessons, ChapterTwosFingerGoesWhileTheStarChestsAreOverItsTarget) {
    // Chapter 1 won in full and 2-1 once: chapter 1's four chests are due, chapter 2's last is short of stars.
    CoveredLesson lobby(stageKey(2, 1), {std::vector<int>(12, 3), {3}});
    int chest = 1;
    for (const Lesson& lesson :
         {Lesson{"the first level-up of the shotgun", Guide::Type_Inten_2},
          Lesson{"wearing the shotgun", Guide::Type_Equip}, Lesson{"the evolution", Guide::Type_Compose}}) {
        ASSERT_NO_FATAL_FAILURE(lobby.check(lesson, chest++, 2, 4));
    }
}

TEST(CoveredLessons, ChapterOnesFingerGoesWhileTheStarChestsAreOverItsTarget) {
    // Chapter 1 won with 24 stars: three chests are due, the fourth is short of stars.
    CoveredLesson lobby(stageKey(1, 12), {{3, 3, 3, 3, 3, 3, 1, 1, 1, 1, 1, 1}});
    int chest = 1;
    for (const Lesson& lesson :
         {Lesson{"the first level-up", Guide::Type_Inten}, Lesson{"the talents", Guide::Type_Talent},
          Lesson{"the aircraft, on the map", Guide::Type_Airc}}) {
        ASSERT_NO_FATAL_FAILURE(lobby.check(lesson, chest++, 1, 4));
    }
}

}  // namespace
}  // namespace GameWorld
