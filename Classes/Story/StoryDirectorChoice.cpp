// The choice after its line: three options over a dimmer while taps on the
// stage do nothing. The first pick counts: it lights its option and bursts
// it, shrinks the other two, and a second later gives the taps back and
// moves the story on; no choice is stored.
#include <cstdio>

#include "Story/StoryBehaviors.h"
#include "Story/StoryDirector.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "platform/actions/ActionComposite.h"
#include "platform/actions/ActionInstant.h"
#include "platform/actions/AppearanceActions.h"
#include "platform/actions/TransformActions.h"
#include "platform/core/Log.h"
#include "platform/effects/ParticleSystemQuad.h"
#include "platform/graphics/LayerColor.h"
#include "platform/ui/Text.h"

namespace {

// Puts the options on the stage, takes a single pick and plays it out as timed actions. showSelect
// drops the stage's touches and sets _optionsOpen; a tap then goes through onCheckBoxClick to
// onOptionChosen, which clears that flag before anything is animated. From there the work is in
// delayed sequences that have to fit inside kMoveOnDelay. The last of them registers the touches
// again and advances the running act, or ends the story when no act is left.
constexpr int kOptions = 3;
constexpr const char* kOptionName = "Checkbox_%d";
constexpr const char* kOptionNormal = "ui_public/dialogue/bg_default.png";
constexpr const char* kOptionSelected = "ui_public/dialogue/bg_select.png";
constexpr const char* kOptionText = "text";
constexpr float kOptionFontSize = 24;
constexpr int kOptionZOrder = 50;
constexpr int kDimmerZOrder = 49;
constexpr uint8_t kDimmerOpacity = 100;
constexpr float kOptionSpacing = 100;
const engine::Color4B kChosenColour(252, 108, 154, 255);
constexpr const char* kBurst = "particle/line.plist";
constexpr float kBurstDelay = 0.1f;
constexpr float kBurstFade = 0.1f;
constexpr float kOthersDelay = 0.5f;
constexpr float kOthersShrink = 0.25f;
constexpr uint8_t kOthersOpacity = 100;
constexpr float kMoveOnDelay = 1.0f;

// Numbers start at 1, so the options are "Checkbox_1" to "Checkbox_3". The guide in the controls
// looks up "Checkbox_2" by that literal name, so a change of the pattern has to be made there too.
std::string optionName(int number) {
    char name[32];
    std::snprintf(name, sizeof name, kOptionName, number);
    return name;
}

}  // namespace

void StoryDirector::showSelect() {
    removeTouchEvent();
    if (!_stage) return;
    std::vector<std::string> texts = _currentSelect ? _currentSelect->getSelectContent() : std::vector<std::string>();
    // Pads a short list with empty strings and cuts a long one, so texts[i] below is in range even
    // without a current select.
    texts.resize(kOptions);
    // One z below the options and below the dialogue frame, which also sits at 50, so the question
    // stays bright while the rest of the stage darkens.
    _stage->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimmerOpacity)), kDimmerZOrder);
    const engine::Size& screen = tessoFramework::SCREEN_SIZE;
    for (int i = 0; i < kOptions; ++i) {
        auto* option = engine::ui::CheckBox::create(kOptionNormal, kOptionSelected);
        option->setName(optionName(i + 1));
        // The first option gets the largest y and the last one the middle of the screen. With a
        // height of 960 the three sit at 680, 580 and 480.
        option->setPosition(engine::Vec2(screen.width / 2, screen.height / 2 + kOptionSpacing * (kOptions - 1 - i)));
        option->addEventListener(
            [this](engine::Ref* sender, engine::ui::CheckBox::EventType type) { onCheckBoxClick(sender, type); });
        const engine::Size size = option->getContentSize();
        auto* text = engine::ui::Text::create(texts[i], StoryDirector::kPanelFont, kOptionFontSize);
        text->setName(kOptionText);
        text->setTextColor(engine::Color4B::WHITE);
        text->setTextHorizontalAlignment(engine::TextHAlignment::CENTER);
        text->setTextVerticalAlignment(engine::TextVAlignment::CENTER);
        // With the adapt mode off the text keeps the area set next, the size of the option,
        // instead of shrinking to its string.
        text->ignoreContentAdaptWithSize(false);
        text->setTextAreaSize(size);
        text->setAnchorPoint(engine::Vec2(0.5f, 0));
        text->setPosition(engine::Vec2(size.width / 2, 0));
        option->addChild(text);
        _stage->addChild(option, kOptionZOrder);
    }
    // Set last, when all three options are in place; until then onOptionChosen refuses a pick.
    _optionsOpen = true;
}

void StoryDirector::onOptionChosen(engine::ui::CheckBox* option) {
    if (!_optionsOpen) {
        engine::log("StoryDirector: option \"%s\" chosen while no choice takes a pick", option->getName().c_str());
        return;
    }
    // A second tap, on this option or another, would advance once more.
    _optionsOpen = false;
    // The flag already stops a second pick from any caller, the guide included; this also keeps
    // the boxes from reacting to touches. An option that is not found is passed over.
    for (int i = 1; i <= kOptions; ++i)
        if (auto* each = dynamic_cast<engine::ui::Widget*>(findByName(optionName(i)))) each->setTouchEnabled(false);

    // The delayed callbacks below run after this method has returned, so they share a counted
    // reference that keeps the option alive until then.
    engine::RefPtr<engine::ui::CheckBox> chosen(option);
    if (auto* text = dynamic_cast<engine::ui::Text*>(option->getChildByName(kOptionText)))
        text->setTextColor(kChosenColour);
    runAction(engine::Sequence::create(engine::DelayTime::create(kBurstDelay), engine::CallFunc::create([chosen] {
                                           if (engine::Node* text = chosen->getChildByName(kOptionText))
                                               text->removeFromParent();
                                       })));
    option->runAction(engine::Sequence::create(
        engine::DelayTime::create(kBurstDelay), engine::CallFunc::create([chosen] {
            engine::ParticleSystemQuad* burst = engine::ParticleSystemQuad::create(kBurst);
            // Leaves just this callback: without a burst the option still fades out.
            if (!burst) return;
            const engine::Size& size = chosen->getContentSize();
            burst->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            chosen->addChild(burst);
        }),
        engine::FadeTo::create(kBurstFade, 0)));
    for (int i = 1; i <= kOptions; ++i) {
        engine::Node* other = findByName(optionName(i));
        if (!other || other == option) continue;
        // The shrink starts at 0.5 s and is over at 0.75 s, before the story moves on at 1 s. A
        // longer delay or shrink needs a larger kMoveOnDelay.
        other->runAction(engine::Sequence::create(
            engine::DelayTime::create(kOthersDelay),
            engine::Spawn::create(engine::ScaleTo::create(kOthersShrink, 0),
                                  engine::FadeTo::create(kOthersShrink, kOthersOpacity))));
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(kMoveOnDelay), engine::CallFunc::create([this] {
                                           registTouchEvent();
                                           // Skip or back may have been pressed during the second
                                           // of waiting; the story is then on its way out and must
                                           // not advance or end again.
                                           if (_leaving) return;
                                           postOperationToRunningAct(STORY_OPERATION_ADVANCE);
                                           if (_acts.empty()) curtainCallEnd();
                                       })));
}
