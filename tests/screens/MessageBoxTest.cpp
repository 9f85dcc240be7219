/*
 * Checks the question boxes: which answer a button gives, what the back key does, and how missing
 * gold is priced in gems and bought. Callbacks made by the fixture write into a shared list, so a
 * test can tell which answers came and in what order. The pricing tests rewrite the shop and
 * orchard configuration first, which makes the expected price independent of the shipped numbers.
 */
#include <gmock/gmock.h>

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/PlaceCfg.h"
#include "data/config/ShopCfg.h"
#include "data/player/Ids.h"
#include "data/player/PlayerManager.h"
#include "fight/run/FightData.h"
#include "meta/DataManager.h"
#include "meta/PlaceManager.h"
#include "support/Screens.h"
#include "support/game/Panels.h"

namespace GameWorld {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

class MessageBoxes : public testing::Test {
protected:
    // Records the given word followed by the first parameter passed with the question, so every
    // question using it needs a string there. The callback holds a pointer to the fixture.
    BoxCallback noting(const std::string& answer) {
        return {forever,
                [this, answer](const Params& params) { answers.push_back(answer + params.at(0).as<std::string>()); }};
    }

    void tap(std::string_view box, std::string_view button) {
        game.stepSeconds(1);
        game.tap(box, button);
    }

    /// Makes 10 gems buy 36000 gold, whatever the pack's length in seconds.
    static void pricePack(int seconds) {
        auto& pack = GlobalConfigManager::ShopCfg()->buy1[2];
        pack.m = seconds;
        pack.p = 10;
        // A pack's gold is its seconds times fruits_money() divided by this time. Solving for
        // 36000 gold cancels the seconds out.
        GlobalConfigManager::PlaceCfg2()->time = static_cast<float>(seconds) * PlaceManager::fruits_money() / 36000;
    }

    support::GameDriver game{{}, [](PlayerData& player) { player.comguide = true; }};
    std::vector<std::string> answers;
};

TEST_F(MessageBoxes, EachButtonHidesTheBoxAndGivesItsAnswer) {
    // An empty cancel label falls back to "Cancel". Closing answers only when closeCancels is set,
    // so six taps on a box leave five answers.
    for (const auto& [box, ask] :
         {std::pair{"DMessageBox", &PanelMgr::showMsgBox}, {"DMessageBox3", &PanelMgr::showMsgBox3}}) {
        answers.clear();
        for (const bool closeCancels : {false, true}) {
            for (const char* button : {"m_ok", "m_cancel", "m_close"}) {
                ask("Sure?", "Yes", "", noting("ok "), noting("cancel "), closeCancels, {button});
                game.stepSeconds(1);
                EXPECT_THAT(support::visibleTexts(box), IsSupersetOf({"Sure?", "Yes", "Cancel"}));
                game.tap(box, button);
                EXPECT_FALSE(PanelMgr::IsShow(box));
            }
        }
        EXPECT_THAT(answers, ElementsAre("ok m_ok", "cancel m_cancel", "ok m_ok", "cancel m_cancel", "cancel m_close"));
    }
}

TEST_F(MessageBoxes, AnAnswerMayAskTheNextQuestion) {
    const BoxCallback askAgain{forever, [this](const Params& params) {
                                   // The same box is asked again from inside its own answer, which
                                   // works only if it was hidden before the callback ran. Hiding
                                   // it afterwards would take the new question away too.
                                   PanelMgr::showMsgBox("Really?", "", "", noting(""), nullptr, false, {"second"});
                                   answers.push_back(params.at(0).as<std::string>());
                               }};
    PanelMgr::showMsgBox("Sure?", "", "", askAgain, nullptr, false, {"first"});
    tap("DMessageBox", "m_ok");
    tap("DMessageBox", "m_ok");
    EXPECT_THAT(answers, ElementsAre("first", "second"));
}

TEST_F(MessageBoxes, TheBackKeyDeclinesTheInterruptedFight) {
    DataManager::fight = makeRef<FightData>();
    DataManager::fight->hp = 50;
    PlayerManager::showFightGoto();
    game.stepSeconds(1);
    EXPECT_THAT(support::visibleTexts("DMessageBox"), Contains("You left a fight unfinished. Go back to it?"));

    // The back key counts as declining: the box goes and the stored fight is dropped.
    game.back();
    game.step();
    EXPECT_FALSE(PanelMgr::IsShow("DMessageBox"));
    EXPECT_FALSE(DataManager::fight);
}

TEST_F(MessageBoxes, MissingGoldIsBoughtOnlyWithEnoughGems) {
    pricePack(3600);
    game.player().Money = 0;
    game.player().Diamonds = 3;
    for (const char* attempt : {"affordable", "too dear"}) {
        // 5000 gold at 10 gems for 36000 comes to 1.39, rounded up to 2. The first round leaves 3
        // - 2 = 1 gem. The second cannot pay 2, so the box closes, nothing changes and no answer
        // comes, which is why both rounds share the same expectations.
        GlobalFunction::noMoney(ItemId::Gold, 5000, noting(""), {attempt});
        tap("DMessageBox2", "n12");
        EXPECT_FALSE(PanelMgr::IsShow("DMessageBox2"));
        EXPECT_EQ(game.player().Money, 5000);
        EXPECT_EQ(game.player().Diamonds, 1);
    }
    EXPECT_THAT(answers, ElementsAre("affordable"));
}

TEST_F(MessageBoxes, ThePriceSurvivesAPackWorthMoreThan32Bits) {
    // With a value of 2 the product is already 4,000,000,000, above the largest int of
    // 2,147,483,647. A value of 1 would still fit and test nothing.
    ASSERT_GT(PlaceManager::fruits_money(), 1);
    pricePack(2'000'000'000);
    GlobalFunction::noMoney(ItemId::Gold, 5000);
    game.stepSeconds(1);
    EXPECT_THAT(support::visibleTexts("DMessageBox2"), Contains("×2"));
}

TEST_F(MessageBoxes, APriceBeyond32BitsStopsAtTheLargestAndCannotBePaid) {
    // A pack that gives one gold for two billion gems.
    auto& pack = GlobalConfigManager::ShopCfg()->buy1[2];
    // One second of orchard time is made worth one gold, so 5000 gold would cost
    // 10,000,000,000,000 gems. The price shown stops at 2,147,483,647.
    pack.m = 1;
    pack.p = 2'000'000'000;
    GlobalConfigManager::PlaceCfg2()->time = static_cast<float>(PlaceManager::fruits_money());
    game.player().Diamonds = 1'000'000;
    GlobalFunction::noMoney(ItemId::Gold, 5000);
    game.stepSeconds(1);
    EXPECT_THAT(support::visibleTexts("DMessageBox2"), Contains("×2147483647"));
    PanelMgr::hide("DMessageBox2");
    // The first box served only to read the price. This one carries a callback, to prove that a
    // refused purchase neither takes gems nor answers.
    GlobalFunction::noMoney(ItemId::Gold, 5000, noting(""), {"retry"});
    tap("DMessageBox2", "n12");
    EXPECT_FALSE(PanelMgr::IsShow("DMessageBox2"));
    EXPECT_EQ(game.player().Diamonds, 1'000'000);
    EXPECT_THAT(answers, IsEmpty());
}

}  // namespace
}  // namespace GameWorld
