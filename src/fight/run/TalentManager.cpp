/*
 * Keeps the levels of the talents held during a fight, applies what they change, and answers fight
 * code that asks whether a talent takes effect now. Levels live in the fight record; the questions
 * read them through findTalentValue, scale or roll the configured numbers, and start a cooldown
 * kept in a static member. Each level change goes through changeTalentLv, as does reapplyStored
 * when a stored fight resumes. Hit points, experience and the talent shop work on the same record,
 * with heal and updateHp as the common path for healing and damage. Buffs gained before the
 * player's buff component exists wait in pendingBuffs until enterGame applies them.
 */
#include "fight/run/TalentManager.h"

#include <cmath>

#include "data/config/ChapterCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/EquipData.h"
#include "data/player/Ids.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerManager.h"
#include "fight/actors/PlayerObject.h"
#include "fight/buffs/BufferComponent.h"
#include "fight/drops/SceneItemDropManager.h"
#include "fight/effects/EffectsManager.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/GunManager.h"
#include "frame/effects/SceneGray.h"
#include "frame/scenes/CameraManager.h"
#include "meta/ChapterTaskManager.h"
#include "meta/DataManager.h"
#include "meta/NewGuideManager.h"
#include "platform/core/Clocks.h"
#include "platform/core/Random.h"
#include "platform/core/Timers.h"
#include "platform/render/Camera.h"
#include "services/LogEventManager.h"
#include "ui/NotificationIDs.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::Manager {

namespace {

/// The flat maximum hit points in a talent's attribute set.
constexpr int kMaxHpKey = 100;
/// The player's attribute of the maximum hit points.
constexpr int kMaxHpAttribute = 1;

/// Applying stored levels again on a resume: the hit points are already in the record.
bool reapplying = false;

float now() {
    return clocks().time();
}

float draw() {
    return rng().real(0, 1);
}

FightData* record() {
    return DataManager::fight.get();
}

// The table is looked up once and its address kept in talentcfg, so the configuration must be
// loaded before the first call and stay in place afterwards.
const CfgList<FightCfg::C_f_talent>& rows() {
    if (!TalentManager::talentcfg) TalentManager::talentcfg = &GlobalConfigManager::FightCfg2()->talent;
    return *TalentManager::talentcfg;
}

// Callers treat a group above 0 as exclusive and anything else as no group.
int groupOf(int idx) {
    return GlobalConfigManager::FightCfg2()->talent_mutex.valueOr(idx);
}

/// The values of a held talent, with its level; null when it is not held.
const FloatList* held(int idx, int& level) {
    return TalentManager::findTalentValue(idx, level);
}

float at(const FloatList& values, int index) {
    return values.valueOr(index);
}

void warnMissing(int idx) {
    Log::warning("未找到天赋:{}", idx);
}

}  // namespace

// ---- Levels.

const FightCfg::C_f_talent* TalentManager::getTalentConfig(int idx) {
    return rows().find(idx);
}

int TalentManager::getTalentLv(int idx) {
    const FightData* fight = record();
    return fight ? valueOr(fight->talent, idx) : 0;
}

// Sets level even when it returns null. A row has either one list for all levels (v), which
// callers scale by level themselves, or a list per level (v2). A level without a list in v2 gives
// null too, which callers handle like a talent that is not held.
const FloatList* TalentManager::findTalentValue(int idx, int& level) {
    level = getTalentLv(idx);
    if (level == 0) return nullptr;
    const FightCfg::C_f_talent* row = getTalentConfig(idx);
    if (!row) {
        warnMissing(idx);
        return nullptr;
    }
    if (row->v) return &row->v;
    return row->v2.find(level);
}

// At or above the row's cap c. An unheld talent is not at its limit, nor is one whose row is
// missing.
bool TalentManager::isTalentLimit(int idx) {
    const int level = getTalentLv(idx);
    if (level == 0) return false;
    const FightCfg::C_f_talent* row = getTalentConfig(idx);
    if (!row) {
        warnMissing(idx);
        return false;
    }
    return level >= row->c;
}

// The first talent of a group claims it, and later calls leave the claim alone. randomTalent then
// stops offering the group's other talents.
void TalentManager::rememberGroup(int idx) {
    const int group = groupOf(idx);
    if (group > 0 && mutex.count(group) == 0) mutex[group] = idx;
}

