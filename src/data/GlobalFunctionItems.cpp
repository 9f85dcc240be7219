// Texts and sums of numbers, items and attributes.

#include <array>

#include "data/GlobalFunction.h"
#include "data/config/EquipCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/ItemAttrCfg.h"
#include "data/player/PlayerManager.h"
#include "meta/EquipManager.h"
#include "platform/ui/Image.h"

namespace GameWorld::GameScripts::Manager {
namespace {

// Indexed by how often `numToStr` divided by 1000. The largest int, 2147483647, is divided twice
// and shows as 2.14B, so an int never reaches the last entry.
constexpr std::array<std::string_view, 4> _numStr = {"K", "M", "B", "T"};
constexpr int kLargestPlainNumber = 99'999;
constexpr int kOwnedOfNeeded = 0;
constexpr int kNeededOnly = 1;

/// Three digits of `number` / 1000, for a number from 1000 to 999999. The digits past them are cut off, not
/// rounded: 1999999 shows as 1.99M.
std::string thousandsText(int number) {
    // The whole-number division does the cutting: 1234 becomes 123 hundredths and reads 1.23, and
    // 12345 becomes 123 tenths and reads 12.3.
    if (number < 10'000) {
        const int hundredths = number / 10;
        return toText(static_cast<float>(hundredths) / 100);
    }
    if (number < 100'000) {
        const int tenths = number / 100;
        return toText(static_cast<float>(tenths) / 10);
    }
    return std::to_string(number / 1000);
}

std::string inQualityColor(const ItemData& item) {
    return fmt::format("[color=#{}]{}[/color]", GlobalFunction::qualityColorHex(item.Qua), std::string_view(item.Name));
}

std::string percentText(int rate) {
    return toText(static_cast<float>(rate) / 100);
}

}  // namespace

// Six hex digits without the leading #, which the caller's markup adds. Channels are clamped
// first, so each gives exactly two digits: 1.0 is FF and 0.2 is 51, or 33.
std::string GlobalFunction::qualityColorHex(int quality) {
    const Color color = EquipManager::getColor(quality);
    const auto byteOf = [](float channel) { return roundToInt(clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byteOf(color.r), byteOf(color.g), byteOf(color.b));
}

// Up to 99999, and for every negative number, the digits stay as they are. Above that, 123456
// gives 123K, and 12345678 is divided once to 12345 and gives 12.3M.
std::string GlobalFunction::numToStr(int num) {
    if (num <= kLargestPlainNumber) return std::to_string(num);

    int suffix = 0;
    for (; num >= 1'000'000; num /= 1000) ++suffix;
    return fmt::format("{}{}", thousandsText(num), _numStr.at(suffix));
}

// An unknown id leaves the icon's present picture in place.
void GlobalFunction::showItemIcon(int16_t id, ui::Image& icon) {
    if (GlobalConfigManager::findItem(id)) icon.setUrl(getItemIconPth(id));
}

std::string GlobalFunction::getItemIconPth(int16_t id) {
    const ItemData* item = GlobalConfigManager::findItem(id);
    if (!item) return "";
    return EquipManager::getIconPath(IconKind::Item, item->Icon);
}

// Relies on the order of the item types: `Gun` is the first kind of equipment, and every type from
// it upwards counts.
bool GlobalFunction::isEquip(int16_t id) {
    const ItemData* item = GlobalConfigManager::findItem(id);
    return item && item->Type >= EquipType::Gun;
}

bool GlobalFunction::isGift(int16_t id) {
    const auto* use = GlobalConfigManager::ItemAttrCfg2()->cfg.find(id);
    return use && use->pt == ItemAttrCfg::kPack;
}

bool GlobalFunction::isPice(int16_t id) {
    return GlobalConfigManager::ItemComCfg2(id) != nullptr;
}

// The slot is the distance from `Gun`, so a gun gives 0. An unknown item gives -1, and types below
// `Gun` give negative numbers too, so test the sign before using it as an index.
int GlobalFunction::getEquipSiteByItemid(int item_id) {
    const ItemData* item = GlobalConfigManager::findItem(item_id);
    return item ? item->Type - EquipType::Gun : -1;
}

// The bare name comes back when `num` is 0 or less, or when `type` is neither of the two known
// ones. An unknown item gives an empty text.
std::string GlobalFunction::getItemName(int16_t id, bool color, int num, int type) {
    const ItemData* item = GlobalConfigManager::findItem(id);
    if (!item) return "";
    std::string name = color ? inQualityColor(*item) : std::string(item->Name);
    if (num <= 0) return name;

    const int owned = PlayerManager::getItemNum(id);
    if (type == kOwnedOfNeeded) return name + "  " + itemNumString(owned, num);
    if (type == kNeededOnly) return name + GlobalConfigManager::getContent(owned < num ? "equip_33" : "equip_34", num);
    return name;
}

std::string GlobalFunction::itemNumString(int hav, int total, bool max) {
    // Capping changes only the number shown: 12 of 10 reads as 10 of 10. The choice of text stays
    // the same, since the capped number is below `total` exactly when `hav` is.
    const int shown = max ? std::min(hav, total) : hav;
    return GlobalConfigManager::getContent(shown < total ? "equip_7" : "equip_8", shown, total);
}

std::string GlobalFunction::itemNumStringById(int16_t id, int total, bool max) {
    return itemNumString(PlayerManager::getItemNum(id), total, max);
}

std::string GlobalFunction::attName(int index) {
    const auto& names = GlobalConfigManager::EquipCfg2()->attName2;
    // An index below `kKeysPerAttribute` is an attribute's number and becomes the first key of its
    // group; a larger one is a key already. A key without a name borrows the one of its group's
    // first key, which the remainder leads back to.
    const int key = index < kKeysPerAttribute ? wrappingMultiply(index, kKeysPerAttribute) : index;
    CfgText nameKey = names.valueOr(key);
    if (nameKey.empty()) nameKey = names.valueOr(key - key % kKeysPerAttribute);
    if (nameKey.empty()) return "";
    return GlobalConfigManager::getContent(nameKey);
}

// With `b` only the number is returned, and `b2` then decides on the percent sign. Otherwise it is
// name and value, where `index` must be a key that has a name, with no falling back to its group.
// Rates are stored in hundredths of a percent: 1250 shows as +12.5%.
std::string GlobalFunction::attName(int index, int value, bool b, bool b2) {
    const bool isRate = isRateAtt(index);
    const std::string number = isRate ? percentText(value) : std::to_string(value);
    if (b) return isRate && b2 ? number + "%" : number;

    const CfgText* nameKey = GlobalConfigManager::EquipCfg2()->attName2.find(index);
    if (!nameKey) return "";
    const std::string name = GlobalConfigManager::getContent(*nameKey);
    // The language says how a name meets its value: English leaves a space, Chinese none.
    return GlobalConfigManager::getContent(
        "att_value", name,
        fmt::format("[color=#5C1401]{}{}{}[/color]", value > 0 ? "+" : "", number, isRate ? "%" : ""));
}

bool GlobalFunction::isRateAtt(int index) {
    return index % kKeysPerAttribute == 1 || GlobalConfigManager::EquipCfg2()->rate_att.contains(index);
}

bool GlobalFunction::isNoShowAtt(int index) {
    return GlobalConfigManager::EquipCfg2()->att_noshow.contains(index);
}

// Merges `awd1` into `result`, one row per id. `start` is both the first row read and the column
// of the id, with the count in the column after it; the new rows are plain {id, total}. With
// `start` 0, {5, 2} merged into {5, 3}, {7, 1} gives {5, 5}, {7, 1}.
void GlobalFunction::addAwd(const AwardRows& awd1, int start, AwardRows& result) {
    OrderedMap<int, int> totals;
    // `as_const` gives both pointers the same type, without which the braced list would not
    // compile.
    for (const AwardRows* rows : {&awd1, &std::as_const(result)}) {
        for (int index = start; index < countOf(*rows); ++index) {
            const std::vector<int>& row = rows->at(index);
            int& total = totals[row.at(start)];
            // Adding in 64 bits lets a sum beyond int stop at the limit where it would otherwise
            // overflow.
            total = saturate(int64_t{total} + row.at(start + 1));
        }
    }
    // Cleared only now, because its old rows had to be summed first.
    result.clear();
    for (const auto& [id, total] : totals) result.push_back({id, total});
}

void GlobalFunction::addAtt(OrderedMap<int, int>& att1, const OrderedMap<int, int>& att2) {
    for (const auto& [id, value] : att2) {
        int& total = att1[id];
        total = saturate(int64_t{total} + value);
    }
}

// Bits count from 1: `SetBit(1, 3, 1)` sets the bit worth 4 and gives 5. An index outside 1 to 32,
// or a `val` other than 0 and 1, returns `data` unchanged.
int GlobalFunction::SetBit(int data, int index, int val) {
    if (index < 1 || index > 32) return data;
    // The shift is unsigned so that index 32 can reach the sign bit.
    const int bit = static_cast<int>(1u << (index - 1));
    if (val == 1) return data | bit;
    if (val == 0) return data & ~bit;
    return data;
}

}  // namespace GameWorld::GameScripts::Manager
