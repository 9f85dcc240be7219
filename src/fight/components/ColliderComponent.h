#pragma once

#include "Game.h"
#include "platform/physics/Contacts.h"

namespace GameWorld::GameScripts::GameObjects {

/// Hands the contacts of the colliders on its node to whoever set the callbacks.
class ColliderComponent final : public ContactListener {
public:
    Callback<const Collision&> OnCollisionEnterAct;
    /// The other collider, and true.
    Callback<Collider&, bool> OnTriggeEnterAct;
    Callback<const Collision&> OnCollisionStayAct;

    void onContactBegan(const Collision& collision) override;
    void onContactStayed(const Collision& collision) override;
    void onTriggerEntered(Collider& other) override;
};

}  // namespace GameWorld::GameScripts::GameObjects
