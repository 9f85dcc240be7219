#pragma once

#include "Game.h"
#include "platform/scene/Component.h"

namespace GameWorld {

/// Asks for a screen size to take pictures at.
///
///     <ScreenShoter Custom="true" width="1080" height="1920"/>
class ScreenShoter final : public Component {
public:
    bool Custom = false;
    int width = 1080;
    int height = 1920;

private:
    void configure(const Element& element) override;
    void onCreated() override;
    void onStarted() override;
};

}  // namespace GameWorld
