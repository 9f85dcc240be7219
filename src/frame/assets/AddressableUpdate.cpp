/*
 * Looks for changed content catalogs and downloads them, in two routines. The first initialises
 * the asset system, asks for changes and then either starts the download or ends in Skip.
 * Meanwhile onUpdate times the initialisation and stops the component's routines when it takes too
 * long.
 */
#include "frame/assets/AddressableUpdate.h"

#include "platform/assets/Assets.h"
#include "platform/assets/ContentUpdate.h"
#include "platform/core/Clocks.h"

namespace GameWorld {
namespace {

constexpr int64_t kMillisecondsPerSecond = 1000;

}  // namespace

REGISTER_COMPONENT(AddressableUpdate);

void AddressableUpdate::StartCheckUpdate() {
    routines().start(this, checkUpdate());
}

void AddressableUpdate::StartDownLoad() {
    if (needUpdate) routines().start(this, download());
}

void AddressableUpdate::onUpdate() {
    if (!checkingUpdate) return;
    checkUpdateTime += clocks().delta();
    // The limit itself still passes: 4.99 s plus a frame of 0.02 s gives 5.01 and stops the check,
    // exactly 5 does not.
    if (checkUpdateTime <= CHECKTIMEMAX) return;
    checkingUpdate = false;
    routines().stopAll(this);
    Log::info("Connect Timed Out");
}

Routine AddressableUpdate::checkUpdate() {
    checkingUpdate = true;
    const Ref<AssetRequest> initialization = assets().initialize();
    co_yield initialization->untilDone();

    const int64_t start = clocks().utcMilliseconds();
    const Ref<CatalogCheck> check = checkForCatalogUpdates();
    // Clearing the flag halts the timer, so neither the wait for the catalog answer below nor the
    // download that follows counts toward the limit.
    checkingUpdate = false;
    // The part below a second.
    Log::info("检测时长 {}ms", (clocks().utcMilliseconds() - start) % kMillisecondsPerSecond);
    co_yield check->untilDone();

    if (check->succeeded() && !check->changedCatalogs.empty()) {
        needUpdate = true;
        needUpdateCatalogs = check->changedCatalogs;
    }
    if (needUpdate) {
        StartDownLoad();
    } else {
        Skip();
    }
}

Routine AddressableUpdate::download() {
    isUpdating = true;
    updateHandle = updateCatalogs(needUpdateCatalogs);
    co_yield updateHandle->untilDone();
    isUpdating = false;
    updateHandle = nullptr;
    Skip();
}

}  // namespace GameWorld
