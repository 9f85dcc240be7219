/*
 * Turns touch input into aim, shots and throws for the gun in hand. Each frame OnUpdate applies
 * the drag to targetAngles, casts the aim ray every few frames into _RaycastHitInfo, and passes
 * control through OnFire to sendFire, which decides between reload, idle, throw and shot. That one
 * stored hit is what the fire, range, pick-up and reticle questions all read. A finger sets
 * IsTouchDown; lifting it ends the fire or, for throwables, lets the wound-up throw go through a
 * short timer. init must come before any of this works, and OnRemove undoes its subscriptions.
 */
#include "fight/weapons/GunManager.h"

#include <cmath>

#include "data/config/GlobalConfigManager.h"
#include "data/config/ItemData.h"
#include "data/player/EquipData.h"
#include "data/player/PlayerManager.h"
#include "fight/actors/PlayerObject.h"
#include "fight/drops/ItemObject.h"
#include "fight/drops/SceneItemDropManager.h"
#include "fight/run/CloseUpManager.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "fight/run/TalentManager.h"
#include "fight/weapons/SkillComponent.h"
#include "frame/helpers/LayerHelper.h"
#include "frame/input/InputHandler.h"
#include "frame/sound/SoundManager.h"
#include "meta/ChapterTaskManager.h"
#include "meta/DataManager.h"
#include "meta/NewGuideManager.h"
#include "platform/core/Random.h"
#include "platform/core/Timers.h"
#include "platform/core/Tweens.h"
#include "platform/host/Input.h"
#include "platform/scene/NodeTweens.h"
#include "platform/ui/Root.h"
#include "screens/fight/DFightDevice.h"
#include "services/LogEventManager.h"
#include "ui/NotificationIDs.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

using State = EAnimatorState;

// Gun types (weapon id / 100) with rules of their own.
constexpr int kShotgun = 3;
constexpr int kRifle = 2;
constexpr int kThrown = 5;
constexpr int kArrest = 7;
constexpr int kLastRapidType = 4;  // types up to this check for a shot only on every fifth frame
// Its type is 5 (503 / 100), yet sendFire lets it past the throw branch, so it shoots while the
// finger is held.
constexpr int kFiresLikeAGun = 503;
constexpr int kDoubleBarrel = 104;
constexpr int kFirstTempGun = 100;
// Weapon ids from here up are taken in hand without being recorded as the player's current weapon.
constexpr int kNoThrowWeapons = 500;

// Attributes of the player that shape the spread and the magazine.
constexpr int kRifleSpreadRate = 32;
constexpr int kRifleMagazineRate = 33;
constexpr int kShotgunSpreadRate = 36;

constexpr int kBulletRangeTask = 9;
constexpr int kTutorialLevel = 3;

// Steps of the analytics funnel.
constexpr int kStepTouch = 2650;
constexpr int kStepDragFrom = 2700, kStepDrag = 2750;
constexpr int kStepDrag2From = 2800, kStepDrag2 = 2850;
constexpr int kStepBurn = 6600, kStepBurn2 = 6624;
constexpr int kStepArrest = 13350;

constexpr int kItemGold = 1;
constexpr int kItemGems = 7;
constexpr float kThrowDelay = 0.032f;

bool isGuideComplete(int type) {
    return NewGuideManager::IsCompleteGudieID(type);
}

}  // namespace

void GunManager::init(PlayerObject& own) {
    if (_init) return;
    // Must be set before resetAngle, which returns at once without a player.
    _own = own;
    _init = true;
    resetAngle();
    touchSensitivity = PlayerManager::getGunSensitivity();
    InputManager::Down.add(this, &GunManager::OnMouseDown);
    InputManager::Up.add(this, &GunManager::OnMouseUp);
    own.onUpdateAction.add(this, &GunManager::OnUpdate);
    // -1 can mark "fill it up" because CurBullet_Num never stores a count below 0. Without these
    // two entries the worn guns would come back with the rounds left in the map.
    GunBulletNum[0] = -1;
    GunBulletNum[50] = -1;
}

