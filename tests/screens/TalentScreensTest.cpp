/*
 * Plays the talent roulette in the lobby and compares what it shows with what the player was
 * granted. A roll pays and raises the talent at once, then the highlight circles, halts on that
 * talent with its tip, and gives way to the reward screen. The tests step the game clock to points
 * inside that sequence, so their waits follow the length of the animation. Others open tips by
 * hand or show the reward screen directly to check placement and the values worked out from a
 * talent's level.
 */
#include <gmock/gmock.h>

#include "data/config/GlobalConfigManager.h"
#include "meta/NewTalentManager.h"
#include "platform/ui/Ui.h"
#include "screens/lobby/DMainPanel.h"
#include "screens/progression/TalentGetPanel.h"
#include "screens/progression/TalentSkillMainPanel.h"
#include "screens/progression/TalentSkillPanel.h"
#include "support/Screens.h"
#include "support/game/GameDriver.h"
#include "support/game/LobbyScreens.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

using testing::Contains;

// Adds to the lobby fixture the way into the talent screen and reads the panel's own members as
// well as its visible texts.
class TalentScreens : public support::LobbyScreenTest {
protected:
    // Starts with 20,000 gold and opens the screen from the main panel. The callback has the last
    // word on the player, so a test can lower the gold again. A failed ASSERT here returns from
    // this helper, not from the test that called it.
    void open(const std::function<void(PlayerData&)>& prepare) {
        start(20'000, 0, prepare);
        game->tap(DMainPanel::NAME, "m_btns/n13");
        ASSERT_TRUE(game->stepUntil([] { return static_cast<bool>(support::findWindow(TalentSkillPanel::NAME)); }, 2));
        game->stepSeconds(0.5f);
    }

    // Dereferences the panel without a check, so it may be used once open() has succeeded.
    static TalentSkillPanel& roulette() { return *PanelMgr::GetPanel<TalentSkillPanel>(); }
    static std::string textOf(std::string_view path) { return support::childOf(TalentSkillPanel::NAME, path).text(); }
    /// The positions of the grid whose highlight shows.
    static std::vector<int> highlighted() {
        std::vector<int> lit;
        for (const Ref<IconRender>& icon : roulette()._icon) {
            if (icon->bg->isVisible()) lit.push_back(icon->idx);
        }
        return lit;
    }
};

TEST_F(TalentScreens, TheRouletteStopsOnTheTalentThatItGrants) {
    // Two talents are known and the rest are not, so the roll may either raise one or teach a new
    // one.
    open([](PlayerData& player) { player.Talent = {{1, 2}, {2, 1}}; });
    // Price and levels are read before the tap because the roll changes the player at once.
    const int cost = NewTalentManager::GetLevelCost();
    const auto before = game->player().Talent;

    game->tap(TalentSkillPanel::NAME, "m_lvbtn");
    game->step();
    // The button stays off for the whole run, which keeps a second roll from starting over the
    // first.
    EXPECT_FALSE(roulette().m_lvbtn->isEnabled());
    EXPECT_EQ(game->player().Money, 20'000 - cost);
    // A talent missing from the old levels counts as level 0, so one just learned is found as well
    // as one raised from 2 to 3. The 0 kept here means that none rose.
    int risen = 0;
    for (const auto& [id, level] : game->player().Talent) {
        if (level != valueOr(before, id, 0)) risen = id;
    }
    ASSERT_NE(risen, 0);

    // It circles the grid, then halts on the talent that rose and shows its tip.
    game->stepSeconds(1);
    EXPECT_EQ(highlighted().size(), 1u);
    // 2.1 s after the roll the highlight has halted, but the reward screen is not up yet.
    game->stepSeconds(1.1f);
    EXPECT_THAT(highlighted(), testing::ElementsAre(roulette()._skillIcon.at(risen)));
    EXPECT_EQ(roulette().m_select, roulette()._skillIcon.at(risen));
    EXPECT_TRUE(roulette().m_tip->isVisible());
    EXPECT_FALSE(PanelMgr::IsShow(TalentGetPanel::NAME));

    ASSERT_TRUE(game->stepUntil([] { return PanelMgr::IsShow(TalentGetPanel::NAME); }, 1));
    EXPECT_THAT(highlighted(), testing::IsEmpty());
    EXPECT_FALSE(roulette().m_tip->isVisible()) << "no tip is left behind the reward screen";
    EXPECT_TRUE(roulette().m_lvbtn->isEnabled());
    game->stepSeconds(1);
    const std::string name = GlobalConfigManager::getContent(NewTalentManager::GetTalentCfg(risen)->n);
    EXPECT_THAT(support::visibleTexts(TalentGetPanel::NAME), Contains(name));
    EXPECT_THAT(support::visibleTexts(TalentGetPanel::NAME),
                Contains(std::to_string(NewTalentManager::GetTalentCurLv(risen))));
}

TEST_F(TalentScreens, WithTooLittleGoldTheRouletteStaysStill) {
    open([](PlayerData& player) { player.Money = 10; });
    game->tap(TalentSkillPanel::NAME, "m_lvbtn");
    // Longer than the 2.1 s by which a paid roll has halted, so a run that had started would be
    // seen.
    game->stepSeconds(2.5f);
    EXPECT_TRUE(roulette().m_lvbtn->isEnabled());
    EXPECT_THAT(highlighted(), testing::IsEmpty());
    EXPECT_TRUE(game->player().Talent.empty());
    EXPECT_FALSE(PanelMgr::IsShow(TalentGetPanel::NAME));
}

TEST_F(TalentScreens, TheTipSitsBesideItsColumnAndShowsTheHighestLevelsOwnValue) {
    // Talent 1 gives health, 30 a level; talent 3 a rate, 2% a level. Ten is the highest level.
    open([](PlayerData& player) { player.Talent = {{1, 10}, {3, 4}}; });
    // One tip serves all icons and is moved about, so the same handle holds for the rest of the
    // test.
    const Handle<ui::Component> tip = roulette().m_tip;

    // The icons are named from n30 on: n30 is position 0, n32 position 2, n39 position 9.
    game->tap(TalentSkillPanel::NAME, "n30");
    game->step();
    // The tip moves 250 to the right for the first column, stays level with the third, and moves
    // 250 to the left for the fourth.
    EXPECT_EQ(tip->x(), roulette()._icon[0]->m_btn->x() + 250);
    EXPECT_EQ(roulette().m_tipC2->page(), TalentSkillPanel::kHighest);
    // Level 10 at 30 a level gives 300.
    EXPECT_EQ(roulette().m_curatt->text(), GlobalConfigManager::getContent("talent_16", "300"));

    game->tap(TalentSkillPanel::NAME, "n32");
    game->step();
    EXPECT_EQ(tip->x(), roulette()._icon[2]->m_btn->x());
    EXPECT_EQ(roulette().m_tipC2->page(), TalentSkillPanel::kLearned);
    // Level 4 at 2% a level gives 8%, and the next level 10%.
    EXPECT_EQ(roulette().m_curatt->text(), GlobalConfigManager::getContent("talent_17", "8%"));
    EXPECT_EQ(roulette().m_nextatt->text(), GlobalConfigManager::getContent("talent_17_1", "10%"));

    game->tap(TalentSkillPanel::NAME, "n33");
    game->step();
    EXPECT_EQ(tip->x(), roulette()._icon[3]->m_btn->x() - 250);
    EXPECT_EQ(roulette().m_tipC2->page(), TalentSkillPanel::kNotLearned);
    EXPECT_EQ(roulette().talenname->text(), GlobalConfigManager::getContent("talent_21"));

    // The selected icon again closes its tip, and once more opens it.
    game->tap(TalentSkillPanel::NAME, "n33");
    game->step();
    EXPECT_FALSE(tip->isVisible());
    game->tap(TalentSkillPanel::NAME, "n33");
    game->step();
    EXPECT_TRUE(tip->isVisible());

    // A tip of the last row stands above its icon, off the Learn button that it names.
    game->tap(TalentSkillPanel::NAME, "n39");
    game->step();
    ASSERT_TRUE(tip->isVisible());
    // Root bounds put the tip, the icon and the button into one coordinate space. y grows
    // downwards, so the tip is above when its lower edge does not pass their upper edges.
    const Rect tipBounds = tip->child("n6").rootBounds();
    EXPECT_LE(tipBounds.max().y, roulette()._icon[9]->m_btn->rootBounds().y);
    EXPECT_LE(tipBounds.max().y, roulette().m_lvbtn->rootBounds().y);
}

TEST_F(TalentScreens, ATalentJustLearnedRoseFromNothing) {
    // Talent 5 gives 1.5% a level, talent 1 30 health.
    open([](PlayerData& player) { player.Talent = {{5, 1}, {1, 4}}; });
    TalentGetPanel& risen = *PanelMgr::GetPanel<TalentGetPanel>(true);
    // The old value is that of the level below: talent 5 at level 1 rises from 0 to 1.5%, talent 1
    // at level 4 from 3 x 30 = 90 to 120. Nothing at all is written as a plain 0, without the
    // percent sign.
    for (const auto& [id, old, now] : {std::tuple{5, "0", "1.5%"}, std::tuple{1, "90", "120"}}) {
        PanelMgr::ShowPanel(TalentGetPanel::NAME, id);
        game->stepSeconds(0.1f);
        // Neither framed value is shown empty, not even while it pops in.
        EXPECT_EQ(risen.m_old->alpha(), 1);
        EXPECT_EQ(risen.m_now->alpha(), 1);
        game->stepSeconds(1.4f);
        EXPECT_EQ(risen.m_old->text(), old);
        EXPECT_EQ(risen.m_now->text(), now);
        // The screen can be closed with the back key once its animation is through, here 1.5 s
        // after it was shown.
        EXPECT_TRUE(risen.isBackClose);
    }
}

TEST_F(TalentScreens, TheSecondTabIsRefused) {
    open([](PlayerData&) {});
    game->tap(TalentSkillMainPanel::NAME, "n45");
    game->stepSeconds(0.3f);
    EXPECT_THAT(support::visibleTexts("DTipCenter"), Contains(GlobalConfigManager::getContent("global_3")));
    // The refusal must leave the first tab chosen, and its panel is still there below.
    EXPECT_EQ(PanelMgr::GetPanel<TalentSkillMainPanel>()->m_curTabIndex, 0);
    EXPECT_TRUE(support::findWindow(TalentSkillPanel::NAME));
}

}  // namespace
}  // namespace GameWorld
