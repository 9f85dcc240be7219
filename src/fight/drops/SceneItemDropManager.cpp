/*
 * Rolls for drops when a monster dies, places the items on the ground, and later flies them to
 * their counters on screen. Ordinary and tactical libraries share one pity roll whose chances are
 * kept in the fight record, while equipment has a single chance of its own; the winners meet in
 * dropItem. Collection goes through gatherItem, which sends gold through the 3D scene and
 * everything else as a 2D icon. init has to run before the rolls, since it fills the chances they
 * read. The equipment counters and the lists of running flights are static, and release empties
 * those lists when the fight is left.
 */
#include "fight/drops/SceneItemDropManager.h"

#include "data/GlobalFunction.h"
#include "data/config/ChapterCfg.h"
#include "data/config/ChapterLibCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/Ids.h"
#include "data/player/PlayerData.h"
#include "fight/drops/ItemObject.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "fight/run/TalentManager.h"
#include "frame/Pool.h"
#include "frame/scenes/CameraManager.h"
#include "frame/scenes/GameWorld.h"
#include "frame/scenes/SceneBase.h"
#include "frame/sound/SoundManager.h"
#include "meta/DataManager.h"
#include "meta/TacticalPackageManager.h"
#include "platform/core/Random.h"
#include "platform/core/Timers.h"
#include "platform/core/Tweens.h"
#include "platform/render/Camera.h"
#include "platform/scene/NodeTweens.h"
#include "platform/ui/Ui.h"
#include "screens/fight/DFightPanel.h"
#include "screens/fight/DFightTopPanel.h"
#include "ui/NotificationIDs.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::Manager {

namespace {

// Rolls run from 0 to `kRateUnit`, both included.
constexpr int kSecondCurrency = 7;
// As an equipment cap or day quota this means unlimited, so it is tested before any comparison: a
// count of 0 would already be over -1.
constexpr int kNoCap = -1;
/// Seconds of a flight to a counter.
constexpr float kFlightSeconds = 1;

FightData* record() {
    return DataManager::fight.get();
}

const ChapterLibCfg& libs() {
    return *GlobalConfigManager::ChapterLibCfg();
}

/// The first entry whose cumulative chance reaches `roll`; 0 for none.
template <class Items>
int itemOf(const Items& items, int roll) {
    for (const auto& entry : items.rows()) {
        // The chances in the rows are running totals, so the first match wins. With rows of 3000
        // and 7000, a roll of 5000 takes the second and a roll of 8000 takes none.
        if (entry.pro >= roll) return entry.id;
    }
    return 0;
}

const C_c_quip_drop* equipDrop() {
    return GlobalConfigManager::ChapterCfg2()->equip_drop.get();
}

}  // namespace

// ---- Rolls.

void SceneItemDropManager::init() {
    FightData* fight = record();
    if (!fight) return;
    // A record with chances in it is being resumed: its counters are left alone here and come back
    // through readDropEquipData.
    if (fight->DropProb.empty()) {
        // A record that has never rolled is new: it starts from the day's counters, not from zeros.
        fight->totalDropNum = totalDropNum = DataManager::player ? DataManager::player->totalDropNum : 0;
        fight->unTotalDropNUm = unTotalDropNUm = DataManager::player ? DataManager::player->unTotalDropNUm : 0;
        const auto& table = libs().droplib;
        for (int id = 1; id < table.size(); ++id) {
            if (const auto* lib = table.find(id)) fight->DropProb[id] = lib->pro;
        }
    }
    // What dropped before the recorded max wave began; that max wave is played again.
    dropItemDic = fight->dropItem;
    InitTactical(false);
}

void SceneItemDropManager::InitTactical(bool reset) {
    FightData* fight = record();
    if (!fight) return;
    // Clearing makes the table empty, which is what lets the fill below run again; without a
    // reset, chances raised by earlier misses survive.
    if (reset) fight->TactProb.clear();
    if (!fight->TactProb.empty()) return;
    const FloatList* talent = TalentManager::GetDropRate();
    const auto& table = libs().tactlib;
    for (int id = 1; id < table.size(); ++id) {
        const auto* lib = table.find(id);
        if (!lib) continue;
        fight->TactProb[id] = talent ? roundToInt(talent->valueOr(1)) : lib->pro;
    }
}