void TalentManager::addTalent(int idx, int addlv) {
    FightData* fight = record();
    const FightCfg::C_f_talent* row = getTalentConfig(idx);
    if (!row) {
        warnMissing(idx);
        return;
    }
    if (!fight) return;
    const int before = getTalentLv(idx);
    if (before >= row->c) {
        Log::warning("天赋已达上限:{}", idx);
        return;
    }
    const int level = before + addlv;
    // The level is stored before changeTalentLv runs, so whatever the change sets off already
    // reads the new level through getTalentLv.
    fight->talent[idx] = level;
    if (before == 0) rememberGroup(idx);
    if (idx == TalentDef::Life) fight->_aliveCount += 1;

    changeTalentLv(idx, 0, addlv);

    const CfgText& tip = level >= 2 && row->des2 ? row->des2 : row->des;
    PanelMgr::showTopTip(GlobalConfigManager::getContent(tip));
    if (row->effect > 0 && FightManager::_player)
        EffectsManager::PlayEff(FightManager::_player->objectGid, row->effect);
    if (row->tip) NotificationIDsMgr::send(NotificationIDs::ID_GetGiftTip, GlobalConfigManager::getContent(row->tip));

    // These one-time effects belong to gaining a talent. reapplyStored calls changeTalentLv
    // directly, so a resumed fight does not pass through them, nor through the tips and the extra
    // life above.
    if (idx == TalentDef::HeadRatio) _HeadRatio = at(row->v, 1);
    if (idx == TalentDef::UseGun && FightManager::_player) {
        FightManager::_player->changeGun(static_cast<int>(at(row->v, 1)), true);
    }
    if (idx == TalentDef::Drop) SceneItemDropManager::instance().InitTactical(true);

    NotificationIDsMgr::send(NotificationIDs::ID_GiftChangeUpdate, idx);
}

void TalentManager::subTalent(int idx, int value) {
    FightData* fight = record();
    if (!getTalentConfig(idx)) {
        warnMissing(idx);
        return;
    }
    const int level = getTalentLv(idx);
    if (level == 0) return;
    // No entry means level 0, so a talent that runs out is erased and not stored as 0. Taking 1
    // from level 3 stores 2; taking 1 from level 1 removes the entry.
    if (level - value < 1) {
        fight->talent.erase(idx);
    } else {
        fight->talent[idx] = level - value;
    }
    if (idx == TalentDef::Life && fight->_aliveCount > 0) fight->_aliveCount -= 1;
    changeTalentLv(idx, level - value, -value);
}

// Applies the difference in levels, not the level itself; the unnamed middle argument has no
// effect. Rows with attributes change the player once per level, and rows without them add or
// remove a buff or refresh the magazine size.
void TalentManager::changeTalentLv(int idx, int, int changeLv) {
    const FightCfg::C_f_talent* row = getTalentConfig(idx);
    if (!row) return;
    PlayerObject* player = FightManager::_player.get();

    if (!row->att) {
        if (row->buff > 0) {
            if (changeLv >= 0) {
                addBuffWhenLoaded(row->buff);
            } else if (player && player->bufferComponent) {
                player->bufferComponent->Remove(row->buff);
            }
        } else if (idx == TalentDef::Amm) {
            GunManager::Instance().updateMaxBullet();
        }
        return;
    }
    // Attributes are not queued the way buffs are: without a player the change is dropped, so the
    // player must exist before reapplyStored runs.
    if (!player) return;

    const OrderedMap<int, int>& att = row->att.entries();
    const int flatMaxHp = valueOr(att, kMaxHpKey);
    for (int i = 0; i < std::abs(changeLv); ++i) {
        if (changeLv > 0) {
            player->addAtt(att, 1);
            if (att.count(kMaxHpKey) == 0) continue;
            NotificationIDsMgr::send(NotificationIDs::ID_UpdateMyMaxHp);
            if (reapplying) continue;
            // Must follow addAtt, because updateHp cuts hit points at maxHp. If the maximum rises
            // from 100 to 120, a player at 100 ends at 120; healing first would leave them at 100.
            heal(flatMaxHp);
            NotificationIDsMgr::send(NotificationIDs::ID_AddHp, flatMaxHp);
        } else {
            player->subAtt(att, 1);
            if (att.count(kMaxHpKey) == 0) continue;
            // Only what is now above the lower maximum is lost.
            if (FightData* fight = record()) fight->hp = std::min(fight->hp, maxHp());
            NotificationIDsMgr::send(NotificationIDs::ID_UpdateMyMaxHp);
        }
    }
}

