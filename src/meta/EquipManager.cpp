/*
 * Answers what a piece of equipment costs, gives and may become, and carries out levelling,
 * evolution and recovery on the player's record. The queries look up the item by its id and then a
 * table row, and a lookup that fails ends in false, 0, null or an empty optional. Each operation
 * repeats its own check, pays, changes the piece and only then notifies the screens. Evolution is
 * built on recovery: its materials are taken apart one by one before the first piece changes its
 * id. The hints at the end reuse the same checks without changing anything.
 */
#include "meta/EquipManager.h"

#include <algorithm>
#include <array>

#include "data/GlobalFunction.h"
#include "data/config/EquipCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerManager.h"
#include "frame/sound/SoundManager.h"
#include "meta/DataManager.h"
#include "meta/NewGuideManager.h"
#include "meta/RedManager.h"
#include "meta/TaskManager.h"
#include "platform/core/Element.h"
#include "platform/core/Timers.h"
#include "screens/progression/DItemGetPanel.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

/// By `IconKind`, from `Fight` on.
constexpr std::array<std::string_view, IconKind::KillStreak> kIconPrefixes = {
    "fightIcon/icon_",     "ItemIcon/icon_",    "milkIcon/icon_",     "FruitIcon/monster_",   "FruitIcon/icon_",
    "lightIcon/icon_",     "milkRes/icon_",     "Chapter/ChapPic_",   "FloorBg/icon_",        "Chapter/LevelIcon_",
    "Common/quality_",     "talentIcon/icon_",  "battle/DefeatFunc_", "EquipSkillIcon/icon_", "Main2/SideFunc_",
    "ShopMall/GoodsIcon_", "RoleImg/icon_",     "LoadingBg/Loading_", "HeadIcon/head_",       "FlyIcon/fly_",
    "talentIcon/bg_",      "battle_fight/Img_", "ShopMall/Eq_",       "TalentSkill/Level_",   "Chapter/gift_",
    "milkIcon/st_bg",      "milkIcon/st_qian",  "milkIcon/gz_",       "milkIcon/st_zezhao",   "battle_fight/kill_",
};
constexpr int kFirstHeadIcon = 7000;
constexpr int kHeadIcons = 1000;

// The hundreds of `SceneRes` are the gun type, so 305 and 312 are both of type 3.
constexpr int kWeaponsPerGunType = 100;
// Joins two numbers into one table key: `Type` 3 with `Type_Equip` 2 reads row 302.
constexpr int kSubKindsPerType = 100;
// Slots 0 to this one match the item types from `EquipType::Gun` on, one to one. The second gun
// and the second trinket break that pattern and are tested separately.
constexpr int kLastPlainSlot = 6;
/// The refund of an evolution is shown once its animation is over.
constexpr float kRefundDelay = 2;

// Elements of `EquipCfg::recoverRate`, and of a row of `combie_equip`.
constexpr int kItemRefundRate = 1;
constexpr int kGoldRefundRate = 2;
constexpr int kEvolutionTarget = 1;
constexpr int kEvolutionRule = 2;
constexpr int kEvolutionCount = 3;

const EquipCfg& table() {
    return *GlobalConfigManager::EquipCfg2();
}

// Null both for a missing piece and for an id without a table row, so callers need one test only.
const ItemData* itemOf(const Ref<EquipData>& equip) {
    return equip ? GlobalConfigManager::findItem(equip->id) : nullptr;
}

const CfgList<EquipCfg::C_e_lv_att>* levelBonusesOf(const ItemData& item) {
    return table().lv_att2.find(item.Type * kSubKindsPerType + item.Type_Equip);
}

// A row is answered only if the item exists too. `isCombie` relies on this when it dereferences
// `itemOf(equip)` without a test.
const IntList* evolutionOf(const Ref<EquipData>& equip) {
    return itemOf(equip) ? table().combie_equip.find(equip->id) : nullptr;
}

/// The worn pieces, then those in the bag.
std::vector<Ref<EquipData>> allPieces() {
    std::vector<Ref<EquipData>> pieces;
    for (const auto& [slot, piece] : DataManager::player->BodyEquip) pieces.push_back(piece);
    pieces.insert(pieces.end(), DataManager::player->equip.begin(), DataManager::player->equip.end());
    return pieces;
}

