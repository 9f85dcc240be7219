/*
 * Drives the player's avatar: its model, guns, attributes, animation speeds, damage, aim and
 * walks. changeGun notes the wanted gun in weapon_load, and BindWeapon mounts the model at once
 * from the pool or later from onLoadWeapon, so weapon_load can run ahead of mountedWeapon_.
 * Bonuses won in the fight gather in _addAtt and are laid over the base again when a gun change
 * resets the attributes. A walk goes from setMove through stepWalk on each update to moveComplete
 * and finishWalk, which calls the walk's callback.
 */
#include "fight/actors/PlayerObject.h"

#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/GunCfg.h"
#include "data/config/SkillCfg.h"
#include "data/player/Ids.h"
#include "data/player/PlayerManager.h"
#include "fight/buffs/BufferComponent.h"
#include "fight/buffs/BufferObject.h"
#include "fight/components/AnimatorComponent.h"
#include "fight/components/AnimatorEventComonent.h"
#include "fight/components/PendantController.h"
#include "fight/effects/EffectsManager.h"
#include "fight/run/CloseUpManager.h"
#include "fight/run/ContinueKillManager.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "fight/run/TalentManager.h"
#include "fight/weapons/GunManager.h"
#include "fight/weapons/SkillComponent.h"
#include "fight/weapons/SkillObject.h"
#include "frame/Pool.h"
#include "frame/assets/AssetProxy.h"
#include "frame/effects/ShakeCamera.h"
#include "frame/helpers/UObjectHelper.h"
#include "frame/scenes/CameraManager.h"
#include "frame/scenes/SceneProxy.h"
#include "frame/scenes/SceneRoot.h"
#include "frame/sound/SoundManager.h"
#include "meta/DataManager.h"
#include "meta/NewGuideManager.h"
#include "monsters/MonsterView.h"
#include "platform/animation/Animator.h"
#include "platform/animation/BoneJiggle.h"
#include "platform/core/Clocks.h"
#include "platform/core/Random.h"
#include "platform/core/Timers.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/scene/NodeTweens.h"
#include "services/LogEventManager.h"
#include "ui/NotificationIDs.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

// Weapon ids by hundreds.
constexpr int kFasterFire = 1;
constexpr int kFasterReload = 2;
constexpr int kThrown = 5;
constexpr int kCast = 6;
constexpr int kGlowing = 7;
constexpr int kMelee = 8;

bool isThrown(int weapon) {
    // Weapon 506 counts as thrown, since 506 / 100 is 5.
    return weapon / 100 == kThrown;
}

bool carriesBullet(int weapon) {
    // True for every id below 500, that is, for the groups before the thrown weapons.
    return weapon < kThrown * 100;
}

// Gun indices of the capture net.
constexpr int kCaptureFirst = 8000;
constexpr int kCaptureLast = 8999;

// Attributes.
constexpr int kFireRate = 28;
constexpr int kReloadRate = 31;
constexpr int kDodgeCombat1 = 45;
constexpr int kDodgeOther = 46;
constexpr int kDodgeBoss = 47;

constexpr int kInvincibleMode = 3;
constexpr int kClampBuff = 20;
constexpr int kWeaponEffect = 67;
constexpr int kChosenGunTalent = 30;
constexpr int kHotTalent = 7, kIceTalent = 8, kThunderTalent = 6;
constexpr int kBulletPendant = 4;
constexpr int kDodgeTip = 2;
constexpr int kTutorialThrow = 506;
// The stages of chapter 1 whose kiwi's line asks for the chili bottle: the line has had its say once it is thrown.
constexpr int kBurnLessonStage = 3, kSecondBurnLessonStage = 4;

constexpr float kDamageTipSeconds = 3;

constexpr const char* kWalkSound = "Audio_PlayerWalk";
constexpr const char* kLineMaterial = "Actor/Prefabs/Player/1/A_M_Line.mat";

// Walking.
constexpr float kViewRecovery = 1.5f;
constexpr float kTurnAtCorner = 10;
constexpr float kDegreesPerSecondAtCorner = 45;
constexpr float kEndTurn = 1.5f;

std::string weaponAddress(int weapon) {
    return fmt::format("Actor/Prefabs/Weapon/{0}/A_P_Weapon_{0}.prefab", weapon);
}

