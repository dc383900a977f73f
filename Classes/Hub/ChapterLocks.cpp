/*
 * Turns two answers of the story progress into a small value that choosers copy, query through
 * isOpen and draw with showMarks.
 */
#include "Hub/ChapterLocks.h"

#include <cstdio>

#include "Story/StoryManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"

ChapterLocks ChapterLocks::read() {
    StoryManager* story = StoryManager::getInstance();
    return ChapterLocks{story->isUnlockChapter(2), story->isUnlockChapter(3)};
}

bool ChapterLocks::isOpen(int chapter) const {
    if (chapter == 2) return chapter2Open;
    if (chapter == 3) return chapter3Open;
    // Chapter 1 lands here, and so does any number outside 1 to 3, so callers check the range
    // first, as ChangeChapterLayer does.
    return true;
}

void ChapterLocks::showMarks(engine::Node* root, const char* buttonFormat, const char* lockName,
                             const char* owner) const {
    for (int n = 1; n <= kChapterCount; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, buttonFormat, n);
        // A null root counts as three missing buttons: each is logged and skipped.
        engine::Node* button = root ? root->findByName(name) : nullptr;
        if (!button) {
            engine::log("%s: no chapter button \"%s\"", owner, name);
            continue;
        }
        const bool open = isOpen(n);
        for (const char* mark : {"bg_lock", lockName})
            if (engine::Node* node = button->findByName(mark)) node->setVisible(!open);
        if (engine::Node* go = button->findByName("go")) go->setVisible(open);
    }
}
