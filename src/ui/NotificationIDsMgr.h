#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "ui/NotificationIDs.h"

namespace GameWorld::UI::Panel {

class BasePanel;

/// The message bus: the one way in which the rules tell the screens about a change.
///
///     NotificationIDsMgr::send(NotificationIDs::ID_AddBuff, buffId);
class NotificationIDsMgr {
public:
    /// Delivers before it returns, in the order of registration, to the listening panels that are on the stage.
    /// A handler may send in turn. A panel that registers meanwhile first hears the next one.
    static void send(int notify_id, const Value& arg = {});

    /// The first panel registered under a name wins, so registering again is harmless.
    static void register_(BasePanel& panel, std::span<const int> list);
    /// Asked for during a delivery, it waits until the outermost one has ended.
    static void unregister(const std::string& panelName, std::span<const int> list);
    static void clear();

private:
    struct Listener {
        std::string name;
        Handle<BasePanel> panel;
    };

    static inline std::map<int, std::vector<Listener>> NotificationIDsList;
    static inline bool _sending = false;
    /// The unregistrations that wait, by panel name.
    static inline std::map<std::string, std::vector<int>> _delete;
};

}  // namespace GameWorld::UI::Panel
