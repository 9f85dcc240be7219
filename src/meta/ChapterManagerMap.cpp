// The half of `ChapterManager` that loads the 3D chapter map and shows the player's progress on it.

#include <algorithm>

#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/Ids.h"
#include "fight/run/FightManager.h"
#include "frame/assets/AssetProxy.h"
#include "frame/helpers/UObjectHelper.h"
#include "frame/scenes/CameraManager.h"
#include "frame/scenes/GameWorld.h"
#include "frame/scenes/SceneProxy.h"
#include "frame/sound/SoundManager.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "meta/NewGuideManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Timeline.h"
#include "platform/core/Timers.h"
#include "platform/render/Camera.h"
#include "platform/services/Device.h"
#include "platform/ui/ScenePanel.h"
#include "platform/ui/Ui.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

constexpr int kFirstMapScene = 101;
// Added to a chapter's number to make its scene id, and taken off again by remainder in `change`:
// chapter 3 loads scene 103, and 103 % 100 is 3. This holds only for chapters below 100.
constexpr int kMapSceneBase = 100;
constexpr const char* kHighlight = "Effect/145/Effect_145.prefab";
constexpr const char* kCameraPath = "load/Main Camera_anim";
constexpr const char* kMapCamera = "Camera/Main Camera";
constexpr const char* kTotalStarPlate = "load/terrain/A_F_TingJiPing_01/DisplayName";
constexpr const char* kPlaneState = "State";
constexpr float kPlaneWakeDelay = 1.0f;
constexpr float kBoxSink = 0.15f;
constexpr int kStarMarks = 3;
/// Early on, the stages ahead show not even their stands.
constexpr int kPedestalsShownFrom = 1006;
/// A player who has come this far has flown the helicopter, whether its guide ran or not.
constexpr int kHelicopterFlownBy = 2000;

// The pages of a name plate's "c1".
constexpr int kPlateWithGift = 1;
constexpr int kPlatePlain = 2;
constexpr int kPlateTotalStars = 3;

/// The scenes asked for and not arrived yet; one that is no longer wanted is unloaded when it comes.
std::vector<int> scenesOnTheWay;

const ChapterCfg& table() {
    return *GlobalConfigManager::ChapterCfg2();
}

PlayerData& player() {
    return *DataManager::player;
}

void setActive(const Handle<Node>& node, bool active) {
    if (node) node->setActive(active);
}

void setEnabled(const Handle<Animator>& animator, bool enabled) {
    if (animator) animator->setEnabled(enabled);
}

Handle<Node> childOf(const Handle<Node>& node, std::string_view path) {
    return node ? node->find(path) : nullptr;
}

Handle<Node> mapTop() {
    // Climbs from the camera's animator to the top of its scene, so the answer is null until
    // `OnSceneLoaded` has set `_move`; `childOf` and `setActive` pass that null on without harm.
    return ChapterManager::_move ? Handle<Node>(ChapterManager::_move->node().root()) : nullptr;
}

Handle<Node> pedestal(int level) {
    return childOf(mapTop(), fmt::format("load/A_F_JieMian_DiZuo_01/A_F_JieMian_DiZuo_{:02}", level));
}

/// Waits a second, as the aircraft settle, and lets them idle; the timer goes with the scene.
void wakeLater(const Handle<Animator>& animator) {
    if (!animator) return;
    timers().after(kPlaneWakeDelay, Callback<const Value&>(animator.get(), [animator] {
                       if (animator) animator->setInt(kPlaneState, ChapterManager::kPlaneIdle);
                   }));
}

void fillPlate(ui::ScenePanel& plate, const ChapterCfg::C_c_cfg_list& level, bool isNext) {
    ui::Component& content = plate.content();
    // A text id of 0 leaves the plate's own text as it is.
    if (level.boxTxt) content.child("n0").setText(GlobalConfigManager::getContent(level.boxTxt));
    // The max wave reached shows only while a stage has been tried and not yet won, and only on that stage: a later
    // gift's plate would otherwise count the next stage's waves as its own.
    const int reached = isNext ? player()._curMaxWave : 0;
    // Slot 0 of a wave list is not a wave, so a list of size 11 counts as 10 waves. With random
    // lists the count comes from list 1 alone.
    const int waves = (level.randlist ? level.randlist[1].size() : level.reflist.size()) - 1;
    for (const char* name : {"n5", "n9"}) {
        ui::Object& counter = content.child(name);
        counter.setVisible(reached != 0);
        if (reached != 0) counter.setText(fmt::format("{}/{}", reached, waves));
    }
}