// Harmless when called twice, as _init guards it. The view tween is killed while _own still leads
// to its node, and waitingAngle is cleared so that a tween cut short does not leave the aim
// frozen.
void GunManager::OnRemove() {
    if (!_init) return;
    _init = false;
    InputManager::Down.remove(this, &GunManager::OnMouseDown);
    InputManager::Up.remove(this, &GunManager::OnMouseUp);
    if (_own) {
        _own->onUpdateAction.remove(this, &GunManager::OnUpdate);
        if (_own->_root2) tweens().kill(*_own->_root2);
    }
    waitingAngle = false;
    _own = nullptr;
}

// Without a player or a view node it returns at once and the callback is never called. With
// endTouch false the view stays frozen after the tween, until something else clears waitingAngle.
void GunManager::RecoverView(Action callback, float y, bool endTouch, float x, float time) {
    if (!_own || !_own->_root2) return;
    waitingAngle = true;
    targetAngles = {x, y};
    Node& root = *_own->_root2;
    tweenLocalRotation(root, fromEuler({x, y, 0}), time)
        .onComplete(this, [this, callback = std::move(callback), endTouch] {
            // The player may have been removed during the tween. The angles are read back from the
            // node because OnUpdate writes targetAngles to it on the next held frame, and a
            // difference would make the view jump.
            if (_own && _own->_root2) {
                const Vec3 euler = _own->_root2->localEulerAngles();
                targetAngles = {FightManager::CheckAngle(euler.x), FightManager::CheckAngle(euler.y)};
            }
            if (endTouch) waitingAngle = false;
            callback();
        });
}

// The table holds offsets, not absolute angles: with the view at yaw 10 and offsets of -30 and 30,
// yaw may run from -20 to 40. A missing row gives offsets of 0, so that axis is pinned to its
// current angle.
void GunManager::resetAngle() {
    if (!_own || !_own->loadObject || !_own->_root2) return;
    const Vec3 euler = _own->_root2->localEulerAngles();
    // The level's own limits win over the general ones. In both tables row 1 is yaw and row 2 is
    // pitch.
    const IntRows* limits = FightManager::LevelCfg && FightManager::LevelCfg->grotation
                                ? &FightManager::LevelCfg->grotation
                                : &GlobalConfigManager::FightCfg2()->grotation;
    const IntList* yaw = limits->find(1);
    const IntList* pitch = limits->find(2);
    const float a = FightManager::CheckAngle(euler.x), b = FightManager::CheckAngle(euler.y);
    GunMinAnglesclampX = a + static_cast<float>(pitch ? pitch->valueOr(1) : 0);
    GunMaxAnglesclampX = a + static_cast<float>(pitch ? pitch->valueOr(2) : 0);
    GunMinAnglesclampY = b + static_cast<float>(yaw ? yaw->valueOr(1) : 0);
    GunMaxAnglesclampY = b + static_cast<float>(yaw ? yaw->valueOr(2) : 0);

    const NewGuideManager::Step* first = NewGuideManager::GetStepCfg(NewGuideManager::Type_Aim_Tree, 1);
    if (isGuideComplete(NewGuideManager::Type_Aim_Tree) || !first) {
        targetAngles = {0, 0};
        return;
    }
    // Until the aim guide is done, the view starts where its first step wants it. Node and
    // targetAngles are set together so that the first drag continues from there.
    targetAngles = {first->rot.x, first->rot.y};
    _own->_root2->setLocalEulerAngles({first->rot.x, first->rot.y, 0});
}

LayerMask GunManager::Aim_Mask() const {
    // These layers are listed to be inverted: the aim ray passes through them and can hit
    // everything else. Idx_Emerge is a layer index, so it needs maskOf before it can join the
    // masks.
    const LayerMask ignored = LayerHelper::Pskill | LayerHelper::Dead | LayerHelper::Logic | LayerHelper::Resist |
                              LayerHelper::Player | LayerHelper::IgnoreItem | LayerHelper::UI |
                              Layers::maskOf(LayerHelper::Idx_Emerge);
    return ~ignored;
}

// Shared by OnUpdate and aimsToFire, so the reticle and the trigger obey the same blocks. The
// first test also guards the uses of _own after it.
bool GunManager::blockedThisFrame() const {
    if (waitingAngle || !_own || !_own->loadObject) return true;
    if (CloseUpManager::isRun || _own->ismoveing || FightManager::IscloseMonster) return true;
    if (DataManager::fight && DataManager::fight->hp < 1) return true;
    // In the very first wave nothing moves or fires while the aim guide is open and still at index
    // 0.
    const bool firstStage =
        FightManager::CurChapter == 1 && FightManager::CurLevel == 1 && FightManager::CurMaxWave() == 1;
    if (!isGuideComplete(NewGuideManager::Type_Aim_Tree) && firstStage && NewGuideManager::CurGuideIndex == 0) {
        return true;
    }
    // Type 7 acts only through CallAircraft, never through the frame step.
    return gunType() == kArrest || FightManager::IsClampIng;
}

