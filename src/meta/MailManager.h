#pragma once

#include <optional>
#include <vector>

#include "Game.h"
#include "data/player/Mail.h"

namespace GameWorld::GameScripts::Manager {

struct MailContent;

/// The mailbox: local mails that the game sends from the mail table, and mails of the `MailService`.
/// The player record keeps each one's state, and the local mails themselves.
class MailManager {
public:
    using Mail = Manager::Mail;

    static constexpr int kNoRequest = -1;

    /// Rebuilds `mails` from the local mails and asks the service for its list. `ID_RequestMialListBack` always
    /// follows, in a later frame.
    static void requestMailList();
    /// Fetches one server mail into `mails`; `ID_RequestMailInfoBack` follows. Does nothing while another fetch is
    /// under way, or for an id that the service has not announced.
    static void requestMailInfo(int id);

    /// Sends the local mail `id`. Unless its table row has an attachment, `awd` is attached: [id, count] rows for
    /// `index_type` 0, or a table's award rows (`toAwardRows`) for 1.
    static void addMail(int id, const std::optional<AwardRows>& awd = {}, int index_type = 0);

    /// A mail with an attachment stays new until it is claimed.
    static void setMailRead(Ref<Mail> mail);
    /// Claims the attachment, once.
    static void receive(Ref<Mail> mail);
    static void allReceive();
    /// Deletes the mails that are read or claimed.
    static void allDelete();
    static void setMailState(const Mail& mail, int state);
    static void saveData();

    /// The listed mail with this server id or local running number; empty when there is none.
    static Ref<Mail> getMailByGidOrId(int para);
    /// The rule of the red dot.
    static bool hasNewMail();
    /// Takes the next local running number.
    static int mailgid();

    static inline std::vector<Ref<Mail>> mails;  ///< what the mailbox shows
    static inline std::vector<int> mailkeys;     ///< the keys to fetch
    static inline bool isNewMail = false;
    static inline int requestid = kNoRequest;  ///< the server mail that is being fetched

private:
    static Ref<Mail> generateMailByCfg(int id, const std::optional<AwardRows>& rows, int index_type, int gid);
    static void listLocalMails();
    static void onListReply(const std::vector<int>* firstStates);
    static void noteServerMail(int id, int firstState);
    static void onContentReply(const MailContent* content);
};

}  // namespace GameWorld::GameScripts::Manager
