/*
 * Builds the suit showcase and pages through its suits. _position, counted from 1, picks the suit,
 * and from it follow _currentSuitId, _parts, the collection progress, the model's clothes and the
 * name plate. A page change dresses the hidden model, slides both models by one screen width and
 * swaps their names when a timer ends, so the next change finds them in the right roles. The
 * screen is locked for that time.
 */
#include "Wardrobe/SuitLayer.h"

#include "DressUp/Protagonist.h"
#include "Items/ItemView.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "TessoFramework/Layer/UIButtonLayer.h"
#include "platform/actions/ActionComposite.h"
#include "platform/actions/ActionInstant.h"
#include "platform/actions/ActionInterval.h"
#include "platform/actions/TransformActions.h"
#include "platform/core/Log.h"
#include "platform/effects/ParticleSystemQuad.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

namespace {
constexpr const char* kClickSound = "sounds/ui/bt_common.mp3";
constexpr const char* kSlideKey = "suit_slide";

// The height is fixed and only x varies: on a screen 1920 high, y is 960 - 460 = 500.
engine::Vec2 modelPlace(float x) {
    return engine::Vec2(x, tessoFramework::SCREEN_SIZE.height * 0.5f - SuitLayer::kModelDrop);
}

// A model keeps its place on its skeleton (the node itself stays at the
// origin), so the move runs there: a move on the node would start from (0, 0).
void slide(Protagonist* model, const engine::Vec2& by) {
    engine::Node* body = model->getSkeleton() ? static_cast<engine::Node*>(model->getSkeleton()) : model;
    body->runAction(engine::MoveBy::create(SuitLayer::kSlideSeconds, by));
}
}  // namespace

// With a null parent the layer is returned without being attached, already autoreleased, so the
// caller has to retain or add it.
SuitLayer* SuitLayer::show(engine::Node* parent, const SuitList& suits, const Callback& onClose) {
    SuitLayer* layer = create(suits, onClose);
    if (layer && parent) parent->addChild(layer, kZOrder);
    return layer;
}

