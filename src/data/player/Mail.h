#pragma once

#include <optional>
#include <string>

#include "data/player/AwardRows.h"

namespace GameWorld::GameScripts::Manager {

/// One mail. Only `id`, `gid` and `award` are saved; `MailManager` rebuilds the rest.
struct Mail : Shared {
    static constexpr uint8_t kNew = 1;
    /// For a mail with an attachment: claimed.
    static constexpr uint8_t kRead = 2;
    static constexpr uint8_t kDeleted = 3;

    /// What the player record knows it by.
    int key() const { return gid != 0 ? gid : id; }
    /// Its state in the player record; 0 when there is none.
    uint8_t state() const;
    bool isread() const { return state() == kRead; }
    /// Whether the attachment has been claimed.
    bool isreceacces() const { return state() == kRead; }
    /// Whether it has an attachment.
    bool hasacces() const { return award && !award->empty(); }

    bool islocl = false;             ///< local: built from the mail table
    int ace = 0;                     ///< the state that it starts in
    int id = 0;                      ///< id in the mail table or on the server
    int gid = 0;                     ///< a local mail's running number; 0 for a server mail
    std::string title;               ///< text key or text
    std::string content;             ///< text key or text
    int receivetimel = 0;            ///< unused
    int overtime = 0;                ///< when it expires
    std::optional<AwardRows> award;  ///< the attachment
};

}  // namespace GameWorld::GameScripts::Manager
