#include "data/player/PlayerData.h"

#include <algorithm>

#include "data/GlobalFunction.h"
#include "data/config/ChapterCfg.h"
#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/LanguageList.h"
#include "data/config/ShopCfg.h"
#include "data/player/PlayerManager.h"
#include "meta/DataManager.h"
#include "platform/services/Device.h"

namespace GameWorld::GameScripts::Manager {
namespace {

constexpr int kFirstSkin = 1;
constexpr int kFallbackLanguage = 2;

int deviceLanguage() {
    const int code = static_cast<int>(device().language);
    return GlobalConfigManager::languageList()->index.valueOr(code, kFallbackLanguage);
}

}  // namespace

void PlayerData::init() {
    if (!_new) return;
    _new = false;

    BodyEquip[BodySlot::Gun] = makeRef<EquipData>(ItemId::StarterGun, true);
    PlayerManager::addEquipBodyNum(ItemId::StarterGun);
    power = GlobalConfigManager::FightCfg2()->power[1];

    const int now = GlobalFunction::nowTime();
    saveTime = now;
    saveWeekTime = now;

    milkUsing = kFirstSkin;
    milkSkin[kFirstSkin] = true;

    for (int chest = 0; chest < countOf(_shopBoxTime); ++chest) {
        _shopBoxTime[chest] = wrappingAdd(now, GlobalConfigManager::ShopCfg()->box->list[chest + 1].cd2);
        _shopTotal.emplace_back();
    }

    language = deviceLanguage();
    // A new player has nothing to lose yet: a failed save is made again with the first change.
    static_cast<void>(save());
}

int PlayerData::shownLanguage() const {
    return _new ? deviceLanguage() : language;
}

void PlayerData::keepToTheContent() {
    // Those that the settings list, after its placeholder, and the one for a device whose language is not listed.
    const int listed = GlobalConfigManager::languageList()->list.rowCount();
    if (language != kFallbackLanguage && (language < 0 || language >= listed)) language = deviceLanguage();

    // Levels count from 1; the tables of what a level needs hold nothing at 0.
    level = std::max(level, 1);

    // No purse is below empty, whatever an older or damaged record says.
    for (int* purse : {&Money, &Diamonds, &power, &exp}) *purse = std::max(*purse, 0);
    for (auto entry = item.begin(); entry != item.end(); ++entry) entry.value() = std::max(entry->second, 0);

    const int lastChapter = std::max(GlobalConfigManager::ChapterCfg2()->cfg.rowCount(), 1);
    chapter_select = std::clamp(chapter_select, 1, lastChapter);
}

void FruitsData::active() {
    light = 1;
    time = GlobalFunction::nowTime();
    int& incomeSince = DataManager::player->place_gift;
    if (incomeSince == 0) incomeSince = time - kFirstPlantingCredit;
}

uint8_t Mail::state() const {
    return valueOr(DataManager::player->_mailState, key());
}

}  // namespace GameWorld::GameScripts::Manager
