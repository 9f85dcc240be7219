// Phase skills: hit-point thresholds, anger, time phases, and the skills that a living minion takes from its summoner.
#include "data/config/GlobalConfigManager.h"
#include "fight/effects/EffectsManager.h"
#include "fight/run/FightManager.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/Behaviour.h"
#include "monsters/kinds/StrawDance.h"
#include "platform/core/Clocks.h"
#include "platform/core/Timers.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

/// [_, first, rest...] from element `from` of a row, as ints.
IntList skillsFrom(const FloatList& row, int from) {
    // Slot 0 is filler, as these lists are read from index 1: a row [_, 20, 301, 302] with `from`
    // 2 gives [0, 301, 302].
    std::vector<int> skills{0};
    for (int i = from; i < row.size(); ++i) skills.push_back(static_cast<int>(row[i]));
    return skills;
}

}  // namespace

// Starts at most one phase per call. `HpSkill` remembers the rows already used, and the
// `isskillcomplete` guard makes a further phase wait until the running skill has finished.
void MonsterObject::CheckHPSkill() {
    if (!MonsterCfg || !MonsterCfg->hsk || !isskillcomplete() || isDead || !emergeEnd) return;
    const float share = maxhp > 0 ? static_cast<float>(hp()) / static_cast<float>(maxhp) : 0;
    const FloatRows& rows = MonsterCfg->hsk;
    for (int index = 1; index < rows.size(); ++index) {
        if (HpSkill.contains(index)) continue;
        const FloatList& row = rows[index];
        // `row[1]` is the highest share at which the row fires. At 450 of 1000 hit points the
        // share is 0.45, so a row with 0.5 is due and one with 0.3 is not. Rows need no sorting,
        // but among several due rows the lowest index goes first.
        if (row.size() < 3 || row[1] < share) continue;
        HpSkill[index] = true;
        canAttack(false);
        isskillcomplete(false);
        pskid = 0;
        // A kind with its own step receives the row index and reads the row itself; for the others
        // `row[2]` is the skill to play.
        if (const auto step = behaviourOf(aiType).hpSkill) {
            step(*this, index);
        } else {
            PlaySkill(static_cast<int>(row[2]), true);
        }
        // A hit that crosses two thresholds at once starts only the first; the second row stays
        // unmarked and is found by a later call.
        return;
    }
}

// Here `row[2]` is a key into the chapter library, not a skill id. The row must exist and hold at
// least three entries, which `CheckHPSkill` tests before it marks a row.
void MonsterObject::StrawDanceBoss(int idx) {
    const FloatList& row = MonsterCfg->hsk[idx];
    const ChapterLibCfg::C_c_lib_cfg* library =
        GlobalConfigManager::ChapterLibCfg()->cfg.find(static_cast<int>(row[2]));
    if (!library) return;
    dance().CurLibCfg = library;
    isskillcomplete(false);
    canAttack(false);
    if (aiType == AiType::DancingSpawner) {
        playAnimation(EAnimatorState::Summon2);
        NotificationIDsMgr::send(NotificationIDs::ID_ShowNextWave,
                                 std::string(GlobalConfigManager::getContent("zombie_3")));
    } else {
        playAnimation(EAnimatorState::Summon3);
        NotificationIDsMgr::send(NotificationIDs::ID_ShowNextWave,
                                 std::string(GlobalConfigManager::getContent("zombie_2")));
    }
    // The dance state must be complete before the summoning below, because without a delay
    // `StartSummonMonster` runs inside this very call.
    dance().List_CurIndex = 1;
    dance().DanceIng = true;
    dance().List_cfg = library->list.size() > 1 ? &library->list[1] : nullptr;
    if (row.size() > 3) {
        EffectsManager::PlayEff(objectGid, static_cast<int>(row[3]),
                                {this, [this](EffectObject& effect) { dance().effectDance = effect; }});
    }
    if (dance().List_cfg && dance().List_cfg->dret > 0) {
        timers().add(dance().List_cfg->dret, 1, {this, &MonsterObject::StartSummonMonster},
                     {.scaled = true, .rate = &FightManager::Timerate});
    } else {
        StartSummonMonster({});
    }
}

// Wears down an anger meter. With `val` 100, hits of 60 and 50 take it to 40 and then to -10,
// which sets `isangering` and adds the attributes once; from then on the first test returns.
void MonsterObject::checkAnger(int damage) {
    if (isangering || !anger2) return;
    // A negative value means that the meter has not been filled yet, so the first hit fills it
    // before it is charged.
    if (angerv < 0) angerv = anger2->val;
    angerv -= damage;
    if (angerv > 0) return;
    isangering = true;
    if (anger2->attr) addAtt(anger2->attr.entries(), 1);
}

// The chapter's table goes before the monster's own. `lifetime` grows only in calls that have a
// table.
void MonsterObject::TimeRefreshSkill() {
    if (chaptercfg && chaptercfg->ts) {
        timeskill = chaptercfg->ts;
    } else if (MonsterCfg && MonsterCfg->ts) {
        timeskill = MonsterCfg->ts;
    }
    if (!timeskill) return;
    // While an imposed list is in use, the monster's own list is kept in `_origskill`. The phase
    // is written there, so that it neither overwrites the imposed skills nor is lost when
    // `RecoverSkillImpose` puts the saved list back.
    IntList& target = _origskill.empty() ? skills : _origskill;
    lifetime += clocks().delta();

    int applies = 0;
    // The last row whose time has come wins, so the rows must be in rising order of time: with
    // starts at 0, 10 and 30, a `lifetime` of 12 picks row 2.
    for (int index = 1; index < timeskill.size(); ++index) {
        const FloatList& row = timeskill[index];
        if (row.size() > 1 && row[1] <= lifetime) applies = index;
    }
    // `curindex` lets each phase replace the list once rather than on every call.
    if (applies == 0 || applies == curindex) return;
    curindex = applies;
    target = skillsFrom(timeskill[applies], 2);
}

void MonsterObject::SetSummon() {
    std::vector<int> ints;
    // Either container type is accepted. Element 0 is the summoner's gid and element 1 must be at
    // least 1; a parameter of another type leaves `ints` empty and ends the call.
    if (const auto* list = sumParam.tryAs<std::vector<int>>()) ints = *list;
    if (const auto* list = sumParam.tryAs<IntList>()) ints = list->items();
    if (ints.size() < 2 || ints[1] < 1) return;
    const Ref<BaseObject> summoner = FightManager::GetObjectByGid(ints[0]);
    auto* monster = dynamic_cast<MonsterObject*>(summoner.get());
    if (!monster || monster->isDead || !chaptercfg || !chaptercfg->simp) return;
    // The skills come from this minion's chapter row but are imposed on the summoner.
    monster->SetSkillImpose(chaptercfg->simp);
}

void MonsterObject::RecoverSkillImpose() {
    // Both lists are emptied at the end, so a repeated call stops here.
    if (_simmp.empty() || _origskill.empty()) return;
    std::vector<int> restored{0};
    for (int i = 1; i < _origskill.size(); ++i) restored.push_back(_origskill[i]);
    skills = std::move(restored);
    // With nothing saved, the next imposition saves the whole list again and time phases write into `skills`.
    _origskill = {};
    _simmp = {};
}

}  // namespace GameWorld::GameScripts::GameObjects
