#pragma once

#include <string>

#include "Game.h"
#include "data/config/ShopCfg.h"

namespace GameWorld::GameScripts::Manager {

/// The rules of the lobby shop: chests, gold offers and products.
class ShopManager {
public:
    enum BoxKind { Chest = 1, SuperChest, TenSuperChests };
    enum Payment { WithGems, WithKeys, ForFree };

    /// Indexes the products, and tells each step of a direct gift its kind and level.
    static void initAllShop();

    /// Seconds until the chest (0) or the super chest (1) is free; 0 or less when it is.
    static int getPrizeTime(int i);
    /// Opens a `BoxKind` with a `Payment`; `money` replaces the table's gem price unless it is 0. The caller decides
    /// whether a free one is due. `DBusinessBuyBoxPanel` gets the prize as a `const IntList*` [_, weight, id, count],
    /// or the ten as `AwardRows`.
    static void op_prize(int type, int type2, int money = 0);

    /// Buys a gold offer with gems, or starts its video.
    static void buy1(int index);
    /// Takes its gems or counts its video, and pays the gold.
    static void buy1_succ(int index);
    /// The gold that an offer pays at the present income.
    static int goldOf(const ShopCfg::C_s_buy& offer);

    /// Grants a gem pack, a step of a direct gift or a pack of the day. Nothing is charged. A pack of the day is
    /// granted once a day: a second grant of it that day gives nothing.
    static void give(const std::string& product);
    /// Whether the pack of the day has been granted today.
    static bool isPackOfTheDayTaken(const std::string& product);

    /// The arguments of the last `op_prize` that was paid.
    static inline int _shopType = 0;
    static inline int _moneyType = 0;

private:
    static inline OrderedMap<std::string, const ShopCfg::C_s_buy*> _info1;
    static inline OrderedMap<std::string, const ShopCfg::C_s_immbuy2_level*> _info3;
};

}  // namespace GameWorld::GameScripts::Manager