// Puts the stored levels back on a newly made player. Running it twice on the same player would
// add the attributes twice. The groups are claimed again from the record, since mutex is not
// stored there.
void TalentManager::reapplyStored() {
    const FightData* fight = record();
    if (!fight) return;
    mutex.clear();
    reapplying = true;
    // Works on a copy, so the loop does not depend on the record's map staying unchanged while
    // effects are applied.
    const OrderedMap<int, int> stored = fight->talent;
    for (const auto& [idx, level] : stored) {
        rememberGroup(idx);
        changeTalentLv(idx, level, level);
    }
    reapplying = false;
}

void TalentManager::addBuffWhenLoaded(int buff) {
    PlayerObject* player = FightManager::_player.get();
    if (player && player->bufferComponent) {
        player->bufferComponent->AddBuff(buff);
    } else {
        pendingBuffs.push_back(buff);
    }
}

void TalentManager::applyPendingBuffs() {
    PlayerObject* player = FightManager::_player.get();
    if (!player || !player->bufferComponent) return;
    // The queue is emptied before the buffs are added, so each is applied once, and one queued
    // meanwhile waits for the next call instead of disturbing this loop.
    const std::vector<int> buffs = std::exchange(pendingBuffs, {});
    for (const int buff : buffs) player->bufferComponent->AddBuff(buff);
}

// ---- Questions.

int TalentManager::addMoney(int value) {
    int level = 0;
    const FloatList* v = held(TalentDef::Money, level);
    if (!v) return value;
    return static_cast<int>((1 + at(*v, 1) * static_cast<float>(level)) * static_cast<float>(value));
}

// Rounds up, unlike addMoney: a rate of 0.25 at level 1 turns 10 into 12.5, returned as 13.
int TalentManager::addAmm(int value) {
    int level = 0;
    const FloatList* v = held(TalentDef::Amm, level);
    if (!v) return value;
    // Single precision: 1.1 × 30 lies just above 33, which the small amount taken off absorbs.
    const float scaled = (1 + at(*v, 1) * static_cast<float>(level)) * static_cast<float>(value) - 0.00001f;
    return static_cast<int>(std::ceil(scaled));
}

// Returns 0 when not held or still cooling down. A _LaserTime of 0 means no cooldown has started,
// so the first call succeeds at once. Index 1 holds the cooldown and each level's value follows
// it, so level 2 reads index 3.
int TalentManager::GetLaser() {
    int level = 0;
    const FloatList* v = held(TalentDef::Laser, level);
    if (!v) return 0;
    if (_LaserTime != 0 && now() <= _LaserTime) return 0;
    _LaserTime = now() + at(*v, 1);
    return static_cast<int>(at(*v, level + 1));
}

// The cooldown is tested before the draw and starts on a hit, so a failed draw can be tried again
// on the next call. The chance at index 1 does not grow with the level. The other rolled questions
// below keep the same order.
int TalentManager::GetSmall() {
    int level = 0;
    const FloatList* v = held(TalentDef::Small, level);
    if (!v || now() <= _SmallNext || !(draw() < at(*v, 1))) return 0;
    _SmallNext = now() + at(*v, 3);
    return static_cast<int>(at(*v, 2));
}

float TalentManager::monsterFall() {
    int level = 0;
    const FloatList* v = held(TalentDef::Fall, level);
    if (!v || now() <= _fallTime) return 0;
    // The chance is in percent points, against a whole number from 0 to 99, where the other rolls
    // use fractions of 1. A value of 10 at level 2 makes 20, which wins against a draw of 20 or
    // less.
    if (!(at(*v, 1) * static_cast<float>(level) >= static_cast<float>(rng().between(0, 99)))) return 0;
    _fallTime = now() + at(*v, 2);
    return at(*v, 3);
}

