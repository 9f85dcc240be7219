/*
 * Translates between place names and node names through a fixed table, and finds the matching
 * nodes in a model. The first request for a known place walks the model and files every node it
 * recognises in MountList; later requests are answered from there, whichever model they pass.
 */
#include "fight/components/PendantController.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

struct MountPoint {
    std::string_view place;
    std::string_view node;
};

// Keep both columns free of duplicates: the searches stop at the first match, so a second row with
// the same name would never be reached.
constexpr MountPoint MountPointNames[] = {
    {"LeftHand", "Bip001 L Hand"},
    {"RightHand", "Bip001 R Hand"},
    {"RightToes", "Bip001 R Toe0"},
    {"Head", "Bip001 Head"},
    {"BulletSpawn", "BulletSpawn"},
    {"BulletSpawn2", "BulletSpawn2"},
    {"Chest", "biped_bone14"},
    {"Pendant", "Pendant"},
    {"Pendant2", "Pendant2"},
    {"Effect", "Effect"},
    {"Effect2", "Effect2"},
    {"Effect3", "Effect3"},
    {"Clavicle", "Bip001 L Clavicle"},
    {"LeftFinger", "Bip001 L Finger1"},
    {"RightFinger", "Bip001 R Finger1"},
    {"PickUpMiddle", "PickUp Middle"},
    {"QtePoint_1", "QtePoint_1"},
    {"QtePoint_2", "QtePoint_2"},
    {"QtePoint_3", "QtePoint_3"},
    {"QtePoint_4", "QtePoint_4"},
    {"QtePoint_5", "QtePoint_5"},
    {"QtePoint_6", "QtePoint_6"},
    {"QtePoint_7", "QtePoint_7"},
    {"QtePoint_8", "QtePoint_8"},
    {"QtePoint_9", "QtePoint_9"},
    {"QtePoint_10", "QtePoint_10"},
    {"DisplayName", "DisplayName"},
    {"Head2", "Head2"},
    {"FootEffect", "Bip001 Foot Effect"},
    {"AimEffect", "AimEffect"},
    {"Car_Door", "Car_Door"},
    {"Spine", "Bip001 Spine1"},
    {"RightThigh", "Bip001 R Thigh"},
    {"LeftThigh", "Bip001 L Thigh"},
    {"Pelvis", "Bip001 Pelvis"},
    {"Car", "Car"},
    {"LeftWeapon", "LeftWeapon"},
    {"Helmet", "Bone001"},
    {"LeftHand_Crab", "crab"},
    {"Ballute", "Ballute"},
    {"blueberry", "blueberry"},
    {"Shadow", "A_P_Shadow"},
    {"Prop1", "Bip001 Prop1"},
    {"Leaf", "A_P_Monster_1_leaf"},
};

}  // namespace

Handle<Node> PendantController::GetObjectPendant(const std::string& point, Node& model) {
    if (point.empty()) return nullptr;
    // A place outside the table is refused before the model is walked.
    if (!tryGetSkeletonName(point)) {
        Log::warning("not find 【{}】 in MountPointNames", point);
        return nullptr;
    }
    // Empty means not searched yet. A model without a single known node leaves it empty and is
    // walked again next time.
    if (MountList.empty()) {
        model.forEachNode([this](Node& node) {
            // A node called "Bip001 Head" is filed under "Head". If several nodes share a name,
            // try_emplace keeps the first one visited.
            if (const auto place = GetSkeletonKeyByValue(node.name()))
                MountList.try_emplace(std::string(*place), &node);
        });
    }
    const auto found = MountList.find(point);
    if (found != MountList.end()) return found->second;
    Log::warning("not find 【{}】 in Object", point);
    return nullptr;
}

std::optional<std::string_view> PendantController::GetSkeletonKeyByValue(std::string_view nodeName) {
    for (const MountPoint& mount : MountPointNames) {
        if (mount.node == nodeName) return mount.place;
    }
    return std::nullopt;
}

// The view points into the constant table, so it stays valid for the whole run.
std::optional<std::string_view> PendantController::tryGetSkeletonName(std::string_view point) {
    for (const MountPoint& mount : MountPointNames) {
        if (mount.place == point) return mount.node;
    }
    return std::nullopt;
}

}  // namespace GameWorld::GameScripts::GameObjects
