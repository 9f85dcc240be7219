#include "meta/MailManager.h"
#include "support/game/Panels.h"

// A local mail with an attachment.
PANEL_SETUP(DMailReadPanel) {
    using GameWorld::GameScripts::Manager::MailManager;
    MailManager::addMail(2);
    MailManager::requestMailList();
    return MailManager::mails.front();
}