// Compares the player's progress number with the listed stages from index 1 on; slot 0 is skipped.
// `updateState` uses the answer to hold back the next stage.
bool isGuideStageOnTheWay() {
    const IntList& stages = GlobalConfigManager::FightCfg2()->guideChapterLevel;
    for (int i = 1; i < stages.size(); ++i) {
        if (stages[i] == player().chapter) return true;
    }
    return false;
}

void showStars(const Handle<Node>& level, int stars) {
    // Each mark stands for a whole rating, so at most one is on: 2 stars show "2xing" and hide the
    // other two, and 0 hides all three.
    for (int mark = 1; mark <= kStarMarks; ++mark)
        setActive(childOf(level, fmt::format("{}xing", mark)), mark == stars);
}

void showChest(const Handle<Node>& level, bool isOpen) {
    setActive(childOf(level, "A_F_BaoXiang"), !isOpen);
    setActive(childOf(level, "A_F_BaoXiang1"), isOpen);
}

/// The gift of the next stage sinks a little and leaves only its plate standing.
void lowerGift(Node& box) {
    // The offset is taken from where the box stands now, so a second call on the same box would
    // sink it further. That is why `updateState` calls this only right after a load.
    box.setLocalPosition(box.localPosition() - Vec3(0, kBoxSink, 0));
    for (const Handle<Node>& child : box.children()) {
        // "lihe_1" itself must stay on, because the name plate hangs under it; only the gift
        // inside it is hidden.
        if (child->name() == "lihe_1") {
            setActive(child->find("lihe"), false);
        } else {
            child->setActive(false);
        }
    }
}

void showTotalStars() {
    // The handle doubles as a "done" mark: later refreshes of the same map stop here, and
    // `UnloadScene` clears it so that the next map fills its own plate.
    if (ChapterManager::totalStar) return;
    const Handle<Node> node = childOf(mapTop(), kTotalStarPlate);
    if (!node) return;
    node->setActive(true);
    ChapterManager::totalStar = node->component<ui::ScenePanel>();
    const int chapter = player().chapter_select;
    ui::Component& content = ChapterManager::totalStar->content();
    // The last chapter's helicopter goes nowhere, so its plate names no stars to fly on at.
    const char* key = ChapterManager::getChapter(chapter + 1) ? "chapter_14" : "chapter_16";
    content.child("n11").setText(GlobalConfigManager::getContent(key, ChapterManager::getChapterStar(chapter),
                                                                 ChapterManager::getChapter(chapter)->star));
    content.controller("c1").setPage(kPlateTotalStars);
}

void onUnloaded() {
    releaseUnusedMemory();
}

void onMapArrived(const Value& data) {
    const int id = data.as<int>();
    // Taken off the list before anything else runs, because `UnloadScene` reads the list to tell a
    // scene that has arrived from one still coming.
    std::erase(scenesOnTheWay, id);
    // If 102 was asked for and then 103 before it came, 102 arrives here while 103 is current, and
    // is unloaded without touching the handles.
    if (id != ChapterManager::_curSceneId) {
        AssetProxy::UnloadScene(ChapterManager::ScenePath(id), {}, &onUnloaded, &onUnloaded);
        return;
    }
    ChapterManager::OnSceneLoaded();
}

void onMapFailed(const Value& data) {
    std::erase(scenesOnTheWay, data.as<int>());
    Log::error("未找到关卡场景：{}", ChapterManager::ScenePath(data.as<int>()));
}

void onHighlightArrived(const Value& object, const Value& data) {
    const Handle<Node> effect = object.handle<Node>();
    // The id given at load time shows which map the highlight was meant for; one that belongs to a
    // map since left is destroyed. A null object goes on to `onEffect`, which ignores it.
    if (effect && data.as<int>() != ChapterManager::_curSceneId) {
        AssetProxy::Destroy(object);
        return;
    }
    ChapterManager::onEffect(effect);
}

/// Plays a flight, or when the map has none, lands at once.
void playFlight(const Handle<TimelinePlayer>& flight, void (*landed)()) {
    if (!flight) {
        // Runs inside the caller, so without a flight the landing's notification goes out before
        // `playArrival` carries on.
        landed();
        return;
    }
    flight->stopped.add(landed);
    flight->play();
    SoundManager::play("Helicopter_Fly");
}

}  // namespace

