/*
 * Turns buff events into what a monster does and how it looks, and answers small questions about
 * its position, damage and drops. When a buff starts, ticks or ends, the monster's own reaction
 * comes first and the FightObject version of the same event runs after it. Material swaps enter
 * through changeMaterial, which takes a pooled material or loads one, and both routes end in
 * setMaterial, where the material a renderer wore before is remembered in origMaterial. The white
 * flash is split in two: FlashWhite only sets a flag and a deadline, and WhiteUpdate has to keep
 * running to show the flash and to clear it.
 */
#include "fight/actors/PlayerObject.h"
#include "fight/buffs/BufferComponent.h"
#include "fight/buffs/BufferObject.h"
#include "fight/components/AnimatorComponent.h"
#include "fight/components/PuppetComponent.h"
#include "fight/effects/EffectObject.h"
#include "fight/run/FightManager.h"
#include "fight/run/SharedHitPoints.h"
#include "frame/Pool.h"
#include "frame/assets/AssetProxy.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/ArcFlight.h"
#include "monsters/kinds/Behaviour.h"
#include "monsters/kinds/Spring.h"
#include "monsters/kinds/Watermelon.h"
#include "platform/animation/Animator.h"
#include "platform/core/Clocks.h"
#include "platform/core/Timers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Particles.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

using S = EAnimatorState;

// Values of md, compared here for equality and not tested as bits, so a sum of two would match
// none of them. The frozen and burning values are repeated as constants beside the close-up and
// evasion code and have to stay equal to these.
enum BuffMd { kFrozen = 1, kBurning = 2, kParalysed = 4 };
/// A pendant of this type keeps its own look under a buff's.
constexpr int kOwnLookPendant = 4;
constexpr float kBurningFlame = 0.28f;
constexpr float kFlashSeconds = 0.2f;
constexpr float kFlashGap = 0.2f;
constexpr int kTextSize = 50;
constexpr float kArrowHeightShare = 0.66f;
constexpr float kFarDrop = 12;
constexpr float kDropNearer = 5;
/// The pendant that only shows while the head elude is open.
constexpr int kEludePendant = 2;
/// The strawberry's model.
constexpr int kStrawberryModel = 5;
constexpr int kDeepWater = 1;

float now() {
    return clocks().time();
}

/// What a material load carries: the buff, `changetex`, and the gid of the life that asked for it.
struct MaterialWish {
    int bufferid = 0;
    bool changetex = false;
    int life = 0;
};

}  // namespace

// True only when the flag is set and both the component and its controller exist, so a caller that
// has tested this may use either pointer without a further null test.
bool MonsterObject::hasActiveRagdoll() const {
    return isActivePuppet && puppetComponent && puppetComponent->puppetController;
}

// Grass reacts without a ragdoll, other kinds only with an active one. The frozen case tests the
// ragdoll again because grass can get that far without a puppetComponent. The FightObject step at
// the end runs whatever happened above, even after burning has killed the grass.
void MonsterObject::onBufferExuct(int buffid, int md) {
    if (hasActiveRagdoll() || monsterTYpe == MonsterKind::Grass) {
        if (md == kParalysed) {
            paralyse();
        } else if (md == kBurning) {
            burn(buffid);
        } else if (md == kFrozen && hasActiveRagdoll()) {
            puppetComponent->SetFrozen(true);
        }
    }
    FightObject::onBufferExuct(buffid, md);
}

void MonsterObject::paralyse() {
    if (aiType == AiType::Watermelon) {
        // A melon that rolls along the ground has its roll broken off. One that is standing, or in
        // flight on its arc, is instead allowed to attack, has its skill marked complete and gets
        // its rotation locked.
        if (melon().WamelonMoveing && !arc().isParab) {
            WamelonBreakRoll(true);
        } else {
            canAttack(true);
            isskillcomplete(true);
            // The or adds the rotation lock to the axes that are frozen already; a plain
            // assignment would release those.
            if (rigidbody) rigidbody->freeze = rigidbody->freeze | Freeze::Rotation;
        }
    }
    const bool pendantShields = MonsterCfg && MonsterCfg->pend && MonsterCfg->pend->type == kEludePendant;
    if (isOpenElude(EEludeMode::head) && pendantShields) pendPlayAnimation(S::Idle);
}

