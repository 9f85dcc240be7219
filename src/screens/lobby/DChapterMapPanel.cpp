/*
 * Collects the chapter buttons that the map component holds and redraws them from the chapter
 * table and the player's progress. CreateComponents binds them once into `chapters`; update, run
 * on each showing, writes texts, lock state and the new mark, then scrolls to the player's
 * chapter. A tap on an unlocked chapter stores it in `chapter_select` and announces it with
 * ID_UpdateChapterData.
 */
#include "screens/lobby/DChapterMapPanel.h"

#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerData.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "meta/EquipManager.h"
#include "platform/core/Preferences.h"
#include "platform/ui/Ui.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr int kMarkHidden = 0;
constexpr int kMarkShown = 1;

// One stored flag per chapter, such as "chapter_unlock3"; 0 means that the mark has not been shown
// yet.
std::string unlockKey(int chapter) {
    return "chapter_unlock" + std::to_string(chapter);
}

}  // namespace

REGISTER_PANEL(DChapterMapPanel);

void DChapterMapPanel::CreateComponents() {
    bind(m_close, "m_close");
    m_close->onClick.add(this, &DChapterMapPanel::onClickClose);
    bind(m_mapcom, "map");

    // A map drawn with fewer chapters than the table has simply leaves the rest out.
    const int count = GlobalConfigManager::ChapterCfg2()->cfg.size();
    for (int idx = 1; idx < count; ++idx) {
        const Handle<ui::Button> button = m_mapcom->findChild<ui::Button>("chapter" + std::to_string(idx));
        if (!button) continue;
        Chapter chapter{.parnet = button,
                        .icon = button->child<ui::Image>("icon"),
                        .star = button->child<ui::Image>("star"),
                        .chaptertxt = button->child<ui::Text>("chaptertxt"),
                        .startxt = button->child<ui::Text>("startxt"),
                        .NextChapter = button->controller("NextChapter"),
                        .idx = idx};
        chapter.NextChapter->setPage(kMarkHidden);
        // The handler reads the chapter number back from here, since the position in `chapters`
        // shifts when a button is skipped.
        button->_obj = idx;
        button->onClick.add(this, &DChapterMapPanel::onClickChapter);
        chapters.push_back(chapter);
    }
}

void DChapterMapPanel::OnShowed() {
    update();
}

void DChapterMapPanel::update() {
    if (!isReady()) return;
    for (Chapter& chapter : chapters) {
        const ChapterCfg::C_c_cfg* record = ChapterManager::getChapter(chapter.idx);
        if (!record) continue;

        chapter.chaptertxt->setText(GlobalConfigManager::getContent(record->n));
        chapter.startxt->setText(std::to_string(ChapterManager::getChapterStar(chapter.idx)) + "/" +
                                 std::to_string(ChapterManager::getChapterStarTotal(chapter.idx)));
        const bool unlocked = ChapterManager::isUnLockChapter(chapter.idx);
        chapter.icon->setEnabled(unlocked);
        // Greyed, not disabled: a tap on a locked chapter says what opens it.
        chapter.parnet->setGreyed(!unlocked);
        chapter.startxt->setVisible(unlocked);
        chapter.star->setVisible(unlocked);

        // The mark stays on the button until the screen is made anew, though it is stored as seen at once.
        if (chapter.idx > 1 && unlocked && preferences().getInt(unlockKey(chapter.idx)) == 0) {
            // Chapter 1 never comes here, so it gets no mark. The flag stored next stops later
            // showings from setting the page again.
            chapter.NextChapter->setPage(kMarkShown);
            preferences().setInt(unlockKey(chapter.idx), 1);
        }
    }
    scrollToCurrentChapter();
}

void DChapterMapPanel::afterResize() {
    BasePanel::afterResize();
    // A window of another shape still shows the player's chapter.
    if (isReady() && isShowing()) scrollToCurrentChapter();
}

void DChapterMapPanel::scrollToCurrentChapter() {
    // Integer division drops the stage part, leaving a number to match with `idx`. When no button
    // has it, the map stays where it is.
    const int current = DataManager::player->chapter / kStagesPerChapter;
    for (const Chapter& chapter : chapters) {
        if (chapter.idx == current && m_mapcom->scrolls()) m_mapcom->scrollPane().scrollIntoView(*chapter.parnet);
    }
}

void DChapterMapPanel::onClickChapter(ui::TouchEvent& event) {
    const int chapter = event.sender->_obj.as<int>();
    // A tap on locked chapter 4 puts 3 in the tip and leaves the panel open.
    if (!ChapterManager::isUnLockChapter(chapter)) {
        PanelMgr::showTip(GlobalConfigManager::getContent("chapter_6", chapter - 1));
        return;
    }
    hide();
    // Stored before the message goes out, so that a listener reading `chapter_select` finds the
    // new chapter.
    DataManager::player->chapter_select = chapter;
    NotificationIDsMgr::send(ID_UpdateChapterData);
}

}  // namespace GameWorld::UI::Panel
