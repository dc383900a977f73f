// Whether chapters 2 and 3 are open, read once from the story progress (the
// chapter choosers keep what they read at creation), and the lock marks of
// the chooser buttons drawn from it: a locked chapter's two lock sprites
// show, an open one's "go". Chapter 1 is always open.
#pragma once

namespace engine { class Node; }

struct ChapterLocks {
    static constexpr int kChapterCount = 3;

    // Read from StoryManager::isUnlockChapter now.
    static ChapterLocks read();
    bool isOpen(int chapter) const;
    // For chapters 1 to 3, in the button named by buttonFormat ("%d" the
    // chapter) under root, "bg_lock" and lockName show when the chapter is
    // locked, "go" when open. A missing button is logged for its owner.
    void showMarks(engine::Node* root, const char* buttonFormat, const char* lockName, const char* owner) const;

    bool chapter2Open = false;
    bool chapter3Open = false;
};