/// What all the levels of a piece have cost, as one row [id, total] for each item.
AwardRows spentOnLevels(const EquipData& equip) {
    AwardRows spent;
    // Row `level` is the price of leaving that level, so the current one is not paid yet: a piece
    // at level 4 has paid rows 1, 2 and 3. Steps of 10, 20 and 30 of one item give a single row
    // with 60.
    for (int level = 1; level < equip.Level; ++level) {
        const IntRows* costs = EquipManager::lvNeed(equip.id, level);
        if (!costs) break;
        for (const IntList& cost : costs->rows()) mergeAward(spent, cost[1], cost[2]);
    }
    return spent;
}

// The counts by item id are kept apart for worn pieces and for the bag, and `isBody` tells which
// of them has to follow the change.
void changeItemOf(EquipData& equip, int16_t id) {
    if (equip.isBody) {
        PlayerManager::removeEquipBodyNum(equip.id);
        PlayerManager::addEquipBodyNum(id);
    } else {
        PlayerManager::removeEquipNum(equip.id);
        PlayerManager::addEquipNum(id);
    }
    // Comes last, because the removals above need the old id.
    equip.id = id;
}

bool isEmptySlot(int slot) {
    return !PlayerManager::getBodyEquip(slot);
}

int gunTypeOf(const ItemData& gun) {
    return gun.SceneRes / kWeaponsPerGunType;
}

/// The first gun, while it still lacks a partner.
const ItemData* loneGun() {
    // Null also when the first slot is empty, so a result means that exactly the second slot is
    // open.
    return isEmptySlot(BodySlot::SecondGun) ? itemOf(PlayerManager::getBodyEquip(BodySlot::Gun)) : nullptr;
}

}  // namespace

void EquipManager::init() {
    if (!_color.empty()) return;
    // A colour that cannot be parsed still takes its place as a default one. Skipping it would
    // shift the colours of all higher qualities.
    for (const CfgText& color : table().item_color.rows()) _color.push_back(parseColor(color).value_or(Color{}));
}

Color EquipManager::getColor(int quality) {
    init();
    // With no colours the upper bound below would be -1, and `std::clamp` is undefined when its
    // bounds are reversed.
    if (_color.empty()) return {};
    return _color[std::clamp(quality, 0, countOf(_color) - 1)];
}

std::string EquipManager::getIconPath(int kind, int icon) {
    const bool isHead = kind == IconKind::Item && icon >= kFirstHeadIcon && icon < kFirstHeadIcon + kHeadIcons;
    // Recurses once at most, since the new kind is no longer `IconKind::Item`.
    if (isHead) return getIconPath(IconKind::Head, icon % kHeadIcons);
    // Must precede the lookup, which indexes the array without a bounds check.
    if (kind < IconKind::Fight || kind > IconKind::KillStreak) kind = IconKind::Fight;
    return fmt::format("ui://{}{}", kIconPrefixes[kind - IconKind::Fight], icon);
}

int EquipManager::maxLv(int16_t id) {
    const ItemData* item = GlobalConfigManager::findItem(id);
    // The table counts qualities from 1 while `Qua` counts from 0, so quality 2 reads entry 3.
    return item ? table().lvMax.valueOr(item->Qua + 1) : 0;
}

bool EquipManager::isLvMax(const Ref<EquipData>& equip) {
    // A missing piece counts as finished, which lets `canLv` refuse it before any cost is read.
    return !equip || equip->Level >= maxLv(equip->id);
}

bool EquipManager::isInitEqup(const Ref<EquipData>& equip) {
    return equip && equip->Level < 1;
}

const IntRows* EquipManager::lvNeed(const Ref<EquipData>& equip) {
    return equip ? lvNeed(equip->id, equip->Level) : nullptr;
}

