// The map of one chapter: the city's tall background in a vertical scroll
// view, the chapter's stage icons on it (cleared ones with their stars, the
// next one looping "standby", later ones absent), the previous/next chapter
// buttons, the title, the suit tip and target label, the currency bar, the
// back button and the chapter picker. A dressing stage opens its popup
// (SubChapterView); any other stage fades straight to its story.
//
// With a stage to open the map farms an item: it was pushed, opens that
// stage's popup at once with the farming target, and its back pops the scene.
#pragma once

#include <functional>
#include <vector>

#include "TessoFramework/Layer/StudioLayer.h"

namespace engine {
class Scene;
class Sprite;
namespace ui { class ScrollView; }
}  // namespace engine
class VirtualCurrencyLayer;
class UIButtonLayer;
class SubLevelCfg;

class ChapterMap : public StudioLayer {
public:
    using Callback = std::function<void()>;
    static constexpr const char* kLayout = "csb/story_ui.csb";
    static constexpr const char* kStageButtonFormat = "btn_subChapter_%d";
    static constexpr const char* kPopupName = "chapter_detail";
    static constexpr int kStagesPerChapter = 13;
    static constexpr int kPopupZ = 1024;
    // A tap moves the map no more than this (points); more is a drag.
    static constexpr float kTapSlop = 10;

    // A new ClickEffectScene holding the map (empty when the map cannot load).
    static engine::Scene* scene(int chapter, int stageToOpen, int farmPropId, int farmPropNum,
                                const Callback& callback);
    // Adds a new map to the parent with z 100; null (nothing added) on failure.
    static ChapterMap* show(engine::Node* parent, int chapter, int stageToOpen, int farmPropId, int farmPropNum,
                            const Callback& callback);
    static ChapterMap* create(int chapter, int stageToOpen, int farmPropId, int farmPropNum,
                              const Callback& callback);
    ~ChapterMap() override;
    std::string getDescription() const override { return "ChapterMap"; }

    virtual bool init(int chapter, int stageToOpen, int farmPropId, int farmPropNum, const Callback& callback);
    // Runs the callback when one was given, then leaves the parent.
    void close();

    void onEnter() override;
    void onExit() override;
    bool onBackKeyDown() override { return false; }
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    void onCheckBoxClick(engine::Ref*, CheckBoxEventType) override {}
    void noviveGuideNofication(engine::Ref* object);

    int getChapter() const { return _chapter; }
    // What the map was opened with: chapter, stage to open, farmed item,
    // wanted number and 1 when a callback was given.
    std::vector<int> getArguments() const;
    engine::ui::ScrollView* getScrollView() const { return _scrollView; }
    engine::Sprite* getMapBackground() const { return _mapBackground; }
    // The chapter shown changes and the map is rebuilt.
    void changeChapter(int chapter);

private:
    ChapterMap() = default;
    void initBgScrollView();
    void showChapterNodes();
    void initPreOrNextChapterPos(engine::Node* parent, const std::string& name, const engine::Vec2& position);
    void initChapterNode(engine::Node* parent, int n, const engine::Vec2& position);
    void initSuitTip();
    void showChapterTitle();
    void showChapterTarget(int chapter);
    void onMapButton(const std::string& name);
    void openStagePopup(SubLevelCfg* stage, const Callback& onClose);
    void wireTouches(engine::Node* button);

    int _chapter = 1;
    Callback _callback;
    engine::ui::ScrollView* _scrollView = nullptr;  // child
    UIButtonLayer* _backButton = nullptr;           // child of the UI layer
    VirtualCurrencyLayer* _currencyBar = nullptr;   // child
    engine::Sprite* _mapBackground = nullptr;       // child of the scroll view
    int _stageToOpen = 0;
    float _touchStartY = 0;
    engine::Vec2 _nextChapterPosition;
    int _farmPropId = -1;
    int _farmPropNum = 0;
    engine::Node* _adaptedButton = nullptr;  // "btn_chapter" while registered
};
