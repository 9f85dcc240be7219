/*
 * Lets the player take the parts of a collection as chapters are passed, and then claim a final
 * item. One counter in the player's data, `_coll`, drives everything: it holds the number of parts
 * taken, and kClaimed after the final claim. update() turns the counter and the earned parts into
 * a page of `c2`, and onActive() reads that page back to choose between claiming, taking and doing
 * nothing. So update() has to run after each change of the counter while the panel stays open.
 */
#include "screens/progression/DCollectPanel.h"

#include <algorithm>

#include "data/GlobalFunction.h"
#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerManager.h"
#include "meta/DataManager.h"
#include "meta/NewGuideManager.h"
#include "platform/ui/Ui.h"
#include "services/LogEventManager.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/renders/ModelRender.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr const char* kPartEffect = "Effect/191/Effect_191.prefab";
constexpr const char* kTakenEffect1 = "Effect/192/Effect_192.prefab";
constexpr const char* kTakenEffect2 = "Effect/193/Effect_193.prefab";
constexpr const char* kTakenEffect3 = "Effect/196/Effect_196.prefab";
constexpr float kEffectScale = 100;

// Elements of a table row.
constexpr int kStage = 1;
constexpr int kPartIcon = 2;
constexpr int kPrize = 3;

// Funnel steps of the first collection by the parts it holds: shown with a part to take, taken, and closed.
constexpr std::array<int, 4> kShownSteps{5370, 6870, 8801, 10760};
// The 0 for an empty collection means no log; sendStep() skips it.
constexpr std::array<int, 5> kTakenSteps{0, 5380, 6880, 8802, 10770};
constexpr std::array<int, 5> kHiddenSteps{0, 5390, 6890, 8803, 10780};

// A count without an entry sends nothing, so callers need not check the range.
void sendStep(std::span<const int> steps, int collected) {
    if (collected >= 0 && collected < countOf(steps) && steps[collected] > 0)
        LogEventManager::sendLog(steps[collected]);
}

}  // namespace

REGISTER_PANEL(DCollectPanel);

// A reference, so that onActive() can write the counter in place.
uint8_t& DCollectPanel::field() const {
    return DataManager::player->_coll;
}

const IntRows& DCollectPanel::rows() const {
    return GlobalConfigManager::FightCfg2()->chapter_coll;
}

// Chapters passed since the stage in the table's first row: chapter 5 with a first stage of 3
// gives 2. It is negative before that stage, and a table without rows gives 0.
int DCollectPanel::earned() const {
    const IntRows& table = rows();
    if (table.size() < 2) return 0;
    return DataManager::player->chapter - table[1][kStage];
}

// The final page depends on the counter alone, so it is tested before the earned parts. Equal
// numbers still offer a part: with 1 taken and 1 earned the second can be taken, with 2 taken and
// 1 earned nothing can.
int DCollectPanel::pageOf(int collected, int earnedParts) const {
    if (collected == kParts) return kFinal;
    if (collected > kParts || earnedParts < collected) return kNothing;
    return kPart;
}

// The new counter after a tap, not the number of parts added: with none taken and 2 earned, one
// tap brings it to 3.
int DCollectPanel::activated(int earnedParts) const {
    // Past the fourth part the final weapon could no longer be claimed.
    return std::min(earnedParts + 1, kParts);
}

void DCollectPanel::logShown(int collected) const {
    sendStep(kShownSteps, collected);
}

void DCollectPanel::logTaken(int collected) const {
    sendStep(kTakenSteps, collected);
}

void DCollectPanel::logHidden(int collected) const {
    sendStep(kHiddenSteps, collected);
}

void DCollectPanel::CreateComponents() {
    bind(c1, "c1");
    bind(c2, "c2");
    bind(c3, "c3");
    bind(c4, "c4");
    bind(btn_JH, "btn_JH").onClick.add(this, &DCollectPanel::onActive);
    bind(btn_JH2, "n145").onClick.add(this, &DCollectPanel::onActive);
    bind(icon, "icon").onClick.add(this, &DCollectPanel::onIcon);
    for (int part = 0; part < kParts; ++part) bind(_t[part], "t" + std::to_string(part));
    bind(m_model1, "m_model1");
    bind(whole, "whole");
    for (int part = 0; part < kParts; ++part) bind(parts[part], "part" + std::to_string(part + 1) + "/picture");
    bind(holder1, "m_model1/n0");
    bind(holder2, "m_model2/n0");
    bind(holder3, "m_model3/n0");
    bind(holder4, "m_model4");
}

void DCollectPanel::OnShowed() {
    holder4->setVisible(false);
    showPrize();
    update(true);
}

// The prize stands in the table's last row. Rows start at 1, so a size of 1 or less has none and
// gives 0.
int16_t DCollectPanel::finalReward(const IntRows& table) {
    return table.size() > 1 ? static_cast<int16_t>(table[table.size() - 1][kPrize]) : 0;
}