// The ray is cast before the finger test, so the aim hit stays current with no finger down. The
// drag is applied after the cast and therefore shows in the next one. While blocked, neither the
// frame count nor the stored hit changes.
void GunManager::OnUpdate() {
    if (blockedThisFrame()) return;
    ++_hitNum;
    // Types above 4 reach OnFire on every held frame. The others do so only on a cast frame, with
    // _hitFrame 5 at counts 5, 10, 15, so their shot is judged on a fresh hit.
    bfire = gunType() > kLastRapidType;
    if (_hitNum % _hitFrame == 0) {
        AimHitPoint();
        bfire = true;
    }
    if (!IsTouchDown) return;

    const std::span<const Touch> touches = input().touches();
    // Only the first touch steers; further fingers are ignored here.
    if (!touches.empty() && touches.front().phase == TouchPhase::Moved) {
        MouseX = touches.front().delta.x * touchSensitivity;
        Mousey = touches.front().delta.y * touchSensitivity;
        if (DataManager::player) {
            if (DataManager::player->node_index == kStepDragFrom) LogEventManager::sendLog(kStepDrag);
            if (DataManager::player->node_index == kStepDrag2From) LogEventManager::sendLog(kStepDrag2);
        }
        LastMousePos = CurMousePos;
        CurMousePos = Vec3(touches.front().position, 0);
        if (_own->cirmax && Mousey > 0) Mousey = 0;
        if (_own->cirmin && Mousey < 0) Mousey = 0;
        // A throw's vertical drag moves its ring. The view stays, but for looking down after a ring that goes under
        // the screen, so that the drag never lifts it into the sky.
        if (_own->aimsAThrow() && !(Mousey < 0 && _own->throwRingLow())) Mousey = 0;
        const NewGuideManager::Step* step = NewGuideManager::isRunning() ? NewGuideManager::CurStepCfg : nullptr;
        // slide 1 locks both axes, 2 leaves only yaw and 3 leaves only pitch. In the aim guide the
        // view also stops as soon as the reticle is on an enemy, so the learner cannot drag past
        // it.
        if (step && step->slide > 0) {
            if (step->slide == 1) MouseX = Mousey = 0;
            if (step->slide == 2) Mousey = 0;
            if (step->slide == 3) MouseX = 0;
            if (NewGuideManager::CurGuideType == NewGuideManager::Type_Aim_Tree && CheckHitEnemy()) MouseX = Mousey = 0;
        }
        targetAngles.y += MouseX;
        // Pitch falls as the finger goes up: a drag of 50 pixels at a sensitivity of 0.08 gives 4,
        // which takes pitch from 0 to -4.
        targetAngles.x -= Mousey;
        ClampGun();
    }
    if (_own->_root2) _own->_root2->setLocalEulerAngles({targetAngles.x, targetAngles.y, 0});
    // AimHitPoint turns the muzzle only on cast frames; repeating it on every held frame keeps it
    // on the stored hit point while the view turns in between.
    if (CheckHitEnemy() && _own->SpawnBulletTrans) {
        Node& muzzle = *_own->SpawnBulletTrans;
        muzzle.lookAt(muzzle.position() + normalized(_RaycastHitInfo.point - muzzle.position()));
    }
    if (bfire) OnFire();
    pickByAim();
}

void GunManager::ClampGun() {
    // std::clamp is undefined when its upper bound is below the lower one, hence the max: limits
    // of 5 and -5 become 5 and 5, and the angle is held at 5.
    targetAngles.x = std::clamp(targetAngles.x, GunMinAnglesclampX, std::max(GunMinAnglesclampX, GunMaxAnglesclampX));
    targetAngles.y = std::clamp(targetAngles.y, GunMinAnglesclampY, std::max(GunMinAnglesclampY, GunMaxAnglesclampY));
}

