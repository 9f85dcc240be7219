// The van's shop lessons of stages 1-5 and 1-6: the finger points at the offer to buy without hiding what it says.
#include <gmock/gmock.h>

#include "fight/run/FightManager.h"
#include "frame/scenes/GameWorld.h"
#include "meta/NewGuideManager.h"
#include "platform/ui/Text.h"
#include "support/Screens.h"
#include "support/game/FightStart.h"
#include "support/game/Player.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

using Guide = NewGuideManager;

/// The letters of a text, in root units.
Rect lettersOf(const ui::Text& text) {
    const Rect box = text.rootBounds();
    const Vec2 size = text.layout().size() * (box.size() / text.size());
    return {box.center().x - size.x / 2, box.center().y - size.y / 2, size.x, size.y};
}

struct Lesson {
    int stage;
    Guide::EGuideType kind;
};

class ShopLesson : public testing::TestWithParam<Lesson> {};

TEST_P(ShopLesson, TheFingerCoversNoTextOfTheOfferItPointsAt) {
    support::FightStart fight{support::FightStart::Newcomer{}};
    GameWorld::Instance().destroyLoading();
    FightManager::enter(1, GetParam().stage, 1);
    ASSERT_TRUE(fight.stepUntil(support::FightStart::isInPlay, 60));
    const auto pointsInTheShop = [] {
        return PanelMgr::IsShow("DFightShopPanel") && Guide::CurGuideType == GetParam().kind &&
               support::Player::fingerTip();
    };
    ASSERT_TRUE(fight.playUntil(
        [&] {
            fight.answerStageScreens();
            return pointsInTheShop();
        },
        240));
    fight.stepSeconds(1.5f);
    fight.savePicture("shop-lesson-stage-1-" + std::to_string(GetParam().stage));
    // The hand's picture has clear corners, so its middle tells where it lies: on the offer's picture.
    const Vec2 hand = support::childOf("DGuideNewPanel1", "n31/hand").rootBounds().center();
    EXPECT_TRUE(support::childOf("DFightShopPanel", "m_list/0/m_icon3").rootBounds().contains(hand));
    for (const char* part : {"m_name", "m_level", "m_money"}) {
        auto& text = support::childOf("DFightShopPanel", std::string("m_list/0/") + part).as<ui::Text>();
        if (!text.isVisible() || text.text().empty()) continue;
        EXPECT_FALSE(lettersOf(text).contains(hand)) << part << " \"" << text.text() << "\" lies under the finger";
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, ShopLesson, testing::Values(Lesson{5, Guide::Type_Buy_Light}),
                         [](const auto& info) { return "Stage" + std::to_string(info.param.stage); });

}  // namespace
}  // namespace GameWorld
