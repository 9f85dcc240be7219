/*
 * Fetches mails from a web server and turns its JSON replies into plain values. Both fetches go
 * through `request`, which differs only by the query and by the reader that it is given. The
 * reader maps the text onto a reply struct through `readReply`, then converts that struct to the
 * result handed to the callback. No state is kept between requests.
 */
#include "meta/MailService.h"

#include <algorithm>
#include <utility>

#include "data/config/CfgMapping.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/MailCfg.h"
#include "data/player/PlayerManager.h"
#include "frame/WebProxy.h"
#include "platform/core/Timers.h"
#include "platform/services/Settings.h"

namespace GameWorld::GameScripts::Manager {
namespace {

/// One entry of the list.
struct condtion {
    int ace = 0;  ///< the state that the mail starts in
    int lv = 0;   ///< unused

    JSON_FIELDS(ace, lv)
};

struct RequestData {
    std::string func;
    CfgList<condtion> args;

    JSON_FIELDS(func, args)
};

struct RequestMailInfoData {
    std::string func;
    CfgRef<MailCfg::C_m_cfg> args;

    JSON_FIELDS(func, args)
};

/// Nothing unless the text is a reply with `args`.
template <class Reply>
std::optional<Reply> readReply(const std::string& text) {
    try {
        Reply reply;
        mapValue(RawValue::parse(text), reply, FieldName());
        // A reply that parses but has no `args` falls through to the empty result, without a
        // warning.
        if (reply.args) return reply;
    } catch (const JsonError& error) {
        Log::warning("The mail server's reply cannot be read: {}", error.what());
    }
    return std::nullopt;
}

template <class Result>
void request(const std::string& query, const std::string& argument, std::optional<Result> (*read)(const std::string&),
             Callback<const Result*> done) {
    const std::string url = settings().text("mail.url");
    // The timer keeps the callback from running inside the caller's own call, so callers see one
    // order of events with or without a server.
    if (url.empty()) return timers().after(0, forever, [done] { done(nullptr); });

    const auto onReply = [read, done](bool isSuccess, const std::string& text) {
        const std::optional<Result> result = isSuccess ? read(text) : std::nullopt;
        // The pointer is to a local that dies when this handler returns, so `done` must copy what
        // it wants to keep.
        done(result ? &*result : nullptr);
    };
    WebProxy::Request(url + query, argument, {forever, onReply});
}

}  // namespace

std::optional<std::vector<int>> MailService::readList(const std::string& text) {
    const std::optional<RequestData> reply = readReply<RequestData>(text);
    if (!reply) return std::nullopt;
    std::vector<int> firstStates;
    // Order matters, since a mail's id is its position: entries with `ace` 0 and 1 give {0, 1}, so
    // mail 2 starts in state 1.
    for (const condtion& entry : reply->args) firstStates.push_back(entry.ace);
    return firstStates;
}

std::optional<MailContent> MailService::readContent(const std::string& text) {
    const std::optional<RequestMailInfoData> reply = readReply<RequestMailInfoData>(text);
    if (!reply) return std::nullopt;
    const MailCfg::C_m_cfg& mail = *reply->args;
    const std::optional<AwardRows> award = mail.award ? std::optional(toAwardRows(mail.award)) : std::nullopt;
    // Claiming a broken attachment would use the mail up without paying it, and a huge one would not end.
    if (award && !PlayerManager::canHold(*award)) {
        Log::warning("A mail from the server is refused: its attachment cannot be held");
        // To the callback this looks the same as a failed request: it gets null.
        return std::nullopt;
    }
    return MailContent{mail.title, mail.cont, mail.overt, award};
}

void MailService::fetchList(Callback<const std::vector<int>*> done) {
    request("?func=getlist", "", &MailService::readList, std::move(done));
}

void MailService::fetchContent(int id, Callback<const MailContent*> done) {
    request("?func=getcontent&args=", std::to_string(id), &MailService::readContent, std::move(done));
}

}  // namespace GameWorld::GameScripts::Manager
