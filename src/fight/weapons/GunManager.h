#pragma once

#include <map>
#include <vector>

#include "Game.h"
#include "data/config/GunCfg.h"
#include "frame/input/InputManager.h"
#include "platform/core/Lasting.h"
#include "platform/physics/Physics.h"

namespace GameWorld::GameScripts::GameObjects {
class BaseObject;
class PlayerObject;
}  // namespace GameWorld::GameScripts::GameObjects

namespace GameWorld::GameScripts::Manager {

/// Turns the player's drags into the view's aim, casts the aim ray, decides when the gun fires, reloads or winds up a
/// throw, keeps the magazine of every gun the player has held, and spreads the projectiles of a shot.
///
/// A gun index below 100 is a body slot (0 and 50 are the two worn guns), 100 and above an item id. A weapon id is
/// the item's `SceneRes`; its gun type is weapon id / 100, and its row is `GunCfg.cfg[type][id % 100]`.
class GunManager : public Tracked {
public:
    static GunManager& Instance() { return lasting<GunManager>(); }

    // Life cycle and input.

    /// Binds it to the fight's player: the aim limits, the touch handlers, the per-frame step. Once per fight.
    void init(PlayerObject& own);
    /// Unbinds it from the player.
    void OnRemove();
    /// Hands the view to a tween to (x, y) over `time`; with `endTouch` aiming is free again at its end.
    void RecoverView(Action callback, float y, bool endTouch, float x, float time);
    void SetTouch(bool down) { IsTouchDown = down; }
    /// Sets the aim limits around the view's current angles and the start view.
    void resetAngle();

    // Firing.

    /// The player's per-frame step.
    void OnUpdate();
    /// Casts the aim ray; answers whether it hit anything.
    bool AimHitPoint();
    void OnMouseDown(const InputManager::Records& data);
    void OnMouseUp(const InputManager::Records& data);
    /// A throw that was wound up leaves.
    void OnDelayFire(const Value& param = {});
    void ClearDelayFire();
    /// The fire check.
    void OnFire();
    /// The shot decision.
    void sendFire(bool fire = true);
    /// Calls the plane for the monster that is marked for arrest.
    void CallAircraft();

    // Magazine and guns.

    /// Answers the weapon id, or 0 when nothing changed.
    int changeGun(int idx);
    /// The magazine size of the gun in hand; the bullets left are not changed.
    void updateMaxBullet();
    /// The magazine size of a gun item; 0 when the tables give none.
    int getBulletNum(int itemId);
    void gun_reload();
    /// Fills the magazine of the gun in hand.
    void addBullet();
    void playReloadSound();
    int CurBullet_Num() const { return _CurBullet_Num; }
    /// Not below 0; tells the screens.
    void CurBullet_Num(int value);
    int ToallBullet = 0;
    /// Hints at a reload when the magazine is partly spent.
    void CheckBulletRatio();

    // Queries.

    /// The last aim hit is a monster, one of its weak points, or a monster's projectile.
    bool CheckHitEnemy() const;
    /// The last aim hit is a dropped item.
    bool CheckHitItem() const;
    /// The object under the reticle, when it is an enemy.
    bool GetAimMonster(Ref<BaseObject>& monster) const;
    /// Whether the aim hit lies within the gun's range; always with an unlimited one.
    static bool isInDistance();
    /// A held finger fires at what the aim hits now: the reticle shows this, so that it never promises a shot.
    bool aimsToFire() const;
    /// How hard a shot knocks a monster down.
    float gunDownPower();
    const IntList* gunRepel() const;
    /// Projectiles per shot: at least 1 with a gun row, 0 without.
    int gunShotNum() const;
    /// The reload talent's bonus on the first shot of a full magazine.
    float firstBulletValue() const;
    GunCfg::C_g_cfg* getGunConfig(int weaponId) const { return GetGunCfg(weaponId); }
    static GunCfg::C_g_cfg* GetGunCfg(int weaponId);
    static GunCfg::C_g_cfg_ui* getModeUICfg(int weaponId);
    static int getSkillIconByResID(int weaponId);
    static int getSkillIUseNum(int weaponId);
    static float getSkillRang(int weaponId);
    /// The flight direction of projectile `n` (from 1) of a shot along `dir` from `spawpos` (zero: the muzzle).
    static Vec3 getNewDir(Vec3 dir, int n, Vec3 spawpos);
    static Vec3 GetMouseDir();
    const RaycastHit& RaycastHitInfo() const { return _RaycastHitInfo; }
    /// The gun type in hand: weapon id / 100.
    int gunType() const { return CurGunId / 100; }
    /// Guns, and the throwables whose one round is the throw; the knife, the net and the claw fire none.
    static bool firesRounds(int weaponId) { return weaponId / 100 <= kLastTypeWithRounds; }
    static constexpr int kLastTypeWithRounds = 5;

    bool _init = false;
    Ref<PlayerObject> _own;
    float GunMinAnglesclampX = 0, GunMaxAnglesclampX = 0;  ///< pitch limits
    float GunMinAnglesclampY = 0, GunMaxAnglesclampY = 0;  ///< yaw limits
    GunCfg::C_g_cfg* _curGunCfg = nullptr;
    int16_t _gunItemId = 0;
    bool IsTouchDown = false;
    static inline Vec3 LastMousePos = kZero, CurMousePos = kZero;
    /// x pitch, y yaw.
    Vec2 targetAngles{0, 0};
    /// Degrees per pixel of drag.
    float touchSensitivity = 0.08f;
    int _hitNum = 0;
    /// The aim ray is cast on every this many frames.
    int _hitFrame = 5;
    /// A tween owns the view, so aiming is frozen.
    bool waitingAngle = false;
    /// 0 none, 1 an extra shot is due, -1 it has been fired.
    int _fireDoubleNum = 0;
    static inline float MouseX = 0, Mousey = 0;
    bool bfire = false;
    LayerMask Aim_Mask() const;
    float RayDistance = 1000;
    RaycastHit _RaycastHitInfo;
    GunCfg::C_g_cfg_aiming* temp_aiming = nullptr;
    int _CurBullet_Num = 0;
    /// The gun in hand: below 100 a body slot, otherwise an item id; -1 outside a fight.
    int CurGunIdx = -1;
    int CurGunId = 0;
    /// Where to return after a temporary gun.
    int LastGunIdx = 0;
    /// Bullets left by gun index; -1 fills the magazine when it is next taken up.
    std::map<int, int> GunBulletNum;
    static inline Vec3 _ShotSpawPos = kZero, _ShotHitPos = kZero;

private:
    void ClampGun();
    void throwDecision();
    void pickByAim();
    bool blockedThisFrame() const;
};

}  // namespace GameWorld::GameScripts::Manager
