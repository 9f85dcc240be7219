// Taps on the chapter map, and the aircraft that fly between chapters.

#include "data/config/GlobalConfigManager.h"
#include "data/player/Ids.h"
#include "frame/effects/ScreenFade.h"
#include "frame/scenes/SceneProxy.h"
#include "frame/sound/SoundManager.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "meta/NewGuideManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Timeline.h"
#include "platform/render/Camera.h"
#include "platform/ui/Ui.h"
#include "services/LogEventManager.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

/// A guide bound to the forward aircraft lets any stage be tapped.
constexpr int kAircraftGuideStage = 1013;

/// Funnel steps: a tap on a stage reports the second of a pair when the first was the last reported.
constexpr std::pair<int, int> kStageTapSteps[] = {{2100, 2150}, {4150, 4200}, {5450, 5500}};

PlayerData& player() {
    return *DataManager::player;
}

/// The map's root, and not a level's that came after it.
Handle<SceneRoot> mapRoot() {
    const Handle<SceneRoot> root = SceneProxy::getCurSceneRoot();
    return root && ChapterManager::_move && ChapterManager::_move->node().isUnder(root->node()) ? root : nullptr;
}

bool isPlaying(const Handle<TimelinePlayer>& flight) {
    return flight && flight->isPlaying();
}

bool isEveryStageCleared() {
    const int chapter = player().chapter_select;
    const ChapterCfg::C_c_cfg* row = ChapterManager::getChapter(chapter);
    // With 12 stages, chapter 1 is cleared at 1012. Progress in a later chapter, such as 2000,
    // passes as well.
    return row && player().chapter >= chapter * kStagesPerChapter + row->list.rowCount();
}

void tapStage(int level) {
    PlayerData& record = player();
    const auto* step = NewGuideManager::CurStepCfg;
    // While a guide step is bound to a stage, taps on other stages are ignored: a step level of
    // 1004 admits only stage 4 of chapter 1. A level of 0 binds nothing.
    if (NewGuideManager::isRunning() && step && step->level > 0 &&
        step->level != record.chapter_select * kStagesPerChapter + level && step->level != kAircraftGuideStage) {
        return;
    }
    for (const auto& [stored, reported] : kStageTapSteps) {
        if (record.node_index == stored) LogEventManager::sendLog(reported);
    }
    record.level_select = level;
    PanelMgr::ShowPanel("DFightEnter2", level);
}

void tapGift(int key) {
    // Splits the key again: 2005 names chapter 2 and stage 5.
    PanelMgr::showTip(GlobalConfigManager::getContent("chapter_15", key / kStagesPerChapter, key % kStagesPerChapter));
}

/// Darkens the map's view, and goes on to the next chapter at its darkest.
void fadeToNextChapter() {
    if (!ChapterManager::_camera) return;
    Node& eye = ChapterManager::_camera->node();
    if (const Handle<ScreenFade> fade = eye.findComponent<ScreenFade>()) {
        fade->blackAction = &ChapterManager::onNext;
        // Switched off and on so that a fade kept from an earlier flight starts over; enabling one
        // that is already on would change nothing.
        fade->setEnabled(false);
        fade->setEnabled(true);
        return;
    }
    eye.addComponent<ScreenFade>().blackAction = &ChapterManager::onNext;
}

}  // namespace

bool ChapterManager::isTouchScene() {
    // Compares the objects themselves, so a target inside or above the scroll area does not count.
    // Without the null test, a missing scroll area would equal a missing target.
    return m_scroll && ui::root().touchTarget().get() == m_scroll.get();
}

void ChapterManager::clickItem(int gid) {
    // A flight out switches `_move` off, which blocks further taps until a map is ready again.
    if (!_move || !_move->isEnabled()) return;
    const int* found = findValue(_ids, gid);
    const int target = found ? *found : 0;
    if (target < 1) return;

    const Handle<SceneRoot> root = mapRoot();
    const PlayerData& record = player();
    // The aircraft's numbers, 100 and 101, lie within the range of stage numbers and so must be
    // tested first. Of the rest, 2005 is a gift and 5 a stage.
    if (target == kForwardPlane) {
        // Ignored while this aircraft is leaving or still arriving, so a second tap cannot start
        // the flight twice.
        if (!root || !root->fly_end_out || isPlaying(root->fly_end_out) || isPlaying(root->fly_end_int)) return;
        if (!isEveryStageCleared()) {
            PanelMgr::showTip(GlobalConfigManager::getContent("chapter_10"));
            return;
        }
        // The last chapter's helicopter has nowhere to go, whatever the stars.
        if (!getChapter(record.chapter_select + 1)) {
            PanelMgr::showTip(GlobalConfigManager::getContent("chapter_7"));
            return;
        }
        const int stars = getChapterStar(record.chapter_select);
        // The row is known to exist here, since `isEveryStageCleared` is false without one.
        const int needed = getChapter(record.chapter_select)->star;
        if (stars < needed) {
            PanelMgr::showTip(GlobalConfigManager::getContent("chapter_13", stars, needed));
            return;
        }
        _move->setEnabled(false);
        if (_planeAni) _planeAni->setInt("State", kPlaneFlying);
        // Stays hidden through the flight and the fade, until `OnSceneLoaded` shows it again.
        ui::root().setVisible(false);
        SoundManager::play("Helicopter_Fly");
        if (NewGuideManager::CurGuideType == NewGuideManager::Type_Airc) NewGuideManager::StopGuide();
        // The flight's end starts the fade, the fade at its darkest calls `onNext`, and that loads
        // the next map with a flight in.
        root->fly_end_out->stopped.add(&fadeToNextChapter);
        root->fly_end_out->play();
    } else if (target == kBackwardPlane) {
        if (!root || !root->fly_start_out || isPlaying(root->fly_start_out) || isPlaying(root->fly_start_int)) return;
        // The first chapter has none before it, so the tap does nothing.
        if (!getChapter(record.chapter_select - 1)) return;

        _move->setEnabled(false);
        SoundManager::play("Helicopter_Fly");
        // The way back needs no stars or cleared stages, and goes straight to `onPlane2` without a
        // fade.
        root->fly_start_out->stopped.add(&onPlane2);
        root->fly_start_out->play();
    } else if (target > kStagesPerChapter) {
        tapGift(target);
    } else {
        tapStage(target);
    }
}

}  // namespace GameWorld::GameScripts::Manager
