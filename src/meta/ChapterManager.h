#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Game.h"
#include "data/config/ChapterCfg.h"
#include "platform/core/OrderedMap.h"
#include "platform/ui/Forward.h"

namespace platform {
class Animator;
class Camera;
class Node;
}  // namespace platform

namespace CoreFoundation::Managers {
class SceneRoot;
}  // namespace CoreFoundation::Managers

namespace GameWorld::GameScripts::Manager {

/// The campaign: stars, star boxes, milestones, a stage's progress marks and treasure boxes, and the chapter map.
/// Chapters, stages and boxes count from 1. Out of range, a query answers null, 0 or false.
class ChapterManager {
public:
    // Chapters and stars.

    static const ChapterCfg::C_c_cfg* getChapter(int chapter);
    static const ChapterCfg::C_c_cfg_list* getChapterLevel(int chapter, int level);
    static bool isUnLockChapter(int chapter);
    static int getLevelStar(int chapter, int level);
    /// The same by stage key.
    static int getLevelStar(int key);
    static int getChapterStar(int chapter);
    /// The stars that the chapter's last box takes.
    static int getChapterMaxStar(int chapter);
    /// All the stars that the chapter's stages give, which is what its counts are out of: its last box may take fewer.
    static int getChapterStarTotal(int chapter);
    /// How far along the selected chapter's map the player is after `num` stages, from 0 to 1.
    static float GetChapterRate(int num);

    // Star boxes.

    /// A box that does not exist is `Locked`.
    enum BoxState : int { Claimable, Claimed, Locked };

    static const ChapterCfg::C_c_cawd* getChapterStarAwd(int chapter, int index);
    static BoxState canGetChapterStarAward(int chapter, int idx);
    /// Pays the box, if it is claimable.
    static void getChapterStarAward(int chapter, int index);
    /// Whether any box of any chapter is claimable.
    static bool hasRed();

    // Milestones.

    /// Whether the player has reached the one after the last that was claimed.
    static bool canChapterAwd();
    /// Pays one that lies past the last that was claimed. The caller checks that it is reached.
    static bool getChapterAwd(int index);

    // The progress bar of the running stage, worked out on first use.

    enum class EPersonProType { Paradrop, Shop };

    /// A mark on the bar.
    struct PersonPro {
        EPersonProType PersonProType{};
        int pro = 0;  ///< the points up to the end of its max wave
        int maxwave = 0;
    };

    static int LevelTotalPro();
    static const std::vector<PersonPro>& ShopPersonPro();
    static void InitChapterPro();
    /// Forgets both, when the fight is left.
    static void remove();

    /// Spawns the stage's air drop `id` beside the player. The crate hands `act` to the screen that it opens.
    static void CreateParap(int id, Action act);

    // The treasure box between waves.

    static bool boxIsOpen();
    /// Whether any of today's boxes are left, and how many.
    static bool hasBoxAwdNum();
    static int getBoxAwdResidNum();
    static bool canTrigBoxAwd();
    static void setBoxLib(int index);
    /// The prizes that `setBoxLib` chose, for the box screen; null before it has chosen.
    static const CfgList<C_c_boxawd_lib>* boxAwards() { return _boxAwards; }
    /// Draws a prize and sends its number with `ID_BoxAwardBack`. With `isprivate` it is never a rare one.
    static void StartBox(bool isprivate);

    // The chapter map: one scene for each chapter, loaded behind the fight entry screen. Every handle into it reads as
    // absent once the scene is gone.

    /// A tap target's meaning beside a stage number (1 to 1000) and a gift box (chapter * 1000 + stage).
    static constexpr int kForwardPlane = 100;
    static constexpr int kBackwardPlane = 101;

    /// Loads the map of chapter `id` - 100 (ids below 102 load 101). False when it is loaded already: it is then only
    /// refreshed, and `ID_ChapterSceneLoaded` says so with false.
    static bool LoadScene(int id);
    static void UnloadScene();
    /// "Levels_" and the id.
    static std::string ScenePath(int id);
    /// Moves the map's camera along its path: 0 is the bottom of the scroll area, 1 its top.
    static void playTime(float pre);
    /// A tap on the map's node with this instance id.
    static void clickItem(int gid);
    /// Switches the map to chapter `num`, if that is reached and not already on view.
    static void change(int num);
    /// The map's object for stage `idx` + 1, if there is one; 12 is the forward aircraft's sign.
    static Handle<Node> GetLevelObj(int idx);
    /// Whether the finger is on the fight entry's scroll area itself, and not on something above it.
    static bool isTouchScene();
    /// Starts or stops the lobby music of the chapter on view.
    static void PlayAudUI(bool on);

    /// The scene id of the loaded map; 0 for none.
    static inline int _curSceneId = 0;
    /// Drives the camera along its path; off while a flight plays.
    static inline Handle<Animator> _move;
    static inline Handle<Camera> _camera;
    /// Tap targets by instance id: a stage number, a gift box, or one of the aircraft.
    static inline OrderedMap<int, int> _ids;
    /// The stage objects in stage order. A missing one leaves no gap.
    static inline std::vector<Handle<Node>> _ids_obj;
    /// Gift box groups, by stage - 1.
    static inline OrderedMap<int, Handle<Node>> _box_obj;
    /// Name plates, by stage - 1.
    static inline OrderedMap<int, Handle<ui::ScenePanel>> _ui;
    /// The fight entry's scroll area, which alone lets touches through to the map.
    static inline Handle<ui::Object> m_scroll;
    static inline Handle<Node> _plane;
    static inline Handle<Animator> _planeAni;
    static inline Handle<Node> _sign;
    static inline Handle<Node> _plane2;
    static inline Handle<Animator> _planeAni2;
    /// The next map arrives by a flight back (at its chapter's end) or a flight in (at its start).
    static inline bool m_playBack = false;
    static inline bool m_playIn = false;
    static inline Handle<ui::ScenePanel> totalStar;
    /// The camera's place on its path, kept while no map is loaded.
    static inline float _pre = 0;
    /// The highlight over the next stage to play.
    static inline Handle<Node> _effect;

    /// The aircraft's "State": flying, and standing with its rotor turning.
    static constexpr int kPlaneFlying = 0;
    static constexpr int kPlaneIdle = 3;
    /// The guide's index for the forward aircraft's sign.
    static constexpr int kAircraftSign = 12;

    // The steps of the map's life, called back by its loads, timelines and fades.

    static void onEffect(Handle<Node> effect);
    static void OnSceneLoaded();
    /// Shows each stage as cleared, next or locked. `load` is true right after the scene arrives.
    static void updateState(bool load);
    static void updateEffectPos();
    /// The ends of the flights.
    static void onNext();
    static void onPlane2();
    static void onPlane3();
    static void onPlane4();

private:
    // The steps of `OnSceneLoaded` and `updateState`.
    static void findStages(Node& top, int chapter, const ChapterCfg::C_c_cfg& row);
    static void findPlanes(Node& top);
    static void playArrival(const CoreFoundation::Managers::SceneRoot& root);
    static void showPassedStage(const Handle<Node>& stage, const Handle<Node>& box, int chapter, int level);
    static void showNextPlate(ui::ScenePanel& plate, bool withGift, int chapter, int level);

    static inline int _LevelTotalPro = 0;
    static inline std::optional<std::vector<PersonPro>> _ShopPerson;
    /// The prizes that `setBoxLib` chose.
    static inline const CfgList<C_c_boxawd_lib>* _boxAwards = nullptr;
};

}  // namespace GameWorld::GameScripts::Manager
