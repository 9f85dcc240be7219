/*
 * Works out which sign-in day can be claimed now, and pays it. The progress is two saved fields,
 * the last claimed day and the time of that claim; the payout and the red dot both ask canClaim,
 * which adds the table's bounds to canGetAwd.
 */
#include "meta/SigninManager.h"

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/SigninCfg.h"
#include "data/player/PlayerManager.h"
#include "meta/DataManager.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

bool canClaim(int day) {
    // canGetAwd never looks at the table, so this check keeps the lookup in getAward inside it.
    if (day < 1 || day >= GlobalConfigManager::SigninCfg()->day.size()) return false;
    return SigninManager::canGetAwd(day) == SigninManager::Claimable;
}

}  // namespace

SigninManager::DayState SigninManager::canGetAwd(int day) {
    const PlayerData& player = *DataManager::player;
    if (day <= player.signinDay) return Claimed;
    // With signinDay 3, day 3 is Claimed, day 5 is Later, and only day 4 reaches the date test.
    if (day - 1 > player.signinDay) return Later;
    return GlobalFunction::getDiffDaysFromTime(player.signinTime) > 0 ? Claimable : Tomorrow;
}

void SigninManager::getAward(int day) {
    if (!canClaim(day)) return;

    DataManager::player->signinTime = GlobalFunction::nowTime();
    DataManager::player->signinDay = day;
    PlayerManager::addItem(GlobalConfigManager::SigninCfg()->day[day], true, 1, 1, true, "Event", "checkin");
    DataManager::saveData(true);
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateSigninAwad);
}

bool SigninManager::hasRead() {
    return canClaim(wrappingAdd(DataManager::player->signinDay, 1));
}

}  // namespace GameWorld::GameScripts::Manager
