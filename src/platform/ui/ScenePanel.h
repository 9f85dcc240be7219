#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Forward.h"

namespace platform {
class Canvas;
}

namespace platform::ui {

/// A piece of UI that a scene node carries. It takes no touches.
///
///     <ScenePanel item="ui://Head/Bars" unit="0.004"/>      faces the camera, its pivot on the node
///     <ScenePanel item="ui://Start/Picture" space="screen"/>     fills the screen; see `Root::setDepth`
///
/// `unit` is the length of one UI unit in the node's own units (0.01). A panel in the world is drawn over the world and
/// under the root, by the front camera that sees its node's layer.
class ScenePanel : public platform::Component {
public:
    /// Made, and its package loaded, on the first call or when the node starts to run.
    ui::Component& content();

    /// What holds each panel's content, in the order in which they are drawn: those drawn under the root, or those
    /// over it. Their transforms lead to root units. The position of one in the world shifts it on the screen from
    /// where its node is seen, so that a screen can keep it clear of what it draws over it.
    static std::vector<Handle<ui::Component>> stagesDrawn(bool overTheRoot);

protected:
    void configure(const Element& element) override;
    void onStarted() override;
    void onEnabled() override;
    void onDisabled() override;
    void onDestroyed() override;

private:
    friend void drawInterface();
    class Stage;

    static void drawThoseInWorld(Canvas& canvas);
    static void drawThoseOnScreen(Canvas& canvas);
    static std::vector<Stage*> inWorldByDistance();

    std::string url_;
    Handle<Stage> stage_;
    Handle<ui::Component> content_;
    float unit_ = 0.01f;
    bool isOnScreen_ = false;
};

}  // namespace platform::ui