void MonsterObject::burn(int buffid) {
    // Grass dies at once, and the return keeps it from getting a flame.
    if (monsterTYpe == MonsterKind::Grass) {
        setDead(nullptr);
        return;
    }
    const BufferCfg::C_b_cfg* cfg = BufferComponent::GetCfg(buffid);
    // A buff without a config row counts as one that burns plants; only a row with un_grass set
    // spares them. Both calls test for themselves whether this monster has a branch or is a
    // thicket, and the flame is lit either way.
    if (!cfg || !cfg->un_grass) {
        RemoveBranch();
        DestroyThick();
    }
    SetFlame(kBurningFlame);
}

void MonsterObject::onBufferHandle(int buffid) {
    const BufferObject* buff = bufferComponent ? bufferComponent->GetBuffer(buffid) : nullptr;
    if (buff && buff->isvalid && buff->aniID != 0) {
        S state = static_cast<S>(buff->aniID);
        // The choice depends on the state before the change, so it has to be made ahead of
        // playAnimation.
        if (state == S::Paralysis && curState == S::Walk2) state = S::Paralysis2;
        playAnimation(state);
        // The pendant is given curState as it stands after playAnimation, not the state that was
        // asked for, so the two animators stay in step.
        if (pendanimator) AnimatorComponent::SetAnimatorInt(pendanimator, "State", static_cast<int>(curState));
        // The gap is added to the flash itself: a flash begun at time 10 lasts until 10.2, and a
        // paralysis tick can start the next one only after 10.4.
        if (state == S::Paralysis && now() > conttime + kFlashGap) FlashWhite();
    }
    FightObject::onBufferHandle(buffid);
}

void MonsterObject::onBufferRemove(int buffid, int md) {
    const BufferCfg::C_b_cfg* cfg = BufferComponent::GetCfg(buffid);
    // Only a buff whose config has a non-zero at sends the monster back to Idle; the end of other
    // buffs leaves its animation alone.
    if (cfg && cfg->at != 0) playAnimation(S::Idle);
    if (md == kFrozen) {
        recoverMaterial();
        if (hasActiveRagdoll()) puppetComponent->SetFrozen(false);
    }
    if (md == kBurning) SetFlame(0);
    FightObject::onBufferRemove(buffid, md);
}

void MonsterObject::onBufferEffectLoad(EffectObject& /*effect*/) {
    UpdateUnrealEffect();
}

// A request during a running flash is dropped and doesn't lengthen it. No material is touched
// here.
void MonsterObject::FlashWhite() {
    if (now() < conttime) return;
    conttime = now() + kFlashSeconds;
    white = true;
}

// Before the deadline in conttime each call writes power to the rim. The first call after it puts
// the rim back to 0 and clears white, so later calls stop at the first test. While there are no
// renderers white stays set, which leaves the reset pending until there are some.
void MonsterObject::WhiteUpdate() {
    if (!white || renderer.empty()) return;
    const bool on = now() < conttime;
    for (const Handle<Renderer>& body : renderer) {
        if (!body) continue;
        const Ref<Material>& material = body->material();
        if (!material || !material->hasProperty("_RimIntensity")) continue;
        if (on) {
            material->setFloat("_RimIntensity", power);
        } else if (material->getFloat("_RimIntensity") > 0) {
            material->setFloat("_RimIntensity", 0);
        }
    }
    white = on;
}