SuitLayer* SuitLayer::create(const SuitList& suits, const Callback& onClose) {
    auto* layer = new SuitLayer();
    if (!layer->init(suits, onClose)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

SuitLayer::SuitLayer() = default;
SuitLayer::~SuitLayer() = default;

// Suit 7 gives "key_get_suit_reward_7". Claims are stored under this key, so another format would
// no longer match the flags saved before.
std::string SuitLayer::rewardKey(int suitId) { return engine::formatString("%s%d", kRewardKeyPrefix, suitId); }

bool SuitLayer::init(const SuitList& suits, const Callback& onClose) {
    // Checked first because the code below reads _suits.at(0) without a further test.
    if (suits.empty()) {
        engine::log("SuitLayer: no suit to show");
        return false;
    }
    if (!initWithCSBFile(kLayout) || !_rootNode) {
        engine::log("SuitLayer: no showcase without %s", kLayout);
        return false;
    }
    if (_timeline) _timeline->play("default", false);
    // The members are set before the helpers below, which read them.
    _onClose = onClose;
    _suits = suits;
    _position = 1;
    _currentSuitId = _suits.at(0)->getId();
    SuitManager::getInstance()->getSuitParts(_parts, _currentSuitId);
    // With a single suit there is nothing to page to.
    if (_suits.size() < 2)
        if (engine::Node* arrows = _rootNode->findByName("Reverse_key")) arrows->setVisible(false);
    initModel();
    registerTouchEvent();
    initSuitGrid();
    changeCollectProgress(_currentSuitId);

    _buttons = UIButtonLayer::create(kButtonsLayout, false);
    if (_buttons) {
        _buttons->setDelegate([this](engine::Ref* sender, TouchEventType type) { onButtonClick(sender, type); });
        addToUILayer(_buttons, 100, kButtonsTag);
    }
    if (auto* stars = engine::ParticleSystemQuad::create(kStars)) {
        const engine::Size& screen = tessoFramework::SCREEN_SIZE;
        stars->setPosition(engine::Vec2(screen.width * 0.5f, screen.height * 0.5f));
        addToUILayer(stars, 100, 0);
    }
    return true;
}

void SuitLayer::onEnter() { StudioLayer::onEnter(); }
void SuitLayer::onEnterTransitionDidFinish() { StudioLayer::onEnterTransitionDidFinish(); }
void SuitLayer::onExit() { StudioLayer::onExit(); }
bool SuitLayer::onBackKeyDown() { return false; }
void SuitLayer::onCheckBoxClick(engine::Ref*, CheckBoxEventType) {}

void SuitLayer::close() {
    // The layer may go with its parent in the callback; keep it for the removal.
    engine::RefPtr<SuitLayer> self(this);
    if (_onClose) _onClose();
    removeFromParent();
}

// Puts a dressed model into "bg" under the name switchFace looks for. Null when "bg" or the model
// is missing; the showcase then goes on without it.
Protagonist* SuitLayer::addModel(const char* name, float x, int suitId) {
    engine::Node* bg = _rootNode->findByName("bg");
    Protagonist* model = Protagonist::create(SHOW_MODE_DRESSING, true, true);
    if (!bg || !model) {
        engine::log("SuitLayer: no model %s (\"bg\" in %s)", name, kLayout);
        return nullptr;
    }
    model->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    model->setPosition(modelPlace(x));
    model->setName(name);
    bg->addChild(model);
    model->setScale(kModelScale);
    // Cleared first, so that the model wears the parts of this suit alone.
    model->resetDress();
    // The dressing mode records every part worn: the record holds the suit
    // dressed last, as the dress-up screens expect after a showcase.
    if (Suit* suit = SuitManager::getInstance()->getSuit(suitId))
        for (int part : suit->getSuitPartsID()) model->dressUp(part, false);
    return model;
}

// Two models serve any number of suits. On a screen 1080 wide the first stands at 540 and the
// second at 1620, one full screen to the right.
void SuitLayer::initModel() {
    const float width = tessoFramework::SCREEN_SIZE.width;
    addModel("model_in", width * 0.5f, _suits.at(0)->getId());
    showSuitName(_suits.at(0)->getId());
    if (_suits.size() >= 2) addModel("model_out", width * 1.5f, _suits.at(1)->getId());
}

// Leaves the old name standing when the suit or the text is not found.
void SuitLayer::showSuitName(int suitId) {
    Suit* suit = SuitManager::getInstance()->getSuit(suitId);
    engine::Node* plate = _rootNode->findByName("name1");
    auto* name = plate ? dynamic_cast<engine::ui::Text*>(plate->findByName("txt_name")) : nullptr;
    if (suit && name) name->setString(suit->getName());
}

// Only adds parts to what the model already wears, so the caller resets the dress first.
void SuitLayer::modelDress(Protagonist* model, int suitId) {
    engine::RefVector<Prop> parts;
    SuitManager::getInstance()->getSuitParts(parts, suitId);
    for (Prop* part : parts) model->dressUp(part, false);
}

void SuitLayer::switchFace(bool toLeft) {
    engine::Node* bg = _rootNode->findByName("bg");
    auto* shown = bg ? dynamic_cast<Protagonist*>(bg->getChildByName("model_in")) : nullptr;
    auto* next = bg ? dynamic_cast<Protagonist*>(bg->getChildByName("model_out")) : nullptr;
    // A single suit has no second model and no arrows; nothing to page to.
    if (!shown || !next) return;
    const int count = static_cast<int>(_suits.size());
    const float width = tessoFramework::SCREEN_SIZE.width;
    if (toLeft) {
        // Wraps round: with three suits, left from 1 leads to 3, and right from 3 leads to 1.
        _position = _position - 1 < 1 ? count : _position - 1;
        // The start is one width away from the centre on the entering side, so the slide by +width
        // ends at half the width. The other branch mirrors this from 1.5 widths.
        next->setPosition(modelPlace(-width * 0.5f));
    } else {
        _position = _position + 1 > count ? 1 : _position + 1;
        next->setPosition(modelPlace(width * 1.5f));
    }
    _currentSuitId = _suits.at(static_cast<size_t>(_position - 1))->getId();
    SuitManager::getInstance()->getSuitParts(_parts, _currentSuitId);
    changeCollectProgress(_currentSuitId);
    // The hidden model still wears an earlier suit, so it is cleared before dressing.
    next->resetDress();
    modelDress(next, _currentSuitId);

    // The new suit enters from the side of the arrow.
    const engine::Vec2 by(toLeft ? width : -width, 0);
    // Both move by the same distance, which keeps them one screen apart.
    slide(shown, by);
    slide(next, by);
    // The lock lasts 0.3 s and the slide 0.25 s, so the models have arrived before the names are
    // swapped. A page change in between would pick the models by their old roles.
    GXHelper::getInstance()->lockScreen(this);
    // The references keep both models alive until the timer has run.
    engine::RefPtr<Protagonist> leaving(shown), entering(next);
    scheduleOnce(
        [this, leaving, entering](float) {
            leaving->setName("model_out");
            entering->setName("model_in");
            GXHelper::getInstance()->unlockScreen(this);
            // The name changes only now, when the new suit stands in the middle.
            showSuitName(_currentSuitId);
        },
        kSlideLockSeconds, kSlideKey);
    hideSuitGrid();
}

// Blocks a button for half a second against repeated taps. The timer runs on the layer, and the
// captured reference keeps the widget valid until touch is turned on again. Nodes that are not
// widgets are ignored.
void SuitLayer::restButton(engine::Node* button) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(button);
    if (!widget) return;
    widget->setTouchEnabled(false);
    engine::RefPtr<engine::ui::Widget> resting(widget);
    runAction(engine::Sequence::create({engine::DelayTime::create(kTapRestSeconds),
                                        engine::CallFunc::create([resting] { resting->setTouchEnabled(true); })}));
}

void SuitLayer::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (type != TouchEventType::ENDED || !node) return;
    const std::string name = node->getName();
    // Returns right after close: the layer may be gone by then, and restButton would start an
    // action on it. The sound is played first for the same reason.
    if (name == "btn_back") {
        RXAudioUtil::getInstance()->playEffect(kClickSound, false);
        close();
        return;
    }
    if (name == "left") {
        switchFace(true);
    } else if (name == "right") {
        switchFace(false);
    } else if (name == "suit_details") {
        showSuitGrid(_currentSuitId);
    } else if (name == "back") {
        hideSuitGrid();
        // Hiding the parts list also stops its grid from taking touches.
        if (_grid) _grid->setTouchEnabled(false);
    } else if (name == "gift") {
        showSuitReward();
    }
    // Reached by every released button except "btn_back", whether or not its name matched a
    // branch.
    restButton(node);
    RXAudioUtil::getInstance()->playEffect(kClickSound, false);
}
