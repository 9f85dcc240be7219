/*
 * Keeps one mailbox out of two sources: local mails built from the config table, and server mails
 * whose list and contents arrive through callbacks. A mail's key separates them, with server ids
 * up to `kLastServerId` and local numbers above it. The player record holds state and expiry by
 * key and outlives the list in memory, which each request for the list rebuilds. A server mail has
 * to be noted from the list reply before its content can be requested, and contents are fetched
 * one at a time.
 */
#include "meta/MailManager.h"

#include <algorithm>

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/MailCfg.h"
#include "data/player/PlayerManager.h"
#include "meta/DataManager.h"
#include "meta/MailService.h"
#include "meta/RedManager.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

/// The running numbers of local mails begin above it.
constexpr int kLastServerId = 10000;
// Passed as the number of a mail that has none yet; a mail restored from the player record passes
// its own key instead.
constexpr int kNextGid = -1;
constexpr int64_t kSecondsPerDay = 86400;

/// Turns rows that begin at row and column `start` into [id, count] rows.
AwardRows attachmentOf(const AwardRows& rows, int start) {
    AwardRows attachment;
    for (int row = start; row < countOf(rows); ++row) {
        // With `start` 1, element 0 is skipped both among the rows and inside each, so a row [0,
        // 5, 20] becomes [5, 20]. With 0, rows pass through unchanged.
        attachment.push_back({rows.at(row).at(start), rows.at(row).at(start + 1)});
    }
    return attachment;
}

/// The mailbox shows texts as they are, while the table may hold their keys.
std::string translated(const std::string& keyOrText) {
    const CfgText text = GlobalConfigManager::getContent(keyOrText);
    return text.empty() ? keyOrText : std::string(text);
}

/// A mail's expiry is fixed when it is first seen.
int fixExpiry(int key, int days) {
    // `kSecondsPerDay` makes the product 64 bits wide, and a sum too large for the record is
    // capped instead of wrapping.
    const int expiry = saturate(GlobalFunction::nowTime() + days * kSecondsPerDay);
    // `try_emplace` keeps an existing entry, so fetching a mail again does not extend its life,
    // even if `days` has changed.
    return DataManager::player->_mailTime.try_emplace(key, expiry).first->second;
}

bool isDeleted(int key) {
    return valueOr(DataManager::player->_mailState, key) == Mail::kDeleted;
}

void markRedDot() {
    RedManager::resetRed(RedManager::Mail, RedManager::kChanged);
}

}  // namespace

void MailManager::addMail(int id, const std::optional<AwardRows>& awd, int index_type) {
    const Ref<Mail> mail = generateMailByCfg(id, awd, index_type, kNextGid);
    if (!mail) return;
    // The row is sure to exist here, because `generateMailByCfg` answers null for an unknown id.
    mail->overtime = fixExpiry(mail->gid, GlobalConfigManager::MailCfg()->cfg[id].overt);
    isNewMail = true;
    mailkeys.push_back(mail->gid);

    PlayerData& player = *DataManager::player;
    // Set before the save below, so the state is stored along with the mail.
    player._mailState[mail->gid] = static_cast<uint8_t>(mail->ace);
    if (player._mailinfo.try_emplace(mail->gid, mail).second) saveData();
    markRedDot();
    NotificationIDsMgr::send(NotificationIDs::ID_NewMail);
}

Ref<Mail> MailManager::generateMailByCfg(int id, const std::optional<AwardRows>& rows, int index_type, int gid) {
    const MailCfg::C_m_cfg* row = GlobalConfigManager::MailCfg()->cfg.find(id);
    if (!row) {
        Log::error("{} not find in cfg", id);
        return nullptr;
    }

    Ref<Mail> mail = makeRef<Mail>();
    mail->id = id;
    mail->gid = gid == kNextGid ? mailgid() : gid;
    mail->title = translated(row->title);
    mail->content = translated(row->cont);
    mail->islocl = true;
    mail->ace = row->ace;
    // An attachment in the table takes precedence, and the caller's rows are used only if the
    // table has none.
    if (row->award) {
        mail->award = attachmentOf(toAwardRows(row->award), 1);
    } else if (rows) {
        mail->award = attachmentOf(*rows, index_type);
    }
    return mail;
}

int MailManager::mailgid() {
    // Raises the stored counter first and answers the new value, so a number is not handed out
    // twice.
    return ++DataManager::player->m_mailid;
}

void MailManager::requestMailList() {
    mails.clear();
    // Local mails are listed at once, without waiting for the server's reply.
    listLocalMails();
    MailService::fetchList(&onListReply);
}

void MailManager::listLocalMails() {
    const PlayerData& player = *DataManager::player;
    for (const auto& [key, state] : player._mailState) {
        const Ref<Mail> stored = valueOr(player._mailinfo, key);
        if (key <= kLastServerId || !stored || state == Mail::kDeleted) continue;
        // Built anew from the table, so the texts follow the current table. The stored attachment
        // already consists of [id, count] rows, hence the start of 0.
        const Ref<Mail> mail = generateMailByCfg(stored->id, stored->award, 0, key);
        if (!mail) continue;
        mail->overtime = valueOr(player._mailTime, key);
        // Inserted at the front, so the mail met last in the record is listed first.
        mails.insert(mails.begin(), mail);
        if (state == Mail::kNew) isNewMail = true;
    }
}