// Splits the id into group and variant: 203 is row 3 of group 2. An unknown group, variant 0 or a
// variant past the end gives null, so callers must check the result.
const GunCfg::C_g_cfg* gunRow(int weapon) {
    const auto* variants = GlobalConfigManager::GunCfg2()->cfg.find(weapon / 100);
    const int variant = weapon % 100;
    return variants && variant > 0 && variant < variants->size() ? &(*variants)[variant] : nullptr;
}

// The address must be the one the model was loaded from, because changeGun asks the pool by that
// same key.
void park(Handle<Node> model, const std::string& address) {
    model->setActive(false);
    SceneProxy::AddObjectToNode(SceneProxy::kRecycleNode, model, false, false);
    Pool::recover(address, model);
}

}  // namespace

PlayerObject::PlayerObject() {
    // Without a player record there is nothing to take; the first gun in hand sets them anew anyway.
    if (DataManager::player) initBaseAtt(PlayerManager::GetAtt());
    camp = kCamp;
}

std::string PlayerObject::getResLoadPath() const {
    return resPathCombine(fmt::format("Player/{0}/A_P_Player_{0}.prefab", objectResid));
}

std::string PlayerObject::getAnimatorPath(int id) const {
    return fmt::format("Actor/Prefabs/Weapon/{0}/A_C_Weapon_{0}.controller", id);
}

// ---- Loading

void PlayerObject::onLoadObjectPrefabed(Node& model) {
    FightObject::onLoadObjectPrefabed(model);
    _root2 = model.findDeep("root2");
    _root = _root2 ? _root2->find("root") : nullptr;
    m_LeftHand = GetObjectPendant(BodyPoint::LeftHand);
    CameraPos = _root2 ? _root2->find("Camerapos") : nullptr;
    Camera001 = _root2 ? _root2->find("root/Camera001") : nullptr;
    CameraCon = Camera001 ? Camera001->find("CameraCon") : nullptr;
    const Handle<Camera> camera = CameraManager::MainCamera();
    EffectTrans = camera ? camera->node().find("Effect") : nullptr;

    rigidbody = model.findComponentInChildren<RigidBody>(Search::All);
    // A kinematic body ignores forces and gravity, so the walking code and the animation alone
    // decide where the avatar is.
    if (rigidbody) rigidbody->setKinematic(true);
    physicalBoneManager = model.findComponentInChildren<BoneJiggle>(Search::All);
    // Stays off until the Hit2 animation ends during a clamp; see onAnimatorEnd.
    if (physicalBoneManager) physicalBoneManager->setEnabled(false);

    // Must come before changeGun below, which asks GunManager for the gun.
    GunManager::Instance().init(*this);
    int level = 0;
    const FloatList* chosen = TalentManager::findTalentValue(kChosenGunTalent, level);
    // A talent with a level above 0 and a value list names the starting gun; otherwise it is the
    // weapon saved in the player record.
    const int gun = level > 0 && chosen ? truncToInt((*chosen)[1]) : DataManager::player->_curWeapon;
    changeGun(gun, true);

    if (_root2) {
        const Vec3 mirror = _root2->localScale();
        // A negative x scale mirrors the model left to right when FightState is not 0. The sign is
        // set outright, so a reused model does not flip back and forth.
        _root2->setLocalScale({FightManager::FightState() != 0 ? -1.0f : 1.0f, mirror.y, mirror.z});
    }
    if (camera && CameraCon)
        CloseUpManager::setCmaeraTrans(CameraCon, CameraPos ? CameraPos->localEulerAngles() : kZero);

    // Reads weapon_load, so it has to follow the changeGun call above.
    if (carriesBullet(weapon_load)) {
        const std::string bullet = fmt::format("Actor/Prefabs/Pendant/{0}/A_P_Pendant_{0}.prefab", kBulletPendant);
        AssetProxy::Load(bullet, {}, {this, &PlayerObject::onLoadBullet});
    }
    AssetProxy::Load(kLineMaterial, {}, {this, &PlayerObject::onLoadLineMaterial});
    const Handle<SceneRoot> root = SceneProxy::getCurSceneRoot();
    if (root && root->MonsterShadow) root->MonsterShadow->setParent(baseObject, Keep::Local);
}

