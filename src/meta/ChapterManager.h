#pragma once

#include <optional>
#include <vector>

#include "Game.h"
#include "data/config/ChapterCfg.h"

namespace platform {
class Camera;
class Node;
}  // namespace platform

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

    // The chapter map.

    /// Loads the map of chapter `id` - 100. False when it is loaded already.
    static bool LoadScene(int id);
    /// The map's object for stage `idx` + 1, if there is one.
    static Handle<Node> GetLevelObj(int idx);

    /// Whether the finger is on the open map, and not on something above it.
    static bool isTouchScene();
    /// A tap on the map's node with this instance id.
    static void clickItem(int instanceId);

    static inline Handle<Camera> _camera;

private:
    static inline int _LevelTotalPro = 0;
    static inline std::optional<std::vector<PersonPro>> _ShopPerson;
    /// The prizes that `setBoxLib` chose.
    static inline const CfgList<C_c_boxawd_lib>* _boxAwards = nullptr;
};

}  // namespace GameWorld::GameScripts::Manager
