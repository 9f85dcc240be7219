/*
 * Puts two records side by side and lets the player choose which one to keep. Both cards go
 * through the same binding and filling code, so they differ only in the record handed to fillCard.
 * Accepting replaces the live record, saves it and tells the other screens; closing goes through a
 * confirmation and leaves the live record alone. Hiding stops the running guide and looks for a
 * new one a moment later.
 */
#include "screens/lobby/DCloudDataPanel.h"

#include <fmt/format.h>

#include "data/GlobalFunction.h"
#include "data/config/ChapterCfg.h"
#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/Ids.h"
#include "fight/run/FightManager.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "meta/NewGuideManager.h"
#include "meta/NewTalentManager.h"
#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"
#include "screens/lobby/DsettingUpdatePanel.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr float kGuideDelay = 1;
constexpr uint8_t kBodySlots[] = {0, 1, 2, 3, 4, 5, 6, BodySlot::SecondGun, BodySlot::SecondTrinket};

/// The furthest stage cleared, as "3-7". A chapter just entered has a key of stage 0: its progress is then the last
/// stage of the chapter before it, and a record that has cleared nothing shows a dash rather than "1-0".
std::string furthestStage(int key) {
    // A key of 4 * kStagesPerChapter, with 20 stages in chapter 3, reads "3-20". At chapter 1,
    // stage 0, there is no earlier chapter to fall back on, so it ends as the dash.
    int chapter = key / kStagesPerChapter;
    int stage = key % kStagesPerChapter;
    if (stage == 0 && chapter > 1) {
        if (const ChapterCfg::C_c_cfg* before = ChapterManager::getChapter(chapter - 1)) {
            chapter -= 1;
            stage = static_cast<int>(before->list.rowCount());
        }
    }
    return stage > 0 ? fmt::format("{}-{}", chapter, stage) : std::string("—");
}

}  // namespace

REGISTER_PANEL(DCloudDataPanel);

void DCloudDataPanel::CreateComponents() {
    bindClick("m_close", &DCloudDataPanel::onClickClose);
    bindClick("YesBtn", &DCloudDataPanel::onYes);
    bindCard(0);
    bindCard(1);
    child("d1/txt1").setText(GlobalConfigManager::getContent("setting_1"));
}

void DCloudDataPanel::bindCard(int index) {
    auto& root = child<ui::Component>(fmt::format("d{}", index));
    Card& card = _cards[index];
    auto& header = root.child<ui::Component>("n56");
    card.levelBar = header.child<ui::ProgressBar>("n50");
    card.level = card.levelBar->child<ui::Text>("LevelTxt");
    card.maxLevel = card.levelBar->child("Txt");
    card.gold = header.child<ui::Button>("n52");
    card.gems = header.child<ui::Button>("n51");
    card.talents = root.child<ui::Text>("giftLv");
    card.chapter = root.child<ui::Text>("chapter");
    for (const uint8_t slot : kBodySlots) {
        // Only the cells that this card really has enter the map, so fillCard never meets a
        // missing one.
        if (auto cell = root.findChild<ui::Component>(fmt::format("Equip{}", slot))) card.equips[slot] = cell;
    }
}

void DCloudDataPanel::OnShowed() {
    const Ref<PlayerData> given = _params.ref<PlayerData>();
    if (!given) return;

    player = given;
    fillCard(_cards[0], *player);
    fillCard(_cards[1], *DataManager::player);
}

void DCloudDataPanel::fillCard(Card& card, const PlayerData& record) {
    card.gold->setText(GlobalFunction::numToStr(record.Money));
    card.gems->setText(std::to_string(record.Diamonds));

    card.level->setText(std::to_string(record.level));
    const auto& needed = GlobalConfigManager::FightCfg2()->player_exp2;
    // The level is the index into the table. With 60 rows, levels 0 to 59 have a next level to
    // fill towards; from 60 on the bar is empty and the maxLevel label shows instead.
    const bool isBelowTop = record.level >= 0 && record.level < needed.size();
    // A table row of 0 would divide by zero; it shows as an empty bar.
    const int need = isBelowTop ? needed[record.level] : 0;
    // Widened to 64 bits before the multiplication, since an exp above some 21 million times 100
    // no longer fits in 32 bits. An exp of 150 with 200 needed gives 75.
    card.levelBar->setValue(need > 0 ? saturate(int64_t{record.exp} * 100 / need) : 0);
    card.maxLevel->setVisible(!isBelowTop);

    card.talents->setText(std::to_string(NewTalentManager::GetLevels(record)));
    card.chapter->setText(furthestStage(record.chapter));

    for (const auto& [slot, cell] : card.equips) {
        // The slot may be absent from the record or present with no equipment in it; both hide the
        // cell.
        const Ref<EquipData>* piece = findValue(record.BodyEquip, slot);
        if (piece && *piece) {
            cell->setVisible(true);
            ItemRener::showItem(cell, *piece);
        } else {
            cell->setVisible(false);
        }
    }
}

void DCloudDataPanel::onYes() {
    if (!player) return;

    // Takes along every count and cache worked out from the old record, before any screen hears of it.
    DataManager::replacePlayer(player);
    // The save and the notification come after the swap, so both work from the record just taken.
    DataManager::saveData(true);
    hide();
    NotificationIDsMgr::send(ID_UpdateAllData);
    PanelMgr::ShowPanel(DsettingUpdatePanel::NAME, true);
}

void DCloudDataPanel::onClickClose() {
    // Nothing is hidden yet: the panel stays up behind the question until keepLocal is called.
    PanelMgr::showMsgBox3(GlobalConfigManager::getContent("cloud_1"), "", "", {this, &DCloudDataPanel::keepLocal});
}

void DCloudDataPanel::keepLocal() {
    hide();
}

void DCloudDataPanel::OnHided() {
    NewGuideManager::StopGuide();
    // This timer is meant to outlive the showing, as lookForGuides has its work to do once the
    // panel is gone.
    timers().after(kGuideDelay, this, &DCloudDataPanel::lookForGuides);
}

void DCloudDataPanel::lookForGuides() {
    if (!FightManager::isPopPlace) NewGuideManager::OnTriggerGuide();
}

}  // namespace GameWorld::UI::Panel
