// The daily tab's gift strip: a bar filled by today's daily claims and four
// boxes, box n ready from 2n claims and opened once a day for 5n diamonds and
// 1000n gold. Each box is rebuilt from its layout at every refresh; its look
// follows its state: waiting "default", ready "default2" then "standby"
// looping, opened "default" with "gift_get".
#include <algorithm>
#include <string>

#include "Missions/AchieveMissionCenter.h"
#include "Missions/MissionKeys.h"
#include "Popups/CongratulationLayer.h"
#include "Popups/PopupLayout.h"
#include "platform/actions/ActionComposite.h"
#include "platform/actions/ActionInstant.h"
#include "platform/actions/ActionInterval.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Widget.h"

namespace {

constexpr const char* kOwner = "AchieveMissionCenter";
constexpr float kPreviewSeconds = 3.0f;
constexpr float kPanelY = 90.0f;
constexpr int kPowerPerBox = 20;
constexpr int kGoldPerBox = 1000;
constexpr int kDiamondsPerBox = 5;

std::string boxName(int box) { return "gift_box_" + std::to_string(box); }
std::string buttonName(int box) { return "btn_gift" + std::to_string(box); }

void setNumber(engine::Node* root, const char* name, int value) {
    popuplayout::setText(root, name, std::to_string(value), kOwner);
}

}  // namespace

bool AchieveMissionCenter::isGetGiftReward(int box) {
    return engine::UserDefault::getInstance()->getBoolForKey(missionKey(KEY_DAILY_MISSION_GET_GIFT_PRE, box), false);
}

// The flag stays set until the new-day refresh clears it for boxes 1 to 4, so a box opens at most
// once between two refreshes.
void AchieveMissionCenter::setGiftReward(int box) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setBoolForKey(missionKey(KEY_DAILY_MISSION_GET_GIFT_PRE, box), true);
    settings->flush();
}

int AchieveMissionCenter::dailyClaimCount() const { return claimCountIn(_dailyList); }

// Counts the missions whose reward was taken, not those merely completed: with five completed and
// three claimed the answer is 3, and the strip moves only when a reward is claimed.
int AchieveMissionCenter::claimCountIn(const std::vector<Mission*>& daily) {
    return static_cast<int>(std::count_if(daily.begin(), daily.end(),
                                          [](const Mission* mission) { return isGetMissionReward(mission->getId()); }));
}

// Goes through "loading_plan" first because the list rows hold a "LoadingBar_1" of their own; a
// search for that name from the root could meet a row's bar. Answers null when either node is
// absent, and both callers then leave the strip alone.
engine::Node* AchieveMissionCenter::getGiftBar() const {
    engine::Node* plan = _rootNode ? _rootNode->findByName("loading_plan") : nullptr;
    return plan ? plan->findByName("LoadingBar_1") : nullptr;
}

void AchieveMissionCenter::refreshDailyMissionGiftBox() {
    engine::Node* bar = getGiftBar();
    if (!bar) {
        engine::log("%s: no \"loading_plan\" with \"LoadingBar_1\"; no gift strip", kOwner);
        return;
    }
    const int claims = dailyClaimCount();
    // The minimum stops the bar at 100 however many claims there are, and the cast to float comes
    // before the division, which would otherwise give 0 for every count below the full one.
    if (auto* loading = dynamic_cast<engine::ui::LoadingBar*>(bar))
        loading->setPercent(static_cast<float>(std::min(claims, kClaimsForFullBar)) / kClaimsForFullBar * 100.0f);
    for (int box = 1; box <= kGiftBoxes; ++box) showGiftBox(bar, box, claims);
}