void MonsterObject::SetFlame(float val) {
    for (const Handle<Renderer>& body : renderer) {
        if (!body) continue;
        const Ref<Material>& material = body->material();
        if (material && material->hasProperty("_FlameIntensity")) material->setFloat("_FlameIntensity", val);
    }
}

// Turns a thicket into its burned form. isBurned is tested here and set below, so a second burning
// buff changes nothing while it holds, and a thicket whose spring has triggered is left as it is.
void MonsterObject::DestroyThick() {
    if (aiType != AiType::Thicket || isBurned || spring().IsSpringTrigg) return;
    isWatch = false;
    isBurned = true;
    UpdateAnimatorSpeed(false, 1);
    if (pendanimator) pendanimator->speed = 1;
    // Without this the pending watch callback could still fire on a thicket that has stopped
    // watching.
    timers().remove(this, &MonsterObject::WatchEvent);
    playAnimation(S::Appear);
    if (hp() < maxhp) showBlood(true, true);
    recoverBallute(true, kZero, false);
    canAttack(true);
    if (puppetComponent) puppetComponent->SetPuppetMode(RagdollMode::Active);
    if (MonsterCfg && MonsterCfg->pend && MonsterCfg->pend->eff > 0) PlayEff(MonsterCfg->pend->eff, objectGid);
}

// Applies a material by name, at once if the pool has it and otherwise when the load completes. A
// dead monster is skipped, and a name without a path is only logged. The load carries objectGid so
// that LoadMaterialComplete can tell whether the same life is still waiting for it.
void MonsterObject::changeMaterial(const std::string& name, int bufferid, bool changetex) {
    if (isDead) return;
    const std::string address = getMaterialPath(name);
    if (address.empty()) {
        Log::warning("changeMaterial faild 【{}】 not find", name);
        return;
    }
    if (const Ref<Material> pooled = Pool::getItemByClass<Material>(address)) {
        setMaterial(pooled, bufferid, changetex);
        return;
    }
    AssetProxy::Load(address, Value(MaterialWish{bufferid, changetex, objectGid}),
                     {this, &MonsterObject::LoadMaterialComplete});
}

void MonsterObject::setMaterial(Ref<Material> material, int /*bufferid*/, bool changetex) {
    if (!material || renderer.empty() || isDead) return;
    // origMaterial runs parallel to renderer: entry i belongs to renderer i, so the sizes must
    // match before the loop.
    if (origMaterial.size() != renderer.size()) origMaterial.resize(renderer.size());
    const bool pendantKeepsLook = MonsterCfg && MonsterCfg->pend && MonsterCfg->pend->type == kOwnLookPendant;
    for (size_t i = 0; i < renderer.size(); ++i) {
        const Handle<Renderer>& body = renderer[i];
        if (!body || body->node().findComponent<Particles>()) continue;
        if (pendantKeepsLook && body == pendanRenderer) continue;
        // Besides saving work, this keeps the buff's material from being recorded as the original
        // of a renderer that already wears it.
        if (body->sharedMaterial() == material) continue;
        // Only the first swap records. If a second buff's material goes on over a first one, the
        // entry still holds the look from before both.
        if (!origMaterial[i]) origMaterial[i] = body->sharedMaterial();
        if (changetex && origMaterial[i]) material->setSprite(origMaterial[i]->look().sprite);
        body->setMaterial(material);
    }
    // Covers an active pendant whose renderer the loop didn't reach; one it did reach already has
    // the material and fails the comparison.
    if (pendantObject && pendantObject->isActive() && pendanRenderer && pendanRenderer->sharedMaterial() != material &&
        !pendantKeepsLook) {
        pendanRenderer->setMaterial(material);
    }
}

void MonsterObject::LoadMaterialComplete(const Value& obj, const Value& data) {
    const Ref<Material> material = obj.ref<Material>();
    if (!material) {
        Log::warning("mater load faild:{}", data.is<MaterialWish>() ? data.as<MaterialWish>().bufferid : 0);
        return;
    }
    // The monster may have died, or gone back to its pool and into another life, while the material loaded.
    const auto& wish = data.as<MaterialWish>();
    if (isDead || isDisposed || wish.life != objectGid) return;
    setMaterial(material, wish.bufferid, wish.changetex);
}

