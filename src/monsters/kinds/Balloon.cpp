/*
 * Shows the balloon's state on its material: lost hit points as `_TineWeight`, and the end of a
 * hit's flash as an `_Alpha` of 0. Without a renderer, or a material with the property, nothing
 * changes.
 */
#include "monsters/kinds/Balloon.h"

#include "monsters/MonsterObject.h"
#include "platform/render/Renderer.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::UpdateBalluteRender() {
    if (!balloon().BalluteRender || !MonsterCfg || MonsterCfg->b_hp <= 0) return;
    const Ref<Material>& material = balloon().BalluteRender->material();
    if (!material || !material->hasProperty("_TineWeight")) return;
    // With `b_hp` 200 and 50 left this is 1 - 50 / 200 = 0.75; a full balloon gives 0.
    material->setFloat("_TineWeight", 1 - balloon().CurBalluteHp / MonsterCfg->b_hp);
}

void MonsterObject::FlashOfWhite(const Value& /*obj*/) {
    if (!balloon().BalluteRender) return;
    const Ref<Material>& material = balloon().BalluteRender->material();
    if (material && material->hasProperty("_Alpha")) material->setFloat("_Alpha", 0);
}

}  // namespace GameWorld::GameScripts::GameObjects
