/*
 * Stops and resumes the fight, and holds the revive, the gun reset and the push that moves
 * monsters aside. pause() sets TimePause together with the time scale, while pauseOther() sets
 * PauseOther, which turns Timerate() to 0. Both hand the two flags to PauseCallBack. The
 * application's background events end in these same functions or in the pause panel.
 */
#include "data/config/GlobalConfigManager.h"
#include "fight/actors/PlayerObject.h"
#include "fight/run/ContinueKillManager.h"
#include "fight/run/FightManager.h"
#include "fight/run/TalentManager.h"
#include "fight/weapons/GunManager.h"
#include "meta/DataManager.h"
#include "monsters/MonsterObject.h"
#include "platform/core/Clocks.h"
#include "platform/core/Timers.h"
#include "services/MobileAdsManager.h"
#include "services/PhoneDataManager.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

/// With this gun in hand the fight neither pauses nor saves in the background.
constexpr int kUnpausableGunType = 7;
/// A thrown weapon in hand.
constexpr int kThrowGunType = 5;
/// The revive restores through the talents' own revive.
constexpr int kReviveKind = 1;

bool holdsGunType(int type) {
    return FightManager::_player && FightManager::_player->gun_type() == type;
}

// Only the flag is cleared, because UseTimePause sets the flag without touching the time scale.
void endTimePause() {
    FightManager::TimePause = false;
}

}  // namespace

void FightManager::pause(bool b) {
    TimePause = b;
    clocks().setTimeScale(b ? 0.0f : 1.0f);
    ContinueKillManager::Instance().timeStep = b ? 0.0f : 1.0f;
    PhoneDataManager::fps_start(!b);
    PauseCallBack.raise(TimePause, PauseOther);
}

void FightManager::pauseOther(bool b) {
    ContinueKillManager::Instance().timeStep = b ? 0.0f : 1.0f;
    // The combo step above changes even when this returns. A dead player cannot enter this pause,
    // but a release still goes through for one.
    if (!_player || (b && _player->isDead)) return;
    PauseOther = b;
    PauseCallBack.raise(TimePause, PauseOther);
}

float FightManager::Timerate() {
    return PauseOther ? 0.0f : 1.0f;
}

void FightManager::UseTimePause(int time) {
    TimePause = true;
    timers().after(static_cast<float>(time), &endTimePause);
}

void FightManager::addPauseNum() {
    ++_notPopPausePanel;
}

void FightManager::subPauseNum() {
    // Held at 0 so that a surplus call does not swallow the next addPauseNum: 0 stays 0, and the
    // next add gives 1, which keeps the panel away.
    _notPopPausePanel = std::max(0, _notPopPausePanel - 1);
}

void FightManager::OnApplicationPause(bool pause) {
    Log::info("OnApplicationPause :{}", pause ? "True" : "False");
    _applicationPause = pause;
    // The flag above is stored first, so it follows the application even when this return skips
    // the saves and the notification.
    if (isFighting && holdsGunType(kUnpausableGunType)) return;
    if (pause) {
        if (_notPopPausePanel < 1 && isFighting && !TimePause && !PauseOther && !MobileAdsManager::isPlaying) {
            if (CurLevel == 1) {
                // The parameter hides the member function of the same name, so the call has to be
                // qualified.
                FightManager::pause(true);
                pauseOther(true);
            } else {
                PanelMgr::ShowPanel("DFightPausePanel");
            }
        }
        // Saved on the way to the background whether or not a fight was paused, since a mobile
        // system may end the application there without further notice.
        DataManager::saveFightData(false, true);
        DataManager::saveData(true);
    }
    NotificationIDsMgr::send(NotificationIDs::ID_ApplicationBack);
}

void FightManager::OnApplicationPause1(bool pause) {
    if (pause) return;
    // An open panel is only closed here; the flags are lifted directly only when the pause was
    // made without one, as on level 1.
    if (PanelMgr::IsShow("DFightPausePanel")) {
        PanelMgr::hide("DFightPausePanel");
    } else if (TimePause || PauseOther) {
        FightManager::pause(false);
        pauseOther(false);
    }
}

void FightManager::alive() {
    alived = true;
    if (_player) _player->isDead = false;
    TalentManager::startaLive(kReviveKind);
}

void FightManager::ResetGun() {
    if (holdsGunType(kThrowGunType)) {
        // holdsGunType has already established that _player exists.
        _player->changeGun(GunManager::Instance().LastGunIdx, true);
    } else {
        GunManager::Instance().addBullet();
    }
}

void FightManager::asideMonster(Vec3) {
    const FloatList& aside = GlobalConfigManager::FightCfg2()->aside;
    if (!aside || !_player) return;
    // Element 1 of the list is the radius; elements 2 and 3 go to each living enemy in range,
    // pushed along the player's forward.
    const float radius = aside.valueOr(1);
    const Vec3 forward = _player->LocalBaseTransform->forward();
    for (const Ref<MonsterObject>& monster :
         GetMonstersByRadius(_player->getCurPosition(), radius, radius, kMonsterCamp)) {
        if (monster->isDead || !monster->isEnemy(_player.get())) continue;
        monster->aside(forward, aside.valueOr(2), aside.valueOr(3));
    }
}

}  // namespace GameWorld::GameScripts::Manager