void PlayerObject::onLoadBullet(const Value& bullet, const Value&) {
    const Handle<Node> model = bullet.handle<Node>();
    if (!model) {
        Log::warning("资源加载失败:{}", "");
        return;
    }
    if (isDisposed) return AssetProxy::Destroy(model);
    model->setActive(false);
    BullectfFab = model;
    // With a gun already mounted, the bullet goes to its spawn point. If the bullet arrives first,
    // it waits hidden under the avatar until BindWeapon moves it over.
    if (SpawnBulletTrans && _weapon) {
        model->setParent(_weapon);
        model->setPosition(SpawnBulletTrans->position());
    } else {
        model->setParent(baseObject);
    }
}

void PlayerObject::onLoadLineMaterial(const Value& material, const Value&) {
    LineMaterial = material.ref<Material>();
    if (!LineMaterial) Log::warning("资源加载失败:{}", "");
}

void PlayerObject::ondelaySetPos() {
    FightObject::ondelaySetPos();
    const int path = FightManager::LevelCfg ? FightManager::LevelCfg->path_idx : 0;
    // Path numbers start at 1, so a level without a path index, or with 0, uses path 1.
    InitPathPoint(std::max(1, path));
}

// ---- Guns

Vec3 PlayerObject::feet() const {
    return loadObject ? loadObject->position() : getCurPosition();
}

int PlayerObject::changeGun(int idx, bool resetAtt) {
    const int gun = GunManager::Instance().changeGun(idx);
    // Returning 0 tells the caller that nothing changed. The attributes are then left alone too,
    // even with resetAtt set.
    if (gun == 0 || gun == weapon_load) return 0;
    if (isThrown(weapon_load)) {
        updateHelpLine(EHelpIneState::Up);
        const int level = FightManager::CurLevel;
        const bool burnLesson = level == kBurnLessonStage || level == kSecondBurnLessonStage;
        if (weapon_load == kTutorialThrow && FightManager::CurChapter == 1 && burnLesson) {
            NotificationIDsMgr::send(NotificationIDs::ID_ShowMonsterSpec);
        }
    }
    const GunCfg::C_g_cfg* row = gunRow(gun);
    // The counterpart is in onAnimatorEnd: once the Change animation of such a gun ends,
    // pauseOther is called again with true.
    if (row && row->times > 0) FightManager::pauseOther(false);

    // Comes before RemoveWeapon because playAnimation also drives the animator of the old gun,
    // which RemoveWeapon forgets.
    playAnimation(EAnimatorState::Idle);
    RemoveWeapon();
    // Set before the load starts, so that onLoadWeapon can tell whether its model is still the one
    // wanted.
    weapon_load = gun;
    if (!isThrown(gun)) cirmax = cirmin = false;

    const std::string address = weaponAddress(gun);
    if (const Handle<Node> pooled = Pool::getItemByClass<Node>(address)) {
        Log::info("changeGun0:{}", gun);
        _weapon = pooled;
        mountedWeapon_ = gun;
        BindWeapon();
    } else {
        AssetProxy::Load(address, gun, {this, &PlayerObject::onLoadWeapon});
    }

    MissileState = EAnimatorState::Idle;
    if (row) gunSkill = curSkill = row->skill;
    changeAnimator(weapon_load);
    if (resetAtt) {
        // The player service's table depends on the gun in hand; what the fight added is put back on top.
        initBaseAtt(PlayerManager::GetAtt());
        // Calls the base version on purpose: this class's updateAtt would add each value to
        // _addAtt once more, doubling the bonus while the loop walks that same map.
        for (const auto& [type, value] : _addAtt) FightObject::updateAtt(type, value);
    }
    return gun;
}

void PlayerObject::onLoadWeapon(const Value& weapon, const Value& id) {
    const Handle<Node> model = weapon.handle<Node>();
    if (!model) {
        Log::warning("资源加载失败:{}", id.toInt());
        return;
    }
    // If gun 203 finishes loading after the player has switched to 305, the model goes to the pool
    // under its own address instead of into the hand.
    if (isDisposed || weapon_load != id.toInt()) return park(model, weaponAddress(id.toInt()));
    // The hand may be full already, for instance when the same gun was requested twice and the
    // first copy has been mounted.
    RemoveWeapon();
    _weapon = model;
    mountedWeapon_ = id.toInt();
    BindWeapon();
}