// One roll is compared with each listed library in order, and the first whose chance reaches it
// wins and falls back to its reset value. The others are raised, including those after the winner.
// With chances of 1000 and 3000, a raise of 200 and a roll of 2500, the first climbs to 1200 and
// the second wins; a third would still be raised, even if it also reached the roll.
template <class Libs, class Reset, class Raise>
int SceneItemDropManager::pityRoll(const IntList& ids, OrderedMap<int, int>& chances, const Libs& table, Reset reset,
                                   Raise raise) {
    const int roll = rng().between(0, kRateUnit);
    int winner = 0;
    for (const int id : ids.rows()) {
        const auto* lib = table.find(id);
        if (!lib) continue;
        int& chance = chances[id];
        if (winner == 0 && chance >= roll) {
            winner = id;
            chance = reset(*lib);
        } else {
            chance += raise(*lib);
        }
    }
    return winner;
}

void SceneItemDropManager::dropOut(const IntList& item, Vec3 pos) {
    FightData* fight = record();
    if (!fight || !FightManager::LevelCfg) return;
    const int maxWaveCap = FightManager::MaxWaveCfg ? FightManager::MaxWaveCfg->drop_num : 0;
    // Checked before the roll, so a kill made at the cap neither wins nor raises any chance.
    if (FightManager::LevelDropNum >= FightManager::LevelCfg->drop_num || FightManager::MaxWaveDropNum >= maxWaveCap) {
        return;
    }
    const auto& table = libs().droplib;
    const int winner = pityRoll(
        item, fight->DropProb, table, [](const auto& lib) { return lib.pro; }, [](const auto& lib) { return lib.add; });
    if (winner == 0) return;
    const int id = itemOf(table[winner].items, rng().between(0, kRateUnit));
    if (id < 1) return;
    dropItem(id, pos, 1, true);
    FightManager::LevelDropNum += 1;
    FightManager::MaxWaveDropNum += 1;
    FightManager::SaveDropItem();
}

namespace {

// Counts must be below both caps, so a cap of 3 lets the third drop through at a count of 2. A
// missing config gives a cap of 0 and blocks the drop.
bool underTacticalCaps() {
    const int maxWaveCap = FightManager::MaxWaveCfg ? FightManager::MaxWaveCfg->drop_num_tact : 0;
    const int stageCap = FightManager::LevelCfg ? FightManager::LevelCfg->drop_num_tact : 0;
    return FightManager::LevelDropNum_Tact < stageCap && FightManager::MaxWaveDropNum_Tact < maxWaveCap;
}

}  // namespace

void SceneItemDropManager::TacticalDrop(int itemid, Vec3 pos) {
    if (!underTacticalCaps()) return;
    dropItem(itemid, pos, 1, false);
    FightManager::LevelDropNum_Tact += 1;
    FightManager::MaxWaveDropNum_Tact += 1;
    FightManager::SaveDropItem();
}

void SceneItemDropManager::TacticalDrop(const IntList& tact, Vec3 pos) {
    FightData* fight = record();
    if (!fight) return;
    const FloatList* talent = TalentManager::GetDropRate();
    // The talent goes around the caps: with it they are neither checked here nor charged below,
    // and TalentManager is told of the drop instead.
    if (!talent && !underTacticalCaps()) return;

    const auto& table = libs().tactlib;
    int winner = 0;
    if (talent) {
        // The talent's first value is the chance after a win and the second the rise after a miss,
        // the same for each library. With 500 and 200, a miss at 500 leads to 700.
        const int reset = roundToInt(talent->valueOr(1));
        const int raise = roundToInt(talent->valueOr(2));
        winner = pityRoll(
            tact, fight->TactProb, table, [=](const auto&) { return reset; }, [=](const auto&) { return raise; });
    } else {
        winner = pityRoll(
            tact, fight->TactProb, table, [](const auto& lib) { return lib.pro; },
            [](const auto& lib) { return lib.add; });
    }
    if (winner == 0 || !table[winner].items) return;
    const int id = itemOf(table[winner].items, rng().between(0, kRateUnit));
    if (id < 1) return;
    dropItem(id, pos, 1, false);
    if (talent) {
        TalentManager::dropItem();
    } else {
        FightManager::LevelDropNum_Tact += 1;
        FightManager::MaxWaveDropNum_Tact += 1;
    }
    FightManager::SaveDropItem();
}