void DCollectPanel::showPrize() {
    const std::string url = GlobalFunction::getItemIconPth(finalReward(rows()));
    whole->setUrl(url);
    for (const Handle<ui::Image>& part : parts) part->setUrl(url);
}

void DCollectPanel::update(bool replay) {
    const int collected = field();
    // The counter goes past kParts after the final claim, while the pages and arrays below only
    // know the parts.
    const int shownParts = std::min(collected, kParts);
    c1->setPage(shownParts);

    const int page = pageOf(collected, earned());
    c2->setPage(page);
    // False as long as there is something to take or claim; OnHided() sets it back to true.
    NewGuideManager::esc_close = page == kNothing;
    if (page == kPart) logShown(collected);

    const IntRows& table = rows();
    int16_t shown = 0;
    // With two parts taken, page 1 reads row 3 and page 0 reads row 2. With none taken and page 0,
    // the maximum keeps the row at 1, because row 0 holds no part.
    if (shownParts < kParts) {
        // Page 1 shows the part about to be taken, page 0 the last one taken.
        const int row = std::max(shownParts + page, 1);
        if (row < table.size()) shown = static_cast<int16_t>(table[row][kPartIcon]);
    } else {
        shown = finalReward(table);
    }
    ItemRener::showItem(*icon, shown, NAME, 1, false, nullptr, false, 0, false);

    // Playing from the end to the end puts the parts already taken in their final place without
    // motion. After a tap this is skipped, and onActive() plays the newest part in full.
    if (replay) {
        for (int part = 0; part < shownParts; ++part) {
            const float end = _t[part]->duration();
            _t[part]->play({.from = end, .to = end}, nullptr);
        }
    }
    if (page == kPart) {
        // The second and fourth parts lie on the other side.
        const float mirror = shownParts % 2 == 1 ? -1 : 1;
        showEffect(_model1, holder1, kPartEffect, {mirror * kEffectScale, kEffectScale, kEffectScale});
        c3->setPage(shownParts);
        c4->setPage(shownParts);
        m_model1->setVisible(true);
    }
}

void DCollectPanel::onActive() {
    // A reference into the player's data: each assignment below changes the saved field itself.
    uint8_t& collected = field();
    const int page = c2->page();
    if (page == kFinal) {
        // The page stays final until the next update(), so the counter is what stops a second
        // claim.
        if (collected >= kClaimed) return;
        collected = kClaimed;
        const IntRows& table = rows();
        if (table.size() > 1) {
            PlayerManager::addItem(static_cast<int16_t>(table[table.size() - 1][kPrize]), 1, true, true);
        }
        // The counter is above kParts by now, so OnHided() neither triggers a guide nor logs a
        // step.
        hide();
        return;
    }
    // With nothing earned, or after the claim, there is nothing to take.
    if (page != kPart) return;

    // The part page implies that at least as many parts are earned as taken, so the counter always
    // grows here and is at least 1.
    collected = static_cast<uint8_t>(activated(earned()));
    // The counter is now one above the earned parts or at kParts, so the page turns to nothing or
    // to final, and a second tap cannot take the same part again.
    update(false);
    // Transitions count from 0: the third part plays `_t[2]`.
    if (collected <= kParts && collected >= 1) _t[collected - 1]->play();
    DataManager::saveData(true);
    NotificationIDsMgr::send(updateNotification());
    // Logged with the new counter, so the first part taken sends entry 1.
    logTaken(collected);
    const Vec3 scale{kEffectScale, kEffectScale, kEffectScale};
    showEffect(_model2, holder2, kTakenEffect1, scale);
    showEffect(_model3, holder3, kTakenEffect2, scale);
    holder4->setVisible(true);
    showEffect(_model4, holder4, kTakenEffect3, scale);
}

void DCollectPanel::onIcon() {
    PanelMgr::showItemTip(icon->_key, false);
}

// The render is made on first use and kept by the caller's member; later calls only change what it
// shows.
void DCollectPanel::showEffect(Ref<ModelRender>& render, Handle<ui::Graph>& holder, const char* url, Vec3 scale) {
    if (!render) render = makeRef<ModelRender>();
    render->change(url, *holder, kZero, scale);
}

void DCollectPanel::OnHided() {
    // Effects that were never shown have no render. Clearing the members makes showEffect() build
    // new ones at the next visit.
    for (Ref<ModelRender>* render : {&_model1, &_model2, &_model3, &_model4}) {
        if (*render) (*render)->remove();
        *render = nullptr;
    }
    // update() may have left this false, and it is shared beyond this panel.
    NewGuideManager::esc_close = true;
    const int collected = field();
    // After the final claim the collection is over, so no guide or log follows.
    if (collected > kParts) return;
    NewGuideManager::OnTriggerGuide();
    logHidden(collected);
}

}  // namespace GameWorld::UI::Panel
