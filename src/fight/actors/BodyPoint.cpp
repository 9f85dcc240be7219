/*
 * Turns a body point into the text by which mount points are looked up. The table is indexed by
 * the enumerator's number, so its entries must stand in the enum's order; the size check catches a
 * missing name but not two swapped ones.
 */
#include "fight/actors/BodyPoint.h"

#include <array>

namespace GameWorld::GameScripts::GameObjects {
namespace {

// clang-format off
constexpr std::array kNames = {
    "Hips", "LeftUpperLeg", "RightUpperLeg", "LeftLowerLeg", "RightLowerLeg", "LeftFoot", "RightFoot", "FootEffect",
    "Spine", "Chest", "Neck", "Head", "LeftShoulder", "RightShoulder", "LeftUpperArm", "RightUpperArm",
    "LeftLowerArm", "RightLowerArm", "LeftHand", "RightHand", "LeftToes", "RightToes", "LeftWeapon", "RightWeapon",
    "LeftPalm", "RightPalm", "LeftFinger", "RightFinger", "HUD", "Ground", "Camera", "Sit", "BulletSpawn",
    "BulletSpawn2", "Effect", "Effect2", "Clavicle", "Pendant", "Pendant2", "PickUpMiddle", "QtePoint_1",
    "QtePoint_2", "QtePoint_3", "QtePoint_4", "QtePoint_5", "QtePoint_6", "QtePoint_7", "QtePoint_8", "QtePoint_9",
    "QtePoint_10", "DisplayName", "Head2", "AimEffect", "Car_Door", "RightThigh", "LeftThigh", "Pelvis", "Car",
    "Helmet", "LeftHand_Crab", "Ballute", "blueberry", "Shadow", "Leaf", "Max"
};
// clang-format on
static_assert(kNames.size() == static_cast<size_t>(BodyPoint::Max) + 1);

}  // namespace

std::string bodyPointName(BodyPoint point) {
    if (point == BodyPoint::None) return "None";
    const int number = static_cast<int>(point);
    // The range test keeps numbers from outside the enum off the table: 11 gives "Head", while 65,
    // one past Max, gives "65".
    return number >= 0 && number < countOf(kNames) ? kNames[number] : std::to_string(number);
}

}  // namespace GameWorld::GameScripts::GameObjects