void SceneItemDropManager::refreshDrop(Vec3 pos) {
    const C_c_quip_drop* cfg = equipDrop();
    if (!cfg || !FightManager::LevelCfg) return;
    const int stageCap = FightManager::LevelCfg->drop_num_equip;
    // Unlike the other drops, equipment has no cap for the max wave when its config is missing.
    const int maxWaveCap = FightManager::MaxWaveCfg ? FightManager::MaxWaveCfg->drop_num_equip : kNoCap;
    if (stageCap != kNoCap && LevelEquipDropNum >= stageCap) return;
    if (maxWaveCap != kNoCap && MaxWaveEquipDropNum >= maxWaveCap) return;

    const bool quota = cfg->day_num != kNoCap && totalDropNum >= cfg->day_num;
    const C_c_quip_drop_libs* lib = cfg->libs.find(FightManager::LevelCfg->equip_drop_lib);
    if (FightManager::LevelCfg->equip_drop_lib < 1 || !lib) return;

    // 0 stands for a fresh start, at first use and after a win, and is replaced by the library's
    // base chance.
    if (totalProb == 0) totalProb = lib->prob;
    const int roll = rng().between(0, kRateUnit);
    // Past the day's number equipment still drops, at half the chance. The halving lasts for this
    // roll only, because a miss rebuilds the chance from the base: 1300 is rolled as 650.
    if (quota) totalProb /= 2;
    if (totalProb >= roll) {
        totalProb = 0;
        unTotalDropNUm = 0;
        // Searched from the last row down, so with rising num values the highest one already
        // reached decides. With rows at 0, 5 and 10 and 7 drops so far, the row at 5 is used.
        for (int i = lib->nums.rowCount(); i >= 1; --i) {
            const C_c_quip_drop_nums* row = lib->nums.find(i);
            if (row && row->num <= totalDropNum) {
                dropEquipBynum(*row, pos);
                break;
            }
        }
        return;
    }
    unTotalDropNUm += 1;
    if (FightData* fight = record()) fight->unTotalDropNUm = unTotalDropNUm;
    // Grows in a straight line with the misses: base 1000 and step 100 give 1300 after three.
    totalProb = lib->prob + unTotalDropNUm * lib->add;
}

void SceneItemDropManager::dropEquipBynum(const C_c_quip_drop_nums& numcfg, Vec3 pos) {
    const int roll = rng().between(0, kRateUnit);
    int sum = 0;
    for (const C_c_quip_drop_equips& choice : numcfg.equips.rows()) {
        // The chances here are separate shares, added up on the way. With 4000 and 6000 and a roll
        // of 5000, the sum 4000 falls short and 10000 takes the second choice. If the total stays
        // below the roll, nothing is dropped or saved.
        sum += choice.prob;
        if (sum < roll) continue;
        for (const IntList& piece : choice.equip.rows()) {
            const int count = std::max(piece.valueOr(2), 1);
            for (int i = 0; i < count; ++i) {
                // Each copy counts as a drop of its own: a piece with a count of 3 moves the
                // counters by 3.
                addEquipDropNum();
                dropItem(piece.valueOr(1), pos, 1, true);
            }
        }
        saveDropEquipData(true);
        return;
    }
}

