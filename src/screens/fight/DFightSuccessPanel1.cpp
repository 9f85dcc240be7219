/*
 * Shows a won stage's rewards first and pays them on the claim, plain or multiplied for a video.
 * UpdateAWD builds the rows without granting them: once on opening for display, and again in
 * UpdateData with the factor that is paid. The flag claimed lets one claim through per showing,
 * and canClaim holds off the back key until the buttons are open. A plain claim hides at once,
 * while a multiplied one first waits for the reward popup. OnHided gives back the pause and leaves
 * the fight.
 */
#include "screens/fight/DFightSuccessPanel1.h"

#include <algorithm>

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/Ids.h"
#include "data/player/PlayerManager.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "frame/sound/NewSoundManager.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "meta/EquipManager.h"
#include "meta/NewGuideManager.h"
#include "meta/advManager.h"
#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"
#include "screens/progression/DItemGetPanel1.h"
#include "services/LogEventManager.h"
#include "services/MobileAdsManager.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightSuccessPanel1);

namespace {

constexpr float kPopupDelay = 0.8f;
constexpr float kButtonsAt = 0.5f;

const ChapterCfg::C_c_cfg_list* currentStage() {
    return ChapterManager::getChapterLevel(FightManager::CurChapter, FightManager::CurLevel);
}

/// What the video claim multiplies by. A stage without a factor pays it as the plain one, rather than nothing.
int videoFactor() {
    const ChapterCfg::C_c_cfg_list* stage = currentStage();
    return stage ? std::max(stage->awdMultiply, 1) : 1;
}

}  // namespace

void DFightSuccessPanel1::CreateComponents() {
    bind(m_star, "stars/star");
    bind(t0, "t0");
    bind(t2, "t2");
    bind(texLoader, "card/conditionlist");
    for (int slot = 0; slot < kSlots; ++slot) {
        bind(arrCom[slot], "card/n66/n" + std::to_string(slot));
        // slot is captured by value, as the loop variable is gone when the click comes.
        arrCom[slot]->onClick.add(this, [this, slot] { ItemTip(slot); });
    }
    bind(multiplyBtn, "n52");
    bind(multiplyText, "n52/title");
    bind(normalBtn, "n20");
    bind(effGraph, "n47");
    multiplyBtn->onClick.add(this, &DFightSuccessPanel1::onMultiply);
    normalBtn->onClick.add(this, &DFightSuccessPanel1::onNormal);
}

void DFightSuccessPanel1::OnShowed() {
    advManager::prepareVideo();
    claimed = false;
    canClaim = false;
    isBackClose = false;
    FightManager::addPauseNum();
    if (NewGuideManager::CurGuideType == NewGuideManager::Type_Aim_Tree) NewGuideManager::NextGuide();
    holdBack(*multiplyBtn);
    holdBack(*normalBtn);
    showStars(*m_star, FightManager::CurStar);
    const ChapterCfg::C_c_cfg_list* stage = currentStage();
    texLoader->setUrl(EquipManager::getIconPath(IconKind::Chapter, stage ? stage->chapterPic : 0));
    // The button names the factor that the claim pays.
    multiplyText->setText(GlobalConfigManager::getContent("fightWin_multiply", videoFactor()));

    UpdateAWD(0);
    // The collection pieces that the lobby's popups pay for this win are shown with the rest, and not paid here.
    AwardRows shownRows = _awd;
    // Added to the copy behind the placeholder, so _awd stays free of them.
    for (const int piece : duePieces()) shownRows.insert(shownRows.begin() + 1, {0, piece, 1});
    bool showsAny = false;
    for (int slot = 0; slot < kSlots; ++slot) {
        ui::Component& cell = *arrCom[slot];
        // Clears the key of an earlier showing, so that ItemTip stays silent on an unused slot.
        cell._key = {};
        // Slot 0 takes row 1, as row 0 is the placeholder.
        const int row = slot + 1;
        const bool shown =
            row < countOf(shownRows) && GlobalConfigManager::findItem(static_cast<int16_t>(shownRows[row][1]));
        cell.setVisible(shown);
        if (shown) ItemRener::showItem(cell, shownRows[row][1], strName, shownRows[row][2]);
        showsAny = showsAny || shown;
    }
    child("card/m_none").setVisible(!showsAny);

    playeff();
    if (GlobalFunction::Helicopter_Fly5 > 0) NewSoundManager::Instance().stop(GlobalFunction::Helicopter_Fly5);
    t0->play();
    t2->playLooped();
    // Half of t0: an animation of 2 s opens the buttons after 1 s.
    timers().after(kButtonsAt * t0->duration(), this, &DFightSuccessPanel1::enableClose);
    // It has no level bar, but a level that the stage gave, and its gems, are still told.
    timers().after(t0->duration(), this, &DFightSuccessPanel1::showLevelGained);
    FightManager::WaveNode(FightManager::kNodeWin2);
}