// Starts two separate loads, the scene and the highlight, which may finish in either order. The
// scene goes through `onMapArrived` to `OnSceneLoaded`, the highlight through `onHighlightArrived`
// to `onEffect`, and both end in `updateEffectPos`, which shows the highlight only once both are
// there. Callers set `chapter_select` first, since the stages are read from that and not from
// `id`.
bool ChapterManager::LoadScene(int id) {
    player().level_select = 0;
    id = std::max(id, kFirstMapScene);
    if (id == _curSceneId) {
        updateState(false);
        NotificationIDsMgr::send(NotificationIDs::ID_ChapterSceneLoaded, false);
        return false;
    }

    Log::info("LoadScene");
    UnloadScene();
    // Set after `UnloadScene`, which resets it to 0, and before the loads, whose callbacks compare
    // their id with it.
    _curSceneId = id;
    // A scene that is still on its way is taken as it comes, not asked for twice.
    if (!std::ranges::count(scenesOnTheWay, id)) {
        scenesOnTheWay.push_back(id);
        AssetProxy::LoadScene(ScenePath(id), id, &onMapArrived, &onMapFailed);
    }
    AssetProxy::Load(kHighlight, id, &onHighlightArrived);
    return true;
}

// Leaves `m_playBack` and `m_playIn` alone: `change`, `onNext` and `onPlane2` set them just before
// `LoadScene` calls this, and the map that comes next must still find them.
void ChapterManager::UnloadScene() {
    // Comes before the test for a loaded map, so the highlight is destroyed even when no scene is
    // current.
    if (_effect) AssetProxy::Destroy(_effect);
    _effect = nullptr;
    if (_curSceneId == 0) return;

    // A scene that is still coming cannot be unloaded yet. With `_curSceneId` changed,
    // `onMapArrived` sees that it is unwanted and unloads it then.
    if (!std::ranges::count(scenesOnTheWay, _curSceneId)) {
        AssetProxy::UnloadScene(ScenePath(_curSceneId), {}, &onUnloaded, &onUnloaded);
    }
    _curSceneId = 0;
    _move = nullptr;
    _camera = nullptr;
    _plane = _plane2 = _sign = nullptr;
    _planeAni = _planeAni2 = nullptr;
    totalStar = nullptr;
    // The next map starts at the bottom of its path, unless `playTime` is called before it
    // arrives; `updateState` then applies that newer place.
    _pre = 0;
    _ids.clear();
    _ids_obj.clear();
    _box_obj.clear();
    _ui.clear();
}

std::string ChapterManager::ScenePath(int id) {
    return fmt::format("Levels_{}", id);
}

void ChapterManager::onEffect(Handle<Node> effect) {
    if (!effect) return;
    // Leaving a map and asking for it again while its highlight is loading brings two with the
    // same id; the first is kept and the second destroyed.
    if (_effect) {
        AssetProxy::Destroy(effect);
        return;
    }
    _effect = effect;
    updateEffectPos();
}

void ChapterManager::OnSceneLoaded() {
    Log::info("LoadScene完成");
    // The flight to the next chapter hides the whole interface. It is shown again before the
    // checks below, so that a map which fails one of them does not leave it hidden.
    ui::root().setVisible(true);

    const Handle<SceneRoot> root = SceneProxy::getCurSceneRoot();
    const Handle<Node> path = root ? root->node().find(kCameraPath) : nullptr;
    if (!path) return Log::error("未找到Main Camera_anim");
    const Handle<Animator> move = path->findComponent<Animator>();
    if (!move) return Log::error("未找到Animator");
    const Handle<Node> cameraNode = path->find(kMapCamera);
    const Handle<Camera> camera = cameraNode ? cameraNode->findComponent<Camera>() : nullptr;
    if (!camera) return Log::error("未找到Main Camera");
    move->setEnabled(true);
    const int chapter = player().chapter_select;
    const ChapterCfg::C_c_cfg* row = getChapter(chapter);
    if (!row) return Log::error("未找到关卡配置：{}", chapter);
    // Set only after every lookup has succeeded. After an early return `_move` stays null, and
    // `updateState`, `updateEffectPos` and `clickItem` take the map as absent.
    _move = move;
    _camera = camera;

    Node& top = root->node();
    findStages(top, chapter, *row);
    findPlanes(top);

    // The stages take their state before the notification, so its listeners find the map already
    // showing the player's progress; the flight starts after both.
    updateState(true);
    NotificationIDsMgr::send(NotificationIDs::ID_ChapterSceneLoaded, true);
    playArrival(*root);

    if (PanelMgr::IsShow("DFightEnter")) {
        // Off as a whole, as a fight's scene change switches it on again.
        if (const Handle<Camera> main = CameraManager::MainCamera()) main->node().setActive(false);
        GameWorld::Instance().destroyLoading();
    } else {
        // Without the entry screen the map stays loaded but switched off, and the main camera is
        // left as it is.
        _camera->setEnabled(false);
        top.setActive(false);
    }
}

