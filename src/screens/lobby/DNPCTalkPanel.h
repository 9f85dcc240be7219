#pragma once

#include <array>

#include "data/config/TalkCfg.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Component {
class SkeletonRender;
}

namespace GameWorld::UI::Panel {

/// The full dialogue of the story: a name, a typed line and a portrait on each side, the speaker in front. It pauses a
/// running fight (not in the first chapter's level 7), blurs the view and hides the fight's HUD while it is open, and
/// can start a guide when the player moves past a line. Opened only by `TalkManager::talk`, with
/// `Params{talk index, completion}`; the completion runs once, when it hides, whoever hides it.
class DNPCTalkPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DNPCTalkPanel";
    DNPCTalkPanel() : BasePanel(NAME) {}

    /// Leaves the current line for the next one; also the callback of a line's own timer.
    void showTalks();
    /// Shows a role in a portrait slot (0 left, 1 right), talking or idle.
    void showPortrait(int slot, int role, bool talking);
    /// The typing tick, every 0.05 s.
    void onPrint();
    /// 2 s after a line was shown: the portraits go idle, and a tap may move on.
    void onIdle();
    /// A tap on "btnImg".
    void onSelfClick();

    /// The talk's lines, element 0 unshown; null for a talk that the table lacks.
    const CfgList<TalkCfg::C_t_cfg>* c_T_Cfgs = nullptr;
    const TalkCfg::C_t_cfg* c_T_Cfg = nullptr;
    int talk_id = 0;
    /// The current line; 0 before the first.
    int talk_idx = 0;
    Action back;
    /// The line is being typed.
    bool _start = false;

private:
    static constexpr int kSides = 2;

    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void showLine(const TalkCfg::C_t_cfg& line);
    void putSpeakerInFront(int side);
    /// Plays the side's entrance when its role changes.
    void changeRole(int side, int role);
    void endTalk();
    void clearPortraits();

    Handle<ui::Component> NPCImg1Con, NPCImg2Con;
    /// The portrait holders; each keeps the role that it shows in `_key` (0 for none).
    Handle<ui::Graph> NPCImg1, NPCImg2;
    Handle<ui::Text> nametxt, talktxt;
    /// The typing effect over the line: the toolkit's texts type themselves.
    Handle<ui::Text> _print;
    Handle<ui::Button> btnImg;
    Handle<ui::Object> _bg, _bg2;
    Handle<ui::Controller> ctrll;
    Handle<ui::Transition> t0, t1, t2, t3, t4, t5;
    std::array<Ref<SkeletonRender>, kSides> _portraits;
};

}  // namespace GameWorld::UI::Panel
