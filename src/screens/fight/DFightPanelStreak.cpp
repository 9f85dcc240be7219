// The kill streak of the heads-up display: the countdown bar, a bump for each kill and a picture for each milestone.
#include "data/player/Ids.h"
#include "fight/run/ContinueKillManager.h"
#include "fight/run/FightManager.h"
#include "meta/EquipManager.h"
#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"
#include "screens/fight/DFightPanel.h"
#include "screens/fight/DFightTopPanel.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/renders/ModelRender.h"

namespace GameWorld::UI::Panel {
namespace {

// Elements of a milestone's row.
constexpr int kCoins = 2;
constexpr int kPicture = 3;
constexpr int kPayingEffect = 4;
constexpr int kFlyingCoins = 5;
// Used behind the number for every milestone, and also as the main effect of one that pays
// nothing.
constexpr int kCountEffect = 6;

// The coins' flight to the top bar.
constexpr int kCoinSpread = 400;
constexpr float kCoinScale = 1.2f;
constexpr float kCoinDelay = 0.7f;
constexpr float kCoinsStart = 0.2f;
constexpr float kCoinInterval = 0.05f;
constexpr float kCoinFlight = 1;

// A missing row, or one too short for the element, reads as 0, which the callers treat as no
// picture or no effect.
int rowItem(const IntList* row, int index) {
    return row && index < row->size() ? (*row)[index] : 0;
}

ContinueKillManager& streak() {
    return ContinueKillManager::Instance();
}

// Replaces whatever render the slot holds, so a slot never keeps two effects. Id 175 loads
// Effect/175/Effect_175.prefab.
void showEffect(Ref<ModelRender>& slot, ui::Graph& holder, int effectId) {
    if (slot) slot->remove();
    slot = nullptr;
    // A row without an effect shows none.
    if (effectId < 1) return;
    slot = makeRef<ModelRender>();
    slot->change(fmt::format("Effect/{0}/Effect_{0}.prefab", effectId), holder, {0, 0, 600}, {300, 300, 300}, kZero,
                 false);
}

}  // namespace

void DFightPanel::startKill() {
    killPro->setVisible(true);
    // A streak can start while the bar is still up; removing first keeps updateKill() from being
    // registered twice.
    timers().remove(this, &DFightPanel::updateKill);
    timers().everyFrame(this, &DFightPanel::updateKill);
    killNum->setText(std::to_string(streak().kill));
    killPro->setMax(streak().totalCD);
    killPro->setValue(streak().curCD);
    updateCombe();
}

void DFightPanel::endKill() {
    killPro->setVisible(false);
    timers().remove(this, &DFightPanel::updateKill);
}

void DFightPanel::updateKill() {
    killPro->setValue(streak().curCD);
}

// Takes one step from the queue and starts its animation, whose end calls back here, until the
// queue is empty. While one of the three animations plays, nothing is taken and the steps stay
// queued for the next call.
void DFightPanel::updateCombe() {
    auto& queue = streak().combeItems;
    if (!queue.empty()) {
        // The result may have to wait for what is still queued.
        if (FightManager::_result) _resultWaits = true;
        if (kilImgTrans->isPlaying() || killProNumTrans->isPlaying() || killProtrans->isPlaying()) return;
        const CombeItem step = queue.front();
        queue.pop_front();
        if (step.isGrade) {
            updateKillImg(step);
        } else {
            updateKillNum(step);
        }
        return;
    }
    streak().timeStep = 1;
    // Each run of the result pays again, so it is resumed once, and only when it waited for the queue.
    if (FightManager::_result && std::exchange(_resultWaits, false)) FightManager::result();
}

// With the bar hidden, its opening plays first and updateKillNum2() bumps the number afterwards;
// with the bar up, the bump plays at once. Either way the end of the bump calls updateCombe() for
// the next step.
void DFightPanel::updateKillNum(const CombeItem& step) {
    if (_modelCombeEff) _modelCombeEff->remove();
    _modelCombeEff = nullptr;
    const int count = step.killNum;
    if (!killPro->isVisible()) {
        killPro->setVisible(true);
        streak().timeStep = 0;
        killNum->setText(std::to_string(count));
        killProtrans->play({this, [this, count] { updateKillNum2(count); }});
        return;
    }
    if (killProNumTrans->isPlaying()) return;
    killNum->setText(std::to_string(count));
    streak().timeStep = 0;
    // The current step has already left the queue, so the speed depends on what still waits: 2
    // left plays at normal speed, 3 left at double speed to catch up.
    killProNumTrans->setSpeed(streak().combeItems.size() < 3 ? 1 : 2);
    killProNumTrans->play({this, &DFightPanel::updateCombe});
}

void DFightPanel::updateKillNum2(int count) {
    // The panel may have closed while the bar was opening.
    if (!isShowing() || killProNumTrans->isPlaying()) return;
    killProNumTrans->setSpeed(streak().combeItems.size() < 3 ? 1 : 2);
    streak().resetCD();
    killProNumTrans->play({this, &DFightPanel::updateCombe});
    killNum->setText(std::to_string(count));
}

// Runs the picture and the number side by side. Both end in updateCombe(): the first to finish
// finds the other still playing and takes no step, so the later one moves the queue on.
void DFightPanel::updateKillImg(const CombeItem& step) {
    if (kilImgTrans->isPlaying() || !isShowing()) {
        streak().timeStep = 1;
        return;
    }
    killCom->setVisible(true);
    const IntList* row = step.numCfg;
    if (rowItem(row, kPicture) > 0) {
        killtipUrl->setUrl(EquipManager::getIconPath(IconKind::KillStreak, rowItem(row, kPicture)));
    }
    if (step.isSend) {
        const int coins = rowItem(row, kCoins);
        const int flying = rowItem(row, kFlyingCoins);
        const int effect = rowItem(row, kPayingEffect);
        kilImgTrans->setHook("star", {this, [this, effect] { playEff(effect); }});
        kilImgTrans->setHook("end", {this, [this, coins, flying] { flymoney(coins, flying); }});
    } else {
        const int effect = rowItem(row, kCountEffect);
        kilImgTrans->setHook("star", {this, [this, effect] { playEff(effect); }});
        // The transition is reused, so a hook left from an earlier paying milestone would fly its
        // coins again here.
        kilImgTrans->setHook("end", nullptr);
    }
    // Must come before playCombeeff(): updateKillNum() removes the render in _modelCombeEff and
    // would take the new effect away again.
    updateKillNum(step);
    playCombeeff(rowItem(row, kCountEffect));
    kilImgTrans->play({this, &DFightPanel::updateCombe});
}

void DFightPanel::playEff(int effectId) {
    showEffect(_model, *effGgrap, effectId);
}

void DFightPanel::playCombeeff(int effectId) {
    showEffect(_modelCombeEff, *killCombeEffGroup, effectId);
}

// The counter is told `coins`, the amount; `count` is just how many fly. With 10 flying, the
// message goes out after 0.2 + 0.05 * 10 + 1 = 1.7 seconds. Without the top panel neither the
// flight nor the message happens.
void DFightPanel::flymoney(int coins, int count) {
    const Handle<DFightTopPanel> top = PanelMgr::GetPanel<DFightTopPanel>();
    if (!top) return;
    GlobalFunction::flyMoney(ItemId::Gold, effGgrap, top->killgrap, kCoinSpread, kCoinSpread, count, kCoinScale,
                             kCoinDelay, true);
    // The coins leave one after another; the counter moves once the last has landed.
    timers().after(kCoinsStart + kCoinInterval * static_cast<float>(count) + kCoinFlight, this,
                   [coins] { NotificationIDsMgr::send(ID_UpdateTempMoney3, coins); });
}

}  // namespace GameWorld::UI::Panel
