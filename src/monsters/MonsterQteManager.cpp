/*
 * Keeps one shared table of timed windows, keyed by monster gid, in which hits wear down randomly
 * marked body parts. `initQte` fills an entry from the configuration, and the damage calls turn a
 * collider name into a part key to look it up there. Time is only compared when `valid` is asked:
 * an expired entry stays until `destroy` removes it or another `initQte` refills it.
 */
#include "monsters/MonsterQteManager.h"

#include "data/config/GlobalConfigManager.h"
#include "data/config/MonsterQteCfg.h"
#include "fight/components/PendantController.h"
#include "platform/core/Clocks.h"
#include "platform/core/Random.h"

namespace GameWorld::GameScripts::Manager {

namespace {

// An empty result means that the name has no key; the callers treat it as an unmarked part.
std::string partKeyOf(const std::string& parname) {
    const auto key = PendantController::GetSkeletonKeyByValue(parname);
    return key ? std::string(*key) : std::string();
}

}  // namespace

void MonsterQteManager::initQte(int gid, int qte_id) {
    const auto& rows = GlobalConfigManager::MonsterQteCfg()->cfg;
    if (qte_id < 1 || qte_id >= rows.size()) return;
    const MonsterQteCfg::C_m_Qte_cfg& row = rows[qte_id];
    const int count = rng().between(1, row.rp);

    std::vector<std::string> candidates;
    for (const auto& [key, part] : row.par) candidates.push_back(key);

    QteAssist& assist = QteDatas[gid];
    // An entry for this gid may be left from an earlier window, whose parts must not mix with the
    // new ones.
    assist.par.clear();
    assist.ap = row.ap;
    assist.t = row.t;
    assist.talt = clocks().time() + row.t;

    // Drawn without repetition: the drawn key swaps places with the last one still in play.
    int left = countOf(candidates);
    // With keys a, b, c and a draw of index 0, a swaps with c and `left` drops to 2, so the next
    // draw sees only c and b. A `count` above the number of parts marks them all.
    for (int marked = 0; marked < count && left > 0; ++marked, --left) {
        const int i = rng().below(0, left);
        const MonsterQteCfg::C_m_cfg_qte_par& part = row.par.entries().at(candidates[i]);
        assist.par[candidates[i]] = {.val = part.val, .max = part.val, .mode = part.m};
        std::swap(candidates[i], candidates[left - 1]);
    }
}

// The entry and its end time stay, so `hasQte` remains true and `isPartAllDestory` is true for the
// empty set.
void MonsterQteManager::clearQte(int gid) {
    if (QteAssist* assist = getQteData(gid)) assist->par.clear();
}

MonsterQteManager::QteAssist* MonsterQteManager::getQteData(int gid) {
    return findValue(QteDatas, gid);
}

bool MonsterQteManager::valid(int gid) {
    const QteAssist* assist = getQteData(gid);
    // A window opened at 100 with length 5 is valid up to, but not at, 105.
    return assist && assist->talt > clocks().time();
}

float MonsterQteManager::getQTETime(int gid) {
    const QteAssist* assist = getQteData(gid);
    return assist ? assist->t : 0;
}

bool MonsterQteManager::hasQte(int gid) {
    return getQteData(gid) != nullptr;
}

bool MonsterQteManager::canDamageOne(int gid, const std::string& parname) {
    const std::string key = partKeyOf(parname);
    const QteAssist* assist = getQteData(gid);
    // The clock is not asked, so an expired entry answers like an open one. A worn-out part still
    // counts as marked.
    return key.empty() || !assist || assist->par.count(key) == 0;
}

bool MonsterQteManager::UpdateDamage(int gid, const std::string& parname, int damage, int& curval) {
    // Failure also leaves 0 here, so only the return value tells it from a part worn to 0.
    curval = 0;
    const std::string key = partKeyOf(parname);
    if (key.empty() || !valid(gid)) return false;
    QteAssist::DamageAssist* found = findValue(getQteData(gid)->par, key);
    if (!found) return false;
    QteAssist::DamageAssist& part = *found;
    // Durability may go below 0, as 10 less 25 gives -15; `isdestroy` accepts anything under 1.
    // Other modes report the value unchanged and still return true.
    if (part.mode == 1) part.val -= damage;
    if (part.mode == 2) part.val -= 1;
    curval = part.val;
    return true;
}

bool MonsterQteManager::isPartAllDestory(int gid) {
    const QteAssist* assist = getQteData(gid);
    if (!assist) return false;
    for (const auto& [key, part] : assist->par) {
        if (!part.isdestroy()) return false;
    }
    return true;
}

void MonsterQteManager::destroy(int gid) {
    if (!hasQte(gid)) return;
    QteDatas.erase(gid);
}

}  // namespace GameWorld::GameScripts::Manager
