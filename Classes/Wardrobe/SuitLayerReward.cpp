// The showcase's collection bar and reward: the share of the parts owned, the
// reward's size (gold when the suit gives any, else diamonds), the looping
// invitation "get" once every part is owned, and the claim, stored with the
// reward the popup grants in one commit.
#include "Wardrobe/SuitLayer.h"

#include "Items/PropManager.h"
#include "Popups/CongratulationLayer.h"
#include "Popups/PopupLayout.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "Wardrobe/ClothesMapCell.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"

namespace {
constexpr const char* kNotCollectedTip = "收集整套套装才能领取奖励哦";
constexpr const char* kRewardCaption = "完成奖励";
constexpr const char* kClaimedCaption = "已领取";
constexpr const char* kInviteCaption = "点击领取";
constexpr const char* kGoldPicture = "ui_public/icon/gold.png";
constexpr const char* kDiamondPicture = "ui_public/icon/diamond.png";
constexpr int kTipFontSize = 24;

void setText(engine::Node* root, const char* name, const std::string& text) {
    popuplayout::setText(root, name, text, "SuitLayer");
}
}  // namespace

bool SuitLayer::isCollected() const {
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(_rootNode->findByName("LoadingBar_1"));
    return bar && bar->getPercent() == 100.0f;
}

void SuitLayer::changeCollectProgress(int suitId) {
    Suit* suit = SuitManager::getInstance()->getSuit(suitId);
    engine::Node* gather = _rootNode->findByName("Panel_gather");
    if (!suit || !gather) {
        engine::log("SuitLayer: no collection bar for suit %d (\"Panel_gather\" in %s)", suitId, kLayout);
        return;
    }
    engine::RefVector<Prop> parts;
    SuitManager::getInstance()->getSuitParts(parts, suitId);
    const int total = static_cast<int>(parts.size());
    int owned = 0;
    for (Prop* part : parts) {
        Prop* row = PropManager::getInstance()->getPropConfig(part->getId());
        if (row && row->getCounts() > 0) ++owned;
    }

    const bool inGold = suit->getGold() >= 1;
    if (auto* currency = dynamic_cast<engine::ui::ImageView*>(gather->findByName("gold")))
        currency->loadTexture(inGold ? kGoldPicture : kDiamondPicture);
    setText(gather, "Text_2", engine::formatString("x%d", inGold ? suit->getGold() : suit->getDiamond()));
    // A suit without parts reads 0 %: there is nothing to collect, so nothing to claim.
    const float percent = clothesmapcell::collectedPercent(owned, total);
    setText(gather, "Text_1", engine::formatString("%.0f%s(%d/%d)", percent, "%", owned, total));
    if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(gather->findByName("LoadingBar_1"))) bar->setPercent(percent);

    const bool claimed = engine::UserDefault::getInstance()->getBoolForKey(rewardKey(suitId), false);
    auto* gift = dynamic_cast<engine::ui::Button*>(_rootNode->findByName("gift"));
    if (!isCollected()) {
        // Paged away from a complete suit: the reward area as the layout starts.
        if (_timeline) _timeline->clearLastFrameCallFunc();
        if (_inviting && _timeline) _timeline->gotoFrameAndPause(_timeline->getStartFrame());
        _inviting = false;
        if (gift) gift->setEnabled(true);
        setText(_rootNode, "Text_4", kRewardCaption);
        if (auto* box = dynamic_cast<engine::ui::CheckBox*>(_rootNode->findByName("CheckBox_1"))) box->setSelected(false);
        return;
    }
    if (gift) gift->setEnabled(!claimed);
    if (claimed) {
        setText(_rootNode, "Text_4", kClaimedCaption);
        return;
    }
    if (!_timeline) return;
    engine::ActionTimeline* timeline = _timeline.get();
    const auto invite = [this, timeline] {
        timeline->clearLastFrameCallFunc();
        timeline->play("get", true);
        _inviting = true;
        setText(_rootNode, "Text_4", kInviteCaption);
    };
    // After the clip now playing; at once when none plays (paged back to the suit).
    if (timeline->isPlaying()) timeline->setLastFrameCallFunc(invite);
    else invite();
}

void SuitLayer::showSuitReward() {
    auto* box = dynamic_cast<engine::ui::CheckBox*>(_rootNode->findByName("CheckBox_1"));
    if (!isCollected()) {
        const engine::Size& screen = tessoFramework::SCREEN_SIZE;
        GXHelper::getInstance()->showTextTip(kNotCollectedTip, engine::Vec2(screen.width * 0.5f, screen.height * 0.5f),
                                             kTipFontSize, engine::Vec2(0.5f, 0.5f), engine::TextHAlignment::CENTER,
                                             engine::TextVAlignment::CENTER);
        if (box) box->setSelected(false);
        setText(_rootNode, "Text_4", kRewardCaption);
        return;
    }
    const std::string key = rewardKey(_currentSuitId);
    if (engine::UserDefault::getInstance()->getBoolForKey(key, false)) {
        if (auto* gift = dynamic_cast<engine::ui::Button*>(_rootNode->findByName("gift"))) gift->setEnabled(false);
        if (box) box->setSelected(false);
        setText(_rootNode, "Text_4", kClaimedCaption);
        return;
    }
    Suit* suit = SuitManager::getInstance()->getSuit(_currentSuitId);
    if (!suit) return;
    {
        // The flag and both rewards, which the popup grants as it shows,
        // reach the file together: a kill can lose neither nor grant twice.
        engine::UserDefault::Batch batch;
        engine::UserDefault::getInstance()->setBoolForKey(key, true);
        engine::UserDefault::getInstance()->flush();
        if (_timeline) _timeline->clearLastFrameCallFunc();
        CongratulationLayer::showInNode(this, {}, suit->getDiamond(), suit->getGold(), 0, 0, 0, 0, 0, {});
    }
    if (box) box->setSelected(true);
}
