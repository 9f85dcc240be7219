// The pitaya charges a strong attack that the player can break by shooting it; broken, it runs to another place.
#include "fight/buffs/BufferComponent.h"
#include "meta/ChapterTaskManager.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/Behaviour.h"
#include "monsters/kinds/KindSteps.h"
#include "monsters/kinds/Pitaya.h"
#include "platform/core/Clocks.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

using S = EAnimatorState;

constexpr int kFrozenMd = 1;
constexpr Color kNoStage{0, 0, 0, 0};

// The colour of the last stage from which the charge's share is reached.
Color stageColour(const CfgList<MonsterCfg::C_m_cfg_color>& stages, float share) {
    // The search runs from the last stage down to entry 1; entry 0 is not read. With thresholds 0,
    // 0.4 and 0.8 in entries 1 to 3, a share of 0.5 passes over 0.8 and takes the colour of 0.4.
    // If none fits, the colour is fully transparent.
    for (int i = stages.size() - 1; i >= 1; --i) {
        const MonsterCfg::C_m_cfg_color& stage = stages[i];
        if (stage.rat > share) continue;
        const FloatList& c = stage.c;
        return {c.valueOr(1), c.valueOr(2), c.valueOr(3), c.valueOr(4)};
    }
    return kNoStage;
}

}  // namespace

// Works in two halves. True parks the skill in curSkill and plays the opening clip; false, called
// when that clip ends, starts the charge itself.
void MonsterObject::StartAccumukator(bool start) {
    if (start) {
        curSkill = pskid;
        pskid = 0;
        playAnimation(S::Attack_start);
        return;
    }
    playAnimation(S::Attack_loop);
    pitaya().PitayaIng = true;
    // The charge begins at the configured cpro, which need not be zero.
    pitaya().PitayaCurPro = static_cast<float>(MonsterCfg->cpro);
    showCirclePro(true, true);
}

void MonsterObject::UpdatePitaya() {
    // While a buff of this md is valid the charge stands still, so it neither grows nor fires.
    if (!pitaya().PitayaIng || (bufferComponent && bufferComponent->hasValidByMd(kFrozenMd))) return;
    const float full = static_cast<float>(MonsterCfg->mpro);
    // Growth is scaled by the frame time: at mpros 50 a step of 0.02 adds 1.
    pitaya().PitayaCurPro += clocks().delta() * static_cast<float>(MonsterCfg->mpros);
    if (pitaya().PitayaCurPro >= full) {
        // The flag drops before the skill plays, so the next update does not fire it again.
        pitaya().PitayaIng = false;
        PlaySkill(curSkill, false);
        if (_headPanel) _headPanel->showCirclePro(false);
        return;
    }
    const float share = full > 0 ? pitaya().PitayaCurPro / full : 0;
    if (_headPanel) _headPanel->updateCircleData(pitaya().PitayaCurPro, full, stageColour(MonsterCfg->color, share));
}

void MonsterObject::PitayaBeatHand(int weap_type) {
    if (!pitaya().PitayaIng) return;
    const IntList& sub = MonsterCfg->sub;
    // The weapon type is used directly as an index and entry 0 is unused, so a list of four
    // accepts types 1 to 3; other types leave the charge alone.
    if (weap_type < 1 || weap_type > sub.size() - 1) return;
    pitaya().PitayaCurPro -= static_cast<float>(sub[weap_type]);
    // A charge of 30 hit for 12 each time, with no growth between, goes to 18, then 6, and breaks
    // on the third hit.
    if (pitaya().PitayaCurPro > 0) return;
    pitaya().PitayaCurPro = 0;
    BreakAccumuLator();
}

void MonsterObject::BreakAccumuLator() {
    // Attacking and skills stay locked during the run; PitayMoveComplete opens them again on
    // arrival.
    canAttack(false);
    pitaya().PitayaIng = false;
    isskillcomplete(false);
    PitayRandPos();
    if (_headPanel) _headPanel->showCirclePro(false);
    ChapterTaskManager::addProgress(EChapterTaskType::Break_Pitaya_Add);
}

void MonsterObject::PitayRandPos() {
    pitaya().PitayMoveIng = true;
    const float entryRadius = chaptercfg ? chaptercfg->m_r : 0;
    // A chapter radius other than zero wins over the monster's own.
    const float radius = entryRadius != 0 ? entryRadius : MonsterCfg->m_r;
    // The point is drawn around position, not around where the monster stands now, so repeated
    // breaks do not carry it further and further off.
    pitaya().PitayTargetPos = KindSteps::aroundSpawn(position, radius);
}

void MonsterObject::PitayMoveComplete() {
    isskillcomplete(true);
    canAttack(true);
    pitaya().PitayMoveIng = false;
}

void MonsterObject::InitPitaya() {
    pitaya().PitayaCurPro = 0;
}

void MonsterObject::ClearPitay() {
    if (_headPanel) _headPanel->showCirclePro(false);
    pitaya().PitayaIng = false;
    pitaya().PitayMoveIng = false;
    pitaya().PitayaCurPro = 0;
}

Behaviour pitayaBehaviour() {
    return {
        .update = [](MonsterObject& m) { m.UpdatePitaya(); },
        .ownMove = [](MonsterObject& m) { KindSteps::walkWhile(m, m.pitaya().PitayMoveIng); },
        .moveTarget = [](const MonsterObject& m) -> std::optional<Vec3> {
            if (m.pitaya().PitayMoveIng) return m.pitaya().PitayTargetPos;
            return std::nullopt;
        },
        .arrive = [](MonsterObject& m) { m.PitayMoveComplete(); },
        // It charges for the skill rather than walking into it.
        .castForward =
            [](MonsterObject& m) {
                // The skill waits in curSkill, where UpdatePitaya finds it once the charge is
                // full.
                m.curSkill = m.pskid;
                m.pskid = 0;
                m.playAnimation(EAnimatorState::Attack_start);
            },
        .animationEnd =
            [](MonsterObject& m, EAnimatorState state) {
                // Only the end of the opening clip is handled here; for other clips false is
                // returned.
                if (state != EAnimatorState::Attack_start) return false;
                m.StartAccumukator(false);
                return true;
            },
        .blownUp = [](MonsterObject& m) { m.BreakAccumuLator(); },
        .clearAtDeath =
            [](MonsterObject& m) {
                m.showCirclePro(false, false);
                m.pitaya() = {};
            },
    };
}

PitayaState& MonsterObject::pitaya() {
    return state<PitayaState>();
}

const PitayaState& MonsterObject::pitaya() const {
    return state<PitayaState>();
}

}  // namespace GameWorld::GameScripts::GameObjects