// Runs on held frames only, after the fire check.
void GunManager::pickByAim() {
    if (!CheckHitItem()) return;
    const Ref<ItemObject> item = FightManager::GetObjectByCollider(_RaycastHitInfo.collider, false).as<ItemObject>();
    if (!item || item->isDisposed || !item->isvalid) return;
    // Cleared before anything else, because the same stored hit is seen again on the following
    // frames and the item must be taken once.
    item->isvalid = false;
    const int id = item->itemData ? item->itemData->id : 0;
    // Gold and gems are marked as taken but get neither the sound nor the icon flight from here.
    if (id == kItemGold || id == kItemGems) return;
    SoundManager::play("Audio_PickItem");
    SceneItemDropManager::instance().flySceneItemIcon(*item);
}

bool GunManager::AimHitPoint() {
    const Handle<Node> eye = CloseUpManager::MainCameraCM1Trans;
    if (!eye) {
        // The old hit is dropped, so that without a camera nobody goes on firing at a stale
        // target.
        _RaycastHitInfo = {};
        return false;
    }
    _RaycastHitInfo = raycast(eye->position(), eye->forward(), RayDistance, Aim_Mask());
    if (!_RaycastHitInfo) return false;
    if (CheckHitEnemy() && _own && _own->SpawnBulletTrans) _own->SpawnBulletTrans->lookAt(_RaycastHitInfo.point);
    return true;
}

void GunManager::OnMouseDown(const InputManager::Records&) {
    const bool aimTaught = isGuideComplete(NewGuideManager::Type_Aim_Tree);
    // Once the aim guide is done, only touches that InputHandler counts as fight touches press the
    // trigger. During the guide that test is skipped and a pause refuses the touch instead.
    if (!InputHandler::isFightTouch() && aimTaught) return;
    if (!aimTaught && (FightManager::TimePause || FightManager::PauseOther)) return;
    IsTouchDown = true;
    LogEventManager::sendLog(kStepTouch);
}

void GunManager::OnMouseUp(const InputManager::Records&) {
    // With more than one touch listed another finger still counts as holding, so lifting one of
    // two does not end the fire.
    if (input().touches().size() > 1) return;
    // Must be cleared before the delayed OnFire runs, since throwDecision reads a lifted finger as
    // the release of the throw.
    IsTouchDown = false;
    if (gunType() == kThrown) timers().add(kThrowDelay, 1, {this, &GunManager::OnDelayFire});
    FightManager::IsWaggle = false;
}

void GunManager::OnDelayFire(const Value&) {
    // Both are tested again because the fight can end or the gun can change during the delay.
    if (FightManager::isFighting && gunType() == kThrown) OnFire();
}

void GunManager::ClearDelayFire() {
    timers().remove(this, &GunManager::OnDelayFire);
}

// Runs the second half of a double shot. sendFire sets _fireDoubleNum to 1; the next check here
// plays the gun's own skill without spending a round or testing the target and sets -1; the
// sendFire after that resets it to 0.
void GunManager::OnFire() {
    if (FightManager::IsClampIng || !_own) return;
    if (_fireDoubleNum > 0) {
        _fireDoubleNum = -1;
        _own->playAnimation(State::Idle);
        _own->PlaySkill(_own->gunSkill, false);
        return;
    }
    if (_own->curState != State::Attack_end) sendFire(true);
}

// While held, each check moves the wind-up on by one step: the first goes from Idle to
// Attack_start, the second to Attack_loop, and from then on the help line is updated. With the
// finger up, the same method releases the throw.
void GunManager::throwDecision() {
    PlayerObject& own = *_own;
    if (IsTouchDown) {
        if (own.MissileState == State::Idle) {
            own.MissileState = State::Attack_start;
            own.playAnimation(own.MissileState);
        } else if (own.MissileState == State::Attack_start) {
            own.MissileState = State::Attack_loop;
            own.playAnimation(own.MissileState);
        }
        if (own.MissileState == State::Attack_loop) own.updateHelpLine(FightObject::EHelpIneState::Down);
        return;
    }
    CurBullet_Num(_CurBullet_Num - 1);
    const int use = _curGunCfg ? _curGunCfg->use : 0;
    if (use > 0 && !FightManager::useTempItem(use, false)) return;
    // Attack_start counts as well, so a quick tap that never reached the loop still throws.
    const bool wound = own.MissileState == State::Attack_loop || own.MissileState == State::Attack_start;
    if (!wound || !own.CanThrowAway()) return;
    own.updateHelpLine(FightObject::EHelpIneState::Up);
    own.MissileState = State::Attack_end;
    own.playAnimation(State::Attack_end);
    if (_curGunCfg && _curGunCfg->times > 0) FightManager::pauseOther(false);
    // The call with false above is only the gate; the one with true comes once the throw has
    // really started.
    if (use > 0) FightManager::useTempItem(use, true);
    if (NewGuideManager::CurGuideType == NewGuideManager::Type_UseBurn) {
        NewGuideManager::NextGuide();
        NotificationIDsMgr::send(NotificationIDs::ID_ShowGuideDesc);
        LogEventManager::sendLog(kStepBurn);
    } else if (NewGuideManager::CurGuideType == NewGuideManager::Type_UseBurn_2) {
        LogEventManager::sendLog(kStepBurn2);
        NewGuideManager::NextGuide();
        NotificationIDsMgr::send(NotificationIDs::ID_ShowGuideDesc);
    }
}

