// The world map of the story's chapters ("csb/chapter.csb"): the buttons
// "btn_1".."btn_3", each marked locked ("bg_lock", "lock") or open ("go"),
// as they stood when the map was made. An open chapter's map opens from it,
// a locked one answers with a notice; the back button returns to the hub.
// Guide step 44 points at chapter 1 and, once done, opens it.
#pragma once

#include <string>
#include <vector>

#include "Hub/ChapterLocks.h"
#include "TessoFramework/Layer/StudioLayer.h"
#include "platform/core/RefVector.h"

namespace engine { class Scene; namespace ui { class Widget; } }
class UIButtonLayer;

class MainChapterMap : public StudioLayer {
public:
    static constexpr const char* kLayout = "csb/chapter.csb";
    static constexpr const char* kButtonFormat = "btn_%d";
    static constexpr const char* kLockedNotice = "当前章节还未解锁";
    static constexpr const char* kGuideNotification = "novice_guidance";
    static constexpr const char* kUnlockTapKey = "lock_btn";
    static constexpr float kTapLockSeconds = 0.5f;
    static constexpr int kGuideStep = 44;

    // A new ClickEffectScene holding the world map (empty when the map fails).
    static engine::Scene* scene();
    static MainChapterMap* create();
    ~MainChapterMap() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool init() override;
    std::string getDescription() const override { return "MainChapterMap"; }
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    void noviveGuideNofication(engine::Ref* object);
    void initFlowerSpine() {}

    // Whether the map shows chapter n (1 to 3) open; read once at creation.
    bool isChapterOpen(int chapter) const { return _locks.isOpen(chapter); }

private:
    MainChapterMap() = default;
    void openChapter(int chapter);
    void restButton(engine::ui::Widget* button);

    ChapterLocks _locks;  // chapters 2 and 3, as they stood at creation
    UIButtonLayer* _buttons = nullptr;  // a child of the UI layer
    std::vector<engine::RefPtr<engine::ui::Widget>> _resting;  // turned off until "lock_btn" fires
};
