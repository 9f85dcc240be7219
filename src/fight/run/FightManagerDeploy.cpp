/*
 * Runs the choice between deployments, from the previews to the objects placed, and handles the
 * mines. `startDeploy` opens a choice and moves the camera in, `click` takes the tapped preview,
 * and `completeChoice` places the chosen option once the camera is back. `_deployIdx`,
 * `deploy_monster` and `deployPreviews` carry the choice between these steps, and `isDeploying`
 * stays true until the last one. Detonating only marks the mines.
 */
#include "data/config/GlobalConfigManager.h"
#include "fight/actors/PlayerObject.h"
#include "fight/effects/EffectsManager.h"
#include "fight/run/CloseUpManager.h"
#include "fight/run/FightManager.h"
#include "fight/run/TalentManager.h"
#include "meta/DataManager.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterManager.h"
#include "monsters/MonsterObject.h"
#include "platform/physics/Physics.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

/// Deployment n is keyed n + 10; its talent is key + 15.
constexpr int kKeyOffset = 10;
// Deployment 1 has key 11 and talent 26.
constexpr int kTalentOffset = 15;
constexpr int kDefaultCloseUp = 18;
constexpr float kMineReach = 100;
constexpr float kMineHeight = 1;
constexpr float kMineSearch = 1000;
constexpr float kMineSearchHeight = 10000;
/// `CloseUpManager::state` while the view blends back.
constexpr int kReturning = 1;

const CfgList<CfgList<C_c_lib_cfg_list_monsters>>* optionsOf(int key) {
    return FightManager::LevelCfg ? FightManager::LevelCfg->deploy.find(key) : nullptr;
}

bool isLiveMine(const MonsterObject& monster) {
    return monster.aiType == AiType::Mine && !monster.isDead && !monster.isDetonate;
}

/// What the choice does once the camera is back.
void completeChoice(int chosen) {
    // The key and the option must still be those of this choice, so the objects are placed before
    // anything can open another.
    FightManager::createDeplyMonster(FightManager::_deployIdx, chosen);
    FightManager::deploy_monster.clear();
    FightManager::deployPreviews.clear();
    // Must be false before the waiting action runs, or a `startDeploy` from that action would be
    // turned away.
    FightManager::isDeploying = false;
    TalentManager::addTalent(FightManager::_deployIdx + kTalentOffset, 1);
    TalentManager::SaveTalent();
    // The exchange empties the slot before the call, so the action runs once and may itself leave
    // a new one.
    if (const Action action = std::exchange(TalentManager::_DeployAction, nullptr)) action();
}

}  // namespace

void FightManager::startDeploy(int idx) {
    // These checks come before any state changes, so a refused call leaves nothing half open.
    if (!LevelCfg || !LevelCfg->deploy || isDeploying || !_player) return;
    const int key = idx + kKeyOffset;
    const auto* options = optionsOf(key);
    const auto* preview = GlobalConfigManager::ChapterCfg2()->deploy_select.find(key);
    if (!options || options->empty() || !preview) return;
    _deployIdx = key;
    isDeploying = true;
    deploy_monster.clear();
    deployPreviews.clear();
    // Each preview stands where its option's first object will; the table's marker itself stays as it is.
    for (const CfgList<C_c_lib_cfg_list_monsters>& option : options->items()) {
        // A deque keeps its elements in place as it grows, so the address given to `Parse` stays
        // valid while further previews are added.
        C_c_lib_cfg_list_monsters& entry = deployPreviews.emplace_back(*preview);
        // An option without objects leaves the preview at the position in its own row.
        if (option.has(0)) entry.p = option[0].p;
        if (Ref<MonsterObject> monster = MonsterManager::Parse(&entry, 0, false, kZero, {}, nullptr, 0, 0)) {
            deploy_monster.push_back(monster);
        }
    }
    const int closeUp = LevelCfg->camera < 1 ? kDefaultCloseUp : LevelCfg->camera;
    CloseUpManager::Closer(_player->LocalBaseTransform, closeUp, {}, nullptr, false, true, false);
    PanelMgr::ShowPanel("DTipTop2", true);
}

void FightManager::click(const RaycastHit& hit) {
    if (!isDeploying) return;
    const Ref<BaseObject> tapped = GetObjectByCollider(hit.collider, false);
    const auto preview = std::ranges::find(deploy_monster, tapped.get(), &Ref<MonsterObject>::get);
    // A tap beside the marks (the ground, or a monster that is no mark) keeps the view over them and the tip up: the
    // fight waits on the choice, and with the view back on the lane the marks could lie out of sight.
    if (!tapped || preview == deploy_monster.end()) return;
    PanelMgr::ShowPanel("DTipTop2", false);
    const int index = static_cast<int>(preview - deploy_monster.begin());
    const int chosen = index + 1;
    // Slots count from 0 and options from 1: for key 11, a tap on the second preview stores 2 in
    // slot 0.
    if (DataManager::fight) DataManager::fight->_deploy[_deployIdx - kKeyOffset - 1] = chosen;
    const int effect = GlobalConfigManager::ChapterCfg2()->deploy_effect.valueOr(_deployIdx - kKeyOffset);
    // The options are dereferenced unchecked: `startDeploy` found them, and `LevelCfg` must not
    // change while a choice is open.
    for (const auto& entry : (*optionsOf(_deployIdx))[index].items()) EffectsManager::PlayEff(0, effect, {}, entry.p);
    for (const Ref<MonsterObject>& monster : deploy_monster) RemoveObject(monster);
    // `chosen` is captured by value because the action may run after this method has returned.
    const Action complete(forever, [chosen] { completeChoice(chosen); });
    if (!CloseUpManager::isRun) {
        complete();
    } else if (CloseUpManager::state == kReturning) {
        // The view is already on its way back, so the action joins that return instead of starting
        // another.
        CloseUpManager::AddRestoreAction(complete);
    } else {
        CloseUpManager::Restore(complete);
    }
}

// `key` is the offset one, such as 11, not the deployment's number. An unknown key or an option
// out of range places nothing.
void FightManager::createDeplyMonster(int key, int option) {
    const auto* options = optionsOf(key);
    if (!options || option < 1 || option > options->size()) return;
    for (const auto& entry : (*options)[option - 1].items()) {
        MonsterManager::Parse(&entry, 0, false, kZero, {}, nullptr, 0, 0);
    }
}

void FightManager::DetonateMine() {
    if (!_player) return;
    for (const Ref<MonsterObject>& monster : GetMonstersByRadius(_player->feet(), kMineReach, kMineHeight, 0)) {
        // Mines already marked are passed over, so a repeated call changes nothing for them.
        if (!isLiveMine(*monster)) continue;
        monster->isDetonate = true;
        if (DataManager::fight) DataManager::fight->_isDetonate = true;
    }
}

// Looks much farther than `DetonateMine`, 1000 against 100, so a true answer does not promise a
// mine within its reach. Mines already marked do not count.
bool FightManager::hasMineMonster() {
    if (!_player) return false;
    const auto mines = GetMonstersByRadius(_player->feet(), kMineSearch, kMineSearchHeight, 0);
    return std::ranges::any_of(mines, [](const Ref<MonsterObject>& monster) { return isLiveMine(*monster); });
}

}  // namespace GameWorld::GameScripts::Manager
