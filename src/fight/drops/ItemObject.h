#pragma once

#include <vector>

#include "data/config/ItemData.h"
#include "fight/actors/BaseObject.h"

namespace platform {
class Animator;
}

namespace GameWorld::UI::Panel {
class DFightTopPanel;
}

namespace GameWorld::GameScripts::GameObjects {

class EffectObject;
class ColliderComponent;

/// A dropped item: it pops out by the death point, falls to the ground, spins, and waits to be collected by aiming or
/// gathered at the end of a max wave.
class ItemObject : public BaseObject {
public:
    /// The model, by the item's `Res`.
    static constexpr const char* kModelAddress = "Item/{0}/A_P_Item_{1}.prefab";
    /// Degrees a second of the idle spin.
    static constexpr float kSpinSpeed = 30;

    std::string getObjectTypeString() const override { return "Item"; }
    std::string getResLoadPath() const override;
    void onLoadObjectPrefabed(Node& model) override;
    void onUpdate() override;
    using BaseObject::GetObjectPendant;
    Handle<Node> GetObjectPendant(const std::string& point, Handle<Node> target = nullptr) override;
    void refReshObject() override;
    void onRemove() override;

    Vec3 getCurPosition() const;
    Handle<Node> getTargetobject() const { return loadObject; }
    /// The first contact of the model: it has landed.
    void OnCollisionEnterAct(const Collision& collision);

    const ItemData* itemData = nullptr;
    int num = 0;           ///< gold value, or count
    bool isreal = false;   ///< counted in the fight's tally
    bool isvalid = false;  ///< may still be collected
    bool isreward = true;  ///< not read
    Vec3 ang = kZero;
    Handle<Animator> ani;
    Handle<ColliderComponent> conlli;  ///< the landing sensor until the first contact
    bool isconlli = false;
    Handle<Node> effectTrans;
    bool effectplaying = false;
    std::vector<Ref<EffectObject>> effectObjects;
    Handle<DFightTopPanel> toppanel;

private:
    void onDropEffect(EffectObject& effect);
    /// Lies so near the camera that it looms over the view.
    bool isUnderTheEye() const;
};

}  // namespace GameWorld::GameScripts::GameObjects