// Each stage's stand, gift box and name plate, and the ids that a touch on them reports.
void ChapterManager::findStages(Node& top, int chapter, const ChapterCfg::C_c_cfg& row) {
    _ids.clear();
    _ids_obj.clear();
    _box_obj.clear();
    _ui.clear();
    for (int n = 1; n < row.list.size(); ++n) {
        const Handle<Node> level = top.find(fmt::format("load/tishi/level{}", n));
        if (!level) {
            Log::error("未找到小关卡：{}", n);
            continue;
        }
        _ids[level->instanceId()] = n;
        _ids_obj.push_back(level);

        Handle<Node> plate = level->find("DisplayName");
        if (const Handle<Node> box = top.find(fmt::format("load/tishi/lihe_zu{}", n))) {
            _box_obj[n - 1] = box;
            // Chapter 2, stage 5 gives 2005. Being above `kStagesPerChapter`, it cannot be
            // mistaken for a plain stage number in `clickItem`.
            if (const Handle<Node> gift = box->find("lihe_1/lihe"))
                _ids[gift->instanceId()] = chapter * kStagesPerChapter + n;
            // A stage with a gift uses the plate on the gift in place of its own.
            plate = box->find("lihe_1/DisplayName");
        }
        if (!plate) continue;
        // Plates start hidden; `updateState` then turns on the ones for the next stage and the
        // first gift ahead.
        plate->setActive(false);
        ui::ScenePanel& panel = plate->component<ui::ScenePanel>();
        // Progress is the chapter times 1000 plus the stages cleared in it. At 1003 the next stage
        // is 4, as 1000 + 4 - 1 is 1003.
        fillPlate(panel, row.list[n], chapter * kStagesPerChapter + n - 1 == player().chapter);
        _ui[n - 1] = panel;
    }
}

void ChapterManager::findPlanes(Node& top) {
    _plane = top.find("plane");
    if (_plane) {
        _ids[_plane->instanceId()] = kForwardPlane;
        _sign = _plane->find("Sign");
        _planeAni = childOf(_plane, "plane") ? _plane->child("plane").findComponent<Animator>() : nullptr;
        wakeLater(_planeAni);
    } else {
        Log::error("未找到飞机");
    }
    _plane2 = top.find("plane2");
    if (_plane2) {
        _ids[_plane2->instanceId()] = kBackwardPlane;
        _planeAni2 = childOf(_plane2, "plane") ? _plane2->child("plane").findComponent<Animator>() : nullptr;
        wakeLater(_planeAni2);
    }
}

// The flight back from a fight, or into a new chapter, when one was asked for.
void ChapterManager::playArrival(const SceneRoot& root) {
    // Reading the request also clears it, so a flight plays for one arrival only. The flight back
    // goes first; a flight in that was asked for as well would wait for the next map.
    if (std::exchange(m_playBack, false)) {
        if (_planeAni) _planeAni->setInt(kPlaneState, kPlaneFlying);
        playFlight(root.fly_end_int, &onPlane3);
        NotificationIDsMgr::send(NotificationIDs::ID_UpdateChapterScroll, false);
    } else if (std::exchange(m_playIn, false)) {
        // Changes only the stored place. The camera was already set by `updateState`, so this
        // takes effect at the next refresh.
        _pre = 0;
        setActive(_plane2, true);
        if (_planeAni2) _planeAni2->setInt(kPlaneState, kPlaneFlying);
        playFlight(root.fly_start_int, &onPlane4);
    }
}

