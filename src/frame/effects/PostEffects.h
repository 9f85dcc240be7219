#pragma once

#include "Game.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"

/// The base of filters whose shaders come from content, each with a material of its defaults.
/// It stands outside the game's namespaces, since `SceneGray` has a base of the same name.
class PostEffectsBase : public platform::CameraFilter {
public:
    /// The pair in use.
    platform::Ref<platform::Shader> shader;
    platform::Ref<platform::Material> material;

    platform::Ref<platform::Shader> GaussShader, RadialShader;
    platform::Ref<platform::Material> GaussMat, RadialMat;

    /// Without it the picture stays as it is.
    bool effect_enable = false;

    /// Sets `effect_enable` by whether the pair in use fits together.
    void Check() { effect_enable = shader && material && material->shader() == shader; }

protected:
    void configure(const platform::Element& element) override;
    void onStarted() override { Check(); }
};

namespace GameWorld {

/// Beside a camera: runs its picture through one filter several times.
///
///     <PostEffects shader="GaussianBlur" times="2"/>
class PostEffects final : public ::PostEffectsBase {
public:
    int times = 1;

    void addPasses(std::vector<Ref<Material>>& passes) override;

private:
    void configure(const Element& element) override;
};

/// Beside a camera: blurs its picture while it is enabled. Set `Gauss` before enabling it.
///
///     <ScreenEffectScript GaussShader="GaussianBlur" RadialShader="RadialBlur" enabled="false"/>
class ScreenEffectScript final : public ::PostEffectsBase {
public:
    /// An even blur, in place of streaks from the centre.
    bool Gauss = false;

    void addPasses(std::vector<Ref<Material>>& passes) override;

private:
    void onEnabled() override;
};

}  // namespace GameWorld
