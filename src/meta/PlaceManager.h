#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Game.h"
#include "data/config/PlaceCfg.h"
#include "data/player/AwardRows.h"
#include "data/player/FruitsData.h"

namespace GameWorld::GameScripts::Manager {

/// The groups of attributes that the idle business gives.
enum class FruitEnum { SkinIncome, ZombieIncome, FruitIncome };

/// What grows on a plot: the values of `FruitsData::kiwitype`.
namespace Growth {
enum : int { Nothing, Kiwi, VariationFruit };
}

/// What the place screen hands to the eat screen.
struct FruitData {
    int index = 0;  ///< the plot
    int type = 0;   ///< a `Growth`
};

/// The reward for eating, handed to `DplaceAttGetPanel`, which applies it.
struct FruitReword {
    IntList reword;  ///< [_, item id, count] for a kiwi, [_, attribute id, value] for a variation fruit
    int type = 0;    ///< a `Growth`
    FruitData fdata;
};

/// The idle business: plots worked by captured zombies, and the milk-tea shop. Plots and skins count from 1.
/// No plot pays by itself: the income of all piles up as *hang income* until it is collected.
class PlaceManager {
public:
    using PlotCfg = PlaceCfg::C_p_fruits;
    using SkinCfg = PlaceCfg::C_p_milkShop;
    using Attributes = OrderedMap<int, int>;

    /// What a collection after a video multiplies the hang income by; the income screen's button names it.
    static constexpr float kVideoCollectRate = 1.5f;

    /// The bits that say what a price includes.
    enum PriceBits { BasePrice = 0, WithSkins = 2, WithBoost = 4, FullPrice = -1 };
    enum SkinState { SkinNotOwned, SkinInUse, SkinOwned };
    /// `DPlaceActivePanel` takes one of these plus the index of what is new.
    enum Notice { NewSkinNotice = 2000, NewPlotNotice = 11000 };

    struct Yield {
        int price = 0;
        int time = 0;  ///< seconds per harvest
    };
    struct SkinBonus {
        int att1 = 0;  ///< income, in percent
        int att2 = 0;
    };

    // Plots and income (PlaceManager.cpp).

    /// Whether the player has come far enough for the business.
    static bool ChackIsOpen();
    /// The plot's row, or null.
    static const PlotCfg* getFruits(int index);
    /// Gives the player the plot of a captured zombie.
    static void fruits_active(int index);
    /// Plants the plot, or moves a planted one's clock on by the whole harvests that have passed. It pays nothing.
    static void fruit_sell(int index);
    /// Zeros for a plot that is not owned. `type` holds `PriceBits`.
    static Yield fruits_att(int index, int type = FullPrice);
    /// What the zombie's level adds to the price.
    static int GetAddAtt(const PlotCfg& cfg, const FruitsData& data);
    static int GetAllAddAtt();
    /// The multiplier of the video boost, or 0 when none runs.
    static float advRate();
    /// Gold per `PlaceCfg::time` seconds.
    static int fruits_money();
    /// The same rate a minute, which is how every screen shows a rate: `perPeriod` gold per `PlaceCfg::time` seconds.
    static int perMinute(int perPeriod);
    /// The seconds of hang income that wait, and their gold.
    static int getHangTime();
    static int GetHarvestMoney();
    /// Whether the hang income waiting still holds the credit of the first planting: nothing was collected since.
    static bool holdsFirstPlantingCredit();
    /// The highest owned plot, or 0.
    static int fruits_maxIndex();
    /// The plot's harvest clock; 0 until it is planted.
    static int getTime(int index);
    /// Whether some plot waits to be planted.
    static bool canActiveFruit();
    /// Any owned plot, or 0.
    static int GetRndFruitIndex();
    /// Drops all that was worked out from the player record.
    static void forgetCaches();

    /// Starts the tea-shop lesson after twenty undisturbed seconds; `clearNewGuide` calls it off.
    static void addPlatGuide();
    static void onDelayNewGuide();
    static void clearNewGuide();

    // Collecting (PlaceManagerGifts.cpp).

