// The chili bottle's first lesson, in stage 1-3's second max wave: a kiwi creeps up in a bush, and when it ducks back
// after its peek the finger points at the bottle and a circle glows where the bush stands.
#include <gtest/gtest.h>

#include "data/player/TactPagData.h"
#include "fight/effects/EffectObject.h"
#include "fight/run/FightManager.h"
#include "frame/scenes/GameWorld.h"
#include "meta/NewGuideManager.h"
#include "meta/TacticalPackageManager.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterObject.h"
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

bool aKiwiIsBurnedOut() {
    return std::ranges::any_of(support::KindFight::livingMonsters(), [](const Ref<MonsterObject>& monster) {
        return monster->aiType == AiType::Thicket && monster->isBurned;
    });
}

TEST(BurnLesson, TheFingerPointsAtTheBottleAndTheThrowBurnsTheKiwiOut) {
    support::FightStart fight({}, [](PlayerData& player) {
        player.guides.erase(uint8_t(Guide::Type_UseBurn));
        player.guides.erase(uint8_t(Guide::Type_UseBurn_2));
        player.item[kChiliBottle] = 1;
        player.TaciPags[kChiliBottle] = makeRef<TactPagData>(kChiliBottle);
    });
    GameScripts::Scenes::GameWorld::Instance().destroyLoading();
    FightManager::enter(1, 3, 2);
    ASSERT_TRUE(fight.stepUntil(support::FightStart::isInPlay, 60));
    // The first max wave's farmhand would have brought it.
    TacticalPackageManager::Equip(kChiliBottle, true);
    Player player(fight);
    const support::Photographer camera{fight, {.settle = 0.6f}};

    ASSERT_TRUE(fight.playUntil([] { return Guide::CurGuideType == Guide::Type_UseBurn && Player::fingerTip(); }, 30));
    camera.photograph("burn-lesson-bottle", {"DFightPanel"});
    ASSERT_TRUE(player.followTheFinger());

    const auto circleShows = [] { return Guide::GuideEffect && Guide::GuideEffect->loadObject; };
    ASSERT_TRUE(fight.playUntil(circleShows, 10));
    camera.photograph("burn-lesson-circle", {"DFightPanel"});

    ASSERT_TRUE(fight.playUntil([] { return Guide::IsCompleteGudieID(Guide::Type_UseBurn); }, 20));
    ASSERT_TRUE(fight.playUntil(aKiwiIsBurnedOut, 10));
    camera.photograph("burn-lesson-burned-out", {"DFightPanel"}, 0.3f);
}

}  // namespace
}  // namespace GameWorld
