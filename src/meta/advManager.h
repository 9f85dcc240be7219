#pragma once

#include <string>

#include "Game.h"

namespace GameWorld::GameScripts::Manager {

/// What a video pays for. Plain numbers: `ID_VideoSuc` carries one as an `int`, and direct gifts compute theirs.
namespace VideoReward {
constexpr int None = 0;
constexpr int PlaceBoost = 1;
constexpr int Stamina = 2;
constexpr int FreeChest = 3;
constexpr int Revive = 4;
constexpr int Supply = 5;
constexpr int HangIncome = 6;
constexpr int ShopOffer = 7;  ///< Takes the offer's index.
constexpr int AirDrop = 8;    ///< Paid by its screen, on `ID_VideoSuc`.
constexpr int TreasureBox = 9;
constexpr int MultipliedWin = 10;
constexpr int VariationFruit = 11;  ///< Takes the `FruitData`.
constexpr int LuckyRoll = 12;
}  // namespace VideoReward

/// Every reward that is paid for by watching a video is asked for and granted here.
class advManager {
public:
    /// A direct gift's type is this + its node type * 100 + its level.
    static constexpr int GIFT_DIRECT = 8000;

    /// Plays a video for a `VideoReward`, replacing any pending request. Answers whether one began; without one the
    /// game's own advert or a toast is shown.
    static bool playVoide(int type, const Value& param = {});
    /// A screen that offers a video calls this as it opens, so that the player's first tap finds one loaded: the
    /// game loads none of its own for the first stages.
    static void prepareVideo();
    /// The video succeeded: grants the pending reward. `isprivate` says that it was the game's own advert.
    static void voideSucc(bool isprivate = false);

    /// Whether the game's own advert may stand in for a video of the pending type.
    static bool hasOwnAdvert();
    /// The name of the pending type in analytics; empty when it has none.
    static std::string advertName();

    static inline int _type = VideoReward::None;  ///< the pending reward
    static inline Value _param;
};

}  // namespace GameWorld::GameScripts::Manager
