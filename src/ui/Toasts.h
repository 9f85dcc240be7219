#pragma once

#include "ui/BasePanel.h"

// The short messages behind `PanelMgr::showTip` and its kin.
namespace GameWorld::UI::Panel {

/// Writes a message into "m_txt" and plays "t0", unless it has only just done so for the same message.
class Toast : public BasePanel {
public:
    /// Gives it the message for its next showing.
    virtual void showMsg(float /*time*/, const std::string& content) { _content = content; }

protected:
    using BasePanel::BasePanel;

    /// The clock by which repeats are held back.
    virtual float now() const;
    virtual void play(ui::Transition& animation) = 0;

private:
    void CreateComponents() override;
    void OnShowed() override { showMsg2(); }
    void showMsg2();
    /// Moves it off the buttons and bars shown under it.
    void keepClear();

    Handle<ui::Text> m_txt;
    Handle<ui::Transition> t0;
    std::string _content;
    /// Until then the same message is not played again.
    float m_next = 0;
};

/// Goes `time` seconds after its latest message.
class CentreToast : public Toast {
public:
    void showMsg(float time, const std::string& content) override;

protected:
    using Toast::Toast;
    void play(ui::Transition& animation) override;
};

/// Goes when its animation ends.
class TopToast : public Toast {
protected:
    using Toast::Toast;
    void play(ui::Transition& animation) override;
};

/// The everyday toast. It runs on real time, since it also answers taps over a paused fight.
class DTipCenter : public CentreToast {
public:
    static constexpr const char* NAME = "DTipCenter";
    DTipCenter() : CentreToast(NAME) {}

private:
    float now() const override;
};

class DTipCenter1 : public CentreToast {
public:
    static constexpr const char* NAME = "DTipCenter1";
    DTipCenter1() : CentreToast(NAME) {}
};

class DTipTop : public TopToast {
public:
    static constexpr const char* NAME = "DTipTop";
    DTipTop() : TopToast(NAME) {}
};

class DTipTop1 : public TopToast {
public:
    static constexpr const char* NAME = "DTipTop1";
    DTipTop1() : TopToast(NAME) {}
};

}  // namespace GameWorld::UI::Panel