// The argument is not read. The refusals are ordered: a gun change or reload in progress, then the
// types with their own path, then an empty magazine, and only then the finger, target and range.
void GunManager::sendFire(bool) {
    if (!_own) return;
    PlayerObject& own = *_own;
    if (own.curState == State::Change || own.curState == State::Reload) return;
    if (gunType() == kThrown && CurGunId != kFiresLikeAGun) {
        throwDecision();
        return;
    }
    if (gunType() == kArrest) return;
    // Tested before the target, so an empty gun reloads even when nothing is in the reticle. Rows
    // with aut 1 get no reload animation here.
    if (_CurBullet_Num < 1) {
        if (!_curGunCfg || _curGunCfg->aut != 1) own.playAnimation(State::Reload);
        return;
    }
    if (!(IsTouchDown && CheckHitEnemy() && isInDistance())) {
        if (!own.ismoveing) own.playAnimation(State::Idle);
        return;
    }
    const int perShot = CurGunId == kDoubleBarrel ? 2 : 1;
    const int use = _curGunCfg ? _curGunCfg->use : 0;
    // Asked only for the shot that would empty a temporary gun: with 2 rounds left, weapon 104
    // gets 2 - 2 = 0 and asks. A refusal leaves the rounds unspent.
    if (_CurBullet_Num - perShot <= 0 && use > 0 && !FightManager::useTempItem(use, false)) return;
    CurBullet_Num(_CurBullet_Num - perShot);
    // The shot after an extra one only closes the cycle; FireDouble is not asked, so it cannot be
    // doubled itself.
    if (_fireDoubleNum == -1) {
        _fireDoubleNum = 0;
        own.updateAttSpeed(0);
    } else if (TalentManager::FireDouble()) {
        own.updateAttSpeed(2);
        _fireDoubleNum = 1;
    }
    // The laser wins over the small shot, which is not even asked when a laser came up. The gun's
    // own skill is the fallback.
    int skill = TalentManager::GetLaser();
    if (skill < 1) skill = TalentManager::GetSmall();
    if (skill < 1) skill = own.gunSkill;
    // Stored before PlaySkill, so whatever it sets off reads the points of this shot and not of
    // the last.
    _ShotSpawPos = own.SpawnBulletTrans ? own.SpawnBulletTrans->position() : kZero;
    _ShotHitPos = _RaycastHitInfo.point;
    own.PlaySkill(skill, true);
    const auto task = static_cast<ChapterTaskManager::ETaskType>(kBulletRangeTask);
    // Called once per shot, however many rounds or projectiles it takes. The extra shot played by
    // OnFire does not pass here.
    if (ChapterTaskManager::hasTask(task)) ChapterTaskManager::addProgress(task);
    NotificationIDsMgr::send(NotificationIDs::ID_StartShoot);
}

void GunManager::CallAircraft() {
    if (!_own) return;
    // Attack_end is the state this method starts, so a second press while it lasts does nothing.
    if (_own->curState == State::Attack_end || _own->curState == State::Idle2) return;
    if (!FightManager::CanArrest() || gunType() != kArrest) return;
    SoundManager::play("Audio_Arrest");
    _own->playAnimation(State::Attack_end);
    LogEventManager::sendLog(kStepArrest);
}