void DFightSuccessPanel1::UpdateAWD(int awdmul) {
    _awd.clear();
    const ChapterCfg::C_c_cfg_list* stage = currentStage();
    // awdmul is only a switch: any value but 0 pays the stage's own factor. With a factor of 3,
    // both 1 and 2 turn 10 items into 30.
    const int factor = awdmul != 0 ? videoFactor() : 1;
    // Multiplied in 64 bits before it goes to saturate, since 2,000,000,000 times 2 does not fit
    // an int.
    const auto times = [factor](int count) { return saturate(int64_t{count} * factor); };

    OrderedMap<int, int> counts;
    if (stage) {
        for (const IntList& row : stage->awd.rows()) addAward(counts, row[1], times(row[2]));
    }
    if (const Ref<FightData>& fight = DataManager::fight) {
        for (const auto& [id, count] : fight->dropItem) {
            if (id != ItemId::Gold) addAward(counts, id, times(count));
        }
        if (fight->TotalMoney > 0) addAward(counts, ItemId::Gold, times(fight->TotalMoney));
    }
    _awd = toRows(counts);
    std::stable_sort(_awd.begin(), _awd.end(),
                     [](const std::vector<int>& a, const std::vector<int>& b) { return a[1] < b[1]; });
    // Added after the sort, whose comparison reads the id at index 1.
    _awd.insert(_awd.begin(), std::vector<int>{});
    if (FightManager::BossItem >= 1) {
        _awd.insert(_awd.begin() + 1, {0, FightManager::BossItem, 1});
        FightManager::BossItem = 0;
    }
}

void DFightSuccessPanel1::UpdateData(int awdmul) {
    // A repeated claim, or one that arrives once the panel is hidden, pays nothing.
    if (!isReady() || !isShowing() || claimed) return;
    claimed = true;
    isBackClose = false;
    multiplyBtn->setEnabled(false);
    normalBtn->setEnabled(false);

    // Rebuilds the rows, as those made on opening hold the plain counts.
    UpdateAWD(awdmul);
    PlayerManager::addItem(_awd, false, 1, 1, true);
    showStars(*m_star, FightManager::CurStar);
    DataManager::saveFightData(true, false);
    DataManager::saveData(true);
    if (awdmul == 0) {
        hide();
    } else {
        timers().after(kPopupDelay, this, &DFightSuccessPanel1::ShowRewards);
    }
}

void DFightSuccessPanel1::ShowRewards() {
    // A copy, because OnHided clears _awd.
    AwardRows copy = _awd;
    // Matches the rows, whose first item stands at index 1.
    DItemGetPanel1::startIndex = 1;
    PanelMgr::ShowPanel(DItemGetPanel1::NAME, copy);
    hide();
}

void DFightSuccessPanel1::ItemTip(int index) {
    const Value& id = arrCom.at(index)->_key;
    if (!id.isNone()) PanelMgr::showItemTip(id, false);
}

void DFightSuccessPanel1::enableClose() {
    // Without this check the timer could open the buttons again after a claim.
    if (claimed) return;
    canClaim = true;
    letThrough(*multiplyBtn);
    letThrough(*normalBtn);
    isBackClose = true;
}

void DFightSuccessPanel1::OnClosePanel() {
    // The back key counts as the plain claim, so leaving by it still pays. It does nothing before
    // the buttons open or while a video plays.
    if (canClaim && !claimed && !MobileAdsManager::isPlaying) UpdateData(0);
}

void DFightSuccessPanel1::onMultiply() {
    if (claimed) return;
    LogEventManager::sendUIClick("rewardvideo", "jiesuan");
    // Only asks for the video; the click itself grants nothing.
    advManager::playVoide(VideoReward::MultipliedWin);
}

void DFightSuccessPanel1::onNormal() {
    UpdateData(0);
}

void DFightSuccessPanel1::OnHided() {
    timers().remove(this, &DFightSuccessPanel1::enableClose);
    // A ShowRewards left pending would open the popup with the rows already cleared.
    timers().remove(this, &DFightSuccessPanel1::ShowRewards);
    timers().remove(this, &DFightSuccessPanel1::showLevelGained);
    removeEffect();
    FightManager::subPauseNum();
    FightManager::WaveNode(FightManager::kNodeWin3);
    FightManager::exit();
    _awd.clear();
    t0->stop();
    t2->stop();
}

}  // namespace GameWorld::UI::Panel