// Replaces box `box` with a freshly loaded one. `claims` is passed in so that the four boxes of
// one refresh are judged by the same count.
void AchieveMissionCenter::showGiftBox(engine::Node* bar, int box, int claims) {
    engine::Node* node = GXHelper::getInstance()->loadCSB(kGiftLayout, "");
    // Leaving before the old box is touched means that a layout that fails to load keeps the
    // previous box on the bar.
    if (!node) return;
    engine::ActionTimeline* timeline = GXHelper::getInstance()->getActionTimeLine(kGiftLayout, node);
    node->setName(boxName(box));
    // The old box goes before the new one is added: both bear the same name, and showGiftBoxReward
    // later finds a box by that name.
    if (engine::Node* old = bar->getChildByName(boxName(box))) old->removeFromParent();
    if (engine::Node* preview = node->findByName("bg_preview")) {
        preview->setVisible(false);
        setNumber(preview, "Text_1", kDiamondsPerBox * box);
        setNumber(preview, "Text_2", kGoldPerBox * box);
    }
    setNumber(node, "txt_power", kPowerPerBox * box);
    bar->addChild(node);
    // Boxes stand a quarter of the bar apart: on a bar 400 wide, box 1 is at x 100, box 3 at 300
    // and box 4 at the right end.
    if (engine::Node* panel = node->findByName("Panel_1"))
        panel->setPosition(engine::Vec2(bar->getContentSize().width * 0.25f * box, kPanelY));
    auto* button = GXHelper::getInstance()->findViewByName<engine::ui::Widget>(node, "btn_gift", nullptr);
    if (button) {
        // The layout calls each box's button "btn_gift", so it is looked up by that name and only
        // then renamed. "btn_gift3" for box 3 sets it apart in the one handler the four share.
        button->setName(buttonName(box));
        button->addTouchEventListener([this](engine::Ref* sender, TouchEventType type) { onButtonClick(sender, type); });
    }
    const bool opened = isGetGiftReward(box);
    popuplayout::setShown(button, "gift_get", opened);
    popuplayout::setShown(button, "can_r", !opened);
    // Without a timeline the box still stands on the bar with its texts, button and marks; only
    // the animation is left out.
    if (!timeline) return;
    timeline->setTag(kGiftTimelineTag);
    // Box 3 needs 6 claims: with 5 it waits, with 6 it is ready, and once its flag is set it
    // counts as opened whatever the count.
    if (claims >= 2 * box && !opened) {
        // The ready box opens once, then breathes until it is taken.
        timeline->setLastFrameCallFunc([timeline] {
            timeline->clearLastFrameCallFunc();
            timeline->play("standby", true);
        });
        timeline->play("default2", false);
    } else {
        timeline->play("default", false);
    }
}

// Answers a tap on a box in one of three ways: an opened or unknown box only closes the previews,
// a ready box is opened and paid, and a waiting box shows for a few seconds what it holds.
void AchieveMissionCenter::showGiftBoxReward(int box) {
    engine::Node* bar = getGiftBar();
    if (!bar) return;
    const int claims = dailyClaimCount();
    for (int i = 1; i <= kGiftBoxes; ++i) {
        engine::Node* node = bar->getChildByName(boxName(i));
        if (engine::Node* preview = node ? node->findByName("bg_preview") : nullptr) {
            // Stopping the pending hide matters when the same box is tapped again: the timer of
            // the first tap would otherwise close the second preview early.
            preview->stopAllActions();
            preview->setVisible(false);
        }
    }
    // Tested after the previews are closed, so a number outside 1 to 4 serves as a plain close.
    // The flag test also stops a second tap on a ready box from paying again, since the first tap
    // sets the flag at once.
    if (box < 1 || box > kGiftBoxes || isGetGiftReward(box)) return;
    engine::Node* node = bar->getChildByName(boxName(box));
    if (claims >= 2 * box) {
        if (node) {
            node->stopAllActions();
            popuplayout::setShown(node, "can_r", false);
        }
        // The opened flag and the box's diamonds and gold reach the file together.
        engine::UserDefault::Batch batch;
        setGiftReward(box);
        // Box 3 pays 15 diamonds and 3000 gold. The callback rebuilds the strip from the stored
        // flags, which is what turns the box to its opened look; up to then only its "can_r" mark
        // has been hidden.
        CongratulationLayer* popup =
            CongratulationLayer::showInNode(this, {}, kDiamondsPerBox * box, kGoldPerBox * box, 0, 0, 0, 0, 0,
                                            [this] { refreshDailyMissionGiftBox(); });
        if (popup) popup->setWatchVideoReward(WATCH_VIDEO_REWARD_GOLD, kVideoBonusGold);
        return;
    }
    engine::Node* preview = node ? node->findByName("bg_preview") : nullptr;
    if (!preview) return;
    preview->setVisible(true);
    // The action runs on the preview it hides, so the stopAllActions at the top of the next tap
    // cancels it.
    preview->runAction(engine::Sequence::create(engine::DelayTime::create(kPreviewSeconds),
                                                engine::CallFunc::create([preview] { preview->setVisible(false); })));
}
