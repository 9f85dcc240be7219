/*
 * Implements the toasts, message boxes and item tips of PanelMgr on top of its own GetPanel and
 * ShowPanel. Each public method picks a panel class and passes it to a template that does the
 * shared work. Toasts receive their text before they are shown, while boxes are opened first and
 * then given their callbacks and text.
 */
#include "data/config/GlobalConfigManager.h"
#include "data/player/EquipData.h"
#include "screens/lobby/DMessageBox.h"
#include "screens/lobby/DMessageBox2.h"
#include "screens/lobby/DMessageBox3.h"
#include "screens/progression/DItemTipPanel.h"
#include "screens/progression/DItemTipPanel1.h"
#include "ui/PanelMgr.h"
#include "ui/Toasts.h"

namespace GameWorld::UI::Panel {
namespace {

// The bound is inclusive: type 100 opens DItemTipPanel1, type 101 opens DItemTipPanel.
constexpr int kLastPlainItemType = 100;

template <class Kind>
void showToast(const std::string& content, float time) {
    const Handle<Kind> toast = PanelMgr::GetPanel<Kind>(true);
    if (!toast) return;
    toast->showMsg(time, content);
    // With true, a second toast of the same kind replaces the text of one still in view; a toggle
    // would hide it instead.
    PanelMgr::ShowPanel(Kind::NAME, true);
}

template <class Box>
Handle<Box> openBox(const Value& param, BoxCallback&& ok_fun, Params&& obj) {
    const Handle<Box> box = PanelMgr::ShowPanel(Box::NAME, param).template as<Box>();
    // When the box did not open, its callbacks are dropped and neither of them runs.
    if (!box) return nullptr;
    box->ok_fun = std::move(ok_fun);
    box->call_params = std::move(obj);
    return box;
}

template <class Box>
void ask(const std::string& content, const std::string& ok_str, const std::string& cancel_str, BoxCallback&& ok_fun,
         BoxCallback&& calcel_fun, bool close_callcancel, Params&& obj) {
    // The box takes true as its parameter, which only means show; its contents follow through the
    // fields and showMsg.
    const Handle<Box> box = openBox<Box>(true, std::move(ok_fun), std::move(obj));
    if (!box) return;
    box->calcel_fun = std::move(calcel_fun);
    box->closeCallCancel = close_callcancel;
    box->showMsg(content, ok_str, cancel_str);
}

template <class Tip>
void openItemTip(const Value& obj, bool isBag) {
    // The flag belongs to the class, not to one panel, so it can be set before the panel exists.
    // It must be set first, because showing may already read it.
    Tip::m_isBag = isBag;
    PanelMgr::ShowPanel(Tip::NAME, obj);
}

}  // namespace

void PanelMgr::showTip(const std::string& content, float time) {
    showToast<DTipCenter>(content, time);
}

void PanelMgr::showTipImg(const std::string& content, float time) {
    showToast<DTipCenter1>(content, time);
}

void PanelMgr::showTopTip(const std::string& content) {
    showToast<DTipTop>(content, kTipSeconds);
}

void PanelMgr::showTopTip1(const std::string& content, float time) {
    showToast<DTipTop1>(content, time);
}

void PanelMgr::showMsgBox(const std::string& content, const std::string& ok_str, const std::string& cancel_str,
                          BoxCallback ok_fun, BoxCallback calcel_fun, bool close_callcancel, Params obj) {
    ask<DMessageBox>(content, ok_str, cancel_str, std::move(ok_fun), std::move(calcel_fun), close_callcancel,
                     std::move(obj));
}

void PanelMgr::showMsgBox3(const std::string& content, const std::string& ok_str, const std::string& cancel_str,
                           BoxCallback ok_fun, BoxCallback calcel_fun, bool close_callcancel, Params obj) {
    ask<DMessageBox3>(content, ok_str, cancel_str, std::move(ok_fun), std::move(calcel_fun), close_callcancel,
                      std::move(obj));
}

void PanelMgr::showMsgBox2(int money, BoxCallback ok_fun, Params obj) {
    // The amount travels as the panel's parameter, so no text is passed here.
    openBox<DMessageBox2>(money, std::move(ok_fun), std::move(obj));
}

void PanelMgr::showItemTip(const Value& obj, bool isBag) {
    // Equipment is recognised first, since the lookup below reads the value as an int16_t item id.
    // An id that findItem does not know opens nothing.
    if (obj.ref<EquipData>()) {
        openItemTip<DItemTipPanel>(obj, isBag);
        return;
    }
    const ItemData* item = GlobalConfigManager::findItem(obj.as<int16_t>());
    if (!item) return;
    if (item->Type > kLastPlainItemType) {
        openItemTip<DItemTipPanel>(obj, isBag);
    } else {
        openItemTip<DItemTipPanel1>(obj, isBag);
    }
}

}  // namespace GameWorld::UI::Panel
