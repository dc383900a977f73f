// What the hub does once it is on screen: the music and clip, the rating
// check, the guide step the player still owes or the day's popups, the
// greeting, and the model's speech bubble.
#include <string>
#include <vector>

#include "Activities/ShowActivityStartPop.h"
#include "DressUp/Protagonist.h"
#include "Hub/HubSettings.h"
#include "Hub/MainInterfaceScene.h"
#include "Hub/NoviceGuideLayer.h"
#include "Hub/NoviceGuideManager.h"
#include "Items/CurrencyStores.h"
#include "Items/Energy.h"
#include "Items/FreeCurrencyLayer.h"
#include "Pets/PetManager.h"
#include "Story/StoryManager.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/CrossPlatformAPI/qmutils/QMUtils.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "TessoFramework/Localization.h"
#include "TessoFramework/Util/GXHelper.h"
#include "Welfare/RatingGuideLayer.h"
#include "platform/actions/Actions.h"
#include "platform/core/Utf8.h"
#include "platform/graphics/Sprite.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Text.h"

namespace {
constexpr const char* kMusic = "sounds/bg/map.mp3";
constexpr const char* kBubble = "res-normal/piblic/communicate_bg.png";
constexpr const char* kFont = "ui_public/fangsongya.TTF";
constexpr float kSpeakFontSize = 24;
constexpr int kBubbleZOrder = 50;
constexpr int kDog = 703;
// Both limits are exclusive: 49 energy brings the offer and 50 does not, and the same holds for
// 999 and 1000 gold.
constexpr int kEnergyOfferBelow = 50;
constexpr int kGoldOfferBelow = 1000;

bool cleared(int stage) { return StoryManager::getInstance()->getChapterCompleteDetail(stage) != nullptr; }
}  // namespace

void MainInterfaceScene::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    RXAudioUtil::getInstance()->playBackGroundMusic(kMusic);
    if (_timeline) _timeline->play("standby", true);
    // The rating popup holds nothing back: the guide or the day's popups are chosen in the same
    // call, without waiting for it to close.
    if (isShow5StarRateButton()) RatingGuideLayer::showInNode(getUILayer(), 0);
    chooseGuideOrPopups();
}

// The branches are a priority list, and one entry takes exactly one of them, so their order
// matters. With stage 1 cleared and stage 2 not, both wish branches are passed over and the dog
// test comes next. The day's popups wait until no guide is owed.
void MainInterfaceScene::chooseGuideOrPopups() {
    NoviceGuideManager* guide = NoviceGuideManager::getInstance();
    const bool firstCleared = cleared(1);
    const bool secondCleared = cleared(2);
    const bool wishDone = guide->judgeFinishTargetGuide({28, 30, 31, 32});
    const bool travelDone = guide->judgeFinishTargetGuide({39});
    const bool storyDone = guide->judgeFinishTargetGuide({42, 43, 44});
    const bool dogUnlocked = PetManager::getInstance()->isUnlock(kDog);
    const bool signInDone = guide->getFinishGuide(66);
    const bool fromHome = guide->isHomeToMainInterfaceScene();

    if (!firstCleared) {
        NoviceGuideLayer::showNoviceGuide(this, 1);
    } else if (secondCleared && !wishDone && fromHome) {
        // The mark is spent in this branch alone, so the next entry with the wish guide still owed
        // shows step 30 by itself. An entry that takes another branch leaves the mark raised.
        guide->setHomeToMainInterfaceScene(false);
        NoviceGuideLayer::showNoviceGuide(this, std::vector<int>{28, 30});
    } else if (secondCleared && !wishDone) {
        NoviceGuideLayer::showNoviceGuide(this, 30);
    } else if (!dogUnlocked && !travelDone) {
        NoviceGuideLayer::showNoviceGuide(this, std::vector<int>{34, 35});
    } else if (!storyDone) {
        NoviceGuideLayer::showNoviceGuide(this, std::vector<int>{42, 43});
    } else if (!signInDone) {
        NoviceGuideLayer::showNoviceGuide(this, 66);
    } else {
        showTodayPopups();
    }
}

void MainInterfaceScene::showTodayPopups() {
    // Read before sayHello writes the key false; with the greeting first, the start popup would
    // never find a first entry. The greeting itself does not wait for the popup to close.
    const bool firstEntry = engine::UserDefault::getInstance()->getBoolForKey(KEY_FIRST_ENTER_MAIN_INTERFACE, true);
    if (firstEntry && ShowActivityStartPop::hasTodayPopActivity()) {
        // The popup lives inside the hub, so the hub outlives its callback; a
        // counted hold here would make a cycle that keeps the hub forever.
        ShowActivityStartPop::showInNode(this, [this] { showPopLogic(); });
    } else {
        showPopLogic();
    }
    sayHello();
}