// All refusals come before the first write, so a 0 leaves the gun in hand untouched. Below 100 the
// index is looked up among the worn equipment; from 100 it is the item id itself.
int GunManager::changeGun(int idx) {
    if (idx == CurGunIdx) return 0;
    int itemId = idx;
    if (idx < kFirstTempGun) {
        const Ref<EquipData> worn = PlayerManager::getBodyEquip(idx);
        if (!worn) return 0;
        itemId = worn->id;
    }
    const ItemData* item = GlobalConfigManager::findItem(itemId);
    if (!item || item->SceneRes < 1) return 0;

    _gunItemId = static_cast<int16_t>(itemId);
    // Needs the old index and count, so it must stay above the lines that replace them.
    if (CurGunIdx >= 0) GunBulletNum[CurGunIdx] = _CurBullet_Num;
    // gunType still answers for the old gun here. Going from a rifle in slot 0 to a type 5 and on
    // to a type 6 keeps LastGunIdx at 0, because only types up to 4 are remembered.
    if (gunType() <= kLastRapidType) LastGunIdx = CurGunIdx;
    const int oldSlot = DataManager::player ? DataManager::player->_curWeapon : 0;
    CurGunIdx = idx;
    CurGunId = item->SceneRes;
    if (idx < kFirstTempGun && CurGunId < kNoThrowWeapons && DataManager::player) {
        DataManager::player->_curWeapon = static_cast<uint8_t>(idx);
    }
    if (GunCfg::C_g_cfg* row = GetGunCfg(CurGunId)) {
        _curGunCfg = row;
        temp_aiming = row->aiming.get();
        // Comes before the refill, which uses ToallBullet, and after _gunItemId and CurGunId are
        // set, which it reads. A gun put away with 12 rounds returns with 12, an empty one with 0;
        // a mark of -1 or no entry gives a full magazine.
        updateMaxBullet();
        const int* kept = findValue(GunBulletNum, idx);
        CurBullet_Num(kept && *kept != -1 ? *kept : ToallBullet);
        if (row->ssound) SoundManager::play(row->ssound);
    }
    PanelMgr::ShowPanel(DFightDevice::NAME, true);
    FightManager::changeWeaponTalent(static_cast<uint8_t>(oldSlot), static_cast<uint8_t>(idx));
    PlayerManager::resetPlayerAtt();
    return CurGunId;
}

int GunManager::getBulletNum(int itemId) {
    const CfgRef<GunCfg> table = GlobalConfigManager::GunCfg2();
    // A size listed for the item itself wins over the one in its gun row.
    if (const int size = table->num.valueOr(static_cast<int16_t>(itemId), 0); size > 0) return size;
    const ItemData* item = GlobalConfigManager::findItem(itemId);
    const GunCfg::C_g_cfg* row = item ? GetGunCfg(item->SceneRes) : nullptr;
    return row ? row->n : 0;
}

// Rates are in ten-thousandths: a rifle with 30 rounds and a rate of 2500 gets 1.25 * 30 = 37.5,
// rounded up to 38, and the ammunition talent then works on that. A size of 0 becomes 1 and takes
// neither bonus, so every gun can hold a round.
void GunManager::updateMaxBullet() {
    if (!_curGunCfg) return;
    int n = getBulletNum(_gunItemId);
    if (n == 0) {
        n = 1;
    } else {
        if (CurGunId / 100 == kRifle && _own) {
            const float rate = static_cast<float>(_own->getAttValue(kRifleMagazineRate)) / 10000;
            n = ceilToInt((rate + 1) * static_cast<float>(n));
        }
        n = TalentManager::addAmm(n);
    }
    ToallBullet = n;
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateBulletLeft);
}

// Only starts the animation and its sound; the rounds arrive with addBullet. A full magazine or a
// running reload is left alone.
void GunManager::gun_reload() {
    if (_CurBullet_Num >= ToallBullet || !_own || _own->curState == State::Reload) return;
    _own->playAnimation(State::Reload);
    playReloadSound();
}

void GunManager::addBullet() {
    CurBullet_Num(ToallBullet);
}

void GunManager::playReloadSound() {
    if (_curGunCfg && _curGunCfg->rsound) SoundManager::play(_curGunCfg->rsound);
}

// changeGun, sendFire, throwDecision and addBullet all set the count through here, so the screens
// hear of each change. The floor also covers two-round shots: 1 - 2 is stored as 0.
void GunManager::CurBullet_Num(int value) {
    _CurBullet_Num = std::max(0, value);
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateBulletLeft);
}

