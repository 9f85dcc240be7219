/*
 * Cleans up when the reward panel hides, and starts the talk or guide that waited for it to close.
 */
#include "screens/progression/DItemGetPanel.h"

#include "data/player/PlayerData.h"
#include "meta/DataManager.h"
#include "meta/NewGuideManager.h"
#include "meta/TalkManager.h"
#include "platform/ui/Ui.h"
#include "screens/progression/DPlaceIncomePanel.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr int kFirstIncomeTalk = 7;
constexpr int kLastCollectionStep = 4;

void guideBackToTheMap() {
    NewGuideManager::StartGuide(NewGuideManager::Type_Back_Checkpoint);
}

bool hasCompleteCollection(const PlayerData& player) {
    return player._coll > kLastCollectionStep || player._coll1 > kLastCollectionStep;
}

}  // namespace

REGISTER_PANEL(DItemGetPanel);

void DItemGetPanel::OnHided() {
    startIndex = 0;
    doubleNum = 1;
    stopReveal();
    // The exchange clears the flag as it reads it, so the talk runs once per request.
    if (std::exchange(DPlaceIncomePanel::_guide, false)) TalkManager::talk(kFirstIncomeTalk, &guideBackToTheMap);
    if (hasCompleteCollection(*DataManager::player)) NewGuideManager::OnTriggerGuide();
    // Raised last, so arguments that a listener sets for another opening survive the resets.
    closedBack.raise();
}

}  // namespace GameWorld::UI::Panel