void SceneItemDropManager::playDropSound(int id) {
    const auto& sounds = GlobalConfigManager::ChapterCfg2()->dropaudio;
    const CfgText* sound = sounds.find(id);
    if (!sound) sound = sounds.find(kDefaultSoundKey);
    // An item with an empty entry of its own stays silent; the default serves only items with no
    // entry.
    if (sound && !sound->empty()) SoundManager::play(*sound);
}

Ref<ItemObject> SceneItemDropManager::dropItem(int id, Vec3 pos, int value, bool isReal, const Value&) {
    const ItemData* data = GlobalConfigManager::findItem(static_cast<int16_t>(id));
    if (!data) return nullptr;
    playDropSound(id);
    if (isReal) dropItemDic[id] += value;
    hasFlyItem = true;
    // Currency amounts are added as the item drops, before it is collected.
    if (id == kSecondCurrency) FightManager::updateMoney2(value, true);
    if (id == ItemId::Gold) FightManager::TempGold += value;

    const std::string sign = formatText(kPoolSign, data->Res, data->Res);
    Ref<ItemObject> item = Pool::getItemByClass<ItemObject>(sign);
    if (item) {
        // A reused object needs an id of its own for this life, not the one it was last registered
        // under.
        item->objectGid = FightManager::GetGid();
    } else {
        item = makeRef<ItemObject>();
    }
    item->pooltye = sign;
    item->itemData = data;
    item->objectResid = data->Res;
    item->position = pos;
    item->num = value;
    item->isreal = isReal;
    // Runs once the fields are set, since a pooled object still holds the values of its last item
    // until they are overwritten.
    item->onInitialize();
    FightManager::AddSceneObject(item);
    return item;
}

void SceneItemDropManager::save() {
    FightData* fight = record();
    if (!fight) return;
    // A copy: drops of the max wave in progress must not reach the record before it ends.
    fight->dropItem = dropItemDic;
    // The per-max-wave equipment cap counts within one max wave.
    MaxWaveEquipDropNum = 0;
    // The recorded count is cleared along with the live one, or readDropEquipData would bring the
    // old value back on a resume.
    fight->MaxWaveEquipDropNum = 0;
}

void SceneItemDropManager::disposed() {
    dropItemDic.clear();
}

void SceneItemDropManager::addEquipDropNum() {
    LevelEquipDropNum += 1;
    MaxWaveEquipDropNum += 1;
    totalDropNum += 1;
}

// With temp all four counters go to the fight record; without it only the two running totals go to
// the player.
void SceneItemDropManager::saveDropEquipData(bool temp) {
    if (temp) {
        FightData* fight = record();
        if (!fight) return;
        fight->totalDropNum = totalDropNum;
        fight->unTotalDropNUm = unTotalDropNUm;
        fight->LevelEquipDropNum = LevelEquipDropNum;
        fight->MaxWaveEquipDropNum = MaxWaveEquipDropNum;
        return;
    }
    if (!DataManager::player) return;
    DataManager::player->totalDropNum = static_cast<int16_t>(totalDropNum);
    DataManager::player->unTotalDropNUm = static_cast<int16_t>(unTotalDropNUm);
}

// The fight record takes precedence. From the player only the two totals are read, and the stage
// and max wave counts keep their values.
void SceneItemDropManager::readDropEquipData() {
    if (const FightData* fight = record()) {
        totalDropNum = fight->totalDropNum;
        unTotalDropNUm = fight->unTotalDropNUm;
        LevelEquipDropNum = fight->LevelEquipDropNum;
        MaxWaveEquipDropNum = fight->MaxWaveEquipDropNum;
    } else if (DataManager::player) {
        totalDropNum = DataManager::player->totalDropNum;
        unTotalDropNUm = DataManager::player->unTotalDropNUm;
    }
}

void SceneItemDropManager::clearDropEquipData(bool temp) {
    LevelEquipDropNum = 0;
    MaxWaveEquipDropNum = 0;
    if (temp) return;
    if (DataManager::player) {
        DataManager::player->totalDropNum = 0;
        DataManager::player->unTotalDropNUm = 0;
    }
    totalDropNum = 0;
    unTotalDropNUm = 0;
    // The record is cleared too, since it wins over the player when the counters are read back.
    if (FightManager::isFighting && record()) {
        record()->totalDropNum = 0;
        record()->unTotalDropNUm = 0;
    }
}