    /// Gift periods in the hang time.
    static int giftNum();
    /// The library that the player draws from, or null.
    static const PlaceCfg::C_p_gift_lib* giftLibrary();
    /// Draws the gifts of periods that were not drawn yet, and answers all that wait.
    static std::optional<AwardRows> createGift();
    /// Collects gold and gifts; after a video (`adv`), half as much gold again. False when there is nothing.
    static bool GetAwdHang(bool adv);
    /// Whether it is time to remind the player to collect.
    static bool canAwdHand();
    static bool moneyFull();

    // Zombie levels and stars (PlaceManagerZombies.cpp). The plot must be owned.

    static bool CanLvUp(const PlotCfg& cfg, const FruitsData& data);
    static void OnLvUp(int index);
    static bool CanStarUp(const PlotCfg& cfg, const FruitsData& data);
    /// Pays one step toward the next star, or the star itself.
    static void OnStarUp(int index);
    /// Whether some plot has something to eat, or a level or star to buy.
    static bool IsCanUpOrUse();
    /// The star attributes that always count.
    static Attributes GetZombieIncome_basis();
    /// Those that count against certain monsters, by monster id. With `isonlyshow` each is listed under its first.
    static OrderedMap<int, Attributes> GetZombieIncome_special(bool isonlyshow);
    /// Adds the row [_, attribute id, value] to `a1`.
    static Attributes& MergeAtt(Attributes& a1, const IntList& a2);
    static int GetAttByID(int monsterid, int attid);
    static std::string GetTitleByType(FruitEnum type);

    // Shop skins (PlaceManagerSkins.cpp). Every owned skin adds its bonus, whichever is in use.

    /// The skin's row, or null.
    static const SkinCfg* getMilkShop(int index);
    /// Whether its price could be paid now, owned or not.
    static bool milkCanLock(int index);
    /// Whether some skin that is not owned can be unlocked.
    static bool hasMilkRed();
    static SkinState milkSkinState(int index);
    /// How it is unlocked; absent for a free skin.
    static CfgText milkLockStr(int index);
    static void useSkin(int index);
    /// Pays for a skin, puts it in use and shows it. False for one that is owned already.
    static bool milkActiveSkin(int index);
    static std::string milkUsePath();
    static SkinBonus milkAtt();
    /// The colour of the drink that a plot's fruit makes.
    static Color getMilkColor(int index);
    /// Whether the item unlocks a skin. If so, `items` is [held, needed, skin].
    static bool isMilkItem(int item, std::vector<int>& items);

    // Kiwis and variation fruit (PlaceManagerKiwis.cpp). Chances are in 1/10000.

    /// Calls `Pick` now, and every second from now on.
    static void OnTime();
    /// Rolls for every bare plot whose wait is over.
    static void Pick();
    static bool isCanProduceKiwi(const PlotCfg& cfg, const FruitsData& data);
    /// One roll; answers a `Growth`.
    static int GetKiwi(const PlotCfg& cfg, const FruitsData& data);
    /// What the zombie's level adds to the chance that anything grows.
    static int getProb(const PlotCfg& cfg, const FruitsData& data);
    /// Its two additions to the chance of a variation fruit.
    static int getAddProbIsluck(const PlotCfg& cfg, const FruitsData& data);
    static int getAddProb(const PlotCfg& cfg, const FruitsData& data);
    /// Eats what grows on the plot. A variation fruit is paid for here with `usediamond`, and otherwise by a video.
    static void OnUseVariationFruit(FruitData data, bool usediamond);

    /// Plots that were captured again in this run.
    static inline std::set<int> _fruitNew;
    /// A `Notice` that waits for the main menu; 0 for none.
    static inline int _NewFruit = 0;

private:
    static void plant(int index, FruitsData& plot);
    static void onLvBack(const std::vector<Value>& obj);
    static void OnStarBack(const std::vector<Value>& obj);
    static void gainStar(FruitsData& plot);
    static void rebuildPlayerAttributes();

    static constexpr int kStale = -1;

    static inline int _fruits_v = kStale;  ///< `fruits_money`
    static inline float _fruitsRate = 0;   ///< the `advRate` under which it was worked out
    static inline int _maxIndex = kStale;  ///< `fruits_maxIndex`
    static inline int _att1 = kStale;      ///< `milkAtt`
    static inline int _att2 = kStale;
    static inline int _guideTime = 0;  ///< seconds counted toward the tea-shop lesson
    static inline OrderedMap<int, Color> _milkColor;
};

}  // namespace GameWorld::GameScripts::Manager