const IntRows* EquipManager::lvNeed(int16_t id, int level) {
    const ItemData* item = GlobalConfigManager::findItem(id);
    // Position 0 stands for an unknown item or a type without a position, and has no costs.
    const int position = item ? table().pos_idx.valueOr(item->Type) : 0;
    return position > 0 ? &table().lv[position][level] : nullptr;
}

bool EquipManager::canLv(const Ref<EquipData>& equip, bool tip, bool needmoney) {
    if (isLvMax(equip)) return false;
    const IntRows* costs = lvNeed(equip);
    if (!costs) return false;

    // Stops at the first cost that is not met, so the player gets one message even if several
    // items are short.
    for (const IntList& cost : costs->rows()) {
        if (PlayerManager::itemEnough(cost[1], cost[2], needmoney)) continue;
        if (!tip) return false;
        if (cost[1] == ItemId::Gold) {
            // Asks for the shortfall only: a cost of 500 with 320 in hand asks for 180. Once that
            // is settled, `onLvBack` can tell the screens.
            GlobalFunction::noMoney(ItemId::Gold, cost[2] - DataManager::player->Money, &onLvBack);
        } else {
            PanelMgr::showTip(GlobalConfigManager::getContent("equip_3"));
        }
        return false;
    }
    return true;
}

void EquipManager::onLvBack() {
    NotificationIDsMgr::send(NotificationIDs::ID_ResetEquipLv);
}

bool EquipManager::op_lv(Ref<EquipData> equip) {
    // A true answer also means that `lvNeed` is not null, which the payment below depends on.
    if (!canLv(equip, true, true)) return false;
    // Paid before the level rises, because `lvNeed` reads the current level. The other way round,
    // the player would be charged for the following step.
    PlayerManager::costItem(*lvNeed(equip));
    ++equip->Level;
    PlayerManager::resetPlayerAtt();

    if (equip->isBody) NotificationIDsMgr::send(NotificationIDs::ID_UpdateBodyEquip);
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateBagItem);
    SoundManager::play("Audio_LevelUp");
    RedManager::resetRed(RedManager::BodyEquipLvStar, RedManager::kChanged);
    RedManager::resetRed(RedManager::BodyEquipLv, RedManager::kChanged);
    DataManager::saveData();
    TaskManager::updateTask(TaskManager::ETaskType::Num_Inten_Equip, 0, true);
    NotificationIDsMgr::send(NotificationIDs::ID_EquipLvSuc);
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateMainRed);

    constexpr auto kLesson = NewGuideManager::Type_Inten;
    // Saves the lesson only while it is the running one, so ordinary levelling leaves the guide
    // alone.
    if (NewGuideManager::CurGuideType == kLesson) NewGuideManager::ConstSaveGuide(kLesson);
    return true;
}

std::optional<OrderedMap<int, int>> EquipManager::getLvAtt(const Ref<EquipData>& equip) {
    if (!equip) return std::nullopt;
    return getLvAtt(equip->id, equip->Level);
}

std::optional<OrderedMap<int, int>> EquipManager::getLvAtt(int16_t id, int level) {
    const ItemData* item = GlobalConfigManager::findItem(id);
    if (!item) return std::nullopt;
    const auto* base = table().lv_att.find(id);
    const auto* bonuses = levelBonusesOf(*item);
    // Level 0 has the base attributes alone. The size is tested here because the list is indexed
    // directly below: a list of 11 serves levels 1 to 10.
    const bool levelCounts = level > 0 && (!bonuses || level < bonuses->size());
    // Nothing is answered only if both parts are absent; either one alone is enough for a result.
    if (!base && !levelCounts) return std::nullopt;

    OrderedMap<int, int> attributes;
    if (base) attributes = base->att.entries();
    if (bonuses && levelCounts) GlobalFunction::addAtt(attributes, (*bonuses)[level].att.entries());
    return attributes;
}

int EquipManager::getScore(int16_t id, int level) {
    const ItemData* item = GlobalConfigManager::findItem(id);
    if (!item) return 0;
    const auto* base = table().lv_att.find(id);
    const auto* bonuses = levelBonusesOf(*item);
    const auto* bonus = bonuses && level > 0 ? bonuses->find(level) : nullptr;
    // Either part may be missing and then counts 0: a base of 100 and a level bonus of 35 score
    // 135.
    return (base ? base->s : 0) + (bonus ? bonus->s : 0);
}

