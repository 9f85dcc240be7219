// The skins of the milk-tea shop.

#include <algorithm>

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerManager.h"
#include "meta/DataManager.h"
#include "meta/EquipManager.h"
#include "meta/PlaceManager.h"
#include "meta/RedManager.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

// Elements of a skin's `open`, and the kinds of lock.
constexpr int kLockKind = 1;
constexpr int kLockItem = 2;
constexpr int kLockCount = 3;
enum LockKind { ByItem = 1, NotByPlayer = 2 };

constexpr Color kPlainMilk = Color::rgb(0xFFFFFF);

// Skins are numbered from 1, so the row count is also the last index that the loops below visit.
int lastSkin() {
    return GlobalConfigManager::PlaceCfg2()->milkShop.rowCount();
}

bool costsItems(const PlaceManager::SkinCfg& skin) {
    return skin.open && skin.open[kLockKind] == ByItem;
}

}  // namespace

const PlaceManager::SkinCfg* PlaceManager::getMilkShop(int index) {
    return GlobalConfigManager::PlaceCfg2()->milkShop.find(index);
}

// A missing or invalid row gives false, a row without `open` gives true, and an item lock needs
// the full count in hand. Other kinds of lock, NotByPlayer among them, give false. Ownership is
// not looked at here, so callers test it themselves.
bool PlaceManager::milkCanLock(int index) {
    const SkinCfg* skin = getMilkShop(index);
    if (!skin || skin->invalid) return false;
    if (!skin->open) return true;
    return costsItems(*skin) && PlayerManager::getItemNum(skin->open[kLockItem]) >= skin->open[kLockCount];
}

bool PlaceManager::hasMilkRed() {
    for (int index = 1; index <= lastSkin(); ++index) {
        if (milkSkinState(index) == SkinNotOwned && milkCanLock(index)) return true;
    }
    return false;
}

// The skin in use is reported as SkinInUse even if it is also in milkSkin, so a test for ownership
// must compare with SkinNotOwned rather than SkinOwned.
PlaceManager::SkinState PlaceManager::milkSkinState(int index) {
    if (index == DataManager::player->milkUsing) return SkinInUse;
    return DataManager::player->milkSkin.contains(index) ? SkinOwned : SkinNotOwned;
}

CfgText PlaceManager::milkLockStr(int index) {
    const SkinCfg* skin = getMilkShop(index);
    if (!skin || !skin->open) return {};
    if (skin->open[kLockKind] == NotByPlayer) return GlobalConfigManager::getContent("place_24");
    if (!costsItems(*skin)) return {};

    const auto item = static_cast<int16_t>(skin->open[kLockItem]);
    return GlobalConfigManager::getContent("place_25", GlobalFunction::getItemIconPth(item),
                                           GlobalFunction::itemNumStringById(item, skin->open[kLockCount], true));
}

// Ownership is not checked here; milkActiveSkin records the skin before it calls this.
void PlaceManager::useSkin(int index) {
    DataManager::player->milkUsing = index;
    NotificationIDsMgr::send(NotificationIDs::ID_ChangeMilkSkin);
    DataManager::saveData();
}

bool PlaceManager::milkActiveSkin(int index) {
    if (milkSkinState(index) != SkinNotOwned || !milkCanLock(index)) return false;
    // milkCanLock returned true, so the row exists and the items of an item lock are in hand.
    const SkinCfg& skin = *getMilkShop(index);
    if (costsItems(skin)) PlayerManager::costItem(skin.open[kLockItem], skin.open[kLockCount]);

    DataManager::player->milkSkin[index] = true;
    forgetCaches();
    // Unlocking spends items and leaves one skin fewer to unlock, so it can only put the dot out,
    // and a kept answer of false still holds.
    RedManager::resetRed(RedManager::milkSkin, RedManager::kLost);
    // This call also saves, so it must follow the payment and the new milkSkin entry.
    useSkin(index);
    PanelMgr::ShowPanel("DPlaceActivePanel", NewSkinNotice + index);
    return true;
}

std::string PlaceManager::milkUsePath() {
    const int index = DataManager::player->milkUsing;
    const SkinCfg* skin = index != 0 ? getMilkShop(index) : nullptr;
    return skin ? EquipManager::getIconPath(IconKind::Skin, skin->icon) : std::string();
}

PlaceManager::SkinBonus PlaceManager::milkAtt() {
    // _att1 alone tells whether both sums are kept, so the two must be filled and dropped
    // together.
    if (_att1 != kStale) return {_att1, _att2};
    _att1 = 0;
    _att2 = 0;
    for (int index = 1; index <= lastSkin(); ++index) {
        const SkinCfg* skin = getMilkShop(index);
        if (!skin || milkSkinState(index) == SkinNotOwned) continue;
        // Negative values count as 0: two owned skins with 5 and -1 give 5.
        _att1 += std::max(skin->att.valueOr(1), 0);
        _att2 += std::max(skin->att.valueOr(2), 0);
    }
    return {_att1, _att2};
}

Color PlaceManager::getMilkColor(int index) {
    if (const Color* known = findValue(_milkColor, index)) return *known;
    const PlotCfg* plot = getFruits(index);
    // White is returned without being kept, so a later call looks the plot up again.
    if (!plot) return kPlainMilk;
    return _milkColor[index] = Color{plot->c[1], plot->c[2], plot->c[3], 1};
}

// The first skin whose lock asks for the item fills `items` with the number held, the number
// needed and the skin's index: holding 4 of 10 for skin 3 gives {4, 10, 3}. When the result is
// false, `items` is left empty.
bool PlaceManager::isMilkItem(int item, std::vector<int>& items) {
    items.clear();
    for (int index = 1; index <= lastSkin(); ++index) {
        const SkinCfg* skin = getMilkShop(index);
        if (!skin || !costsItems(*skin) || skin->open[kLockItem] != item) continue;
        items = {PlayerManager::getItemNum(static_cast<int16_t>(item)), skin->open[kLockCount], index};
        return true;
    }
    return false;
}

}  // namespace GameWorld::GameScripts::Manager
