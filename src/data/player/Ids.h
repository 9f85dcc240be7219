#pragma once

// The numbers of items, slots and attributes that rules name.

#include <cstdint>

namespace GameWorld::GameScripts::Manager {

/// Ids below `FirstItem` are currencies.
namespace ItemId {
inline constexpr int16_t Gold = 1;
inline constexpr int16_t Gems = 2;
inline constexpr int16_t Stamina = 3;
inline constexpr int16_t Experience = 4;
inline constexpr int16_t FirstItem = 100;
inline constexpr int16_t StarterGun = 101;
}  // namespace ItemId

/// The values of `ItemData::Type` that are equipment.
namespace EquipType {
inline constexpr int Gun = 101;
inline constexpr int NearWeapon = 102;
inline constexpr int FirstArmor = 103;
inline constexpr int LastArmor = 105;
inline constexpr int Trinket = 106;
}  // namespace EquipType

/// The keys of `PlayerData::BodyEquip`. A piece's first slot is its type less `EquipType::Gun`.
namespace BodySlot {
inline constexpr uint8_t Gun = 0;
inline constexpr uint8_t NearWeapon = 1;
inline constexpr uint8_t Trinket = 5;
inline constexpr uint8_t SecondGun = 50;
inline constexpr uint8_t SecondTrinket = 51;
}  // namespace BodySlot

/// A stage key is chapter * `kStagesPerChapter` + stage.
inline constexpr int kStagesPerChapter = 1000;
/// The most stars a stage gives: one for the win and one for each of its two minor goals.
inline constexpr int kStarsPerStage = 3;

constexpr int stageKey(int chapter, int stage) {
    return chapter * kStagesPerChapter + stage;
}

/// An attribute's key is its id * `kKeysPerAttribute` for the base value, and one more for its rate.
inline constexpr int kKeysPerAttribute = 100;

/// Rates and chances count in this many parts.
inline constexpr int kRateUnit = 10000;

}  // namespace GameWorld::GameScripts::Manager
