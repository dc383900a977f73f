#include "Hub/ChapterMap.h"

#include "Story/StoryManager.h"
#include "Story/StoryProcessScene.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"

namespace {
// Stages of a chapter; the id of the stage at position n of chapter c is n + 13 (c - 1).
constexpr int kStagesPerChapter = 13;
constexpr float kButtonWidth = 120;
constexpr float kButtonHeight = 60;
constexpr int kColumns = 4;
constexpr float kSweepButtonHeight = 30;
// Until the stage popup lands, a sweep is ten runs, paid with no energy.
constexpr int kSweepRuns = 10;
}  // namespace

engine::Scene* ChapterMap::scene(int chapter, int stageToOpen, int farmPropId, int farmPropNum,
                                 const Callback& callback) {
    auto* map = createPlaceholder<ChapterMap>(
        "ChapterMap", {chapter, stageToOpen, farmPropId, farmPropNum, callback ? 1 : 0});
    if (map) map->addStageButtons();
    return wrapInScene(map);
}

void ChapterMap::addStageButtons() {
    StoryManager* story = StoryManager::getInstance();
    const int playable = static_cast<int>(story->getChapterCompleteMap().size()) + 1;
    const engine::Size& screen = tessoFramework::SCREEN_SIZE;
    for (int n = 1; n <= kStagesPerChapter; ++n) {
        const int id = n + kStagesPerChapter * (getChapter() - 1);
        if (id > playable || !story->getSublevelCfgById(id)) break;
        auto* button = engine::ui::Button::create();
        button->setName(engine::formatString(kStageButtonFormat, n));
        button->setTitleText(std::to_string(id));
        button->setContentSize(engine::Size(kButtonWidth, kButtonHeight));
        const int row = (n - 1) / kColumns;
        const int column = (n - 1) % kColumns;
        button->setPosition(engine::Vec2(screen.width * (column + 0.5f) / kColumns,
                                         screen.height * 0.65f - row * (kButtonHeight + 20)));
        button->addTouchEventListener([this](engine::Ref* sender, TouchEventType type) { onButtonClick(sender, type); });
        addChild(button);
        _stageButtons.push_back(button);
        if (story->canAutoComplete(id)) addSweepButton(n, button->getPosition());
    }
}

void ChapterMap::addSweepButton(int n, const engine::Vec2& stagePosition) {
    auto* button = engine::ui::Button::create();
    button->setName(engine::formatString(kSweepButtonFormat, n));
    button->setTitleText("扫荡");
    button->setContentSize(engine::Size(kButtonWidth, kSweepButtonHeight));
    button->setPosition(stagePosition - engine::Vec2(0, (kButtonHeight + kSweepButtonHeight) / 2));
    button->addTouchEventListener([this](engine::Ref* sender, TouchEventType type) { onButtonClick(sender, type); });
    addChild(button);
}

void ChapterMap::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* button = dynamic_cast<engine::ui::Button*>(sender);
    if (type != TouchEventType::ENDED || !button) return;
    const std::string& name = button->getName();
    const size_t underscore = name.rfind('_');
    const int n = underscore == std::string::npos ? 0 : std::atoi(name.c_str() + underscore + 1);
    const int id = n + kStagesPerChapter * (getChapter() - 1);
    if (name.rfind("btn_sweep_", 0) == 0) {
        StoryManager::getInstance()->reqAutoComplete(id, kSweepRuns, -1, 0, nullptr);
        return;
    }
    SubLevelCfg* stage = StoryManager::getInstance()->getSublevelCfgById(id);
    if (!stage) {
        engine::log("ChapterMap: no stage behind \"%s\"", name.c_str());
        return;
    }
    engine::Director::getInstance()->replaceScene(StoryProcessScene::scene(stage, 1, false));
}