// Sorts the stages by comparing their keys with the progress number. At 2003 on map 2, stages 1 to
// 3 are passed, stage 4 is next and the rest are locked. On map 1 every stage counts as passed,
// and on map 3 none is passed or next.
void ChapterManager::updateState(bool load) {
    if (!_move) return;
    Log::info("LoadScene updateState");
    playTime(_pre);

    const PlayerData& record = player();
    const int chapter = record.chapter_select;
    const int progress = record.chapter;
    // When this is false, the next stage, its gift and its stand stay hidden, and the highlight
    // goes too, since `updateEffectPos` wants an active stage.
    const bool visibleNext = !(FightManager::_PassChapter && isGuideStageOnTheWay());
    bool isGiftShown = false;

    for (int k = 0; k < countOf(_ids_obj); ++k) {
        const int level = k + 1;
        const Handle<Node>& stage = _ids_obj[k];
        const Handle<Animator> animator = stage ? stage->findComponent<Animator>() : nullptr;
        Handle<Node> box = valueOr(_box_obj, k);
        const Handle<ui::ScenePanel> plate = valueOr(_ui, k);

        if (progress >= chapter * kStagesPerChapter + level) {
            showPassedStage(stage, box, chapter, level);
            continue;
        }

        // Only the first gift ahead is offered.
        if (box && std::exchange(isGiftShown, true)) {
            box->setActive(false);
            // Null from here on, so the steps below neither show this box again nor treat its
            // plate as one with a gift.
            box = nullptr;
        }
        showStars(stage, 0);
        showChest(stage, false);
        setActive(box, true);

        if (chapter * kStagesPerChapter + k == progress) {
            setActive(stage, visibleNext);
            setEnabled(animator, true);
            if (load && box) lowerGift(*box);
            if (!visibleNext) setActive(box, false);
            if (plate) showNextPlate(*plate, box != nullptr, chapter, level);
            setActive(pedestal(level), visibleNext);
        } else {
            // The first gift ahead shows its plate even though its stage is still locked and
            // hidden.
            if (box && plate) plate->node().setActive(true);
            setActive(stage, false);
            setEnabled(animator, false);
            if (progress < kPedestalsShownFrom) setActive(pedestal(level), false);
        }
    }

    // Must follow the loop, because the highlight depends on which stage was just made active.
    updateEffectPos();
    showTotalStars();
}

void ChapterManager::showPassedStage(const Handle<Node>& stage, const Handle<Node>& box, int chapter, int level) {
    // This runs for each passed stage on each refresh; the completion test keeps the guide from
    // being saved again every time.
    if (player().chapter > kHelicopterFlownBy && !NewGuideManager::IsCompleteGudieID(NewGuideManager::Type_Airc)) {
        NewGuideManager::ConstSaveGuide(NewGuideManager::Type_Airc);
    }
    setActive(stage, true);
    showStars(stage, getLevelStar(chapter, level));
    setEnabled(stage ? stage->findComponent<Animator>() : nullptr, false);
    setActive(box, false);
    showChest(stage, true);
}

void ChapterManager::showNextPlate(ui::ScenePanel& plate, bool withGift, int chapter, int level) {
    plate.node().setActive(true);
    ui::Component& content = plate.content();
    content.controller("c1").setPage(withGift ? kPlateWithGift : kPlatePlain);
    if (withGift) {
        const ChapterCfg::C_c_cfg_list* row = getChapterLevel(chapter, level);
        // Icon 0 is used when the stage has no row.
        content.child("n3").setIcon(fmt::format("ui://HeadIcon/head_{}", row ? row->boxHeadId : 0));
    }
}

void ChapterManager::updateEffectPos() {
    Log::info("选中特效完成:");
    if (!_effect) return;
    // One that comes before its map waits out of sight.
    if (!_move) {
        _effect->setActive(false);
        return;
    }

    const int progress = player().chapter;
    // The number of stages cleared in the chapter is also the index of the next one: 1003 gives 3,
    // the fourth stage.
    const int next = progress % kStagesPerChapter;
    // Keeps the highlight off the maps of earlier chapters. With progress 2003 and map 1 on view,
    // index 3 would otherwise mark a stage long since cleared.
    const bool isOnView = player().chapter_select >= progress / kStagesPerChapter;
    // With all 10 stages of a chapter cleared the index is 10, past the end, so there is no stage
    // and the highlight is hidden.
    const Handle<Node> stage = isOnView && next < countOf(_ids_obj) ? _ids_obj[next] : nullptr;
    if (!stage || !stage->isActive()) {
        _effect->setActive(false);
        return;
    }
    _effect->setActive(true);
    _effect->setParent(stage->parent());
    UObjectHelper::Normalize(*_effect);
    _effect->setPosition(stage->position());
}

