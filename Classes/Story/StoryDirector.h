// The story player: plays one stage's story part (1 before dressing, 2 after
// the appraisal) as a list of acts on a stage layer over a background
// picture, under the story layout "csb/story_dialogue.csb" (skip, back,
// auto-play). A tap on the stage advances: it ends the running line or moves
// to the next act; after the last act the story ends (curtainCallEnd) and
// hands over to the dress-up screen or the chapter map.
//
// The hand-over happens once: skip, back, the end and a pending auto-play
// advance share one flag, so taps or timers during the scene change it
// started do nothing. Under auto-play one advance waits at a time, and it
// moves on only when no line of the act is left.
//
// The line panels (showSpeak, showBackStory, showSpeakSelect) type a line
// character by character (StoryDirectorLines.cpp); the speakers stand on the
// stage by StoryDirectorSpeakers.cpp and a choice offers its three options by
// StoryDirectorChoice.cpp. The stage scene (StoryProcessScene) creates the
// player and calls run() once it has entered.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Story/PlayerPosSlot.h"
#include "Story/StoryAct.h"
#include "Story/SubLevelCfg.h"
#include "platform/core/RefVector.h"
#include "platform/core/Types.h"
#include "platform/input/TouchEvents.h"
#include "platform/scene/Layer.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Widget.h"

namespace engine {
class EventListenerCustom;
class EventListenerTouchOneByOne;
class Sprite;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine
class AvatarSpeak;
class AvatatarBackStory;
class AvatarSpeakSelect;
class Protagonist;
class RoleNode;

class StoryDirector : public engine::Layer {
public:
    using LineCompletion = std::function<void(StoryDirector*)>;

    static constexpr const char* kLayout = "csb/story_dialogue.csb";
    static constexpr const char* kStageName = "story_stage";
    static constexpr int kStageZOrder = 5;
    static constexpr int kLayoutZOrder = 100;
    static constexpr const char* kMusic = "sounds/bg/map.mp3";
    static constexpr const char* kTapSound = "sounds/ui/window_click.mp3";
    static constexpr const char* kButtonSound = "sounds/ui/bt_common.mp3";
    // The stored flag the dress-up screen reads to greet a player arriving from a story.
    static constexpr const char* kStoryEntryTipKey = "kStoryentryTip";
    // The key of the timer that types the line on screen.
    static constexpr const char* kTypingKey = "schedule_key_speak_ani";
    // The font of the line panels and the options.
    static constexpr const char* kPanelFont = "ui_public/fangsongya.TTF";
    static constexpr float kAutoPlayDelay = 1.0f;
    static constexpr float kButtonLock = 0.5f;
    static constexpr float kBackFade = 0.5f;
    // The guide step whose end picks the second option of a choice.
    static constexpr int kGuidePickStep = 76;

    // Null when the layer cannot initialise.
    static StoryDirector* create(SubLevelCfg* stage, int synopsisType, bool pushed);
    virtual bool initWithLevelConfig(SubLevelCfg* stage, int synopsisType, bool pushed);
    ~StoryDirector() override;
    std::string getDescription() const override { return "StoryDirector"; }

    // Leaves the current act and plays the next one.
    void run();
    StoryAct* nextAct() const { return _acts.empty() ? nullptr : _acts.front(); }
    bool isTheLastAct(StoryAct* act) const { return _acts.empty() || _acts.back() == act; }
    void clearStage();
    engine::Layer* getStage() const { return _stage; }
    std::vector<PlayerPosSlot>& getPlayerSlots() { return _playerSlots; }
    void jumpToAct(StoryAct* act);
    void postOperationToRunningAct(StoryOperationType operation);
    void loadActs(SubLevelCfg* stage);
    // The behaviour of the row's display type, autoreleased; null for other types.
    StoryAct::Behavior* loadBehavior(BehaviorStructure* row);
    // The cached node of that character, made (and cached) on first need; the chapter is unused.
    RoleNode* getCachedPlayer(int character, int chapter);
    void setActBackground(const std::string& path);
    void showSkipBtn(bool visible);
    void registTouchEvent();
    void removeTouchEvent();
    void autoPlayStory(bool on);
    void onButtonClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onCheckBoxClick(engine::Ref* sender, engine::ui::CheckBox::EventType type);
    void noviveGuideNofication(engine::Ref* object);
    // Ends the story and leaves the scene; does nothing once the scene is being left.
    void curtainCallEnd();

    // The line panels (StoryDirectorLines.cpp).
    void showSpeak(AvatarSpeak* behavior, LineCompletion completion);
    void showBackStory(AvatatarBackStory* behavior, LineCompletion completion);
    void showSpeakSelect(AvatarSpeakSelect* behavior, LineCompletion completion);
    // Start typing the line text at the panel's pace.
    void scheduleBackStory();
    void scheduleSpeake();
    void scheduleSpeakSelect();
    // The three options of the current choice, over a dimmer; taps stop advancing.
    void showSelect();
    // A check box other than "btn_autorun": an option of the choice on screen.
    // Only the first event of the options on screen counts.
    void onOptionChosen(engine::ui::CheckBox* option);

