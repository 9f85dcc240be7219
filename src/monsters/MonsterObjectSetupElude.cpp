// The elude windows as they are prepared at spawn, and whether one is open.
#include "fight/run/FightManager.h"
#include "monsters/MonsterObject.h"
#include "platform/core/Timers.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

// Spawn turns the elude config into per-mode maps, which later decide whether a window counts as
// open. One window is prepared per call, head before unreal, and it either waits for damage or
// opens at once with end parts and perhaps a countdown. That countdown leads through eludeTimeUp
// to eludeEndTime. CanThrough builds on isOpenElude, so a change to the maps also changes what it
// answers.
constexpr int kPendantHiddenUntilHeadElude = 2;

std::string_view modeName(MonsterObject::EEludeMode mode) {
    switch (mode) {
        case MonsterObject::EEludeMode::head: return "head";
        case MonsterObject::EEludeMode::unreal: return "unreal";
        case MonsterObject::EEludeMode::dodge: return "dodge";
    }
    return {};
}

/// Each part as the window starts with it: `orig` remembers the `val`.
Ref<MonsterObject::EludeParts> copyParts(const CfgMap<std::string, C_m_cfg_elud_head_part>& parts, int leastVal) {
    Ref<MonsterObject::EludeParts> copy = makeRef<MonsterObject::EludeParts>();
    for (const auto& [name, part] : parts) {
        // Parts below leastVal are left out of the copy. With leastVal 1, values 0, 1 and 5 leave
        // only the last two.
        if (part.val < leastVal) continue;
        copy->parts[name] = {.val = part.val, .m = part.m, .orig = part.val};
    }
    return copy;
}

}  // namespace

void MonsterObject::initElude() {
    if (!EludeCfg) return;
    waitingend.clear();
    waitingstart.clear();
    eludeTime.clear();
    brokenDamage.clear();

    EEludeMode mode;
    const C_m_cfg_elud_head* window = nullptr;
    if (EludeCfg->head && EludeCfg->head->spart) {
        mode = EEludeMode::head;
        window = EludeCfg->head.get();
    } else if (EludeCfg->unreal && EludeCfg->unreal->spart) {
        mode = EEludeMode::unreal;
        window = EludeCfg->unreal.get();
    } else {
        return;
    }
    // Unlike the maps cleared above, eludeNum keeps a count it already holds, so calling this
    // again does not refill it.
    if (!eludeNum.contains(mode)) eludeNum[mode] = window->num;

    const Ref<EludeParts> start = copyParts(window->spart, std::numeric_limits<int>::min());
    brokenDamage[mode] = start;
    // One nonzero val is enough to make the window wait. Vals 0 and 30 wait, while 0 and 0, or no
    // parts at all, go straight on to the end parts.
    const bool waitsForDamage =
        std::any_of(start->parts.begin(), start->parts.end(), [](const auto& entry) { return entry.second.val != 0; });
    if (waitsForDamage) {
        waitingstart[mode] = start;
        return;
    }
    const Ref<EludeParts> end = copyParts(window->epart, 1);
    if (!end->parts.empty()) waitingend[mode] = end;
    if (window->t >= 1) {
        eludeTime[mode] = window->t;
        // The pending callback is removed first, so that a repeated call leaves one countdown and
        // not two.
        timers().remove(this, &MonsterObject::eludeTimeUp);
        timers().add(static_cast<float>(window->t), 1, {this, &MonsterObject::eludeTimeUp},
                     {.param = static_cast<int>(mode), .scaled = true, .rate = &FightManager::Timerate});
    }
}

void MonsterObject::eludeTimeUp(const Value& mode) {
    eludeEndTime(mode.toInt());
}

bool MonsterObject::isOpenElude(EEludeMode mode) const {
    // A dodgeData entry settles the answer alone: a count of 0 is open, 1 or more is closed, and
    // openelude is not consulted.
    if (const int* dodges = findValue(dodgeData, mode)) return *dodges < 1;
    if (!waitingend.contains(mode)) {
        // Without end parts, a recorded time other than -1 still lets the mode go on to the
        // openelude check.
        const int* time = findValue(eludeTime, mode);
        if (!time || *time == -1) return false;
    }
    if (!openelude) return false;
    const std::string_view name = modeName(mode);
    return std::any_of(openelude.begin(), openelude.end(), [&](const CfgText& each) { return each == name; });
}

bool MonsterObject::CanThrough() const {
    const bool shieldsHead = isOpenElude(EEludeMode::head) && MonsterCfg && MonsterCfg->pend &&
                             MonsterCfg->pend->type == kPendantHiddenUntilHeadElude &&
                             curState == EAnimatorState::Elude_loop;
    return !shieldsHead;
}

}  // namespace GameWorld::GameScripts::GameObjects