// ---- Collection.

void SceneItemDropManager::FlyItem(ItemObject& item, Vec3 targetpos, float dur, Action compile) {
    const Ref<ItemObject> self(&item);
    // With no model to move, compile still runs at once, so whatever waits for it goes on; the
    // item is not removed.
    if (item.isDisposed || !item.loadObject) {
        if (compile) compile();
        return;
    }
    Tween& tween = tweens().value(item.loadObject.get(), item.loadObject->localPosition(), targetpos, dur,
                                  [model = item.loadObject](Vec3 at) {
                                      if (model) model->setLocalPosition(at);
                                  });
    tween.ease(Ease::Linear).onComplete(forever, [self, compile = std::move(compile)] {
        if (compile) compile();
        if (self->loadObject && self->baseObject && self->loadObject->parent() != self->baseObject) {
            self->loadObject->setParent(self->baseObject);
        }
        FightManager::RemoveObject(self);
    });
}

void SceneItemDropManager::flySceneItemNew(Action callback, float dur) {
    // Set first, so that the fight goes on even if a flight fails.
    if (callback) {
        // Runs by the clock, not by the end of the flights, and at the fight's own time rate.
        timers().add(dur, 1, TimerCallback(forever, [callback = std::move(callback)] { callback(); }),
                     {.scaled = true, .rate = &FightManager::Timerate});
    }
    SceneBase* scene = GameWorld::Instance().Cur_Scene.get();
    bool anyGold = false;
    if (scene) {
        // Flights remove items, which the registry carries out only at its next update.
        const SceneBase::Registry objects = scene->ObjList();
        for (const auto& [gid, object] : objects) {
            const Ref<ItemObject> item(dynamic_cast<ItemObject*>(object.get()));
            // isvalid is cleared as a flight begins, so an item already on its way is not gathered
            // twice.
            if (!item || !item->isvalid || !item->itemData) continue;
            if (gatherItem(*item) && item->itemData->id == ItemId::Gold) anyGold = true;
        }
    }
    if (anyGold) SoundManager::play("Audio_Getcoins");
}

bool SceneItemDropManager::gatherItem(ItemObject& item) {
    if (!item.itemData) return false;
    if (item.itemData->id == ItemId::Gold) return static_cast<bool>(flySceneCurrency(item));
    return static_cast<bool>(flySceneItemIcon(item));
}

Handle<Tween> SceneItemDropManager::flySceneCurrency(ItemObject& item) {
    const Handle<DFightTopPanel> top = PanelMgr::GetPanel<DFightTopPanel>();
    const Handle<Camera> camera = CameraManager::MainCamera();
    // Until the top bar has loaded its icon has no place to fly to.
    if (!top || !top->isReady() || !PanelMgr::IsShow("DFightTopPanel") || !top->moneyico || !camera ||
        !item.loadObject || !item.baseObject) {
        return nullptr;
    }
    // Cleared only after the checks above, so an item that cannot fly yet remains collectable.
    item.isvalid = false;
    Node& cameraNode = camera->node();
    const float distance = glm::distance(cameraNode.position(), item.loadObject->position());
    // Both ends are kept in camera space and turned back to world space at each step, so the
    // flight keeps its course on the screen while the camera moves.
    const Vec3 target = cameraNode.inverseTransformPoint(top->moneyicopos(distance));
    item.baseObject->setParent(&cameraNode, Keep::World);
    const Vec3 from = cameraNode.inverseTransformPoint(item.loadObject->position());

    const Ref<ItemObject> self(&item);
    const Handle<Node> model = item.loadObject;
    Tween& tween = tweens().value(model.get(), from, target, kFlightSeconds, [model, camera](Vec3 at) {
        if (model && camera) model->setPosition(camera->node().transformPoint(at));
    });
    Handle<Tween> handle(&tween);
    tween.ease(Ease::Linear).onComplete(forever, [self, handle] {
        std::erase(sceneTweeners, handle);
        if (!self->isDisposed) FightManager::RemoveObject(self);
        DFightTopPanel::isRefMoney(true);
        NotificationIDsMgr::send(NotificationIDs::ID_FlyMoney, static_cast<int>(self->itemData->id));
    });
    sceneTweeners.push_back(handle);
    return handle;
}

