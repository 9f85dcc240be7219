#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/config/CfgTypes.h"
#include "platform/core/Routine.h"
#include "ui/BasePanel.h"

namespace platform {
class Node;
}

namespace GameWorld::UI::Panel {

/// Covers the switch from the lobby into a level: loads the hit-point package once per run, asks for the scene
/// change, warms the fight tables, preloads the level's assets once per run, and closes when play can start. Closing it
/// starts the game in the new scene.
class DFightLoadingPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DFightLoadingPanel";
    DFightLoadingPanel() : BasePanel(NAME, {ID_UpdateBossHp}) {}

    /// Level keys already preloaded in this run.
    static inline std::map<int, bool> preloadeddic;
    static inline int gameState = -1;

private:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void HandleNotification(int notify_id, const Value& arg) override;

    /// The package step.
    void next();
    void onPackage(const Value& data);
    Routine preloadNext();
    void onPreloaded(const Value& obj, const Value& data);
    /// The frame step.
    void onLoading();
    /// Closes the screen once play can start.
    void check();

    Handle<ui::ProgressBar> ProBar;
    Handle<ui::Text> m_tip;
    /// UI packages to load before the scene change.
    std::vector<std::string> _loadList{"HeadHp"};
    /// Never reset, so the packages load on the first show of the run only.
    int _loadIdx = -1;
    /// Progress of the shortest stay, 0 to 1.
    float curpro = 0;
    float loadtime = 2.0f;
    /// [_, seconds, step] of the level's funnel row, or null.
    const IntRows* m_loadPre = nullptr;
    float m_loadTime = 0;
    std::vector<std::string> preloads;
    int totalLoadResoures = 0;
    int curLoadResoures = 0;
    int preloadIndex = 0;
};

}  // namespace GameWorld::UI::Panel
