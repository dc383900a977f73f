// The story player's controls and its way out: the skip and back buttons,
// the auto-play check box, the guide's advances and the end of the story.
#include "DressUp/DressUpLayer.h"
#include "DressUp/RoleClothingManager.h"
#include "Hub/ChapterMap.h"
#include "Hub/NoviceGuideManager.h"
#include "Story/StoryDirector.h"
#include "Story/StoryManager.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/Scene/SceneManager.h"
#include "platform/actions/ActionComposite.h"
#include "platform/actions/ActionInstant.h"
#include "platform/actions/ActionInterval.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/storage/UserDefault.h"
#include "platform/transitions/TransitionFade.h"

// Turns button presses, check box events and guide notices into steps of the story, and takes the
// player to the next scene. Whichever way out comes first, skip, back or curtainCallEnd, sets
// _leaving, and the others then return at once, so the scene is changed by one of them. Skipping
// and playing to the end share leaveDressingStage and endStoryOnlyStage, while back goes to the
// map or the scene below by itself. Scene changes depend on _pushed, which tells whether the story
// lies on top of another scene or has to be replaced.
void StoryDirector::onButtonClick(engine::Ref* sender, engine::ui::Widget::TouchEventType /*type*/) {
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    if (!button) return;
    const std::string& name = button->getName();
    if (name == "btn_skip") skip();
    else if (name == "btn_back") back();
    // The first event of a press acts; the rest of the press finds the button off.
    lockButton(button);
    RXAudioUtil::getInstance()->playEffect(kButtonSound, false);
}

void StoryDirector::lockButton(engine::ui::Widget* button) {
    button->setTouchEnabled(false);
    // Counted, so the button still exists when the delayed call turns it on again.
    engine::RefPtr<engine::ui::Widget> held(button);
    runAction(engine::Sequence::create(engine::DelayTime::create(kButtonLock),
                                       engine::CallFunc::create([held] { held->setTouchEnabled(true); })));
}

void StoryDirector::skip() {
    if (_leaving) return;
    _leaving = true;
    removeTouchEvent();
    // Typing stops here without running the line's completion, so no option or arrow appears while
    // the scene changes.
    unschedule(kTypingKey);
    RoleClothingManager::getInstance()->clearAllData();
    // A skipped dressing stage goes on without a call to updateSynopsisState; a story-only stage
    // gets its clearance and seen mark in endStoryOnlyStage, as if played out.
    if (_stageConfig->isDressingStage()) leaveDressingStage();
    else endStoryOnlyStage();
}

void StoryDirector::back() {
    if (_leaving) return;
    _leaving = true;
    if (_pushed) {
        SceneManager::getInstance()->popScene();
        return;
    }
    engine::Scene* map = ChapterMap::scene(_stageConfig->getChapterIndex(), 0, -1, 0, nullptr);
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(kBackFade, map));
}

// Shared by the auto-play box and the story's options. Any check box not named "btn_autorun"
// counts as an option, so a new box on this handler needs its own branch.
void StoryDirector::onCheckBoxClick(engine::Ref* sender, engine::ui::CheckBox::EventType /*type*/) {
    auto* checkBox = dynamic_cast<engine::ui::CheckBox*>(sender);
    if (!checkBox) return;
    if (checkBox->getName() != "btn_autorun") {
        onOptionChosen(checkBox);
        return;
    }
    _autoPlay = checkBox->isSelected();
    // While a line types, its own end asks auto-play to go on.
    if (_autoPlay && !isScheduled(kTypingKey)) autoPlayStory(true);
}

// The two halves are independent: a finished guide 1 advances the story whatever object came
// along, and only then is the object examined for the step that picks an option.
void StoryDirector::noviveGuideNofication(engine::Ref* object) {
    if (NoviceGuideManager::getInstance()->getFinishGuide(1) && !_leaving) {
        postOperationToRunningAct(STORY_OPERATION_ADVANCE);
        if (_acts.empty()) curtainCallEnd();
    }
    auto* step = dynamic_cast<NoviceGuide*>(object);
    if (!step || step->getId() != kGuidePickStep) return;
    auto* option = dynamic_cast<engine::ui::CheckBox*>(findByName("Checkbox_2"));
    if (!option) {
        engine::log("StoryDirector: guide step %d finds no option \"Checkbox_2\"", kGuidePickStep);
        return;
    }
    // Takes the same path as a tap, so the pick is refused when no choice is open or one has been
    // made.
    onCheckBoxClick(option, engine::ui::CheckBox::EventType::SELECTED);
}

void StoryDirector::curtainCallEnd() {
    if (_leaving) return;
    _leaving = true;
    RoleClothingManager::getInstance()->clearAllData();
    if (!_stageConfig->isDressingStage()) {
        endStoryOnlyStage();
        return;
    }
    const int id = _stageConfig->getId();
    if (_synopsisType == BehaviorStructure::BEFORE_DRESSING) {
        {
            // The inner braces end the batch before leaveDressingStage builds the next scene.
            engine::UserDefault::Batch batch;
            engine::UserDefault::getInstance()->setBoolForKey(kStoryEntryTipKey, true);
            engine::UserDefault::getInstance()->flush();
            StoryManager::getInstance()->updateSynopsisState(id, _synopsisType);
        }
        leaveDressingStage();
        return;
    }
    leaveDressingStage();
    StoryManager::getInstance()->updateSynopsisState(id, _synopsisType);
}

void StoryDirector::leaveDressingStage() {
    SceneManager* scenes = SceneManager::getInstance();
    const int id = _stageConfig->getId();
    if (_synopsisType == BehaviorStructure::BEFORE_DRESSING) {
        if (_pushed) {
            scenes->popScene();
            // The pop takes the story off first, so the dressing scene lands directly on the scene
            // that pushed the story. The fourth argument tells the two cases apart: true when
            // pushed, false when replaced.
            scenes->pushLoaing(DressUpLayer::scene(id, 0, false, true, nullptr));
        } else {
            scenes->replaceLoaing(DressUpLayer::scene(id, 0, false, false, nullptr));
        }
        return;
    }
    const int chapter = _stageConfig->getChapterIndex();
    if (_pushed) {
        // The story after the appraisal was pushed over the result's scene, itself pushed.
        scenes->popScene();
        scenes->popScene();
        scenes->pushLoaing(ChapterMap::scene(chapter, id, -1, 0, nullptr));
    } else {
        scenes->replaceLoaing(ChapterMap::scene(chapter, 0, -1, 0, nullptr));
    }
}

void StoryDirector::endStoryOnlyStage() {
    const int id = _stageConfig->getId();
    StoryManager* story = StoryManager::getInstance();
    {
        // The clearance and the seen mark reach the file together.
        engine::UserDefault::Batch batch;
        // A stage cleared earlier keeps its record; only the first clearance creates one, with no
        // grade and score 0.
        if (!story->getChapterCompleteDetail(id))
            story->updateChapterCompleteDetail(ChapterCompleteDetail::create(id, GRADE_NONE, 0));
        story->updateSynopsisState(id, _synopsisType);
    }
    // The map opens such a stage by a replace only.
    SceneManager::getInstance()->replaceLoaing(ChapterMap::scene(_stageConfig->getChapterIndex(), 0, -1, 0, nullptr));
}
