/*
 * Keeps a list of listening panels for each notification id and calls their handlers in turn.
 * Handlers may send, register or unregister while a delivery runs, so send works on a copy, and
 * removals are parked until the outermost send ends.
 */
#include "ui/NotificationIDsMgr.h"

#include <algorithm>

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

void NotificationIDsMgr::send(int notify_id, const Value& arg) {
    const std::vector<Listener>* registered = findValue(NotificationIDsList, notify_id);
    if (!registered) return;

    const bool isOutermost = !std::exchange(_sending, true);
    // A handler that registers a panel may grow the stored vector, which would invalidate
    // iterators into it.
    const std::vector<Listener> listeners = *registered;
    for (const Listener& listener : listeners) {
        if (!listener.panel || !listener.panel->isOnStage()) continue;
        // A screen that fails must not cut short the rule that sent the news.
        guarded([&] { listener.panel->HandleNotification(notify_id, arg); });
    }
    if (!isOutermost) return;

    _sending = false;
    // The flag is already down here; otherwise unregister would park these entries again instead
    // of removing them.
    for (const auto& [panelName, list] : std::exchange(_delete, {})) unregister(panelName, list);
}

void NotificationIDsMgr::register_(BasePanel& panel, std::span<const int> list) {
    for (const int id : list) {
        std::vector<Listener>& listeners = NotificationIDsList[id];
        // Entries of destroyed panels go first, or a dead one would block a new panel of the same
        // name.
        std::erase_if(listeners, [](const Listener& listener) { return !listener.panel; });
        if (std::ranges::count(listeners, panel.strName, &Listener::name) > 0) continue;
        listeners.push_back({panel.strName, panel});
    }
}

void NotificationIDsMgr::unregister(const std::string& panelName, std::span<const int> list) {
    if (_sending) {
        _delete.try_emplace(panelName, list.begin(), list.end());
        return;
    }
    for (const int id : list) {
        if (std::vector<Listener>* listeners = findValue(NotificationIDsList, id)) {
            std::erase_if(*listeners, [&](const Listener& listener) { return listener.name == panelName; });
        }
    }
}

void NotificationIDsMgr::clear() {
    NotificationIDsList.clear();
    // They are about the old panels, and would strike new ones of the same names.
    _delete.clear();
}

}  // namespace GameWorld::UI::Panel