// The chance is multiplied by the level: 0.1 at level 3 hits in about 30 percent of the draws made
// outside the cooldown.
bool TalentManager::isHead() {
    int level = 0;
    const FloatList* v = held(TalentDef::Head, level);
    if (!v || now() <= _HeadNext || !(draw() <= at(*v, 1) * static_cast<float>(level))) return false;
    _HeadNext = now() + at(*v, 2);
    return true;
}

int TalentManager::onFall() {
    int level = 0;
    const FloatList* v = held(TalentDef::Knock, level);
    if (!v || now() <= _onFall || !(draw() <= at(*v, 1) * static_cast<float>(level))) return 0;
    _onFall = now() + at(*v, 3);
    return static_cast<int>(at(*v, 2));
}

bool TalentManager::FireDouble() {
    int level = 0;
    const FloatList* v = held(TalentDef::Double, level);
    if (!v || now() <= _FireDoubleNext || !(draw() < at(*v, 1))) return false;
    _FireDoubleNext = now() + at(*v, 2);
    return true;
}

float TalentManager::FireEnd() {
    int level = 0;
    const FloatList* v = held(TalentDef::End, level);
    return v ? at(*v, 1) : 0;
}

// Null means no bomb this time. On a hit the result points to the shared bombValues, which the
// next hit overwrites, so a caller must read it before then.
const FloatList* TalentManager::Bomb() {
    int level = 0;
    const FloatList* v = held(TalentDef::Bomb, level);
    if (!v || now() <= _BombNext || !(draw() < at(*v, 3))) return nullptr;
    _BombNext = now() + at(*v, 4);
    bombValues = *v;
    std::vector<float>& values = bombValues.edit();
    // Index 2 is the damage per level, and the total goes to index 5 for the caller: 30 at level 2
    // becomes 60.
    const float damage = at(*v, 2) * static_cast<float>(level);
    // Shorter lists are padded with zeros so the damage lands exactly at index 5. A list of four
    // values gets one zero and then the damage; a list of six or more has its index 5 replaced.
    if (values.size() <= 5)
        values.resize(5, 0.0f), values.push_back(damage);
    else
        values[5] = damage;
    return &bombValues;
}

const FloatList* TalentManager::canThrough() {
    int level = 0;
    return held(TalentDef::Through, level);
}

const FloatList* TalentManager::Jedi() {
    int level = 0;
    return held(TalentDef::Jedi, level);
}

// Index 3 is the most drops the talent gives in a fight. Once DropNum, counted by dropItem,
// reaches it, the result is null.
const FloatList* TalentManager::GetDropRate() {
    int level = 0;
    const FloatList* v = held(TalentDef::Drop, level);
    const FightData* fight = record();
    if (!v || !fight || !(at(*v, 3) > static_cast<float>(fight->DropNum))) return nullptr;
    return v;
}

void TalentManager::dropItem() {
    int level = 0;
    const FloatList* v = held(TalentDef::Drop, level);
    FightData* fight = record();
    if (!v || !fight) return;
    fight->DropNum += 1;
    // Tested for equality so that the drops are set up again once, at the drop that uses up the
    // limit. With a limit of 3 that is the third drop, after which GetDropRate returns null.
    if (static_cast<float>(fight->DropNum) == at(*v, 3)) SceneItemDropManager::instance().InitTactical(true);
}

int TalentManager::GetUpItemLv() {
    int level = 0;
    const FloatList* v = held(TalentDef::UpItem, level);
    return v ? static_cast<int>(at(*v, 1) + static_cast<float>(level)) : 0;
}

// Two separate talents react to a kill. The first heals by the value at its level's index. The
// second gives the player a buff if enough bullets are left in the gun, its cooldown is over and
// the draw, scaled by level, succeeds.
void TalentManager::monsterDead() {
    int level = 0;
    if (const FloatList* v = held(TalentDef::Bloodsucking, level)) heal(static_cast<int>(at(*v, level)));

    const FloatList* v = held(TalentDef::Gland, level);
    if (!v || level < 1) return;
    if (!(at(*v, 1) <= static_cast<float>(GunManager::Instance().CurBullet_Num()))) return;
    if (now() <= _Gland || !(draw() <= at(*v, 2) * static_cast<float>(level))) return;
    _Gland = now() + at(*v, 4);
    if (FightManager::_player) FightManager::addbuffer(*FightManager::_player, static_cast<int>(at(*v, 3)));
}

