#pragma once

#include "Game.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"

namespace GameWorld::Tool::Components {

/// The base of filters that make their own material. Every device that can draw the game can run them.
class PostEffectsBase : public CameraFilter {
protected:
    /// `material` if it uses `shader`, else a new one. Empty without a shader.
    static Ref<Material> CheckShaderAndCreateMaterial(const Ref<Shader>& shader, const Ref<Material>& material);
};

/// Beside a camera: drains the colour from its picture while it is enabled.
///
///     <SceneGray curShader="SceneGray" grayScaleAmount="1" enabled="false"/>
class SceneGray final : public PostEffectsBase {
public:
    Ref<Shader> curShader;
    /// From 0 to 1.
    float grayScaleAmount = 1;

    const Ref<Material>& material();

    void addPasses(std::vector<Ref<Material>>& passes) override;

private:
    void configure(const Element& element) override;
    void onUpdate() override { grayScaleAmount = clamp01(grayScaleAmount); }
    void onDisabled() override { curMaterial = nullptr; }

    Ref<Material> curMaterial;
};

}  // namespace GameWorld::Tool::Components