void PlayerObject::BindWeapon() {
    if (!_weapon || !_root) return;
    // Emptied before the GetObjectPendant calls below, so that mount points are looked up on this
    // gun and not remembered from the last one.
    if (pendcontroll) pendcontroll->MountList.clear();
    _weapon->setParent(_root);
    _weapon->setActive(true);
    UObjectHelper::Normalize(_weapon);
    _weaponAni = _weapon->findComponentInChildren<Animator>(Search::All);
    SpawnBulletTrans = GetObjectPendant(BodyPoint::BulletSpawn);
    WeapEffectTrans = GetObjectPendant(BodyPoint::Effect, _weapon);
    // Needs WeapEffectTrans, so it must stay after the lookup above.
    mountWeaponEffect();
    if (_weaponAni) _weaponAni->node().findOrAddComponent<AnimatorEventComonent>();
    Log::error("BindWeapon:{}", gun_type());
    if (gun_type() == kCast) return;
    // While walking, the draw animation is skipped. A melee weapon starts with Hit2 instead, whose
    // end leads into an attack loop.
    if (!ismoveing) playAnimation(gun_type() == kMelee ? EAnimatorState::Hit2 : EAnimatorState::Change);
    if (carriesBullet(weapon_load) && BullectfFab && SpawnBulletTrans) {
        BullectfFab->setParent(_weapon);
        BullectfFab->setPosition(SpawnBulletTrans->position());
    }
}

void PlayerObject::RemoveWeapon() {
    // Makes a second call harmless, which matters because a gun change, a late load and the
    // removal of the player all come through here.
    if (!_weapon) return;
    // The bullet stays with the avatar, not with the gun that goes back to its pool.
    if (BullectfFab && BullectfFab->isUnder(*_weapon)) BullectfFab->setParent(baseObject);
    // mountedWeapon_ names the gun this model belongs to, so the model returns to the pool key it
    // came from.
    park(_weapon, weaponAddress(mountedWeapon_));
    _weapon = nullptr;
    _weaponAni = nullptr;
    SpawnBulletTrans = nullptr;
    mountedWeapon_ = 0;
    if (pendcontroll) pendcontroll->MountList.clear();
}

void PlayerObject::mountWeaponEffect() {
    isremove = false;
    if (gun_type() != kGlowing) return;
    const auto arrive = [this](EffectObject& effect) {
        // The effect can arrive after RemoveWeapEffect has run. isremove records that, and the
        // late effect is removed at once instead of being kept.
        if (isremove) return EffectsManager::Remove(effect, false);
        weapeff = &effect;
    };
    EffectsManager::PlayEff(objectGid, kWeaponEffect, {this, arrive}, kZero, WeapEffectTrans);
}

void PlayerObject::RemoveWeapEffect() {
    if (weapeff && !weapeff->isDisposed) EffectsManager::Remove(*weapeff, false);
    weapeff = nullptr;
    isremove = true;
}

// ---- Attributes and animation speeds

void PlayerObject::updateAtt(int type, int value) {
    // Key 2801 splits into id 28, the fire rate, and remainder 1, which marks a rate.
    const int id = type / 100;
    const bool isRate = type % 100 == 1;
    if (id == kHeal) {
        // A flat value is added to kHealBase, while a rate takes a share of it: with a base of 50,
        // a flat 20 heals 70 and a rate of half of kRateUnit heals 25.
        const int64_t heal =
            isRate ? int64_t{value} * getAttValue(kHealBase) / kRateUnit : int64_t{value} + getAttValue(kHealBase);
        // Returning here keeps the heal out of _addAtt; otherwise it would be replayed at each gun
        // change that resets the attributes. The same holds for kHpChange below.
        return TalentManager::updateHp(saturate(heal), true);
    }
    if (id == kHpChange) {
        const int64_t change = isRate ? int64_t{value} * getAttValue(kMaxHp) / kRateUnit : value;
        return TalentManager::updateHp(saturate(change), true);
    }
    FightObject::updateAtt(type, value);
    // Keeps the sum per key for changeGun to replay after it has rebuilt the base.
    _addAtt[type] = saturate(int64_t{valueOr(_addAtt, type)} + value);
    // The speeds are worked out from the attribute just changed, so these calls must follow the
    // base update.
    if (id == kReloadRate) updateReloadSpeed();
    if (id == kFireRate) updateAttSpeed(0);
}

