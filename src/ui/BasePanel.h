#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/ui/Window.h"
#include "ui/NotificationIDs.h"
#include "ui/PanelMgr.h"

namespace GameWorld::UI::Component {
class ModelRender;
}

namespace GameWorld::UI::Panel {

/// The base of every screen; docs/screens.md shows how to write one. Its content is the package item of its own name,
/// loaded when it is first shown. The notifications are in its scope, so it names them without a prefix.
class BasePanel : public ui::Window, public NotificationIDs {
public:
    /// It only ever moves forward.
    enum class State { Created, LoadingPackage, CreatingContent, Ready };

    ~BasePanel() override;

    const std::string strName;
    State panelState = State::Created;
    /// The notifications that it hears while it is on the stage.
    std::vector<int> notis_active;
    /// What it was last opened with.
    Value _params;
    /// Whether the back key may close it.
    bool isBackClose = true;
    /// It is only ever shown inside another panel.
    bool _isChildPanel = false;
    /// A touch outside it closes it.
    bool pop = false;
    /// A tab that its host has left: it slides out of sight before it is hidden, and no longer counts as shown.
    bool isLeaving = false;

    /// Whether its content exists and its children are bound.
    bool isReady() const { return panelState == State::Ready; }
    const std::string& getPackName() const { return packName; }

    /// The click of the buttons "m_close2" and "m_close3".
    virtual void onClickClose() { hide(); }
    /// The back key.
    virtual void OnClosePanel();
    virtual void HandleNotification(int /*notify_id*/, const Value& /*arg*/) {}

    /// Shows a model in one of its numbered slots, until it is hidden.
    void showModel(int index, const std::string& path, ui::Graph& holder, Vec3 position, Vec3 scale, Vec3 rotation);
    void removeModel(int index);
    void removeModelAll();

protected:
    explicit BasePanel(std::string name, std::vector<int> notifications = {});

    /// Runs once, when the content exists: the place to bind children.
    virtual void CreateComponents() {}
    /// Runs on every show, and when it is opened again while it is open.
    virtual void OnShowed() {}
    /// Runs on every hide, once the content exists.
    virtual void OnHided() {}
    /// Runs before it is destroyed, if the content exists. Its timers, tweens and listeners end by themselves.
    virtual void OnDispose() {}

    /// Looks up a child, controller or transition of the field's type; throws, naming the path, when there is none.
    template <class T>
    T& bind(Handle<T>& field, std::string_view path) const {
        if constexpr (std::same_as<T, ui::Controller>) {
            field = controller(path);
        } else if constexpr (std::same_as<T, ui::Transition>) {
            field = transition(path);
        } else {
            field = child<T>(path);
        }
        return *field;
    }

    /// Makes a click on that child call one of the panel's methods, which takes a `ui::TouchEvent&` or nothing.
    template <class Self, class Method>
    ui::Object& bindClick(std::string_view path, Method Self::*method) {
        ui::Object& target = child(path);
        target.onClick.add(static_cast<Self*>(this), method);
        return target;
    }

    void OnInit() override;
    void OnShown() override;
    void OnHide() override;

    Handle<ui::Button> m_close2, m_close3;

private:
    friend class PanelMgr;

    void initConfig();
    void unregister();
    void onPackageLoaded();
    void onContentCreated(ui::Component& created);
    Handle<ui::Button> bindCloseButton(std::string_view path);
    void place();
    /// Lets the back key find it, if there is a way to close it.
    void OnCollider();

    std::string packName;
    /// The panel table's `p`, `x` and `y`.
    int posType = 1;
    int posX = 0, posY = 0;
    std::string _sound;
    std::map<int, Ref<ModelRender>> _model;
};

}  // namespace GameWorld::UI::Panel

/// Lets `PanelMgr` make a panel by its `NAME`. Stands in the panel's source file, inside its namespace.
#define REGISTER_PANEL(Class)                              \
    [[maybe_unused]] static const bool registered##Class = \
        PanelMgr::registerClass(Class::NAME, []() -> BasePanel& { return ui::make<Class>(); })