// Energy goes first, and gold is the fallback. With 30 energy and 500 gold, the gold offer opens
// only if the energy one answers false; with 30 and 2000 only energy is tried; with 80 and 500
// gold is offered directly.
void MainInterfaceScene::showPopLogic() {
    const int gold = Gold::getInstance()->getGold();
    if (Energy::getInstance()->getEnergyValue() < kEnergyOfferBelow) {
        if (!FreeCurrencyLayer::show(this, kCurrencyEnergy, nullptr) && gold < kGoldOfferBelow)
            FreeCurrencyLayer::show(this, kCurrencyGold, nullptr);
    } else if (gold < kGoldOfferBelow) {
        FreeCurrencyLayer::show(this, kCurrencyGold, nullptr);
    }
}

bool MainInterfaceScene::isShow5StarRateButton() {
    // A non-boolean "ifButtShow" counts as true rather than reaching the boolean read.
    return QMUtils::isRatingButtonShown();
}

// Each interval includes its start and excludes its end: second 35999 still gets the first text,
// 36000 (10:00:00) the second. A value outside the day, such as 86400, matches none and falls back
// to the first text, as would a gap left between intervals.
int MainInterfaceScene::greetingTextId(int secondsOfDay) {
    struct Interval {
        int fromHour, toHour, textId;
    };
    static constexpr Interval kIntervals[] = {
        {0, 10, 11401201}, {10, 13, 11401301}, {13, 18, 11401401}, {18, 24, 11401501}};
    for (const Interval& interval : kIntervals)
        if (interval.fromHour * 3600 <= secondsOfDay && secondsOfDay < interval.toHour * 3600) return interval.textId;
    return kIntervals[0].textId;
}

void MainInterfaceScene::sayHello() {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    if (!settings->getBoolForKey(KEY_FIRST_ENTER_MAIN_INTERFACE, true)) return;
    // Spent before the bubble is tried, so the greeting is used up even when there is no model to
    // speak it.
    settings->setBoolForKey(KEY_FIRST_ENTER_MAIN_INTERFACE, false);
    settings->flush();
    const GXHelper::kDate now = GXHelper::getInstance()->currentTimeDate();
    // At 13:05:10 this is 46800 + 300 + 10 = 47110, which lies in the 13 to 18 interval and picks
    // 11401401.
    const int seconds = now.hour * 3600 + now.minute * 60 + now.second;
    showSpeak(tessoFramework::Localization::getInstance()->getString(greetingTextId(seconds)));
}

void MainInterfaceScene::showSpeak(const std::string& text) {
    if (!roleModel) return;
    speakWords = text;
    engine::Sprite* bubble = engine::Sprite::create(kBubble);
    bubble->setName("speak_bubble");
    bubble->setAnchorPoint(engine::Vec2(0.5f, 0));
    bubble->setPosition(tessoFramework::CFVec2(0, 500, tessoFramework::FIT_CENTER_X));
    const engine::Size size = bubble->getContentSize();
    speakLabel = engine::ui::Text::create("", kFont, kSpeakFontSize);
    speakLabel->setName("speak_text");
    // Automatic sizing would override the content size set below. That width leaves out 70 points,
    // 35 on each side to match the label's x of 35: a bubble 400 wide gets 330 of text.
    speakLabel->ignoreContentAdaptWithSize(false);
    speakLabel->setTextColor(engine::Color4B(84, 25, 1, 255));
    speakLabel->setContentSize(engine::Size(size.width - 70, size.height));
    speakLabel->setAnchorPoint(engine::Vec2(0, 1));
    speakLabel->setPosition(tessoFramework::CFVec2(35, 130, false, false));
    speakLabel->setTextVerticalAlignment(engine::TextVAlignment::CENTER);
    bubble->addChild(speakLabel);
    roleModel->addChild(bubble, kBubbleZOrder);
    // Counted in characters, not bytes, because the timer cuts the text by the same measure; a
    // byte count would run far past the end of Chinese text.
    speakLength = static_cast<int>(engine::utf8::length(speakWords));
    speakIndex = 0;
    scheduleSpeake();
}

// Types the text one character per tick, starting from the empty prefix. Three characters take
// four ticks (0, 1, 2, 3), and the fifth finds index 4 above length 3 and finishes, so the whole
// text is shown before the end is noticed.
void MainInterfaceScene::scheduleSpeake() {
    _isSpeaking = true;
    schedule(
        [this](float) {
            if (speakIndex > speakLength) {
                speakFinish();
                return;
            }
            if (speakLabel) speakLabel->setString(engine::utf8::prefix(speakWords, speakIndex));
            ++speakIndex;
        },
        kSpeakInterval, kSpeakKey);
}

void MainInterfaceScene::speakFinish() {
    // Stopped first, or each further tick would find the index past the end and queue another
    // removal.
    unschedule(kSpeakKey);
    // The label is captured because speakLabel may name a newer bubble once the delay is over; the
    // comparison below then leaves that one in place.
    engine::ui::Text* label = speakLabel;
    runAction(engine::Sequence::create(engine::DelayTime::create(kBubbleLinger), engine::CallFunc::create([this, label] {
        // The label's parent is the bubble, so removing it takes both off the model. _isSpeaking
        // stays true through the delay until this has run.
        if (label && label->getParent()) label->getParent()->removeFromParent();
        if (speakLabel == label) speakLabel = nullptr;
        _isSpeaking = false;
    })));
}