void PlayerObject::updateAttSpeed(float v) {
    if (!animatorComponent || !_weaponAni) return;
    // A value other than 0 sets the speed directly, with negative ones read as 1. Passing 0 means
    // working it out from the gun and its attribute.
    if (v != 0) {
        _attspeed = v > 0 ? v : 1;
    } else if (gun_type() == kFasterFire) {
        const float faster = 1 + static_cast<float>(getAttValue(kFireRate)) / kRateUnit;
        // An attribute of a quarter of kRateUnit gives 1.25. At minus kRateUnit or below, the
        // factor would stop the animation or run it backwards, so 1 is used.
        _attspeed = faster > 0 ? faster : 1;
    } else {
        _attspeed = 1;
    }
    // Weapons from 500 up get the speed noted in _attspeed, but their animators are left alone.
    if (!carriesBullet(weapon_load)) return;
    animatorComponent->SetAnimatorFloat("AttSpeed", _attspeed);
    _weaponAni->setFloat("AttSpeed", _attspeed);
}

void PlayerObject::updateReloadSpeed() {
    const float faster = 1 + static_cast<float>(getAttValue(kReloadRate)) / kRateUnit;
    // Only group 2 profits from the reload attribute; other guns reload at speed 1.
    _ReloadSpeed = gun_type() == kFasterReload && faster > 0 ? faster : 1;
    if (!carriesBullet(weapon_load)) return;
    if (animatorComponent) animatorComponent->SetAnimatorFloat("ReloadSpeed", _ReloadSpeed);
    if (_weaponAni) _weaponAni->setFloat("ReloadSpeed", _ReloadSpeed);
}

void PlayerObject::AnimatorControllerInitComple() {
    // Both speeds are written again here, because a controller that was just set starts with its
    // own parameter values.
    updateAttSpeed(0);
    updateReloadSpeed();
    FightObject::AnimatorControllerInitComple();
}

// ---- Animation

bool PlayerObject::playAnimation(EAnimatorState state, bool reset, int lay) {
    // Layer 1 has to carry the same weight on the body and on the gun, or their movements would
    // not match.
    const auto weighUpperLayer = [this](float weight) {
        if (animatorComponent) animatorComponent->SetAnimatorLayerWeight(1, weight);
        if (_weaponAni) _weaponAni->setLayerWeight(1, weight);
    };
    if (state == EAnimatorState::Change) {
        weighUpperLayer(1);
    } else if (curState == EAnimatorState::Change) {
        // While Change plays, no other state gets in. onAnimatorEnd opens the way again by setting
        // curState to Idle by hand.
        return false;
    } else if (state == EAnimatorState::Reload) {
        // During a walk the reload is blended in at half weight, so the walk still shows;
        // otherwise it takes over layer 1 fully.
        weighUpperLayer(curState == EAnimatorState::Walk ? 0.5f : 1);
        reset = true;
        lay = 1;
    }
    const bool played = FightObject::playAnimation(state, reset, lay);
    if (!played || !_weaponAni) return played;
    // A reset starts the gun's clip from its beginning, in step with the body. The State value
    // below is taken from curState, which the base call has settled by then.
    if (reset) _weaponAni->play(nameOfState(state), lay, 0);
    if (_weaponAni->node().isActive()) _weaponAni->setInt("State", static_cast<int>(curState));
    return played;
}

void PlayerObject::onAnimatorEnd(EAnimatorState state) {
    GunManager& guns = GunManager::Instance();
    const GunCfg::C_g_cfg* row = gunRow(weapon_load);
    switch (state) {
        case EAnimatorState::Hit2:
            if (FightManager::IsClampIng && physicalBoneManager) physicalBoneManager->setEnabled(true);
            playAnimation(FightManager::IsWaggle ? EAnimatorState::Attack_loop : EAnimatorState::Attack_loop2);
            return;
        case EAnimatorState::Reload:
            // Layer 1 was raised for the reload and would keep covering the idle pose if its
            // weight stayed up.
            if (animatorComponent) animatorComponent->SetAnimatorLayerWeight(1, 0);
            if (_weaponAni) _weaponAni->setLayerWeight(1, 0);
            playAnimation(EAnimatorState::Idle);
            return;
        case EAnimatorState::Change:
            if (animatorComponent) animatorComponent->SetAnimatorLayerWeight(1, 0);
            if (_weaponAni) _weaponAni->setLayerWeight(1, 0);
            // Without this, playAnimation would still see Change as the current state and refuse
            // the Idle below.
            curState = EAnimatorState::Idle;
            playAnimation(EAnimatorState::Idle, true);
            FightManager::pauseOther(row && row->times > 0);
            if (!isThrown(weapon_load)) {
                // A gun that comes to hand empty starts reloading at once.
                if (guns.CurBullet_Num() <= 0) guns.gun_reload();
            } else if (!AngleCheck()) {
                HelpInit(3);
            }
            return;
        case EAnimatorState::Attack_end: {
            const bool isTemporary = row && row->aut == 1;
            // A gun that is not temporary, or that has bullets left, goes on attacking. A
            // temporary one that has run dry falls through to the switch back below.
            if (!isTemporary || guns.CurBullet_Num() > 0) {
                // Indices 8000 to 8999 are the capture net, which starts an arrest instead of
                // firing.
                if (guns.CurGunIdx < kCaptureFirst || guns.CurGunIdx > kCaptureLast) {
                    guns.AimHitPoint();
                    guns.sendFire(true);
                } else {
                    playAnimation(EAnimatorState::Idle2);
                    FightManager::StartArrest();
                }
                return;
            }
            // Zero means no fixed target, so getgetAtttargetPos goes back to the ray from the gun.
            TargetPos = kZero;
            // Attributes are reset as well, since the base table depends on the gun in hand.
            changeGun(guns.LastGunIdx, true);
            NotificationIDsMgr::send(NotificationIDs::ID_GunTempComplete);
            return;
        }
        default: return;
    }
}