void ChapterManager::playTime(float pre) {
    // Stored even without a map, so that `updateState` can put the camera there when one arrives.
    _pre = pre;
    if (!_move) return;

    const PlayerData& record = player();
    const ChapterCfg::C_c_cfg* first = getChapter(1);
    const bool isFirstChapterDone = first && record.chapter >= kStagesPerChapter + first->list.rowCount();
    if (!NewGuideManager::IsCompleteGudieID(NewGuideManager::Type_Airc) && record.chapter_select == 1 &&
        isFirstChapterDone) {
        // On the first map, once its chapter is cleared, the scroll position drives the aircraft
        // guide: 0.2 stops it, 0.25 and above calls for it, until it is recorded as complete.
        if (pre < 0.25f) {
            NewGuideManager::StopGuide();
        } else {
            NewGuideManager::FastGuide(NewGuideManager::Type_Airc, true);
        }
    }
    // The clip is named after the scene, such as "xuanguan102". It is started at `pre` and frozen
    // by speed 0, so the animation serves as a path to scroll along and does not run by itself.
    _move->play(fmt::format("xuanguan{}", _curSceneId), 0, pre);
    _move->speed = 0;
}

Handle<Node> ChapterManager::GetLevelObj(int idx) {
    // A stand comes first: a chapter of more than twelve stages has its own at the sign's index.
    if (idx >= 0 && idx < countOf(_ids_obj)) return _ids_obj[idx];
    return idx == kAircraftSign && _sign ? _sign : nullptr;
}

void ChapterManager::PlayAudUI(bool on) {
    const int chapter = player().chapter_select;
    const TextList& music = table().uiaud;
    // Music is listed by chapter from index 1; a chapter past the end or with an empty entry has
    // none.
    if (chapter < 1 || chapter >= music.size() || music[chapter].empty()) return;
    if (on) {
        SoundManager::play(music[chapter], SoundType::Music);
    } else {
        SoundManager::stop(music[chapter], SoundType::Music);
    }
}

void ChapterManager::change(int num) {
    PlayerData& record = player();
    // Chapter 2 needs a progress of at least 2000, which `onNext` gives when the player first
    // flies there.
    if (num == _curSceneId % kMapSceneBase || record.chapter < num * kStagesPerChapter || !getChapter(num)) return;
    (num > record.chapter_select ? m_playIn : m_playBack) = true;
    record.chapter_select = num;
    LoadScene(num + kMapSceneBase);
    NotificationIDsMgr::send(NotificationIDs::ID_ChapterChange);
}

void ChapterManager::onNext() {
    PlayerData& record = player();
    const int next = record.chapter_select + 1;
    if (!getChapter(next)) return;
    record.chapter_select = next;
    // Opens the next chapter without ever lowering progress: 1012 becomes 2000, while a player at
    // 3004 who flies from chapter 1 to 2 keeps 3004.
    record.chapter = std::max(record.chapter, next * kStagesPerChapter);
    DataManager::saveData(true);
    m_playIn = true;
    LoadScene(next + kMapSceneBase);
    NotificationIDsMgr::send(NotificationIDs::ID_ChapterChange);
}

// Going back changes only the chapter on view; progress stays as it is, and nothing is saved here.
void ChapterManager::onPlane2() {
    PlayerData& record = player();
    const int previous = record.chapter_select - 1;
    if (!getChapter(previous)) return;
    record.chapter_select = previous;
    m_playBack = true;
    LoadScene(previous + kMapSceneBase);
    NotificationIDsMgr::send(NotificationIDs::ID_ChapterChange);
}

void ChapterManager::onPlane3() {
    // `clickItem` ignores taps while `_move` is off, so the map answers again from here.
    setEnabled(_move, true);
    if (_planeAni) _planeAni->setInt(kPlaneState, kPlaneIdle);
    NotificationIDsMgr::send(NotificationIDs::ID_ChapterPlaneBack);
}

void ChapterManager::onPlane4() {
    setEnabled(_move, true);
    if (_planeAni2) _planeAni2->setInt(kPlaneState, kPlaneIdle);
    NotificationIDsMgr::send(NotificationIDs::ID_ChapterPlaneIn);
}

}  // namespace GameWorld::GameScripts::Manager