// ---- Hit points and revive.

int TalentManager::maxHp() {
    return FightManager::_player ? FightManager::_player->getAttValue(kMaxHpAttribute) : 0;
}

void TalentManager::heal(int value) {
    updateHp(value, true);
}

// Adds a signed change, negative for damage, and keeps the result between 0 and the maximum. The
// unnamed flag has no effect. A dead player is skipped, so later hits cannot report the death
// again and heals cannot undo it.
void TalentManager::updateHp(int value, bool) {
    FightData* fight = record();
    PlayerObject* player = FightManager::_player.get();
    if (value == 0 || !fight || (player && player->isDead)) return;

    const int next = fight->hp + value;
    bool died = false;
    if (next < 1) {
        // A remaining extra life is spent instead of dying: the fight pauses behind the countdown
        // panel and isDead stays unset, so a later heal still works.
        if (fight->_aliveCount < 1) {
            died = true;
            if (player) player->isDead = true;
        } else {
            fight->_aliveCount -= 1;
            PanelMgr::ShowPanel("DFightCountDownPanel");
            FightManager::pause(true);
        }
        fight->hp = 0;
    } else {
        fight->hp = std::min(next, maxHp());
    }
    // Sends the requested change, not the one left after the limits: healing 50 at 90 of 100 sends
    // 50 although hit points rise by 10.
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateMyHp, value);

    if (ChapterTaskManager::hasTask(EChapterTaskType::HighHP) &&
        ChapterTaskManager::getTaskData(EChapterTaskType::HighHP)) {
        const int most = maxHp();
        // A percentage: 30 of 120 gives 25. A maximum of 0 gives 0 instead of a division by zero.
        const float share = most > 0 ? static_cast<float>(fight->hp) / static_cast<float>(most) * 100 : 0;
        ChapterTaskManager::updateTask(EChapterTaskType::HighHP, share);
    }
    if (!died) return;

    const Ref<EquipData> left = PlayerManager::getBodyEquip(BodySlot::Gun);
    const Ref<EquipData> right = PlayerManager::getBodyEquip(BodySlot::SecondGun);
    LogEventManager::sendDead(DataManager::player ? DataManager::player->level : 0, left ? left->id : 0,
                              right ? right->id : 0, GunManager::Instance().CurGunIdx, FightManager::CurChapter,
                              FightManager::CurLevel, FightManager::CurMaxWave(), maxHp());
    // With no revive left the fight is ended here. Otherwise the offer opens a second later.
    if (fight->_aliveLeft < 1) {
        FightManager::reach();
        FightManager::pauseOther(false);
    } else {
        timers().after(1.0f, &TalentManager::openReviveOffer);
    }
}

void TalentManager::openReviveOffer() {
    // The fight may have ended during the timer's delay, so this is checked when the timer fires,
    // not when it is set. openLevelUp does the same.
    if (FightManager::isFighting) PanelMgr::ShowPanel("DFightRelivePanel", true);
}

// Brings the player back with a share of the maximum: 0.5 of 120 heals 60. updateHp ignores a
// player whose isDead is set, so that flag must be cleared before this call for the heal to count.
void TalentManager::startaLive(float pre) {
    NotificationIDsMgr::send(NotificationIDs::ID_ShowPlayerAlive, std::string("fight_27"));
    timers().after(3.0f, &TalentManager::endAliveText);
    const int amount = static_cast<int>(static_cast<float>(maxHp()) * pre);
    heal(amount);
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateMyHp, amount);
    FightManager::ResetGun();
    if (FightManager::_player) FightManager::addbuffer(*FightManager::_player, kReviveBuff);
    FightManager::pause(false);
    FightManager::asideMonster(FightManager::_player ? FightManager::_player->GetForward() : kZero);
    LogEventManager::sendRevive(FightManager::CurChapter, FightManager::CurLevel, FightManager::CurMaxWave());
}

void TalentManager::endAliveText() {
    NotificationIDsMgr::send(NotificationIDs::ID_ShowPlayerAlive);
}

