#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Game.h"
#include "platform/core/OrderedMap.h"
#include "platform/ui/Forward.h"

namespace GameWorld::UI::Panel {

class BasePanel;

/// Several values as one parameter of a panel, or for the callbacks of a message box.
using Params = std::vector<Value>;
/// What a message box calls. The function takes the box's `Params`, or nothing.
using BoxCallback = Callback<const Params&>;

/// Opens, hides and finds screens by name (docs/screens.md). A panel is made on first use and kept until the language
/// changes.
///
///     PanelMgr::ShowPanel("DShopPanel", true);
///     PanelMgr::showTip(GlobalConfigManager::getContent("noMoney_1"));
class PanelMgr {
public:
    static constexpr float kTipSeconds = 3;

    /// No parameter toggles, false hides, and anything else shows. Answers the panel if it was opened.
    static Handle<BasePanel> ShowPanel(const std::string& panelName, const Value& param = {});
    /// Opens a panel as the tables name it, "DMainPanel" or "DMainPanel.4": a whole number after the dot is its
    /// parameter; without one, or with anything else there, it is toggled like `ShowPanel` with no parameter.
    /// Further parts after the parameter ("DMainPanel.4.2.DShopPanel") are the caller's and are passed over.
    /// A locked screen or tab on the way says in a toast what opens it, and nothing opens.
    static Handle<BasePanel> ShowPanelByJump(std::string_view jump);
    /// What the player must still do before the jump can open its screen and tab: empty when nothing. `briefly` says
    /// it in a few letters ("Lv. 3", "1-2").
    static std::string whatJumpAwaits(std::string_view jump, bool briefly = false);
    /// Opens it, inside `parent` if there is one. Empty when it is locked, or has no table row or no class.
    static Handle<BasePanel> show(const std::string& panelName, Handle<ui::Component> parent, const Value& param);
    /// A window that is still loading stays.
    static void hide(const std::string& panelName);
    /// Showing, not being left, and inside no host that is hidden or being left.
    static bool IsShow(const std::string& panelName);

    /// The panel if it has been made; `isNew` makes it, without showing it.
    static Handle<BasePanel> GetPanel(const std::string& panelName, bool isNew = false);
    template <class Wanted>
    static Handle<Wanted> GetPanel(bool isNew = false) {
        return GetPanel(Wanted::NAME, isNew).template as<Wanted>();
    }

    /// Whether the player has unlocked it; if not, `tip` says in a toast what it takes.
    static bool isOpen(const std::string& panel, bool tip = false);
    /// Shows or hides the children of `basePanel` by the `show` rules in the table row of `panel`.
    static void VisableComponent(const std::string& panel, Handle<BasePanel> basePanel);
    /// Whether the `show` rule for the child at `path` holds, true when there is none. A screen that shows a child
    /// by rules of its own keeps it hidden while this is false.
    static bool isComponentOpen(const std::string& panel, const std::string& path);

    /// Toasts in the centre, plain and with a picture, for `time` seconds.
    static void showTip(const std::string& content, float time = kTipSeconds);
    static void showTipImg(const std::string& content, float time = kTipSeconds);
    /// Toasts at the top. They last as long as their animation, whatever `time` says.
    static void showTopTip(const std::string& content);
    static void showTopTip1(const std::string& content, float time = kTipSeconds);

    /// An empty button text takes the box's own. With `close_callcancel`, closing the box counts as cancelling.
    static void showMsgBox(const std::string& content, const std::string& ok_str, const std::string& cancel_str,
                           BoxCallback ok_fun, BoxCallback calcel_fun = nullptr, bool close_callcancel = false,
                           Params obj = {});
    static void showMsgBox3(const std::string& content, const std::string& ok_str, const std::string& cancel_str,
                            BoxCallback ok_fun, BoxCallback calcel_fun = nullptr, bool close_callcancel = false,
                            Params obj = {});
    /// Offers to buy the gold that is missing.
    static void showMsgBox2(int money, BoxCallback ok_fun, Params obj = {});
    /// `obj` is an `EquipData` or an `int16_t` item id, as in the `_key` of a filled item cell.
    static void showItemTip(const Value& obj, bool isBag = false);

    /// A fresh object from the package item that `obj` was made from, if there is one.
    static Handle<ui::Object> clone(Handle<ui::Object> obj);

    /// Hides every dialog that blocks what lies behind it, but `keep`: when the lobby is left, none of its popups may
    /// stay over the fight and take its touches.
    static void hideDialogs(const std::string& keep);

    static void Dispose(const std::string& panelName);
    /// Applies the player's language, destroys every panel, the caller's too, and opens the main screen anew.
    static void changeLanguage();

    /// For `REGISTER_PANEL`. Answers true, so that it can initialise a static.
    static bool registerClass(const std::string& panelName, BasePanel& (*make)());

private:
    static bool isHostShown(const BasePanel& panel);
    static inline OrderedMap<std::string, Handle<BasePanel>> panel_obj;
};

}  // namespace GameWorld::UI::Panel