bool EquipManager::canCombie(const Ref<EquipData>& equip, bool) {
    const IntList* evolution = evolutionOf(equip);
    if (!evolution) return false;
    const auto serves = [&](const Ref<EquipData>& piece) { return isCombie(equip, piece); };
    // The piece itself is among those counted.
    return std::ranges::count_if(allPieces(), serves) > (*evolution)[kEvolutionCount];
}

// Does not exclude `equip` itself, and `canCombie` counts on that. A caller that lists materials
// has to leave the piece out on its own.
bool EquipManager::isCombie(const Ref<EquipData>& equip, const Ref<EquipData>& candidate) {
    const IntList* evolution = evolutionOf(equip);
    const ItemData* other = itemOf(candidate);
    if (!evolution || !other) return false;

    const ItemData& item = *itemOf(equip);
    switch ((*evolution)[kEvolutionRule]) {
        case SameItem: return item.id == other->id;
        case SameQualityAndType: return item.Qua == other->Qua && item.Type == other->Type;
        default: return false;
    }
}

int EquipManager::combieNeedMoney(int16_t id) {
    const ItemData* item = GlobalConfigManager::findItem(id);
    // The price is read at the quality plus 1, as with the level limit.
    return item ? table().combie_money[item->Qua + 1] : 0;
}

Ref<EquipData> EquipManager::op_combie(std::vector<Ref<EquipData>> equips) {
    const IntList* evolution = equips.empty() ? nullptr : evolutionOf(equips.front());
    // Covers an empty list, a missing first piece and a piece that has no further evolution.
    if (!evolution) return {};
    const Ref<EquipData> equip = equips.front();
    const int cost = combieNeedMoney(equip->id);
    if (DataManager::player->Money < cost) {
        GlobalFunction::noMoney(ItemId::Gold, cost - DataManager::player->Money, &op_combieBack,
                                Params(equips.begin(), equips.end()));
        return {};
    }
    // Copied before anything changes, since the piece is evolved in place and the caller receives
    // the earlier state.
    Ref<EquipData> before = equip->clone();
    PlayerManager::updateMoney(ItemId::Gold, -cost);

    int inheritedSlot = -1;
    AwardRows refunds;
    for (const Ref<EquipData>& material : std::span(equips).subspan(1)) {
        if (!material) continue;
        // The slot has to be read before `op_recover` takes the material off the body. Only the
        // first worn material passes its slot on, and only to a piece that is still in the bag.
        if (inheritedSlot < 0 && !equip->isBody) inheritedSlot = PlayerManager::getBodyEquipIndex(material);
        // Gathers the refund for display only. `op_recover` below works out the same rows and
        // grants them at once without showing them, so the delayed panel pays nothing.
        GlobalFunction::addAwd(recover_get(material, false).value_or(AwardRows{}), 0, refunds);
        op_recover(material, std::nullopt, false, false);
    }
    DItemGetPanel::startIndex = 0;
    DItemGetPanel::doubleNum = 1;
    if (!refunds.empty()) timers().add(kRefundDelay, 1, &onDelayAwd, {.param = refunds});

    changeItemOf(*equip, static_cast<int16_t>((*evolution)[kEvolutionTarget]));
    // Puts the evolved piece where the worn material was, so the player does not end up with an
    // empty slot.
    if (inheritedSlot >= 0) PlayerManager::updateBodyEquip(equip, false, inheritedSlot);
    PlayerManager::resetPlayerAtt();
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateBodyEquip);
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateBagItem);
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateMainRed);
    DataManager::saveData(true);
    return before;
}

void EquipManager::op_combieBack() {
    NotificationIDsMgr::send(NotificationIDs::ID_EquipEvoMoneyBack);
}

void EquipManager::onDelayAwd(const Value& rows) {
    PanelMgr::ShowPanel("DItemGetPanel", rows);
}