void MailManager::onListReply(const std::vector<int>* firstStates) {
    isNewMail = false;
    if (firstStates) {
        mailkeys.clear();
        // Capped so that a long list cannot run into the numbers of local mails.
        const int lastId = std::min(countOf(*firstStates), kLastServerId);
        // Element 0 belongs to mail 1.
        for (int id = 1; id <= lastId; ++id) noteServerMail(id, (*firstStates)[id - 1]);
    }
    markRedDot();
    if (isNewMail) NotificationIDsMgr::send(NotificationIDs::ID_NewMail);
    NotificationIDsMgr::send(NotificationIDs::ID_RequestMialListBack);
}

void MailManager::noteServerMail(int id, int firstState) {
    // The server's state counts only at first sight. Afterwards the player's own entry wins, so a
    // mail marked as read here stays read.
    const auto [entry, isUnseen] = DataManager::player->_mailState.try_emplace(id, static_cast<uint8_t>(firstState));
    if (entry->second == Mail::kDeleted) return;
    if (isUnseen || entry->second == Mail::kNew) isNewMail = true;
    mailkeys.push_back(id);
}

void MailManager::requestMailInfo(int id) {
    // One request runs at a time, and calls made meanwhile are dropped rather than queued. Local
    // mails have no content on the server.
    if (requestid != kNoRequest || id > kLastServerId) return;
    if (!DataManager::player->_mailState.contains(id) || isDeleted(id)) return;
    requestid = id;
    MailService::fetchContent(id, &onContentReply);
}

void MailManager::onContentReply(const MailContent* content) {
    // Cleared before the notification at the end, so that a listener can request the next mail
    // right away.
    const int id = std::exchange(requestid, kNoRequest);
    // The mailbox starts fetching anew when the list arrives, so a mail can come twice, or after its deletion.
    if (content && !isDeleted(id) && !getMailByGidOrId(id)) {
        const Ref<Mail> mail = makeRef<Mail>();
        mail->id = id;
        mail->title = content->title;
        mail->content = content->text;
        mail->award = content->award;
        mail->overtime = fixExpiry(id, content->days);
        mails.push_back(mail);
    }
    // Sent even without content, so a screen that waits for the reply is not left hanging.
    NotificationIDsMgr::send(NotificationIDs::ID_RequestMailInfoBack);
}

Ref<Mail> MailManager::getMailByGidOrId(int para) {
    // By key: a local mail's table id may equal the id of a server mail.
    const auto found = std::ranges::find_if(mails, [&](const Ref<Mail>& mail) { return mail->key() == para; });
    return found != mails.end() ? *found : nullptr;
}

void MailManager::setMailState(const Mail& mail, int state) {
    DataManager::player->_mailState[mail.key()] = static_cast<uint8_t>(state);
    saveData();
}

void MailManager::saveData() {
    DataManager::saveData();
}

void MailManager::setMailRead(Ref<Mail> mail) {
    if (!mail || isDeleted(mail->key())) return;
    // Opening a mail that has an attachment does not mark it as read; `receive` does that once the
    // attachment is paid.
    if (!mail->hasacces()) setMailState(*mail, Mail::kRead);
    saveData();
    markRedDot();
    NotificationIDsMgr::send(NotificationIDs::ID_ReadMailSucced);
}

void MailManager::receive(Ref<Mail> mail) {
    // Stops a second claim of the same mail before anything is paid.
    if (!mail || mail->isreceacces() || isDeleted(mail->key())) return;
    // A mail that would overflow the bag or a purse stays unclaimed, rather than being paid in part.
    if (mail->hasacces() && !PlayerManager::canHold(*mail->award)) {
        return Log::warning("Mail {} is not claimed: its attachment does not fit what the player holds", mail->key());
    }
    {
        // Lives until the closing brace, so payment and new state lie within its scope and the
        // notification follows after it.
        const DataManager::SaveTogether paidAndMarked;
        if (mail->hasacces()) PlayerManager::addItem(*mail->award, true, 0);
        setMailState(*mail, Mail::kRead);
        setMailRead(mail);
    }
    NotificationIDsMgr::send(NotificationIDs::ID_ReceiveMaillSucced, mail->id);
}

void MailManager::allReceive() {
    // Works on a copy, because `receive` sends notifications and a listener may change `mails`
    // during the loop.
    const std::vector<Ref<Mail>> listed = mails;
    for (const Ref<Mail>& mail : listed) {
        if (mail->hasacces()) receive(mail);
    }
}

void MailManager::allDelete() {
    // A copy is needed here too, as erasing from `mails` would invalidate the loop's iterators.
    const std::vector<Ref<Mail>> listed = mails;
    for (const Ref<Mail>& mail : listed) {
        if (!mail->isread()) continue;
        // The entry is kept as deleted instead of being erased. Without it, `noteServerMail` would
        // take the mail for an unseen one when the next list arrives.
        setMailState(*mail, Mail::kDeleted);
        std::erase(mailkeys, mail->key());
        std::erase(mails, mail);
    }
    saveData();
    NotificationIDsMgr::send(NotificationIDs::ID_DeleteMaillSucced);
}

bool MailManager::hasNewMail() {
    return isNewMail || std::ranges::any_of(mails, [](const Ref<Mail>& mail) { return !mail->isread(); });
}

}  // namespace GameWorld::GameScripts::Manager
