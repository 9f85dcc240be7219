#include "data/config/GlobalConfigManager.h"
#include "data/config/MonsterCfg.h"
#include "fight/actors/PlayerObject.h"
#include "fight/components/AnimatorComponent.h"
#include "fight/run/CloseUpManager.h"
#include "fight/run/FightManager.h"
#include "frame/scenes/GameWorld.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "meta/NewGuideManager.h"
#include "monsters/MonsterObject.h"
#include "platform/core/Failure.h"
#include "support/game/ChapterMap.h"
#include "support/game/FightStart.h"
#include "support/game/Panels.h"
#include "support/game/Story.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"

namespace {

using namespace GameWorld;

constexpr int kFirstTalk = 1;
constexpr int kFirstBubble = 1;
constexpr int kBrute = 2079;
constexpr float kKingsDistance = 8;
constexpr int kFirstMap = 101;
// About what the first fight pays.
constexpr int kFirstFightsPoints = 10;
constexpr int kFirstFightsGold = 150;

}  // namespace

PANEL_SETUP(DNPCTalkPanel) {
    return Params{kFirstTalk, Action()};
}

// The bubble speaks in a fight.
PANEL_SETUP(DNPCTalkPanel2) {
    support::enterAFight(game);
    return Params{kFirstBubble, Action()};
}

// The king's card comes as the view swings in on him, where he walks up in a fight.
PANEL_SETUP(DCloseUpPanel) {
    support::enterAFight(game);
    const PlayerObject& player = *FightManager::_player;
    const Ref<MonsterObject> king = FightManager::SummonMonster(
        kBrute, false, Value(), player.getCurPosition() + player.GetForward() * kKingsDistance);
    if (!king || !game.stepUntil([&] { return king->isInitized; }, 10)) platform::fail("The king never came");
    // The close-up hands over a row of the table as it is read.
    const Value card = static_cast<const MonsterCfg::C_m_cfg*>(&GlobalConfigManager::MonsterCfg2()->cfg[kBrute]);
    // On his animated body, as his own entry does, with the close-up that his stage names.
    const Handle<Node> body = king->animatorComponent && king->animatorComponent->TargetAnimatorObject()
                                  ? king->animatorComponent->TargetAnimatorObject()
                                  : king->loadObject;
    CloseUpManager::Closer(body, kBrute, card, nullptr, false, true, true);
    if (!game.stepUntil([] { return PanelMgr::IsShow("DCloseUpPanel"); }, 5)) platform::fail("The card never came");
    return card;
}

namespace support {

void dismissStory(GameDriver& game) {
    const auto isUp = [] {
        const Handle<BasePanel> story = PanelMgr::GetPanel("DOpeningPanel");
        return story && story->isReady() && story->isShowing();
    };
    if (game.stepUntil(isUp, 5)) PanelMgr::hide("DOpeningPanel");
}

}  // namespace support

// The map's guide into stage 1-2, as a player back from the first fight finds it: a new player's record, and the map
// loaded again for it.
PANEL_SETUP(DGuideNewPanel1) {
    PlayerData& player = game.player();
    player.level = 1;
    player.exp = kFirstFightsPoints;
    player.Money = kFirstFightsGold;
    player.Diamonds = 0;
    player.Talent.clear();
    player.guides.clear();
    player.guides[static_cast<uint8_t>(NewGuideManager::Type_Aim_Tree)] = true;
    player.chapter = stageKey(1, 1);
    player.chapterStar = {{2}};
    player.chapter_select = 1;
    UI::Panel::NotificationIDsMgr::send(UI::Panel::NotificationIDs::ID_UpdateAllData);
    ChapterManager::UnloadScene();
    ChapterManager::LoadScene(kFirstMap);
    if (!game.stepUntil([] { return ChapterManager::_move && ChapterManager::_camera; }, 10)) {
        platform::fail("The map never came again");
    }
    support::revealMap();
    NewGuideManager::StartGuide(NewGuideManager::Type_EnterChapter_1_2);
    const auto isPointing = [] {
        const Handle<BasePanel> overlay = PanelMgr::GetPanel("DGuideNewPanel1");
        return overlay && overlay->isShowing() && overlay->isReady();
    };
    if (!game.stepUntil(isPointing, 5)) platform::fail("The guide never pointed");
    return PanelMgr::GetPanel("DGuideNewPanel1")->_params;
}

// The aiming lesson of the first fight, which only a new player's first fight gives.
PANEL_SETUP(DGuideNewPanel) {
    PlayerData& player = game.player();
    player.level = 1;
    player.exp = 0;
    player.Money = 0;
    player.Diamonds = 0;
    player.Talent.clear();
    player.guides.clear();
    player.comguide = false;
    player.chapter = 0;
    player.chapterStar.clear();
    ::GameWorld::GameScripts::Scenes::GameWorld::Instance().destroyLoading();
    FightManager::enter(1, 1, 1);
    if (!game.stepUntil([] { return PanelMgr::IsShow("DGuideNewPanel"); }, 60)) platform::fail("No lesson came");
    return PanelMgr::GetPanel("DGuideNewPanel")->_params;
}