void TalentManager::sceneGray(bool on) {
    const Handle<Camera> camera = CameraManager::MainCamera();
    if (!camera) return;
    if (const Handle<SceneGray> gray = camera->node().findComponent<SceneGray>()) gray->setEnabled(on);
}

// Returns whether a level was gained. At the end of either experience table the points are still
// added, but it returns before any notification.
bool TalentManager::addExp(int exp) {
    FightData* fight = record();
    if (!fight) return false;
    const FightCfg& cfg = *GlobalConfigManager::FightCfg2();
    fight->exp += exp;
    if (fight->level >= cfg.player_exp2.size() || fight->level >= cfg.player_exp.size()) return false;

    bool rose = false;
    // One gain can cover several levels: 260 points against needs of 100 and 150 raise two levels
    // and leave 10. A need of 0 ends the climb. The level-up panel is scheduled once after the
    // loop, however many levels were gained.
    while (fight->level < cfg.player_exp.size() && fight->level < cfg.player_exp2.size()) {
        const int need = cfg.player_exp[fight->level];
        if (need == 0 || fight->exp < need) break;
        fight->exp -= need;
        fight->level += 1;
        rose = true;
        // The level was already raised, so this reads the row of the level just left, the same one
        // that gave the need.
        const int gain = FightManager::getPlayer_expHp(fight->level - 1);
        if (gain > 0) heal(gain);
    }
    if (rose) {
        NotificationIDsMgr::send(NotificationIDs::ID_UpdateMyLv);
        timers().after(1.0f, &TalentManager::openLevelUp);
    }
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateTempExp, rose);
    return rose;
}

void TalentManager::openLevelUp() {
    if (FightManager::isFighting) PanelMgr::ShowPanel("DLevelUpPanel", true);
}

// ---- Shop.

std::optional<std::vector<int>> TalentManager::randomTalent(int num, int count, int lib) {
    const FightCfg& cfg = *GlobalConfigManager::FightCfg2();
    const FightCfg::C_f_talent_lib* library = cfg.talent_lib.find(lib);
    if (!FightManager::isFighting || !library) return std::nullopt;

    std::vector<int> result(std::max(num, 0), 0);
    // The pool depends on count, and counts past the end keep using the last entry: with three
    // rows, a count of 5 is looked up as 3.
    const int k = library->list.valueOr(std::min(count, library->list.rowCount()));
    const IntRows* pool = cfg.talent_lib2.find(k);
    if (!pool) return result;

    struct Candidate {
        int talent, weight;
    };
    std::vector<Candidate> candidates;
    int total = 0;
    for (const IntList& row : pool->rows()) {
        const int talent = row.valueOr(2);
        if (isTalentLimit(talent)) continue;
        const int group = groupOf(talent);
        // A talent is left out when another one holds its group. The holder itself can still be
        // offered, so it can gain further levels.
        if (group > 0 && mutex.count(group) != 0 && mutex.at(group) != talent) continue;
        candidates.push_back({talent, row.valueOr(1)});
        total += row.valueOr(1);
    }

    // With no more candidates than places there is nothing to draw: all are taken in pool order
    // and the remaining places stay 0.
    if (countOf(candidates) <= num) {
        for (int i = 0; i < countOf(candidates); ++i) result[i] = candidates[i].talent;
        return result;
    }
    for (int drawn = 0; drawn < num; ++drawn) {
        const int r = rng().between(0, total - 1);
        int sum = 0;
        for (auto it = candidates.begin(); it != candidates.end(); ++it) {
            sum += it->weight;
            if (sum < r) continue;
            result[drawn] = it->talent;
            // The drawn row leaves both the total and the pool, so it cannot come up twice and the
            // next draw uses the weights that remain. The loop must stop here, because erasing
            // invalidates its iterator.
            total -= it->weight;
            candidates.erase(it);
            break;
        }
    }
    return result;
}

