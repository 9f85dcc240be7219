#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// Asks whether to leave the game's own advert before its reward is due.
class DMainAdMsgPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DMainAdMsgPanel";

    DMainAdMsgPanel();

    /// The back key stays.
    void OnClosePanel() override { onStay(); }

protected:
    void CreateComponents() override;

private:
    void onLeave();
    void onStay();
};

}  // namespace GameWorld::UI::Panel
