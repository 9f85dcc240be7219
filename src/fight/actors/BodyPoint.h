#pragma once

#include <string>

#include "Game.h"

namespace GameWorld::GameScripts::GameObjects {

/// The places on a model where things attach. Tables hold these numbers, so the order is fixed.
// clang-format off
enum class BodyPoint {
    None = -1,
    Hips, LeftUpperLeg, RightUpperLeg, LeftLowerLeg, RightLowerLeg, LeftFoot, RightFoot, FootEffect, Spine, Chest,
    Neck, Head, LeftShoulder, RightShoulder, LeftUpperArm, RightUpperArm, LeftLowerArm, RightLowerArm, LeftHand,
    RightHand, LeftToes, RightToes, LeftWeapon, RightWeapon, LeftPalm, RightPalm, LeftFinger, RightFinger, HUD,
    Ground, Camera, Sit, BulletSpawn, BulletSpawn2, Effect, Effect2, Clavicle, Pendant, Pendant2, PickUpMiddle,
    QtePoint_1, QtePoint_2, QtePoint_3, QtePoint_4, QtePoint_5, QtePoint_6, QtePoint_7, QtePoint_8, QtePoint_9,
    QtePoint_10, DisplayName, Head2, AimEffect, Car_Door, RightThigh, LeftThigh, Pelvis, Car, Helmet, LeftHand_Crab,
    Ballute, blueberry, Shadow, Leaf, Max
};
// clang-format on

/// The enumerator's name, or its number when it has none.
std::string bodyPointName(BodyPoint point);

}  // namespace GameWorld::GameScripts::GameObjects