void PlayerObject::onReloadStart() {
    GunManager::Instance().playReloadSound();
}

void PlayerObject::onAttackRealStart(int state, const IntList& parm) {
    // Group 6 plays its skill directly, and group 7 only drops its glow here. The other groups use
    // the common attack, and the attack sound follows in all cases.
    if (gun_type() == kCast) {
        skillComponent->playSkill2(curSkill);
    } else if (gun_type() == kGlowing) {
        RemoveWeapEffect();
    } else {
        FightObject::onAttackRealStart(state, parm);
    }
    const GunCfg::C_g_cfg* row = gunRow(weapon_load);
    if (row && !row->audio_at.empty()) SoundManager::play(row->audio_at);
}

// ---- Fighting

bool PlayerObject::onTakeDamage(Ref<BaseObject> origobj, int damage, const Collision* collision,
                                Handle<Collider> collider) {
    if (isDead || (bufferComponent && bufferComponent->hasValidByMd(kInvincibleMode))) return false;
    if (const auto* skill = dynamic_cast<SkillObject*>(origobj.get())) {
        // ofLife also finds a caster that has been removed and waits in its pool, so a shot that
        // lands after its shooter is gone still gets its dodge roll.
        const FightObject* caster = skill->owner.ofLife();
        if (const MonsterObject* monster = asMonster(caster)) {
            const int combatClass = combatClassOf(*monster);
            const int dodge = combatClass == kBossCombatClass ? kDodgeBoss
                              : combatClass == 1              ? kDodgeCombat1
                                                              : kDodgeOther;
            // The roll lies between 0 and kRateUnit - 1, so an attribute of 0 never dodges and one
            // of kRateUnit always does.
            if (PlayerManager::getPlayerAtt(dodge * kKeysPerAttribute) > rng().between(0, kRateUnit - 1)) {
                NotificationIDsMgr::send(NotificationIDs::ID_ShowFightTip, kDodgeTip);
                return false;
            }
            if (skill->SkillCfg && skill->SkillCfg->df >= 1 && FightManager::isFighting) {
                EffectsManager::PlayEff(caster->objectGid, skill->SkillCfg->df);
            }
        }
    }
    // True means the hit reaches health, which TalentManager then lowers; false leaves health
    // alone and has the shield display refreshed.
    if (FightObject::onTakeDamage(origobj, damage, collision, collider)) {
        TalentManager::updateHp(-damage, false);
    } else {
        NotificationIDsMgr::send(NotificationIDs::ID_UpdateShield);
    }
    // A hit of 0 or less still counts as taken, but without the shake, sound and red panel.
    if (damage <= 0) return true;

    ShakeCamera::SetShakeCamera();
    // isDead is read after the health change above, so a deadly hit can pick the other sound.
    SoundManager::play(isDead ? "Audio_PlayerDead" : "Audio_PlayerDamage");
    PanelMgr::ShowPanel("DFightRedPanel", true);
    const auto* buff = dynamic_cast<BufferObject*>(origobj.get());
    if (buff && buff->bufferid == kClampBuff) {
        PanelMgr::showTipImg(GlobalConfigManager::getContent("Damage_1", damage), kDamageTipSeconds);
    }
    return true;
}

Ref<BaseObject> PlayerObject::getAtttarget() {
    Ref<BaseObject> aimed;
    GunManager::Instance().GetAimMonster(aimed);
    return aimed;
}