void MonsterObject::onMuscleRemoved(Muscle& /*muscle*/) {}

void MonsterObject::showBloodText(const std::string& text, float x, float y, float z, int type) {
    if (!_headPanel) return;
    const Color color{191 / 255.0f, 187 / 255.0f, 187 / 255.0f, 1};
    _headPanel->blood(0, "ZeRiDiza", {x, y, z}, color, false, text, kTextSize, type);
}

void MonsterObject::showCirclePro(bool blood, bool bloodUI) {
    if (!_headPanel) return;
    _headPanel->bloodVisible(blood);
    _headPanel->showCirclePro(bloodUI);
}

void MonsterObject::refReshObject() {
    for (const EffectLink& effect : DeadremoveEff) {
        if (effect && !effect->isDisposed) effect->refResh();
    }
}

void MonsterObject::refreshHpHead() {
    if (_headPanel) _headPanel->updateData(false, 0);
}

std::optional<FightObject::Strike> MonsterObject::lastStrike() const {
    if (!_colider_l) return std::nullopt;
    return Strike{_HitCollider, _HitPoint};
}

Vec3 MonsterObject::getBindPos(int /*kind*/) {
    return head2Trans ? head2Trans->position() : getCurPosition();
}

// Gives a point about two thirds up the collider: for one 3 units tall, 1.98 above the position.
// Without a collider, or in deep water, it is the position itself.
Vec3 MonsterObject::getUIShowPosition() {
    if (!collider || GetDeepArea() == kDeepWater) return getCurPosition();
    return getCurPosition() + Vec3(0, kArrowHeightShare * collider->bounds().size().y, 0);
}

Vec3 MonsterObject::GetDropItemPos() {
    // Until its first placement the shell waits high out of sight; one killed then drops where it was to stand.
    Vec3 point = isInitedPosition ? getCurPosition() : position;
    if (!HasWater() || !FightManager::_player) return point;
    const Vec3 player = FightManager::_player->getCurPosition();
    // Height is zeroed on both sides, so only distance along the ground counts. With water, a
    // point at z 20 and a player at z 5 on the same x are 15 apart, which is over 12, so the drop
    // moves to z 15.
    if (distance(Vec3(point.x, 0, point.z), Vec3(player.x, 0, player.z)) > kFarDrop) point.z -= kDropNearer;
    return point;
}

// A non-zero chapter value takes precedence over the monster's own; with neither config the damage
// is 0.
int MonsterObject::getPlayerDamage() {
    if (chaptercfg && chaptercfg->p_d != 0) return chaptercfg->p_d;
    return MonsterCfg ? MonsterCfg->p_d : 0;
}

bool MonsterObject::isCaomei() {
    return MonsterCfg && MonsterCfg->r == kStrawberryModel;
}

bool MonsterObject::CanLightning() const {
    if (isDead || kindRulesOf(monsterTYpe).thunderProof) return false;
    // A thicket can be struck only while it watches, and DestroyThick ends that.
    if (aiType == AiType::Thicket) return isWatch;
    return true;
}

// Monsters with the same tk draw on one shared total, so damage to any of them lowers it. Without
// a positive tk or an entry for it nothing is changed and no notification goes out.
void MonsterObject::UpdateTkData(int damage) {
    auto& current = SharedHitPoints::MonsterTotalCurHp;
    if (!chaptercfg || chaptercfg->tk <= 0 || !current) return;
    auto group = current->find(chaptercfg->tk);
    if (group == current->end()) return;
    group.value() -= damage;
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateBossHp, chaptercfg->tk);
}

}  // namespace GameWorld::GameScripts::GameObjects
