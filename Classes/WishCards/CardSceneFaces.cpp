// The faces of the card screen: building one, the slide from one to the
// other, the swipe that starts it and the showcase that changes the face's
// figure, backdrop and name every 7 s.
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "TessoFramework/Util/GXHelper.h"
#include "WishCards/CardScene.h"
#include "platform/actions/ActionComposite.h"
#include "platform/actions/ActionInstant.h"
#include "platform/actions/AppearanceActions.h"
#include "platform/actions/TransformActions.h"
#include "platform/core/Log.h"
#include "platform/graphics/ClippingNode.h"
#include "platform/graphics/Sprite.h"
#include "platform/input/Touch.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

namespace {

// This one picture shapes the clipping of both faces; the gold face has no stencil of its own.
constexpr const char* kStencil = "ui_public/draw_a_card/diamond_bg1.png";
constexpr const char* kNamePlateSizeNode = "bg_name";
constexpr const char* kSlideKey = "card_face_slide";
// Showcase indices run from 1 to this count. Raising it needs a figure, a backdrop and a name for
// each new index on both faces, since the name lists are read without a bounds check.
constexpr int kShowcaseCount = 4;

// The word goes into node names ("layout_gold") as well as picture paths ("gold_woman2.png"). The
// slide looks for the layout names as literals, so a change here must be matched there.
std::string faceName(bool diamondFace) { return diamondFace ? "diamond" : "gold"; }

std::string figurePicture(bool diamondFace, int index) {
    return engine::formatString("ui_public/draw_a_card/%s_woman%d.png", faceName(diamondFace).c_str(), index);
}

std::string backdropPicture(bool diamondFace, int index) {
    return engine::formatString("ui_public/draw_a_card/%s_bg%d.png", faceName(diamondFace).c_str(), index);
}

}  // namespace

// Builds a face at its stored showcase index, so a face that comes back shows the figure it had
// reached. The node is returned without a parent: the caller places it and adds it. Its child
// names "bg", "suitName" and "woman" are what refreshShowcase searches for later.
engine::Node* CardScene::cardFace(bool diamondFace) {
    const engine::Size& screen = tessoFramework::SCREEN_SIZE;
    const int index = diamondFace ? _diamondIndex : _goldIndex;
    const std::vector<std::string>& names = diamondFace ? _diamondNames : _goldNames;

    auto* face = engine::ui::Layout::create();
    face->setName("layout_" + faceName(diamondFace));
    face->setAnchorPoint(engine::Vec2(0, 0));
    face->setContentSize(screen);

    auto* stencil = engine::Sprite::create(kStencil);
    // The size test avoids a division by zero. The stencil is stretched on each axis separately to
    // cover the screen: a 360 point wide picture on a 720 point screen gets a horizontal scale of
    // 2.
    if (stencil && stencil->getContentSize().width > 0 && stencil->getContentSize().height > 0) {
        stencil->setScaleX(screen.width / stencil->getContentSize().width);
        stencil->setScaleY(screen.height / stencil->getContentSize().height);
    }
    auto* clip = engine::ClippingNode::create(stencil);
    clip->setAlphaThreshold(0);
    clip->setPosition(engine::Vec2(screen.width * 0.5f, screen.height * 0.5f));
    auto* backdrop = engine::Sprite::create(backdropPicture(diamondFace, index));
    // An empty sprite stands in for a picture that cannot be loaded, so the node named "bg" still
    // exists and the next showcase change can give it a texture.
    if (!backdrop) backdrop = engine::Sprite::create();
    backdrop->setName("bg");
    clip->addChild(backdrop);
    face->addChild(clip);

    if (engine::Node* plate = GXHelper::getInstance()->loadCSB(kNameLayout, kNamePlateSizeNode)) {
        plate->setName("suitName");
        plate->setScale(0.9f);
        plate->setPosition(engine::Vec2(screen.width * 0.2f, screen.height - 350));
        if (auto* text = findViewByName<engine::ui::Text>(plate, "txt_name", nullptr))
            text->setString(names[static_cast<size_t>(index - 1)]);
        face->addChild(plate);
    }

    auto* figure = engine::Sprite::create(figurePicture(diamondFace, index));
    if (!figure) figure = engine::Sprite::create();
    figure->setName("woman");
    figure->setPosition(engine::Vec2(screen.width * 0.5f, screen.height - 700));
    face->addChild(figure);
    return face;
}

