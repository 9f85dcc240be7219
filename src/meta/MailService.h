#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Game.h"
#include "data/player/AwardRows.h"

namespace GameWorld::GameScripts::Manager {

/// One mail as the service tells it.
struct MailContent {
    std::string title;
    std::string text;
    int days = 0;                    ///< until it expires
    std::optional<AwardRows> award;  ///< whole [item id, count] rows
};

/// The mail server at the setting "mail.url". Every request is answered once, in a later frame: with null when there
/// is no server, it cannot be reached, or its reply cannot be read.
class MailService {
public:
    /// The state that each mail starts in. A mail's id is its position, counted from 1.
    static void fetchList(Callback<const std::vector<int>*> done);
    static void fetchContent(int id, Callback<const MailContent*> done);

    /// Read the replies of the two requests. Nothing when a reply cannot be read.
    static std::optional<std::vector<int>> readList(const std::string& reply);
    static std::optional<MailContent> readContent(const std::string& reply);
};

}  // namespace GameWorld::GameScripts::Manager
