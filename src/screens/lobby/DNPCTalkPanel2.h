#pragma once

#include "data/config/TalkCfg.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// A small talk bubble with one icon, which runs on its lines' timers alone and pauses nothing. Opened only by
/// `TalkManager::talk`, with `Params{bubble index, completion}`; the completion runs when it hides.
class DNPCTalkPanel2 : public BasePanel {
public:
    static constexpr const char* NAME = "DNPCTalkPanel2";
    DNPCTalkPanel2() : BasePanel(NAME) {}

    /// The next line, or the end of the bubble.
    void showTalks();

    const CfgList<TalkCfg::C_t_cfg>* c_T_Cfgs = nullptr;
    int talk_idx = 0;
    Action back;

private:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;

    /// The speaker's icon.
    Handle<ui::Image> NPCImg;
    Handle<ui::Text> talktxt;
    /// The page of the fight's layout.
    Handle<ui::Controller> handc;
};

}  // namespace GameWorld::UI::Panel