// Buys a talent or one of the special offers picked by index. A missing row, no record or too
// little money returns false before anything is spent.
bool TalentManager::buy(int index, int buyedCount) {
    FightData* fight = record();
    const FightCfg::C_f_talent* row = index == kHealIndex   ? FightManager::getTool2Config(1)
                                      : index == kGoldIndex ? FightManager::getTool2Config(2)
                                                            : getTalentConfig(index);
    if (!row || !fight) return false;

    int price = row->m;
    int shopLevel = 0;
    if (const FloatList* shop = held(TalentDef::Shop, shopLevel)) {
        // The shop talent's factor applies to special offers as well, and fractions are dropped:
        // 0.75 of 50 is 37.5, charged as 37.
        price = static_cast<int>(at(*shop, 1) * static_cast<float>(row->m));
    }
    if (fight->Money2 < price) return false;
    FightManager::updateMoney2(-price, true);

    if (index == kHealIndex) {
        const int before = fight->hp;
        heal(static_cast<int>(at(row->v, 3) * static_cast<float>(maxHp()) / kRateUnit));
        // Sends what was really gained, so the part of a heal cut off at the maximum is not shown.
        NotificationIDsMgr::send(NotificationIDs::ID_AddHp, fight->hp - before);
    } else if (index == kGoldIndex) {
        const int talgold = FightManager::LevelCfg ? FightManager::LevelCfg->talgold : 0;
        // A gold amount set for the current level takes precedence over the one in the offer's
        // row.
        FightManager::updateMoney(talgold >= 1 ? talgold : static_cast<int>(at(row->v, 3)), false);
    } else if (index >= TalentDef::deploy1 && index <= TalentDef::deploy3) {
        // Deploy offers start a placement, numbered from 1 for deploy1, and do not raise a talent
        // level.
        FightManager::startDeploy(index - TalentDef::deploy1 + 1);
    } else {
        addTalent(index, 1);
        const FightCfg::C_f_talent_lib* library =
            FightManager::LevelCfg ? GlobalConfigManager::FightCfg2()->talent_lib.find(FightManager::LevelCfg->talent)
                                   : nullptr;
        if (buyedCount == 0 || (library && buyedCount == library->select)) SaveTalent();
    }

    NotificationIDsMgr::send(NotificationIDs::ID_BuyTalentSucc, index);
    if (NewGuideManager::CurGuideType == NewGuideManager::Type_Buy_Light) NewGuideManager::StopGuide();
    if (NewGuideManager::CurGuideType == NewGuideManager::Type_Buy_Spring) NewGuideManager::NextGuide();
    return true;
}

namespace {

// One number per chapter, level and wave: chapter 2, level 3, wave 5 gives 2305. Keys stay
// distinct while the level is below 10 and the wave below 100.
int offerKey() {
    return FightManager::CurChapter * 1000 + FightManager::CurLevel * 100 + FightManager::CurMaxWave();
}

}  // namespace

void TalentManager::SaveTalent() {
    FightData* fight = record();
    if (fight && fight->TalentSelect.count(offerKey()) == 0) fight->TalentSelect[offerKey()] = true;
}

// True until SaveTalent has marked the current chapter, level and wave; false without a record.
bool TalentManager::ShowCar() {
    const FightData* fight = record();
    return fight && !valueOr(fight->TalentSelect, offerKey(), false);
}

// Loads the shop count from the record, and save writes it back. Changes made in between are in
// the static member alone until save runs.
void TalentManager::init() {
    _shopCount = record() ? record()->_shopCount : 0;
}

void TalentManager::save() {
    if (FightData* fight = record()) fight->_shopCount = _shopCount;
}

void TalentManager::clear() {
    _LaserTime = _fallTime = 0;
    mutex.clear();
    // An unspent head-shot chance must not carry into the next fight.
    _HeadRatio = 0;
    // Buffs still waiting for a player would otherwise be given to the player of the next fight.
    pendingBuffs.clear();
}

// Needs the player and its buff component in place; without them the waiting buffs stay queued.
void TalentManager::enterGame() {
    applyPendingBuffs();
    const FightData* fight = record();
    if (!fight) return;
    for (int i = 0; i < countOf(fight->_deploy); ++i) {
        const int option = fight->_deploy[i];
        // Empty slots are skipped, and so is the second one once _isDetonate is set. The others
        // are created under their slot number plus 11, so the first slot is 11 and the second 12.
        if (option == 0 || (i == 1 && fight->_isDetonate)) continue;
        FightManager::createDeplyMonster(i + 11, option);
    }
}

}  // namespace GameWorld::GameScripts::Manager
