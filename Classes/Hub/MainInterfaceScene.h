// The hub, the game's main screen ("csb/home_ui.csb"): the protagonist in the
// saved free-style outfit before a background that drifts with the tilt, the
// head portrait and level, the currency bar, and the buttons that open every
// feature. Each entry runs the daily reset on a new day and refreshes the red
// dots of the welfare, mission and activity buttons; once on screen it shows
// the guide step the player still owes, or the day's popups and a greeting
// the model says in a speech bubble. Every return to the hub builds a new one.
#pragma once

#include <string>

#include "TessoFramework/Layer/StudioLayer.h"

namespace engine {
class Scene;
struct Acceleration;
class Event;
namespace ui { class Text; }
}  // namespace engine
class Protagonist;
class VirtualCurrencyLayer;

class MainInterfaceScene : public StudioLayer {
public:
    static constexpr const char* kLayout = "csb/home_ui.csb";
    static constexpr int kCurrencyMask = 28;  // gold, diamonds, energy
    static constexpr int kCurrencyZOrder = 100;
    static constexpr int kBackgroundTag = 123;
    static constexpr const char* kSpeakKey = "speaking_ani";
    static constexpr float kSpeakInterval = 0.08f;
    static constexpr float kBubbleLinger = 1.0f;
    static constexpr const char* kKeyFinishSevenDay = "key_finish_seven_day";
    static constexpr const char* kKeyEnterWalfare = "key_enter_walfare";
    static constexpr const char* kKeyEnterTask = "key_enter_task";

    // A new autoreleased ClickEffectScene holding a new hub.
    static engine::Scene* createScene();
    // Null when the layout does not load.
    static MainInterfaceScene* create();
    ~MainInterfaceScene() override;
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    std::string getDescription() const override { return "MainInterfaceScene"; }

    // Answers the guide steps whose completion the hub acts on (1, 30, 35, 43, 66).
    void noviveGuideNofication(engine::Ref* object);
    void aboutRedNode();
    void bgDoAccelarate(engine::Acceleration* acceleration, engine::Event* event);
    void showSpeak(const std::string& text);
    void sayHello();
    void showPopLogic();
    // Whether the Java side lets the rating popup be offered.
    bool isShow5StarRateButton();
    void showDailyBonus(bool) {}

    // The greeting's text id for a time of day in seconds (0 to 86399).
    static int greetingTextId(int secondsOfDay);

    VirtualCurrencyLayer* getCurrencyLayer() const { return currencyLayer; }
    Protagonist* getRoleModel() const { return roleModel; }
    bool isSpeaking() const { return _isSpeaking; }
    engine::ui::Text* getSpeakLabel() const { return speakLabel; }
    const std::string& getSpeakWords() const { return speakWords; }

protected:
    MainInterfaceScene();

private:
    void initCurrency();
    void initBackground();
    void initGiftEffects();
    void showHead();
    void buildModel();
    void scheduleSpeake();
    void speakFinish();
    void chooseGuideOrPopups();
    void showTodayPopups();
    void openFirstStory();
    void pressButton(const std::string& name);
    engine::Node* findNode(const std::string& name) const;

    VirtualCurrencyLayer* currencyLayer = nullptr;  // a child
    Protagonist* roleModel = nullptr;               // a child
    bool _isSpeaking = false;
    int speakIndex = 0;
    int speakLength = 0;
    engine::ui::Text* speakLabel = nullptr;  // in the bubble on the model
    std::string speakWords;
};
