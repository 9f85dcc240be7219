#pragma once

#include <map>
#include <vector>

#include "meta/TaskManager.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// The growth tab of the task book: one row per chain, showing its first step not yet claimed. Never starts over.
class DTaskGrowPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DTaskGrowPanel";
    DTaskGrowPanel();

    /// One row of the list.
    class Render {
    public:
        explicit Render(ui::Component& item);
        /// Shows step `index` (from 1) of the chain.
        void update(const TaskCfg::C_t_task& step, int index);

        Handle<ui::Text> tasktxt;
        Handle<ui::ProgressBar> probar;
        Handle<ui::List> list;
        Handle<ui::Button> btn;
        Handle<ui::Controller> statectr;
        const TaskCfg::C_t_task* task = nullptr;
        int index = 0;

    private:
        void renderAward(int index, ui::Component& cell);
    };

    /// The step of a chain that the row shows, from 1: the first one not claimed, else the last.
    static int currentStep(const GameScripts::Manager::TaskManager::TaskChain& chain);

private:
    void CreateComponents() override;
    void OnShowed() override;
    void HandleNotification(int notify_id, const Value& arg) override;

    void update();
    void renderItem(int index, ui::Component& item);
    void onClickTask(ui::TouchEvent& touch);
    void onClickCell(ui::Component& cell);

    Handle<ui::List> list;
    std::vector<GameScripts::Manager::TaskManager::TaskChain> c_T_Tasks;
    std::map<int, Render> renders;
};

}  // namespace GameWorld::UI::Panel
