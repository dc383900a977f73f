// GXHelper aspect: the floating text tips, the marks that point the player at
// a button, stored once-only flags, and the flag telling the application that
// a rewarded video sent the game to the background.
#include "TessoFramework/Util/GXHelper.h"
#include "platform/actions/Actions.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Scene.h"
#include "platform/storage/UserDefault.h"

namespace {

constexpr const char* kTipFont = "ui_public/fangsongya.TTF";
constexpr const char* kTipBackground = "res-normal/piblic/tip_bg_white.png";
constexpr const char* kGuidanceHand = "res-normal/guidance.png";
constexpr const char* kNewBadge = "res-normal/new.png";
constexpr int kTipZOrder = 2147483647;
constexpr float kTipSeconds = 2.0f;
constexpr float kTipEaseRate = 0.6f;
constexpr int kMarkZOrder = 100;

// A child of the tip that reports when the tip leaves the stage, however it
// goes: at its own end step or with a scene that was replaced under it.
class StageExitWatcher : public engine::Node {
public:
    static StageExitWatcher* create(std::function<void()> onExit) {
        auto* watcher = new StageExitWatcher();
        watcher->init();
        watcher->_onExit = std::move(onExit);
        watcher->autorelease();
        return watcher;
    }
    void onExit() override {
        engine::Node::onExit();
        if (_onExit) _onExit();
    }

private:
    std::function<void()> _onExit;
};

}  // namespace

void GXHelper::showTextTip(const std::string& text, const engine::Vec2& position, float fontSize,
                           const engine::Vec2& anchor, engine::TextHAlignment hAlignment,
                           engine::TextVAlignment vAlignment) {
    // One at a time: a message arriving meanwhile is dropped, not queued.
    if (showingTextTip) return;
    engine::Director* director = engine::Director::getInstanceIfExists();
    engine::Scene* scene = director ? director->getRunningScene() : nullptr;
    if (!scene) {
        engine::log("GXHelper::showTextTip: no running scene for \"%s\"", text.c_str());
        return;
    }
    engine::Label* tip = engine::Label::createWithTTF(text, kTipFont, fontSize);
    tip->setAnchorPoint(anchor);
    tip->setHorizontalAlignment(hAlignment);
    tip->setVerticalAlignment(vAlignment);
    tip->setPosition(position);
    tip->setColor(engine::Color3B(252, 108, 154));
    tip->setTextColor(engine::Color4B(252, 108, 154, 255));
    // The background keeps its own size, centred on the text however long.
    if (engine::Sprite* background = engine::Sprite::create(kTipBackground)) {
        tip->addChild(background, -1);
        const engine::Size& size = tip->getContentSize();
        background->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    } else {
        engine::log("GXHelper::showTextTip: no tip background \"%s\"", kTipBackground);
    }
    tip->addChild(StageExitWatcher::create([this, tip] { textTipGone(tip); }));
    scene->addChild(tip, kTipZOrder);
    showingTextTip = true;
    _textTip = tip;
    tip->runAction(engine::Sequence::create(
        engine::EaseOut::create(engine::MoveBy::create(kTipSeconds, engine::Vec2(0, 0)), kTipEaseRate),
        engine::CallFunc::create([this, tip] { textTipGone(tip); }), engine::RemoveSelf::create(true)));
}

void GXHelper::textTipGone(engine::Node* tip) {
    // Only the tip that set the flag clears it: an older tip coming back
    // with a popped scene must not end a newer one.
    if (tip != _textTip) return;
    _textTip = nullptr;
    showingTextTip = false;
}

void GXHelper::addMark(engine::Node* node, const char* picture, bool jiggle, const engine::Vec2& offset) {
    if (!node) return;
    // A node keeps the first mark it got, of either kind.
    if (node->getChildByTag(kGuidanceTag)) return;
    engine::Sprite* mark = engine::Sprite::create(picture);
    if (!mark) {
        engine::log("GXHelper: no guidance picture \"%s\"", picture);
        return;
    }
    const engine::Size& area = node->getContentSize();
    const engine::Size& own = mark->getContentSize();
    // Centred so that, without an offset, the mark sits inside the top-right corner.
    mark->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    mark->setPosition(engine::Vec2(area.width - own.width / 2, area.height - own.height / 2) + offset);
    if (jiggle) {
        // Four steps that add up to nothing, so every cycle ends where it began.
        mark->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveBy::create(0.1f, engine::Vec2(1, 1)), engine::MoveBy::create(0.1f, engine::Vec2(-1, 1)),
            engine::MoveBy::create(0.1f, engine::Vec2(-1, -1)), engine::MoveBy::create(0.1f, engine::Vec2(1, -1)))));
    }
    node->addChild(mark, kMarkZOrder, kGuidanceTag);
}

void GXHelper::addGuidanceToNode(engine::Node* node, bool jiggle, const engine::Vec2& offset) {
    addMark(node, kGuidanceHand, jiggle, offset);
}

void GXHelper::addGuidanceToNode2(engine::Node* node, bool /*jiggle*/, const engine::Vec2& offset) {
    // The new-item badge never jiggles.
    addMark(node, kNewBadge, false, offset);
}

void GXHelper::removeGuidance(engine::Node* node) {
    if (node) node->removeChildByTag(kGuidanceTag, true);
}

bool GXHelper::isFirstTimeToDo(const std::string& key) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    const bool first = settings->getBoolForKey(key, true);
    if (first) {
        settings->setBoolForKey(key, false);
        settings->flush();
    }
    return first;
}
