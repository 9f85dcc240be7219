/*
 * Builds a sample save and hands it to the cloud data panel's setup.
 */
#include "support/game/CloudSave.h"

#include "data/player/Ids.h"
#include "meta/DataManager.h"
#include "support/game/Panels.h"

namespace support {

using namespace GameWorld;

Ref<PlayerData> cloudCopy() {
    const Ref<PlayerData> copy = makeRef<PlayerData>();
    // Counted from the current player's version, so the copy is 5 ahead whatever that is; the
    // player must already exist.
    copy->data_version = DataManager::player->data_version + 5;
    copy->level = 8;
    copy->exp = 300;
    copy->Money = 128400;
    copy->Diamonds = 350;
    copy->chapter = stageKey(2, 5);
    copy->comguide = true;
    copy->Talent = {{1, 3}, {2, 2}, {4, 1}};
    for (const auto& [slot, id] : {std::pair<uint8_t, int16_t>{0, 203}, {50, 104}, {1, 1102}, {2, 1201}, {5, 1503}}) {
        // The second argument varies with the slot: slots 0, 50, 1, 2 and 5 give 4, 5, 5, 6 and 9,
        // since 50 % 7 is 1.
        copy->BodyEquip[slot] = makeRef<EquipData>(id, 4 + slot % 7, true);
    }
    return copy;
}

}  // namespace support

PANEL_SETUP(DCloudDataPanel) {
    return support::cloudCopy();
}
