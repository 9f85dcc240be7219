#pragma once

#include "screens/progression/RewardScreen.h"

namespace GameWorld::UI::Panel {

/// Shows what the player has just been given.
class DItemGetPanel : public RewardScreen {
public:
    static constexpr const char* NAME = "DItemGetPanel";
    DItemGetPanel() : RewardScreen(NAME) {}

    /// The arguments of `showRewards`. The opener sets them, and hiding resets them.
    static inline int startIndex = 0;
    static inline int doubleNum = 1;
    /// Raised on every hide.
    static inline Event<> closedBack;

private:
    void OnShowed() override { showRewards(startIndex, doubleNum); }
    void OnHided() override;
};

}  // namespace GameWorld::UI::Panel
