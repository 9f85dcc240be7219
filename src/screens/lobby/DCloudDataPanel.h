#pragma once

#include <map>

#include "data/player/PlayerData.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// Offers a cloud copy of the record that was saved more often than the local one, beside it. The parameter is the
/// cloud `PlayerData`; without one the cards stay as they were.
class DCloudDataPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DCloudDataPanel";
    DCloudDataPanel() : BasePanel(NAME) {}

    /// The copy that was offered last.
    Ref<PlayerData> player;

    /// Closing asks first; its OK keeps the local record.
    void onClickClose() override;
    void OnClosePanel() override { onClickClose(); }

private:
    /// One record's side: card 0 is the cloud copy, card 1 the local record.
    struct Card {
        Handle<ui::Button> gold, gems;
        Handle<ui::Text> level;
        Handle<ui::ProgressBar> levelBar;
        Handle<ui::Object> maxLevel;
        Handle<ui::Text> talents, chapter;
        /// Body slot to its equipment cell; a card has only some of them.
        std::map<uint8_t, Handle<ui::Component>> equips;
    };

    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;

    void bindCard(int index);
    void fillCard(Card& card, const PlayerData& record);
    /// Takes the cloud copy.
    void onYes();
    void keepLocal();
    void lookForGuides();

    Card _cards[2];
};

}  // namespace GameWorld::UI::Panel
