#pragma once

#include <vector>

#include "fight/actors/FightObject.h"
#include "fight/weapons/ParabolaPath.h"

namespace platform {
class Animator;
class BoneJiggle;
class Line;
class Material;
}  // namespace platform

namespace GameWorld::GameScripts::GameObjects {

/// The player's avatar in a fight: arms and a gun under the camera rig. One a fight; the gun controller aims and fires
/// through it.
///
/// Weapon ids by hundreds: 1xx fire faster with attribute 28, 2xx reload faster with 31, below 500 carry a bullet
/// model, 5xx are thrown along an aim line, 6xx cast through their skill, 7xx carry an idle effect, 8xx show `Hit2`
/// in place of `Change`.
class PlayerObject : public FightObject {
public:
    static constexpr int kResid = 1;
    static constexpr int kCamp = 2;

    PlayerObject();

    void onUpdate() override;
    void onRemove() override;
    bool onTakeDamage(Ref<BaseObject> origobj, int damage, const Collision* collision,
                      Handle<Collider> collider) override;
    void onLoadObjectPrefabed(Node& model) override;
    std::string getObjectTypeString() const override { return "Player"; }
    std::string getResLoadPath() const override;
    std::string getAnimatorPath(int id) const override;
    void AnimatorControllerInitComple() override;
    void ondelaySetPos() override;
    bool playAnimation(EAnimatorState state, bool reset = false, int lay = 0) override;
    void onAnimatorEnd(EAnimatorState state) override;
    void onReloadStart() override;
    void onAttackRealStart(int state, const IntList& parm) override;
    void OnSkillParamAdd(SkillObject& skill) override;
    void updateAtt(int type, int value) override;
    Ref<BaseObject> getAtttarget() override;
    Handle<Node> getgetAtttargetTrans() override;
    Vec3 getgetAtttargetPos() override;
    void updateHelpLine(EHelpIneState state) override;
    /// A throw is being aimed: its line and ring show.
    bool aimsAThrow() const { return static_cast<bool>(lineRenderer); }
    /// The ring where the throw lands lies in the bottom edge of the screen, or under it.
    bool throwRingLow() const;

    /// Where the player stands. The animated part is the pair of hands, well above the ground that monsters stand on,
    /// so searches around the player start here.
    Vec3 feet() const;
    /// Switches to a gun: a body slot below 100, else an item id. Answers the new weapon id, or 0 for no change.
    int changeGun(int idx, bool resetAtt);
    /// `v` above 0 sets the fire-animation speed outright.
    void updateAttSpeed(float v);
    void updateReloadSpeed();
    /// Walks a path at `speed`, turns to `angle` (degrees about y; 0 for none) and calls back. `time` is not used.
    void setMove(const std::vector<Vec3>& points, float time, Action callback, float angle);
    void RemoveWeapon();
    void BindWeapon();
    void RemoveWeapEffect();
    /// The projectile model that the element talents choose; 0 for the gun's own.
    int GetTalentSkillRes() const;

    // Throw aim, the crab clamp and bullet time.

    /// Starts the aim line after a throw weapon is in hand; `disstate` picks the starting distance.
    void HelpInit(int disstate);
    /// Whether the view must first be turned before aiming a throw.
    bool AngleCheck();
    /// Whether the throw tutorial lets the throw go.
    bool CanThrowAway() const;
    void CrabClamp(bool b);
    /// One shake tap while clamped.
    void WaggleMult();
    /// Follows a bullet in slow motion to `pos`.
    void BulletCamera(Vec3 pos);
    /// Starts the throw at distance `dis`[state].
    void DisState(int state);
    const FloatList* dis() const;

    int weapon_load = 0;  ///< the weapon model in hand
    int gun_type() const { return weapon_load / 100; }

    EAnimatorState MissileState = EAnimatorState::Idle;
    float _attspeed = 1;
    float _ReloadSpeed = 1;
    Handle<Node> _weapon;
    Handle<Animator> _weaponAni;
    Handle<Node> CameraCon;
    Handle<Node> CameraPos;
    Handle<Node> Camera001;
    Handle<Node> m_LeftHand;
    /// The bullet that bullet time follows.
    Handle<Node> BullectfFab;
    bool inbulletcamera = false;
    Handle<Node> _root, _root2;
    /// The muzzle.
    Handle<Node> SpawnBulletTrans;
    Handle<Node> WeapEffectTrans;
    /// "Effect" under the main camera.
    Handle<Node> EffectTrans;
    bool ismoveing = false;
    std::vector<Vec3> MovePoints;
    float end_angle = 0;
    int point_idx = 0;
    int hostility = 0;
    /// Allies deployed so far.
    int masterNum = 0;
    int gunSkill = 0;
    /// What the fight has added, by attribute key.
    OrderedMap<int, int> _addAtt;
    Handle<BoneJiggle> physicalBoneManager;
    Ref<EffectObject> weapeff;
    /// The weapon's effect is gone, or must go when it comes.
    bool isremove = false;
    Vec3 nextpos, velocity;
    float movet = 0;
    float speed = 5;
    Action moveCallback;
    /// False makes the next walk end at once.
    bool CanMove = true;

    // The aim line.
    Handle<Line> lineRenderer;
    std::optional<ParabolaPath> parabolaPath;
    float floatparaboheight = 0.5f;
    int LineCount = 0;
    float LineSmooth = 0.95f;
    float LineWidth = 0.06f;
    Ref<Material> LineMaterial;
    float CurTime = 0;
    float _Smooth = 0.05f;
    float range = 10;
    Vec3 TargetPos;
    Vec3 Guidepos;
    Ref<EffectObject> IdleEff, DownEff;
    bool cirmax = false, cirmin = false;
    int _DisState = 3;
    EHelpIneState helpIneState = EHelpIneState::Idle;

    // The clamp.
    Vec3 _root2Roate;
    Vec3 _cameraRoate, _cameraPos;
    Vec3 _targetAngles;
    float randx = 1, randy = 0;
    Vec3 randeuler;
    Vec3 star_eular;
    bool rand = false;
    Vec3 targetpos;
    Vec3 forward;
    float waggspeed = 2;

private:
    /// The weapon id of the model that `_weapon` holds.
    int mountedWeapon_ = 0;

    void onLoadWeapon(const Value& weapon, const Value& id);
    void onLoadBullet(const Value& bullet, const Value&);
    void onLoadLineMaterial(const Value& material, const Value&);
    void mountWeaponEffect();
    void stepWalk();
    void moveComplete();
    void finishWalk();
    void stepThrowGuide();
    /// A burn lesson runs; the second also asks that it has come to the throw.
    static bool burnLessonRuns();
    static bool burnLessonAtTheThrow();
    /// Where the main camera looks; straight ahead without one.
    static Vec3 cameraForward();
    void stepClamp();
    void RecoverMult();
    void playRings();
    void refreshRings();
    void updateTarget();
    void updateParabola();
    void updateLine();
    void bulletArrived();
    void bulletTimeOver();
};

}  // namespace GameWorld::GameScripts::GameObjects