bool EquipManager::hasCombine() {
    // The lambda is needed because a default argument is lost when a function is passed by
    // pointer.
    return std::ranges::any_of(allPieces(), [](const Ref<EquipData>& piece) { return canCombie(piece); });
}

std::optional<AwardRows> EquipManager::recover_get(const Ref<EquipData>& equip, bool bbase) {
    const ItemData* item = itemOf(equip);
    if (!item) return std::nullopt;

    AwardRows refund;
    for (const std::vector<int>& spent : spentOnLevels(*equip)) {
        // Gold and other items have separate rates. The product is rounded down, so a rate of 0.5
        // on 15 spent refunds 7, and a row that comes to 0 is dropped.
        const float rate = table().recoverRate[spent[0] == ItemId::Gold ? kGoldRefundRate : kItemRefundRate];
        const int count = floorToInt(rate * static_cast<float>(spent[1]));
        if (count != 0) refund.push_back({spent[0], count});
    }

    const CfgList<IntRows>* byQuality = bbase ? table().recoverItem.find(item->Type) : nullptr;
    if (const IntRows* base = byQuality ? byQuality->find(item->Qua + 1) : nullptr) {
        // Merged rather than appended, so an item that the levels already refund stays in one row.
        for (const IntList& row : base->rows()) mergeAward(refund, row[1], row[2]);
    }
    // May be empty for a known item, which differs from no value: `op_recover` still takes such a
    // piece.
    return refund;
}

bool EquipManager::op_recover(Ref<EquipData> equip, std::optional<AwardRows> rows, bool showAwd, bool bbase) {
    // Rows from the caller replace the refund entirely, and then `bbase` has no effect.
    if (!rows) rows = recover_get(equip, bbase);
    if (!equip || !rows) return false;
    const bool wasOwned = equip->isBody ? PlayerManager::removeBodyEquip(equip) : PlayerManager::removeEquip(equip);
    // Removal comes before payment, so a piece that could not be removed pays nothing.
    if (!wasOwned) return false;

    PlayerManager::addItem(*rows, showAwd, 0);
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateMainRed);
    return true;
}

bool EquipManager::canWearEquip() {
    for (int slot = 0; slot <= kLastPlainSlot; ++slot) {
        // The loop index serves both as slot and as offset from `EquipType::Gun`: slot 3 looks for
        // type `Gun` + 3.
        if (isEmptySlot(slot) && PlayerManager::getBagEquipByType(EquipType::Gun + slot)) return true;
    }
    const ItemData* gun = loneGun();
    if (gun && PlayerManager::getBagWeaponByType(gunTypeOf(*gun))) return true;
    return isEmptySlot(BodySlot::SecondTrinket) && PlayerManager::getBagEquipByType(EquipType::Trinket);
}

bool EquipManager::canWearEquip(int16_t id) {
    const ItemData* item = GlobalConfigManager::findItem(id);
    // Types below `Gun` have no slot, and the subtraction below would turn negative for them.
    if (!item || item->Type < EquipType::Gun) return false;
    if (isEmptySlot(item->Type - EquipType::Gun)) return true;
    if (item->Type == EquipType::Trinket) return isEmptySlot(BodySlot::SecondTrinket);
    const ItemData* gun = loneGun();
    // The second gun has to differ in type from the first. Beside a gun with `SceneRes` 305, one
    // with 312 does not fit and one with 412 does.
    return item->Type == EquipType::Gun && gun && gunTypeOf(*gun) != gunTypeOf(*item);
}

bool EquipManager::canEquipLv(int kind) {
    // `StarHint` and unknown kinds answer false without looking at the pieces.
    return (kind == LevelOrStarHint || kind == LevelHint) && canEquipLvNum() > 0;
}

int EquipManager::canEquipLvNum() {
    int count = 0;
    for (const auto& [slot, piece] : DataManager::player->BodyEquip) {
        // Gold is left out of the test and no tip is shown, because a hint must not open messages.
        if (canLv(piece, false, false)) ++count;
    }
    return count;
}

bool EquipManager::hasNewItem() {
    return !PlayerManager::_newEquip.empty();
}

}  // namespace GameWorld::GameScripts::Manager