    // Speaker placement (StoryDirectorSpeakers.cpp). Whether the character
    // stood at that location in the act just left: `check` true asks whether
    // it stood there silent, false whether it spoke there.
    bool hasSpeakFocusAnimation(int character, int location, bool check);
    void locateNpcLayer(RoleNode* node, int location);
    void locateModelLayer(Protagonist* protagonist, int location);
    // Where a character of that side stands: (50, -100) on the left, (W - 50, -100) otherwise.
    static engine::Vec2 sideBasePoint(int location);

    SubLevelCfg* getStageConfig() const { return _stageConfig; }
    int getSynopsisType() const { return _synopsisType; }
    bool isPushed() const { return _pushed; }
    const engine::RefVector<StoryAct>& getActs() const { return _acts; }
    StoryAct* getCurrentAct() const { return _currentAct; }
    engine::Sprite* getBackground() const { return _background; }
    engine::Node* getLayout() const { return _layout; }
    engine::ui::Button* getSkipButton() const { return _skipButton; }
    bool isAutoPlay() const { return _autoPlay; }
    bool hasTouchListener() const { return static_cast<bool>(_touchListener.get()); }
    // Skip, back or the end has started the scene change.
    bool isLeaving() const { return _leaving; }
    // The latest line shown; whether it still types.
    const std::string& getLineText() const { return _lineText; }
    bool isLineTyping() const { return _backStoryTyping || _speakTyping; }
    AvatarSpeakSelect* getCurrentSelect() const { return _currentSelect; }
    // The characters typed so far of the line on screen, and its length.
    size_t getTypedChars() const { return _typedChars; }
    size_t getTotalChars() const { return _totalChars; }
    // The panels, made on first use (null before).
    engine::Sprite* getBackStoryPanel() const { return _backStoryPanel.get(); }
    engine::Sprite* getSpeakPanel() const { return _speakPanel.get(); }
    engine::ui::Text* getBackStoryText() const { return _backStoryText; }
    engine::ui::Text* getSpeakText() const { return _speakText; }
    engine::ui::Text* getNameLabel() const { return _nameLabel; }
    engine::Sprite* getNamePlate() const { return _namePlate; }
    engine::Sprite* getContinueArrow() const { return _continueArrow; }
    // The options of the choice on screen still take a pick.
    bool areOptionsOpen() const { return _optionsOpen; }

protected:
    StoryDirector() = default;

private:
    void initUi();
    void advanceByTap();
    void autoAdvance();
    // The button takes no touch for kButtonLock.
    void lockButton(engine::ui::Widget* button);
    void skip();
    void back();
    // The end of a story-only stage, by its last advance or its skip.
    void endStoryOnlyStage();
    // The hand-over shared by the end and the skip of a dressing stage.
    void leaveDressingStage();
    // The panel a line types on.
    enum class LinePanel { Narration, Speech, Choice };
    // The line's text, its completion and the stop listener; the panel's
    // schedule call then starts the ticks.
    void prepareLine(LinePanel panel, const std::string& text, LineCompletion completion);
    void startTyping(float interval);
    void typingTick();
    void lineTypedOut();
    void lineStopped();
    engine::ui::Text* typingText() const;
    void showContinueArrow();
    // The dialogue panel with its text, name label and plate, made on first use.
    void makeSpeakPanel(bool named);
    // Plate and name label on the speaker's side.
    void placeNamePlate(int character, bool left);
    // The speaker of a speech on the stage, and its record.
    void showSpeaker(AvatarSpeak* behavior);
    void showProtagonist(AvatarSpeak* behavior, float frameScale);

    SubLevelCfg* _stageConfig = nullptr;  // held
    int _synopsisType = 1;
    bool _pushed = false;
    engine::RefVector<StoryAct> _acts;
    StoryAct* _currentAct = nullptr;  // held by _acts while on stage
    std::vector<PlayerPosSlot> _playerSlots;
    engine::Layer* _stage = nullptr;     // a child
    engine::Sprite* _background = nullptr;  // a child
    engine::Node* _layout = nullptr;     // a child
    engine::ui::Button* _skipButton = nullptr;  // in the layout
    engine::RefVector<RoleNode> _cachedPlayers;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
    // Held: another story player's line may take it off the dispatcher.
    engine::RefPtr<engine::EventListenerCustom> _stopListener;
    bool _autoPlay = false;
    bool _autoAdvancePending = false;
    bool _leaving = false;
    // The line on screen (StoryDirectorLines.cpp).
    std::string _lineText;
    LineCompletion _lineCompletion;
    bool _backStoryTyping = false;
    bool _speakTyping = false;
    AvatarSpeakSelect* _currentSelect = nullptr;  // held by its act
    LinePanel _linePanel = LinePanel::Narration;
    size_t _totalChars = 0;
    size_t _typedChars = 0;
    // The panels: held for the whole story, on the stage while an act shows them.
    engine::RefPtr<engine::Sprite> _backStoryPanel;
    engine::ui::Text* _backStoryText = nullptr;  // a child of its panel
    engine::RefPtr<engine::Sprite> _speakPanel;
    engine::ui::Text* _speakText = nullptr;      // the children of the dialogue panel
    engine::ui::Text* _nameLabel = nullptr;
    engine::Sprite* _namePlate = nullptr;
    engine::Sprite* _continueArrow = nullptr;
    bool _optionsOpen = false;
};
