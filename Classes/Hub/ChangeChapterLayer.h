// The chapter picker ("csb/story_chapter.csb") over the chapter map: the
// buttons "btn_chapter1".."btn_chapter3" marked locked ("bg_lock", "lockSp")
// or open ("go") as they stood when it opened. An open chapter, or a touch on
// the background outside "Panel_1", closes it: an interstitial, the chosen
// chapter to the caller, "out" and removal. A locked chapter answers with a
// floating tip; the back button removes it at once and tells nobody.
#pragma once

#include <functional>

#include "Hub/ChapterLocks.h"
#include "TessoFramework/Layer/StudioLayer.h"

class UIButtonLayer;

class ChangeChapterLayer : public StudioLayer {
public:
    using Callback = std::function<void(int)>;
    static constexpr const char* kLayout = "csb/story_chapter.csb";
    static constexpr const char* kButtonFormat = "btn_chapter%d";
    static constexpr const char* kLockedTip = "本章节还未解锁";
    static constexpr int kZOrder = 2147483647;

    // Added to the running scene at kZOrder; null (logged) without a scene or the layout.
    static ChangeChapterLayer* showInNode(int chapter, const Callback& picked);
    static ChangeChapterLayer* create(int chapter, const Callback& picked);
    ~ChangeChapterLayer() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    bool init(int chapter, const Callback& picked);

    void showChapterDetail();
    // Reports the chapter and plays "out"; runs once, later calls do nothing.
    void close();
    bool isClosing() const { return _closing; }
    int getChapter() const { return _chapter; }
    bool isChapterOpen(int chapter) const { return _locks.isOpen(chapter); }

private:
    using StudioLayer::init;
    ChangeChapterLayer() = default;
    void hookBackground();

    int _chapter = 1;
    Callback _picked;
    ChapterLocks _locks;  // chapters 2 and 3, as they stood at creation
    UIButtonLayer* _buttons = nullptr;  // a child of the UI layer
    bool _closing = false;
};
