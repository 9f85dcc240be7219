// Which guide is due, and which are done.

#include <algorithm>

#include "data/GlobalFunction.h"
#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerManager.h"
#include "fight/actors/PlayerObject.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/GunManager.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "meta/NewGuideManager.h"
#include "meta/PlaceManager.h"
#include "monsters/MonsterView.h"

namespace GameWorld::GameScripts::Manager {
namespace {

using Guides = NewGuideManager;
using Trigger = GuideCfg::C_g_trigger;

// Where the campaign teaches what.
constexpr int kAimStage = stageKey(1, 1);
constexpr int kHatStage = stageKey(1, 4);
constexpr int kBuyLightStage = stageKey(1, 5);
constexpr int kBuySpringStage = stageKey(1, 6);
constexpr int kChangeGunStage = stageKey(1, 6);
constexpr int kThrowerStage = stageKey(1, 6);
constexpr int kTalentStage = stageKey(1, 7);
constexpr int kFlierStage = stageKey(1, 9);
constexpr int kShotgunStage = stageKey(2, 2);

constexpr int kThrowerMonster = 1001;
constexpr int kThrowerSkill = 57;
constexpr int kFlierMonster = 127;
constexpr int kRifleType = 2;
constexpr int kShotgunType = 3;
constexpr int kVariantsPerGunType = 100;
constexpr int kFirstPlot = 1;

/// A collection's count once it has every piece, and only the gun is left to hand over.
constexpr int kCollectionFull = 4;

bool isFightAt(int stage) {
    return stageKey(FightManager::CurChapter, FightManager::CurLevel) == stage;
}

bool isPlayerIdleAt(int stage) {
    if (!isFightAt(stage) || !FightManager::_player) return false;
    return !FightManager::_player->ismoveing && !GunManager::Instance().waitingAngle;
}

bool isDueWithoutTrigger(int guide) {
    switch (guide) {
        case Guides::Type_Aim_Tree: return isFightAt(kAimStage) && FightManager::CurMaxWave() == 1;
        case Guides::Type_Buy_Light: return isFightAt(kBuyLightStage);
        case Guides::Type_Buy_Spring: return isFightAt(kBuySpringStage);
        default: return true;
    }
}

/// Stage 1-6 teaches the switch to the rifle; a player who brings it in hand has done what it teaches.
bool shouldChangeToRifle() {
    if (!isPlayerIdleAt(kChangeGunStage)) return false;
    // Until the fight has put a worn gun in hand, the gun manager still holds what the last fight ended with.
    const GunManager& guns = GunManager::Instance();
    const bool holdsWornGun = guns.CurGunIdx == BodySlot::Gun || guns.CurGunIdx == BodySlot::SecondGun;
    if (!holdsWornGun || !PlayerManager::CanBodyGunByType(kRifleType)) return false;
    if (guns.gunType() != kRifleType) return true;
    Guides::ConstSaveGuide(Guides::Type_Change_Gun);
    return false;
}

bool shouldChangeToShotgun() {
    if (!isPlayerIdleAt(kShotgunStage)) return false;
    return PlayerManager::CanBodyGunByType(kShotgunType) && FightManager::_player->gun_type() != kShotgunType;
}

const ItemData& itemOf(const EquipData& piece) {
    const ItemData* item = GlobalConfigManager::findItem(piece.id);
    if (!item) fail("There is no item {}", piece.id);
    return *item;
}

bool fits(const EquipData& piece, int slot) {
    const int firstSlot = GlobalFunction::getEquipSiteByItemid(piece.id);
    return firstSlot == slot || (slot == BodySlot::SecondGun && firstSlot == BodySlot::Gun);
}

/// Whether the player has dressed without help, so that the bag cannot improve every listed slot.
bool hasOutgrownDressing(const IntList& slotsPlusOne) {
    bool canImproveAll = true;
    bool metWornPiece = false;
    for (const int entry : slotsPlusOne.rows()) {
        const int slot = entry - 1;
        const Ref<EquipData> worn = PlayerManager::getBodyEquip(slot);
        // A piece worn with nothing in the bag for its slot counts too: the player wore the only one.
        if (worn) metWornPiece = true;
        bool canImprove = false;
        for (const Ref<EquipData>& piece : DataManager::player->equip) {
            if (!fits(*piece, slot)) continue;
            if (!worn || itemOf(*worn).Qua < itemOf(*piece).Qua) canImprove = true;
        }
        if (!canImprove) canImproveAll = false;
    }
    return metWornPiece && !canImproveAll;
}

bool wearsGunAsGoodAs(const EquipData& spare, int gunType) {
    for (const int slot : {BodySlot::Gun, BodySlot::SecondGun}) {
        const Ref<EquipData> worn = PlayerManager::getBodyEquip(slot);
        if (!worn || itemOf(*worn).SceneRes / kVariantsPerGunType != gunType) continue;
        return itemOf(*worn).Qua >= itemOf(spare).Qua;
    }
    return false;
}

/// Records the guide as complete when the player has already done what it would teach.
bool hasSomethingToWear(EGuideType guide, const Trigger& trigger) {
    bool isOutgrown = false;
    if (trigger.step) {
        const bool isAlwaysTaught = guide == Guides::Type_Equip || guide == Guides::Type_Gun_Type;
        isOutgrown = !isAlwaysTaught && hasOutgrownDressing(trigger.step);
    } else if (trigger.gun > 0) {
        const Ref<EquipData> spare = PlayerManager::getBagGunByType(trigger.gun);
        if (!spare) return false;
        isOutgrown = wearsGunAsGoodAs(*spare, trigger.gun);
    }
    if (isOutgrown) Guides::ConstSaveGuide(guide);
    return !isOutgrown;
}

bool isStageReached(EGuideType guide, int stage) {
    if (stage <= 0) return true;
    if (ChapterManager::getLevelStar(stage) < 1) return false;

    // The hat may still lie in its star box.
    const bool waitsForBox = guide == Guides::Type_Equip_Hat && stage == kHatStage && ChapterManager::hasRed();
    return !waitsForBox || Guides::IsCompleteGudieID(Guides::Type_StarBox);
}

/// The star box lesson points at the chapter's first box. A player who has opened a box already knows the way, and one
/// without a box to open would be shown a box that only says how many stars it still needs.
bool hasTheFirstBoxToOpen() {
    if (std::ranges::any_of(DataManager::player->ChapterStarAwd,
                            [](const auto& chapter) { return !chapter.second.empty(); })) {
        Guides::ConstSaveGuide(Guides::Type_StarBox);
        return false;
    }
    return ChapterManager::canGetChapterStarAward(1, 1) == ChapterManager::Claimable;
}

bool wearsUnlevelledPiece(int slot) {
    const Ref<EquipData> worn = PlayerManager::getBodyEquip(slot);
    return worn && worn->Level <= 1;
}

bool holds(EGuideType guide, const Trigger& trigger) {
    if (!isStageReached(guide, trigger.level)) return false;
    if (trigger.plant > 0 && !Guides::isFirstPlotPlanted()) return false;
    if (trigger.tarlv > 0 && !isFightAt(trigger.tarlv)) return false;
    if (trigger.millk > 0 && PlaceManager::GetHarvestMoney() < trigger.millk) return false;
    if (!hasSomethingToWear(guide, trigger)) return false;
    return trigger.inten < 1 || wearsUnlevelledPiece(trigger.inten - 1);
}

}  // namespace

bool NewGuideManager::FastGuide(EGuideType eGuideType, bool istrigg) {
    if (!IsTriggrtGuide(eGuideType, istrigg)) return false;
    StartGuide(eGuideType);
    return true;
}

void NewGuideManager::OnTriggerGuide() {
    // Panels can be hidden before the player record has been read.
    if (!DataManager::player || canCollGun() || canColl1Gun()) return;

    for (const auto& [guide, trigger] : GlobalConfigManager::GuideCfg()->trigger) {
        if (!IsTriggrtGuide(guide, true)) continue;
        StartGuide(guide);
        return;
    }
}

bool NewGuideManager::IsTriggrtGuide(int guideid, bool istrigg) {
    if (IsCompleteGudieID(guideid)) return false;
    const Trigger* trigger = GlobalConfigManager::GuideCfg()->trigger.find(guideid);
    if (!trigger && istrigg) return isDueWithoutTrigger(guideid);

    switch (guideid) {
        case Type_Change_Gun2_2: return shouldChangeToShotgun();
        case Type_Talent: return DataManager::player->chapter == kTalentStage;
        case Type_Change_Gun: return shouldChangeToRifle();
        case Type_StarBox: return trigger && holds(Type_StarBox, *trigger) && hasTheFirstBoxToOpen();
        default: return trigger && holds(static_cast<EGuideType>(guideid), *trigger);
    }
}

bool NewGuideManager::IsCompleteGudieID(int id) {
    return !IsOpen || DataManager::player->guides.contains(static_cast<uint8_t>(id));
}

void NewGuideManager::ConstSaveGuide(EGuideType eGuideType) {
    DataManager::player->guides[static_cast<uint8_t>(eGuideType)] = true;
    DataManager::saveData(true);
}

bool NewGuideManager::isFirstPlotPlanted() {
    return PlaceManager::getTime(kFirstPlot) > 0;
}

bool NewGuideManager::canCollGun() {
    const PlayerData& player = *DataManager::player;
    if (player._coll >= kCollectionFull) return player._coll == kCollectionFull;
    return player.chapter >= GlobalConfigManager::FightCfg2()->chapter_coll[1][1] + player._coll;
}

bool NewGuideManager::canColl1Gun() {
    const PlayerData& player = *DataManager::player;
    if (player._coll1 >= kCollectionFull) return player._coll1 == kCollectionFull;
    const auto isReached = [&](const IntList& piece) { return player.chapter >= piece[1]; };
    return player._coll1 < std::ranges::count_if(GlobalConfigManager::FightCfg2()->chapter_coll1.rows(), isReached);
}

bool NewGuideManager::canGuideBry(const FightObject& fightObject, int skillId) {
    if (skillId != kThrowerSkill || DataManager::player->blueGuide || !isFightAt(kThrowerStage)) return false;
    return monsterRowOf(fightObject) == kThrowerMonster;
}

bool NewGuideManager::canGuideFly(const FightObject& flier) {
    return monsterRowOf(flier) == kFlierMonster && !DataManager::player->flyGuide && isFightAt(kFlierStage);
}

}  // namespace GameWorld::GameScripts::Manager