Handle<ui::Image> SceneItemDropManager::flySceneItemIcon(ItemObject& item, Action complete) {
    if (!item.itemData) return nullptr;
    const int id = item.itemData->id;
    const bool tactical = TacticalPackageManager::GetCfgByid(id) != nullptr;
    // Tactical items fly to the fight panel, so only the others need the top bar to be showing.
    if (!tactical && !PanelMgr::IsShow("DFightTopPanel")) return nullptr;
    item.isvalid = false;
    const Vec3 from = item.getCurPosition();
    FightManager::RemoveObject(Ref<ItemObject>(&item));
    return flyIcon(id, from, kFlightSeconds, Ease::ExpoIn, std::move(complete));
}

void SceneItemDropManager::FlyItemIcon(int item_id, Vec3 pos, float dur, Action complete, Ease easeType) {
    if (item_id < 1) return;
    flyIcon(item_id, pos, dur, easeType, std::move(complete));
}

Handle<ui::Image> SceneItemDropManager::flyIcon(int itemId, Vec3 worldPos, float dur, Ease ease, Action complete) {
    const bool tactical = TacticalPackageManager::GetCfgByid(itemId) != nullptr;
    Handle<ui::Window> panel;
    Vec2 end;
    if (tactical) {
        const Handle<BasePanel> hud = PanelMgr::GetPanel("DFightPanel");
        TacticalPackageManager::OpenDefaultEquip(itemId);
        end = TacticalPackageManager::GetTactPosFromPanel(itemId);
        // Stays null for other items, which makes their flight use the root's coordinates,
        // matching centreInRoot.
        panel = hud;
    } else {
        const Handle<DFightTopPanel> top = PanelMgr::GetPanel<DFightTopPanel>();
        if (!top || !top->isReady() || !top->head) return nullptr;
        end = GlobalFunction::centreInRoot(*top->head);
    }
    const Handle<Camera> camera = CameraManager::MainCamera();
    const Vec3 screen = camera ? camera->worldToScreen(worldPos) : kZero;
    const ui::Component& space = panel ? *panel->content() : ui::root();
    const Vec2 start = space.fromScreen(Vec2(screen));
    const Handle<ui::Image> icon = GlobalFunction::FlyItemIcon(
        itemId, start, end, dur,
        Callback<const Value&>(forever,
                               [itemId, complete = std::move(complete)](const Value& loader) {
                                   std::erase(panelTweeners, loader.handle<ui::Image>());
                                   // The item is added on landing, before the notification and
                                   // complete, so that both come after the new amount.
                                   TacticalPackageManager::addItem(itemId, 1);
                                   NotificationIDsMgr::send(NotificationIDs::ID_UpdateTactical,
                                                            static_cast<int16_t>(itemId));
                                   if (complete) complete();
                               }),
        panel, ease);
    // Listed whoever started it, so that leaving the fight stops it.
    if (icon) panelTweeners.push_back(icon);
    return icon;
}

void SceneItemDropManager::release() {
    // The list is emptied before the loop, because a landing callback erases from it and would
    // upset the iteration.
    for (const Handle<ui::Image>& icon : std::exchange(panelTweeners, {})) {
        if (!icon) continue;
        tweens().kill(icon.get());
        icon->dispose();
    }
    for (const Handle<Tween>& tween : std::exchange(sceneTweeners, {})) {
        if (tween) tween->kill(false);
    }
}

}  // namespace GameWorld::GameScripts::Manager
