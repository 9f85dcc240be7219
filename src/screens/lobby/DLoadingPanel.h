#pragma once

#include <string>
#include <vector>

#include "Game.h"
#include "platform/ui/Forward.h"

namespace GameWorld::UI::Panel {

/// Bridges the time from start-up to the first screen. It is no panel: it drives the launcher scene's picture, waits
/// for the preloads and a shortest stay, starts the player's services and opens the main menu or the opening story.
class DLoadingPanel : public Shared {
public:
    /// Starts loading at once.
    DLoadingPanel();

    /// Takes the start-up picture away.
    void destroy();

    // What it waits for: the shop table, the shaders, the shortest stay, and the progress tick of each frame.
    void onConfig();
    void LoadShader();
    void onEnd();
    void onTimer();

private:
    void next();
    /// Sends the funnel's steps of the preloads that have answered, in their order.
    void reportPreloads() const;
    /// Sends a step for each mark of a slow start that has passed, once both preloads are in.
    void reportWaiting() const;
    /// Goes on once nothing is left to wait for.
    void loaded();

    /// UI packages to load before the first screen.
    std::vector<std::string> _loadList;
    int _loadIdx = -1;
    /// The filling of the progress bar, and its percentage.
    Handle<ui::Image> m_pre;
    int _value = 0;
    bool configload = false;
    bool shaderload = false;
    /// The real time at which loading began.
    float m_loadTime;
    /// The end of the shortest stay; 0 once it is over.
    float m_endTime;
};

}  // namespace GameWorld::UI::Panel
