#include "support/game/FightStart.h"

#include "data/player/Ids.h"
#include "data/player/PlayerManager.h"
#include "fight/actors/PlayerObject.h"
#include "fight/run/FightManager.h"
#include "frame/scenes/CameraManager.h"
#include "frame/scenes/GameWorld.h"
#include "meta/NewGuideManager.h"
#include "monsters/MonsterObject.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "platform/ui/Object.h"
#include "support/Screens.h"
#include "ui/PanelMgr.h"

namespace support {

using namespace GameWorld;
using GameWorld::GameScripts::Manager::FightManager;

namespace {

constexpr int kChapter1Stages = 2;
constexpr int kFullStars = 3;
constexpr int kPlentyOfStamina = 60;

/// What the fight's screens offer to go on, tried in this order: a window and the button in it.
constexpr std::pair<const char*, const char*> kWaysOn[] = {
    {"DFightShopPanel", "m_close"},     {"DFightShopPanel1", "m_close"},  {"DFightSuccessPanel", "m_ok"},
    {"DFightDefeatPanel", "m_ok"},      {"DFightRelivePanel", "m_close"}, {"DLevelUpPanel", "m_close"},
    {"DFightPausePanel", "m_continue"},
};

Ref<MonsterObject> nearestLivingMonster() {
    const Ref<PlayerObject>& player = FightManager::_player;
    if (!player || !player->isInitized) return nullptr;
    Ref<MonsterObject> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Ref<MonsterObject>& monster : FightManager::GetMonstersByRadius(player->getCurPosition(), 200, 50, 0)) {
        if (monster->isDead || !monster->isInitized || monster->isDisposed) continue;
        const float away = distance(player->getCurPosition(), monster->getCurPosition());
        if (away < bestDistance) {
            best = monster;
            bestDistance = away;
        }
    }
    return best;
}

/// Taps the first button that a shown screen of the fight offers. Answers whether it tapped.
bool tapWayOn(Driver& driver) {
    for (const auto& [window, button] : kWaysOn) {
        if (!findWindow(window)) continue;
        try {
            driver.tap(window, button);
            return true;
        } catch (const std::exception&) {
            // That screen is still coming in, or offers no such button.
        }
    }
    return false;
}

}  // namespace

void prepareVeteran(GameWorld::GameScripts::Manager::PlayerData& player) {
    player.comguide = true;
    for (int guide = 1; guide <= NewGuideManager::Type_UseBurn_2; ++guide) player.guides[uint8_t(guide)] = true;
    player.chapterStar = {std::vector<int>(kChapter1Stages, kFullStars)};
    player.chapter = kStagesPerChapter + kChapter1Stages;
    player.power = kPlentyOfStamina;
}

FightStart::FightStart(const DriverOptions& options, const std::function<void(PlayerData&)>& prepare)
    : GameDriver(options,
                 [prepare](PlayerData& player) {
                     prepareVeteran(player);
                     if (prepare) prepare(player);
                 }),
      size_(options.size.toVector()) {}

bool FightStart::enterStage(int level, int maxWave, float maxSeconds) {
    GameWorld::GameScripts::Scenes::GameWorld::Instance().destroyLoading();
    FightManager::enter(kPlainChapter, level, maxWave);
    return stepUntil(isInPlay, maxSeconds);
}

bool FightStart::resumeStage(float maxSeconds) {
    GameWorld::GameScripts::Scenes::GameWorld::Instance().destroyLoading();
    PlayerManager::fightOk();
    return stepUntil(isInPlay, maxSeconds);
}

bool FightStart::isInPlay() {
    const Ref<PlayerObject>& player = FightManager::_player;
    return FightManager::isFighting && player && player->isInitized && !PanelMgr::IsShow("DFightLoadingPanel");
}

bool FightStart::playUntil(const std::function<bool()>& done, float maxSeconds) {
    constexpr float kLook = 0.25f;
    for (float played = 0; played < maxSeconds; played += kLook) {
        if (done()) return true;
        if (tapWayOn(*this)) continue;
        if (const Ref<MonsterObject> monster = nearestLivingMonster()) aimAt(*monster);
        stepSeconds(kLook);
    }
    return done();
}

bool FightStart::idleUntil(const std::function<bool()>& done, float maxSeconds) {
    return stepUntil(done, maxSeconds);
}

void FightStart::aimAt(const MonsterObject& monster) {
    const Vec2 centre = size_ / 2.0f;
    const Vec2 seen = screenPointOf(monster.getCurPosition() + Vec3(0, 1, 0));
    const Vec2 offset = seen - centre;
    if (length(offset) < size_.x * 0.03f) return;
    // A drag turns the view by its length; which way it turns is learned from how the target moved.
    const Vec2 from = centre;
    drag(from, from + offset * aimGain_ * aimSign_, 0.1f);
    const Vec2 after = screenPointOf(monster.getCurPosition() + Vec3(0, 1, 0)) - centre;
    if (length(after) > length(offset)) aimSign_ = -aimSign_;
}

Driver::Vec2 FightStart::screenPointOf(platform::Vec3 world) {
    const Handle<Camera> camera = CameraManager::MainCamera();
    if (!camera) return {-1, -1};
    const Vec3 point = camera->worldToScreen(world);
    if (point.z <= 0) return {-1, -1};
    return {point.x, point.y};
}

void FightStart::tapWorld(platform::Vec3 world) {
    tap(screenPointOf(world));
}

}  // namespace support