Handle<Node> PlayerObject::getgetAtttargetTrans() {
    const Ref<BaseObject> aimed = getAtttarget();
    if (asMonster(aimed.get())) {
        // The animated body is preferred because it moves with the animation; the whole model
        // serves until it exists.
        if (aimed->animatorComponent && aimed->animatorComponent->targetAnimatorTrans) {
            return aimed->animatorComponent->targetAnimatorTrans;
        }
        return aimed->loadObject;
    }
    if (auto* skill = dynamic_cast<SkillObject*>(aimed.get())) return skill->loadObject;
    return nullptr;
}

Vec3 PlayerObject::getgetAtttargetPos() {
    // The sources are tried in a fixed order: a set target, the point hit by the aiming ray, the
    // node aimed at, and last a point 100 units ahead of the camera. A zero TargetPos counts as
    // not set.
    if (TargetPos != kZero) return TargetPos;
    const GunManager& guns = GunManager::Instance();
    if (guns.RaycastHitInfo()) return guns.RaycastHitInfo().point;
    if (const Handle<Node> target = getgetAtttargetTrans()) return target->position();
    return cameraForward() * 100.0f;
}

void PlayerObject::OnSkillParamAdd(SkillObject& skill) {
    const GunCfg::C_g_cfg* row = gunRow(weapon_load);
    skill.fam = row ? row->fam : 0;
    if (isThrown(weapon_load)) {
        skill.TargetPos = TargetPos;
        const Handle<Camera> camera = CameraManager::MainCamera();
        skill.DisperDir = camera ? camera->node().right() : kRight;
    }
    // What follows concerns bullets, so weapons from 500 up stop here.
    if (weapon_load >= kThrown * 100) return;

    const GunManager& guns = GunManager::Instance();
    // The extra value applies only when no bullets are left after this shot's count; any other
    // shot gets 0.
    skill._EndFireValue = guns.CurBullet_Num() <= 0 ? TalentManager::FireEnd() : 0;
    if (const FloatList* through = TalentManager::canThrough()) {
        skill._canThrough = truncToInt((*through)[1]);
        skill._ThroughAtten = (*through)[2];
    }
    if (const int model = GetTalentSkillRes(); model > 0) skill.objectResid = model;
    // Start and hit point are taken over as a pair, replacing any target set earlier; a zero start
    // means that none was given.
    if (GunManager::_ShotSpawPos != kZero) {
        skill.ShotPos = GunManager::_ShotSpawPos;
        skill.TargetPos = GunManager::_ShotHitPos;
    }
}

int PlayerObject::GetTalentSkillRes() const {
    const auto& table = GlobalConfigManager::FightCfg2()->talent_skill_res;
    if (!table) return 0;
    int mask = 0;
    const auto addBit = [&](int talent, const std::string& element) {
        int level = 0;
        TalentManager::findTalentValue(talent, level);
        const int* bit = level > 0 ? table->type.find(element) : nullptr;
        // Each active talent sets one bit, numbered from 1: bits 1 and 3 give 1 + 4 = 5, and row 5
        // names the model. The unsigned shift keeps bit 32 valid.
        if (bit && *bit >= 1 && *bit <= 32) mask |= static_cast<int>(1u << (*bit - 1));
    };
    addBit(kHotTalent, "Hot");
    addBit(kIceTalent, "Ice");
    addBit(kThunderTalent, "Thunder");
    return table->res.valueOr(mask, 0);
}

// ---- Walking between max waves

void PlayerObject::setMove(const std::vector<Vec3>& points, float, Action callback, float angle) {
    if (!CanMove) {
        // A resumed fight has already put the avatar at the end of this walk.
        CanMove = true;
        callback();
        return;
    }
    MovePoints = points;
    moveCallback = std::move(callback);
    point_idx = 0;
    end_angle = angle;
    GunManager::Instance().RecoverView(nullptr, 0, true, 0, kViewRecovery);
    if (!FightManager::isFighting) return;
    // Stays at 0 during the walk; finishWalk sets it back to 1.
    ContinueKillManager::Instance().timeStep = 0;
    playAnimation(EAnimatorState::Walk, true);
    ismoveing = true;
    SoundManager::play(kWalkSound, SoundType::Effect, true);
}