// The flag flips first, so everything below, from the new face to the timer and counters, works
// for the face coming in. With a width of 720 and fromLeft true, the new face starts at -720 and
// both move by +720: it lands on 0 and the old one on 720.
void CardScene::switchCardFace(bool fromLeft) {
    _diamondFace = !_diamondFace;
    const float width = tessoFramework::SCREEN_SIZE.width;
    const float direction = fromLeft ? 1.0f : -1.0f;
    engine::Node* incoming = cardFace(_diamondFace);
    incoming->setPosition(engine::Vec2(-direction * width, 0));
    addChild(incoming);
    for (const char* name : {"layout_diamond", "layout_gold"}) {
        // Every face layout on the screen slides, the incoming one included.
        for (engine::Node* child : getChildren())
            if (child->getName() == name) child->runAction(engine::MoveBy::create(kSlideTime, engine::Vec2(direction * width, 0)));
    }
    // The lock outlasts the slide by 0.05 s, so the positions have settled when the cleanup reads
    // them. Each lock here is paired with the unlock at the end of the scheduled function, which
    // therefore must run.
    GXHelper::getInstance()->lockScreen(nullptr);
    scheduleOnce(
        [this](float) {
            // The resting x tells the faces apart: the one shown is at 0, the one that left is a
            // screen width away. They are collected first because removing a child while walking
            // getChildren() would disturb the loop.
            std::vector<engine::Node*> gone;
            for (engine::Node* child : getChildren())
                if ((child->getName() == "layout_diamond" || child->getName() == "layout_gold") &&
                    child->getPosition().x != 0)
                    gone.push_back(child);
            for (engine::Node* child : gone) child->removeFromParent();
            GXHelper::getInstance()->unlockScreen(nullptr);
        },
        kSlideLock, kSlideKey);
    addShowcaseTimer(_diamondFace);
    refreshCardCount();
    refreshCardBtn();
}

// At most one showcase timer stays scheduled after this call, the one of the given face. It can be
// called repeatedly: a timer already running is left alone, so its 7 s are not started over.
void CardScene::addShowcaseTimer(bool diamondFace) {
    const char* on = diamondFace ? kDiamondShowcaseKey : kGoldShowcaseKey;
    const char* off = diamondFace ? kGoldShowcaseKey : kDiamondShowcaseKey;
    unschedule(off);
    if (isScheduled(on)) return;
    if (diamondFace)
        schedule([this](float dt) { refreshDiamondCardFace(dt); }, kShowcaseInterval, on);
    else
        schedule([this](float dt) { refreshGoldCardFace(dt); }, kShowcaseInterval, on);
}

void CardScene::refreshDiamondCardFace(float) { refreshShowcase(true); }

void CardScene::refreshGoldCardFace(float) { refreshShowcase(false); }

void CardScene::refreshShowcase(bool diamondFace) {
    int& index = diamondFace ? _diamondIndex : _goldIndex;
    // Steps through 1, 2, 3, 4 and back to 1, as 4 % 4 + 1 is 1. The index moves on even if the
    // face is not on the screen, and cardFace picks it up when it builds the face.
    index = index % kShowcaseCount + 1;
    const std::vector<std::string>& names = diamondFace ? _diamondNames : _goldNames;

    engine::Node* face = getChildByName("layout_" + faceName(diamondFace));
    if (!face) return;
    auto* figure = dynamic_cast<engine::Sprite*>(face->findByName("woman"));
    if (figure && figure->getParent()) {
        auto* next = engine::Sprite::create(figurePicture(diamondFace, index));
        if (!next) next = engine::Sprite::create();
        // The new figure starts transparent at the old one's place and both fade for 1 s, which
        // gives a cross-fade. Only the figure fades; backdrop and name switch at once.
        next->setOpacity(0);
        next->setPosition(figure->getPosition());
        figure->getParent()->addChild(next);
        // The new figure gets its name when its fade ends. Until then no child is called "woman"
        // and a further refresh would skip the figure step, so the interval must stay longer than
        // the fade.
        next->runAction(engine::Sequence::create(
            engine::FadeTo::create(1.0f, 255), engine::CallFuncN::create([](engine::Node* n) { n->setName("woman"); })));
        // The old figure leaves under another name, so a lookup finds the new one.
        figure->setName("woman_out");
        figure->runAction(engine::Sequence::create(engine::FadeTo::create(1.0f, 0), engine::RemoveSelf::create()));
    }
    if (auto* backdrop = dynamic_cast<engine::Sprite*>(face->findByName("bg")))
        backdrop->setTexture(backdropPicture(diamondFace, index));
    if (engine::Node* plate = face->findByName("suitName"))
        if (auto* text = findViewByName<engine::ui::Text>(plate, "txt_name", nullptr))
            text->setString(names[static_cast<size_t>(index - 1)]);
}

void CardScene::onTouchMoved(engine::Touch*, engine::Event*) {}

// Returning true claims the touch, without which the end of the swipe would not be reported.
bool CardScene::onTouchBegan(engine::Touch* touch, engine::Event*) {
    _touchStartX = touch->getLocation().x;
    return true;
}

void CardScene::onTouchEnded(engine::Touch* touch, engine::Event*) {
    _touchEndX = touch->getLocation().x;
    // Only the horizontal distance between start and end counts. A touch from x 100 to 140 moves
    // 40 and brings the next face in from the left; 140 to 100 brings it from the right. Exactly
    // 30 either way does nothing.
    const float moved = _touchEndX - _touchStartX;
    _touchStartX = 0;
    _touchEndX = 0;
    if (moved > kSwipeDistance)
        switchCardFace(true);
    else if (moved < -kSwipeDistance)
        switchCardFace(false);
}
