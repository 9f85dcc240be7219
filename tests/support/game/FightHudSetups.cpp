// The screens that only a fight shows, over a fight in play rather than over the lobby.
#include "data/config/GlobalConfigManager.h"
#include "data/config/TacticalCfg.h"
#include "data/player/PlayerManager.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "monsters/MonsterObject.h"
#include "monsters/MonsterQteManager.h"
#include "platform/core/Clocks.h"
#include "platform/core/Failure.h"
#include "platform/core/Math.h"
#include "platform/core/Timers.h"
#include "support/game/FightStart.h"
#include "support/game/Panels.h"
#include "ui/NotificationIDsMgr.h"

using namespace GameWorld;

namespace {

constexpr int kBossHitPoints = 5000;
constexpr int kBonusGold = 420;
constexpr float kEndScreensSettle = 3;
constexpr float kShopRollSettle = 3;

platform::Value inAFight(support::GameDriver& game) {
    support::enterAFight(game);
    return true;
}

Ref<MonsterObject> zombieInView(support::GameDriver& game) {
    Ref<MonsterObject> zombie;
    const bool inView = game.stepUntil(
        [&] {
            for (const Ref<MonsterObject>& monster :
                 FightManager::GetMonstersByRadius(platform::kZero, 100000, 100000, 0)) {
                if (monster->initanictrcple && FightManager::IsInView(monster->getUIShowPosition())) zombie = monster;
            }
            return zombie != nullptr;
        },
        20);
    if (!inView) platform::fail("No zombie came into view");
    return zombie;
}

void showTheCaptureButton() {
    UI::Panel::NotificationIDsMgr::send(UI::Panel::NotificationIDs::ID_ShowArrestBtn);
}

// The end of a stage notes the level before its pay; without that the level bar would fill from level 0 and call up
// the level-up over the end screen, though this fight raised nothing.
platform::Value atTheEnd(support::GameDriver& game) {
    inAFight(game);
    FightManager::TempLevel = game.player().level;
    FightManager::TempExp = game.player().exp;
    return true;
}

// The boss panel's capture button and bar wait for a downed boss; the shop and the end screens break into the fight.
[[maybe_unused]] const bool registered = [] {
    for (const char* name : {"DFightPanel", "DFightTopPanel", "DFightPerfectPanel", "DFightDevice", "DFightShopPanel",
                             "DFightShopPanel1", "DFightRedPanel", "DFightKongTouPanel", "DFightPausePanel",
                             "DFightRelivePanel", "DFightCountDownPanel", "DLevelUpPanel", "DFightShoptalkPanel",
                             "DFightWarnPanel", "DGuidePanel2", "DFightGuidePanel", "DPosArrowPanel", "DTipTop2"}) {
        support::registerPanelSetup(name, &inAFight);
    }
    for (const char* name : {"DFightSuccessPanel", "DFightDefeatPanel", "DFightResultPanel"}) {
        support::registerPanelSetup(name, &atTheEnd);
    }
    // Their buttons wake a second after the card and its level bar have come in.
    for (const char* name : {"DFightSuccessPanel", "DFightDefeatPanel", "DFightSuccessPanel1"}) {
        support::registerPanelSettle(name, kEndScreensSettle);
    }
    // The tea cart's offers roll before they show their names and levels.
    for (const char* name : {"DFightShopPanel", "DFightShopPanel1"}) {
        support::registerPanelSettle(name, kShopRollSettle);
    }
    return true;
}();

}  // namespace

// The bonus stage of chapter 1, won with the gold that its trees dropped.
PANEL_SETUP(DFightSuccessPanel1) {
    atTheEnd(game);
    FightManager::CurChapter = 1;
    FightManager::CurLevel = 2;
    DataManager::fight->TotalMoney = kBonusGold;
    return true;
}

// The level that this fight's pay has just reached, as the victory calls it up.
PANEL_SETUP(DFightLevelUpPanel) {
    atTheEnd(game);
    PlayerManager::addExp(FightManager::getPlayer_exp2(game.player().level) - game.player().exp);
    return true;
}

// The treasure box's roulette comes between two waves, with the prizes of the box that was opened. They come in a
// second after it opens, one after another, and the hint on the spin a second after them.
[[maybe_unused]] static const bool boxSettles = support::registerPanelSettle("DFightBoxPanel", 3.5f);
PANEL_SETUP(DFightBoxPanel) {
    inAFight(game);
    ChapterManager::setBoxLib(1);
    return true;
}

PANEL_SETUP(DFlyPanel) {
    inAFight(game);
    return GlobalConfigManager::TacticalCfg()->cfg[1].fly.get();
}

// Its bar and banner belong to the top bar; of its own it shows the capture button, once a boss to catch is down.
PANEL_SETUP(DBossPanel) {
    inAFight(game);
    FightManager::ArrestMonster = zombieInView(game);
    // Once the panel shows, as the boss's fall calls it.
    platform::timers().after(0.1f, &showTheCaptureButton);
    return kBossHitPoints;
}

// The weak points' rings follow a zombie in view while its weak-point sequence runs; without one they hide at once.
PANEL_SETUP(DFightBossSkill) {
    inAFight(game);
    const Ref<MonsterObject> zombie = zombieInView(game);
    auto& marks = MonsterQteManager::QteDatas[zombie->objectGid];
    marks.talt = platform::clocks().time() + 30;
    marks.par["Head2"] = {.val = 26, .max = 40, .mode = 1};
    marks.par["Pendant"] = {.val = 9, .max = 10, .mode = 2};
    return zombie;
}

// The line counts the outright kills in a row.
PANEL_SETUP(DShootHeadPanel) {
    inAFight(game);
    return 3;
}
