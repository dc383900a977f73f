#include "Hub/MainChapterMap.h"

#include "Hub/ChapterMap.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "platform/core/Director.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/ui/Button.h"

namespace {
const engine::Size kButtonSize(160, 70);
}

engine::Scene* MainChapterMap::scene() {
    auto* map = createPlaceholder<MainChapterMap>("MainChapterMap", {});
    if (map) map->addChapterButton();
    return wrapInScene(map);
}

void MainChapterMap::addChapterButton() {
    auto* button = engine::ui::Button::create();
    button->setName(kFirstChapterButton);
    button->setTitleText("1");
    button->setContentSize(kButtonSize);
    const engine::Size& screen = tessoFramework::SCREEN_SIZE;
    button->setPosition(engine::Vec2(screen.width / 2, screen.height * 0.5f));
    button->addTouchEventListener([this](engine::Ref* sender, TouchEventType type) { onButtonClick(sender, type); });
    addChild(button);
}

void MainChapterMap::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* button = dynamic_cast<engine::ui::Button*>(sender);
    if (type != TouchEventType::ENDED || !button || button->getName() != kFirstChapterButton) return;
    engine::Director::getInstance()->replaceScene(ChapterMap::scene(1, 0, -1, 0, {}));
}