void GunManager::CheckBulletRatio() {
    // A full magazine needs no hint, and an empty one is reloaded by sendFire.
    if (_CurBullet_Num <= 0 || _CurBullet_Num >= ToallBullet) return;
    const bool hint = FightManager::CurLevel == kTutorialLevel && FightManager::CurMaxWave() >= 2 &&
                      DataManager::player && !DataManager::player->isChangeTheMagazine;
    NotificationIDsMgr::send(hint ? NotificationIDs::ID_Reload : NotificationIDs::ID_ShowAddBulletTransion);
}

// Reads the stored hit and casts nothing, so with a cast every 5 frames the answer can be up to 4
// frames old.
bool GunManager::CheckHitEnemy() const {
    if (!_RaycastHitInfo || !_RaycastHitInfo.node) return false;
    const int layer = _RaycastHitInfo.node->layer();
    return layer == LayerHelper::Idx_Enemy || layer == LayerHelper::Idx_Puppet || layer == LayerHelper::Idx_Mskill;
}

bool GunManager::CheckHitItem() const {
    return _RaycastHitInfo && _RaycastHitInfo.node && _RaycastHitInfo.node->layer() == LayerHelper::Idx_Item;
}

bool GunManager::GetAimMonster(Ref<BaseObject>& monster) const {
    // The output is set in either case, to null when no enemy is aimed at, so no earlier object
    // survives in it.
    monster = CheckHitEnemy() ? FightManager::GetObjectByCollider(_RaycastHitInfo.collider, false) : nullptr;
    return static_cast<bool>(monster);
}

bool GunManager::aimsToFire() const {
    // The same test as a held finger's shot, in a frame in which the gun may fire at all.
    return !blockedThisFrame() && CheckHitEnemy() && isInDistance();
}

bool GunManager::isInDistance() {
    const GunManager& gun = Instance();
    const int range = gun._curGunCfg ? gun._curGunCfg->range : 0;
    if (range < 1) return true;
    if (!gun._own || !gun._own->SpawnBulletTrans || !gun._RaycastHitInfo.node) return false;
    // Measured from the muzzle to the position of the hit node, not to the hit point. The test is
    // strict: at a range of 30, a distance of exactly 30 is too far.
    const float distance = glm::distance(gun._RaycastHitInfo.node->position(), gun._own->SpawnBulletTrans->position());
    return distance < static_cast<float>(range);
}

float GunManager::gunDownPower() {
    if (!_curGunCfg || !_curGunCfg->down) return 0;
    // Value 1 is the chance and value 2 the force: with 0.3 and 5, a roll of 0.2 gives 5, while
    // 0.7 falls through to the talent. A gun without these values answers 0 and never asks it.
    if (rng().real(0, 1) <= _curGunCfg->down.valueOr(1)) return _curGunCfg->down.valueOr(2);
    return TalentManager::monsterFall();
}

const IntList* GunManager::gunRepel() const {
    return _curGunCfg ? &_curGunCfg->repel : nullptr;
}

int GunManager::gunShotNum() const {
    return _curGunCfg ? std::max(1, _curGunCfg->shotNum) : 0;
}

float GunManager::firstBulletValue() const {
    // sendFire has taken the round before the skill plays, hence the + 1: with a magazine of 30,
    // the first shot sees 29 left.
    if (ToallBullet != _CurBullet_Num + 1) return 0;
    int level = 0;
    const FloatList* value = TalentManager::findTalentValue(TalentManager::TalentDef::Reload, level);
    return value ? value->valueOr(1) : 0;
}

GunCfg::C_g_cfg* GunManager::GetGunCfg(int weaponId) {
    // Weapon 104 is row 4 of type 1. Either lookup may fail, and the getters below turn that null
    // into null or 0.
    CfgList<GunCfg::C_g_cfg>* type = GlobalConfigManager::GunCfg2()->cfg.find(weaponId / 100);
    return type ? type->find(weaponId % 100) : nullptr;
}

GunCfg::C_g_cfg_ui* GunManager::getModeUICfg(int weaponId) {
    const GunCfg::C_g_cfg* row = GetGunCfg(weaponId);
    return row ? row->ui.get() : nullptr;
}

