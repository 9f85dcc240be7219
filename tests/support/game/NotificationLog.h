#pragma once

#include <vector>

#include "ui/BasePanel.h"
#include "ui/NotificationIDsMgr.h"

namespace support {

/// An empty panel that notes the argument of each notification with one id.
class NotificationLog : public GameWorld::BasePanel {
public:
    explicit NotificationLog(int id) : BasePanel("NotificationLog" + std::to_string(id)) {}

    /// Starts listening, for the rest of the test.
    static std::vector<platform::Value>& of(int id) {
        NotificationLog& log = platform::ui::make<NotificationLog>(id);
        log.show();
        GameWorld::NotificationIDsMgr::register_(log, std::vector{id});
        return log.heard_;
    }

private:
    void OnInit() override {}
    void HandleNotification(int, const platform::Value& arg) override { heard_.push_back(arg); }

    std::vector<platform::Value> heard_;
};

}  // namespace support
