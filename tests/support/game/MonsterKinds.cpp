#include "support/game/MonsterKinds.h"

#include <algorithm>

#include "data/config/ChapterCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/GuideCfg.h"
#include "data/config/MonsterCfg.h"
#include "data/player/PlayerData.h"
#include "fight/actors/PlayerObject.h"
#include "fight/run/FightManager.h"
#include "frame/scenes/GameWorld.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "meta/NewGuideManager.h"
#include "monsters/MonsterObject.h"
#include "support/Screens.h"
#include "ui/PanelMgr.h"

namespace support {

using namespace GameWorld;
using GameWorld::GameScripts::Manager::FightManager;

namespace {

constexpr float kLook = 0.2f;
constexpr float kEverywhere = 500;

/// Makes the aiming lesson due again, pointing at `kind`.
void giveTheLessonAgain(PlayerData& player, int kind) {
    player.guides.erase(uint8_t(NewGuideManager::Type_Aim_Tree));
    for (NewGuideManager::Step& step : GlobalConfigManager::GuideCfg()->cfg[NewGuideManager::Type_Aim_Tree].rows()) {
        if (step.mt != MonsterKind::Ordinary) step.mt = step.aim = kind;
    }
}

/// Readies the record for a run of the kind's stage.
void readyForARun(const KindCase& kind, PlayerData& player) {
    if (kind.lesson) giveTheLessonAgain(player, GlobalConfigManager::MonsterCfg2()->cfg[kind.monster].mt);
    if (kind.capture) player.Arrest.clear();
}

}  // namespace

KindFight::KindFight(const KindCase& kind)
    : FightStart({}, [&kind](PlayerData& player) { readyForARun(kind, player); }), kind(kind) {}

bool KindFight::enterAgain() {
    // The lesson is over once its first target has fallen, and the stage is won and left for the map, as a player
    // leaves it.
    const auto taught = [] { return NewGuideManager::IsCompleteGudieID(NewGuideManager::Type_Aim_Tree); };
    if (kind.lesson && !fightUntil(taught, false, 30)) return false;
    if (!leaveForTheMap()) return false;
    readyForARun(kind, *DataManager::player);
    return enter();
}

bool KindFight::leaveForTheMap() {
    const auto tapIfShown = [this](std::string_view window, std::string_view path) {
        if (!findWindow(window)) return;
        try {
            tap(window, path);
        } catch (const std::exception&) {
            // The button is still coming up.
        }
    };
    const auto backOnTheMap = [&] {
        // A stage's talk, read a line at a time, the player's level-up and the victory's second screen: the fight's
        // own player knows none of them.
        tapIfShown("DNPCTalkPanel", "btnImg");
        tapIfShown("DFightLevelUpPanel", "m_close2");
        tapIfShown("DFightSuccessPanel1", "n20");
        return !FightManager::isFighting && PanelMgr::IsShow("DMainPanel") && ChapterManager::_camera;
    };
    return fightUntil(backOnTheMap, true, 120);
}

bool KindFight::enter() {
    // The stage keeps its scene, its start and its rules; only its plan becomes the kind's test stage.
    auto& stage = GlobalConfigManager::ChapterCfg2()->cfg[kind.chapter].list[kind.level];
    stage.randlist = {};
    std::vector<FloatList> plan{FloatList{}};
    if (kind.maxWaves.empty()) plan.push_back(FloatList({0, float(kind.stage), 1}));
    for (const std::vector<float>& row : kind.maxWaves) plan.emplace_back(row);
    stage.reflist = FloatRows(plan);
    GameWorld::GameScripts::Scenes::GameWorld::Instance().destroyLoading();
    FightManager::enter(kind.chapter, kind.level, 1);
    return stepUntil(isInPlay, 60);
}

std::vector<Ref<MonsterObject>> KindFight::livingMonsters() {
    const Ref<PlayerObject>& player = FightManager::_player;
    if (!player) return {};
    std::vector<Ref<MonsterObject>> living;
    for (const Ref<MonsterObject>& monster :
         FightManager::GetMonstersByRadius(player->getCurPosition(), kEverywhere, kEverywhere, 0)) {
        if (!monster->isDead && !monster->isDisposed && monster->isInitized) living.push_back(monster);
    }
    return living;
}

bool KindFight::isOver(const MonsterObject& monster, int gid) {
    return monster.objectGid != gid || monster.isDead || monster.isDisposed;
}

Ref<MonsterObject> KindFight::nextLife(bool fire, float maxSeconds) {
    Ref<MonsterObject> found;
    const auto arrived = [&] {
        for (const Ref<MonsterObject>& monster : livingMonsters()) {
            if (monster->monsterid != kind.monster || std::ranges::count(metGids_, monster->objectGid)) continue;
            found = monster;
            return true;
        }
        return false;
    };
    if (!fightUntil(arrived, fire, maxSeconds)) return nullptr;
    metGids_.push_back(found->objectGid);
    return found;
}

bool KindFight::fightUntil(const std::function<bool()>& done, bool fire, float maxSeconds) {
    // A player whose hand a crab holds shakes it, whatever else goes on.
    const auto shakeOrDone = [&] {
        if (FightManager::IsClampIng && !findWindow("DFightPausePanel")) shake();
        // A boss that lies downed, waiting for the net, is tapped to call the capturer.
        const Ref<MonsterObject> boss = FightManager::ArrestMonster;
        if (kind.capture && boss && boss->isDead && !boss->isDisposed && boss->isArrest)
            tapWorld(boss->getCurPosition());
        return done();
    };
    if (fire) return playUntil(shakeOrDone, maxSeconds);
    for (float waited = 0; waited < maxSeconds; waited += kLook) {
        if (shakeOrDone()) return true;
        stepSeconds(kLook);
    }
    return done();
}

void KindFight::shake() {
    try {
        tap("DFightPanel", "n43");
    } catch (const std::exception&) {
        // The button is still coming up.
    }
}

}  // namespace support