int GunManager::getSkillIconByResID(int weaponId) {
    const GunCfg::C_g_cfg* row = GetGunCfg(weaponId);
    return row ? SkillComponent::GetSkillIcon(row->skill) : 0;
}

int GunManager::getSkillIUseNum(int weaponId) {
    const GunCfg::C_g_cfg* row = GetGunCfg(weaponId);
    return row ? SkillComponent::GetSkillUseNum(row->skill) : 0;
}

float GunManager::getSkillRang(int weaponId) {
    const GunCfg::C_g_cfg* row = GetGunCfg(weaponId);
    return row ? SkillComponent::GetSkillRang(row->skill) : 0;
}

// Picks a point on a disc at distance D along dir and answers the direction to it. Ring and sector
// bound the point's radius and angle; with no spread table, no player or a dead one, dir comes
// back unchanged.
Vec3 GunManager::getNewDir(Vec3 dir, int n, Vec3 spawpos) {
    const GunManager& gun = Instance();
    if (!gun._curGunCfg || !gun._curGunCfg->area || !gun._own || gun._own->isDead) return dir;
    const GunCfg::C_g_cfg_area& area = *gun._curGunCfg->area;
    const int type = gun.gunType();
    const float r = rng().real(0, 1);
    float D = area.dis, R = area.maxrad;
    if (type == kShotgun) {
        const float c = static_cast<float>(gun._own->getRateAttValue(kShotgunSpreadRate)) / 10000;
        if (c > 0) {
            D *= 1 + c;
            R *= 1 + c;
        }
    }
    if (spawpos == kZero && gun._own->SpawnBulletTrans) spawpos = gun._own->SpawnBulletTrans->position();

    const GunCfg::C_g_cfg_area_cir* ring = nullptr;
    const GunCfg::C_g_cfg_area_cir_angle* sector = nullptr;
    if (type == kShotgun) {
        // Pellets take the rings' sectors in order, one each.
        int before = 0;
        for (const GunCfg::C_g_cfg_area_cir& candidate : area.cir.rows()) {
            // n runs on across the rings: when the first ring has 3 sectors, pellet 4 becomes
            // sector 1 of the second.
            const int index = n - before;
            if (index < candidate.angle.size()) {
                ring = &candidate;
                sector = candidate.angle.find(index);
                break;
            }
            before += candidate.angle.rowCount();
        }
    } else {
        float sum = 0;
        for (const GunCfg::C_g_cfg_area_cir& candidate : area.cir.rows()) {
            sum += candidate.prob;
            // A weighted pick: with rings of 0.6 and 0.4, a roll of 0.7 passes the first and stops
            // at the second, where the sum is 1. A second roll picks the sector in the same way.
            if (sum >= r) {
                ring = &candidate;
                break;
            }
        }
        if (ring) {
            const float r2 = rng().real(0, 1);
            float within = 0;
            for (const GunCfg::C_g_cfg_area_cir_angle& candidate : ring->angle.rows()) {
                within += candidate.prob;
                if (within >= r2) {
                    sector = &candidate;
                    break;
                }
            }
        }
    }
    // Reached without a pick when there are more pellets than sectors or the weights add up to
    // less than the roll; the projectile then flies straight.
    if (!ring || !sector) return dir;
    const float theta = glm::radians(rng().real(sector->angle_s, sector->angle_e));
    float rho = R * rng().real(ring->rad_s, ring->rad_e);
    if (type == kRifle) {
        // Narrows the rifle's spread: a rate of 2500 gives 0.25, so a radius of 2 shrinks to 1.5.
        const float a = static_cast<float>(gun._own->getRateAttValue(kRifleSpreadRate)) / 10000;
        if (a > 0) rho -= rho * a;
    }
    // With D 10, dir (0, 0, 1), a radius of 1 and an angle of 0, the target lies at (1, 0, 10)
    // from the start, about 5.7 degrees off.
    const Vec3 target = spawpos + D * dir + Vec3(rho * std::cos(theta), rho * std::sin(theta), 0);
    return normalized(target - spawpos);
}

// Both positions change only on frames in which the first finger moved, so this is the direction
// of the last movement, even after the finger rests.
Vec3 GunManager::GetMouseDir() {
    return normalized(CurMousePos - LastMousePos);
}

}  // namespace GameWorld::GameScripts::Manager
