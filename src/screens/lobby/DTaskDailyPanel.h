#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "meta/TaskManager.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// The daily tab of the task book: one row per daily task, and the day's activity bar with its five point chests.
/// Everything here starts over at the day change.
class DTaskDailyPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DTaskDailyPanel";
    DTaskDailyPanel();

    /// One row of the list.
    class Render {
    public:
        explicit Render(ui::Component& item);
        void update(const GameScripts::Manager::TaskManager::TaskChain& chain);

        Handle<ui::Text> tasktxt;
        Handle<ui::Text> num;
        Handle<ui::ProgressBar> probar;
        Handle<ui::Button> btn;
        Handle<ui::Controller> typectr;
        /// What the claim pays besides the points.
        Handle<ui::List> awd;
        const TaskCfg::C_t_task* task = nullptr;
    };

private:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void HandleNotification(int notify_id, const Value& arg) override;

    /// The task list, sorted by state.
    void update();
    /// The points bar and its chests.
    void updateDailyPro();
    void updateTime();
    void renderItem(int index, ui::Component& item);
    void onClickBox(ui::TouchEvent& touch);
    void onClickActive();
    void onClickTask(ui::TouchEvent& touch);
    /// A reward cell opens the tip of its item.
    void onClickCell(ui::Component& cell);
    /// Opens the screen where a task is done: a panel name, then "." and an int parameter if it takes one.
    void goTo(const std::string& go);

    std::array<Handle<ui::Button>, 5> gButtons;
    std::array<Handle<ui::Controller>, 5> boxctrs;
    Handle<ui::ProgressBar> progress;
    Handle<ui::Button> m_active;
    Handle<ui::Text> time;
    Handle<ui::List> list;
    std::vector<GameScripts::Manager::TaskManager::TaskChain> c_T_Tasks;
    std::map<const ui::Component*, Render> renders;
};

}  // namespace GameWorld::UI::Panel