void PlayerObject::stepWalk() {
    playAnimation(EAnimatorState::Walk);
    const float frame = clocks().delta();
    movet += frame;
    const float step = frame * speed;
    // While the turn at a corner is running, the avatar stands still.
    if (tweens().isTweening(*baseObject)) return;
    // A walk without points ends here on its first step.
    if (point_idx >= countOf(MovePoints)) {
        if (!MovePoints.empty()) baseObject->setPosition(MovePoints.back());
        return moveComplete();
    }
    const Vec3 here = baseObject->position();
    const Vec3 next = MovePoints[point_idx];
    // At speed 4 and a frame of 0.05 seconds, a step is 0.2. A point nearer than that is taken
    // exactly, so the avatar does not run past it.
    if (glm::distance(here, next) > step) {
        velocity = normalized(next - here);
        nextpos = here + velocity * step;
        baseObject->lookAt(nextpos);
        baseObject->setPosition(nextpos);
        return;
    }
    baseObject->setPosition(next);
    if (point_idx + 1 >= countOf(MovePoints)) return moveComplete();
    const Vec3 ahead = MovePoints[point_idx + 1] - next;
    const float turn = angleBetween(baseObject->forward(), ahead);
    if (turn > kTurnAtCorner) {
        tweenLookAt(*baseObject, MovePoints[point_idx + 1], turn / kDegreesPerSecondAtCorner, Turn::AboutY);
        // Returns without advancing point_idx. After the turn, the next step finds the avatar
        // still on this point, now facing ahead, and moves on to the next index. A turn of 90
        // degrees takes 2 seconds.
        return;
    }
    ++point_idx;
}

void PlayerObject::moveComplete() {
    SoundManager::stop(kWalkSound);
    // An end angle of 0 means no closing turn. Otherwise finishWalk waits until the turn of 1.5
    // seconds is over, with waitingAngle raised meanwhile.
    if (end_angle != 0) {
        GunManager::Instance().waitingAngle = true;
        tweenRotation(*baseObject, fromEuler({0, end_angle, 0}), kEndTurn).ease(Ease::Linear).onComplete(this, [this] {
            GunManager::Instance().waitingAngle = false;
            finishWalk();
        });
    }
    playAnimation(EAnimatorState::Idle);
    // Cleared even while the closing turn runs, so that onUpdate does not step the walk again.
    ismoveing = false;
    if (end_angle == 0) finishWalk();
}

void PlayerObject::finishWalk() {
    ContinueKillManager::Instance().timeStep = 1;
    if (!FightManager::CloseUpOnArrest() && FightManager::CurChapter == 1 && FightManager::CurLevel == 7) {
        FightManager::ScaleCamera();
    }
    InitPathPoint(1);
    // The callback is taken out before it is called, so it can start another walk through setMove
    // without its new callback being wiped afterwards.
    std::exchange(moveCallback, nullptr)();
}

// ---- Per frame and removal

void PlayerObject::onUpdate() {
    // Counted before the pause check, so fight time also runs on while TimePause is set.
    if (DataManager::fight) DataManager::fight->fightTime += clocks().delta();
    if (FightManager::TimePause && NewGuideManager::IsCompleteGudieID(NewGuideManager::Type_Aim_Tree)) return;
    if (ismoveing) stepWalk();
    if (burnLessonAtTheThrow()) stepThrowGuide();
    if (FightManager::IsClampIng) stepClamp();
    FightObject::onUpdate();
}

void PlayerObject::onRemove() {
    SoundManager::stop(kWalkSound);
    // Bonuses belong to one life; left here, they would be laid over the attributes of the next
    // one.
    _addAtt.clear();
    if (CameraPos) {
        if (const Handle<Node> launcher = UObjectHelper::FindByPath(nullptr, "Launcher")) {
            // Gives the camera another anchor before the model it was tied to goes away.
            CloseUpManager::setCmaeraTrans(launcher, kZero);
        }
    }
    if (baseObject) tweens().kill(*baseObject);
    // A shake's recovery, a view turn or bullet time must not reach a player that has gone.
    timers().removeAll(this);
    tweens().kill(*this);
    if (BullectfFab) tweens().kill(*BullectfFab);
    // Has to precede the base cleanup, since it hangs the bullet back under baseObject.
    RemoveWeapon();
    FightObject::onRemove();
    masterNum = 0;
    GunManager::Instance().OnRemove();
    // Also raises isremove, so a glow effect that is still loading is dropped when it arrives.
    RemoveWeapEffect();
}

}  // namespace GameWorld::GameScripts::GameObjects
