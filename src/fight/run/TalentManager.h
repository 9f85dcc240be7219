#pragma once

#include <optional>
#include <vector>

#include "Game.h"
#include "data/config/CfgTypes.h"
#include "data/config/FightCfg.h"
#include "platform/core/OrderedMap.h"

namespace GameWorld::GameScripts::Manager {

/// The talents picked during a fight, and the player's hit points and level inside it. Levels live in the resume
/// record, so without one every question answers as for a talent that is not held. "Now" is game time.
class TalentManager {
public:
    /// Talent indexes: rows of `FightCfg.talent`.
    struct TalentDef {
        enum : int {
            Att1 = 1,
            Att2 = 2,
            Amm = 3,
            Money = 4,
            Shop = 5,
            Thunder = 6,
            Hot = 7,
            Ice = 8,
            Small = 9,
            Bloodsucking = 10,
            Life = 11,
            Fall = 12,
            Laser = 13,
            Head = 14,
            Reload = 15,
            Gland = 16,
            Knock = 17,
            Drop = 18,
            UpItem = 19,
            Through = 20,
            Jedi = 21,
            Bomb = 22,
            Double = 23,
            End = 24,
            Charm = 25,
            deploy1 = 26,
            deploy2 = 27,
            deploy3 = 28,
            Broken = 29,
            UseGun = 30,
            DynView = 31,
            SlowBullet = 32,
            HeadRatio = 33,
        };
    };

    /// The fight tools of the tool screens.
    struct ToolDef {
        enum : int {
            Monkey = 1,
            Bucket = 2,
            Power = 3,
            Chicken = 4,
            Time = 5,
            Plastic = 6,
            Hp = 7,
            Invincible = 8,
            Protective = 9,
        };
    };

    /// Buys the first aid kit, and the gold bag.
    static constexpr int kHealIndex = 0;
    static constexpr int kGoldIndex = 1000;
    /// The revive's short shield.
    static constexpr int kReviveBuff = 17;

    // Levels.

    /// Raises a talent by `addlv` and applies it.
    static void addTalent(int idx, int addlv);
    /// Lowers it by `value`; one not held is left alone.
    static void subTalent(int idx, int value);
    /// Applies a change of `changeLv` levels to the player. `lv` is not read.
    static void changeTalentLv(int idx, int lv, int changeLv);
    /// Applies every stored level again on a resumed fight, without healing, and rebuilds the groups.
    static void reapplyStored();
    /// Held at its highest level or above.
    static bool isTalentLimit(int idx);
    /// The values of a held talent at its `level`: `v`, or else the row of `v2` for the level. Null, with a level of
    /// 0, for one that is not held.
    static const FloatList* findTalentValue(int idx, int& level);
    /// The row, or null.
    static const FightCfg::C_f_talent* getTalentConfig(int idx);
    /// The held level; 0 when not held.
    static int getTalentLv(int idx);

    // Questions from the guns, bullets, drops and monsters; each answers as "not held" when it is not.

    static int addMoney(int value);
    static int addAmm(int value);
    /// A laser skill id for this shot, or 0.
    static int GetLaser();
    /// A small-shot skill id, or 0.
    static int GetSmall();
    /// A knock-down force, or 0.
    static float monsterFall();
    /// Whether this hit kills at once.
    static bool isHead();
    /// An extra tumble force, or 0.
    static int onFall();
    static bool FireDouble();
    static float FireEnd();
    /// The values, with element 5 the blast damage, when a kill blast goes off; else null.
    static const FloatList* Bomb();
    static const FloatList* canThrough();
    static const FloatList* Jedi();
    /// The values while the drop talent still has drops to give.
    static const FloatList* GetDropRate();
    /// Counts a drop that the drop talent gave.
    static void dropItem();
    static int GetUpItemLv();
    /// Runs the talents that act on every kill.
    static void monsterDead();

    // Hit points and revive.

    /// The only way the player's hit points change in a fight. `flag` is not read.
    static void updateHp(int value, bool flag = false);
    /// Revives with `pre` of the maximum hit points.
    static void startaLive(float pre);
    /// The grey look of the countdown and revive screens.
    static void sceneGray(bool on);
    /// Answers whether the fight level rose.
    static bool addExp(int exp);
    /// The player's maximum hit points.
    static int maxHp();
    /// Gives the player the buffs of talents gained before its buffs could be held.
    static void applyPendingBuffs();

    // Shop.

    /// `num` talent indexes drawn from library `lib` at visit `count`; 0 where none was drawn.
    static std::optional<std::vector<int>> randomTalent(int num, int count, int lib);
    /// Answers whether it was paid for.
    static bool buy(int index, int buyedCount);
    static void SaveTalent();
    /// Whether this max wave's offer is still open.
    static bool ShowCar();
    static void init();
    static void save();
    static void clear();
    /// Places the deployed objects that the resume record lists.
    static void enterGame();

    static inline const CfgList<FightCfg::C_f_talent>* talentcfg = nullptr;

    // Cool-downs, in game time.
    static inline float _LaserTime = 0;
    static inline float _fallTime = 0;
    static inline float _ThunderNext = 0;
    static inline float _SmallNext = 0;
    static inline float _HeadNext = 0;
    static inline float _Gland = 0;
    static inline float _onFall = 0;
    static inline float _BombNext = 0;
    static inline float _FireDoubleNext = 0;

    /// A head-shot chance that the next shot uses up.
    static inline float _HeadRatio = 0;
    /// Group to the talent that took it in this fight.
    static inline OrderedMap<int, int> mutex;
    /// Stored by the shop screens, called once by the deployment.
    static inline Action _DeployAction;
    static inline int _shopCount = 0;

private:
    static void heal(int value);
    static void rememberGroup(int idx);
    static void openReviveOffer();
    static void openLevelUp();
    static void endAliveText();
    static void addBuffWhenLoaded(int buff);
    static inline std::vector<int> pendingBuffs;
    /// Bomb's list with its damage in element 5, kept so that the table's list is left alone.
    static inline FloatList bombValues;
};

}  // namespace GameWorld::GameScripts::Manager
