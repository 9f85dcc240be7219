#include "support/game/FightStart.h"

#include "platform/core/Log.h"

namespace support {

void prepareVeteran(GameWorld::GameScripts::Manager::PlayerData&) {
    NOT_BUILT();
}

FightStart::FightStart(const DriverOptions& options, const std::function<void(PlayerData&)>& prepare)
    : GameDriver(options, [prepare](PlayerData& player) {
          prepareVeteran(player);
          if (prepare) prepare(player);
      }) {}

bool FightStart::enterStage(int, int, float) {
    NOT_BUILT();
    return false;
}

bool FightStart::resumeStage(float) {
    NOT_BUILT();
    return false;
}

bool FightStart::isInPlay() {
    NOT_BUILT();
    return false;
}

bool FightStart::playUntil(const std::function<bool()>&, float) {
    NOT_BUILT();
    return false;
}

bool FightStart::idleUntil(const std::function<bool()>&, float) {
    NOT_BUILT();
    return false;
}

void FightStart::aimAt(const GameWorld::GameScripts::GameObjects::MonsterObject&) {
    NOT_BUILT();
}

Driver::Vec2 FightStart::screenPointOf(platform::Vec3) {
    NOT_BUILT();
    return {};
}

void FightStart::tapWorld(platform::Vec3) {
    NOT_BUILT();
}

}  // namespace support
