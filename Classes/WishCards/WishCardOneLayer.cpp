/*
 * Shows one drawn prop as a chain of steps, each started by the end of the one before. init()
 * loads the layout and starts the clip, the clip's last frame calls showCardStand(), and the
 * dismissed popup calls close(). The back key can enter close() at any point of that chain, so two
 * flags make the popup and the closing happen at most once.
 */
#include "WishCards/WishCardOneLayer.h"

#include "Items/PropManager.h"
#include "Popups/PropsPopupOneByOne.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Log.h"
#include "platform/graphics/Sprite.h"
#include "platform/input/TouchEvents.h"
#include "platform/layout/ActionTimeline.h"

namespace {

constexpr const char* kShowSound = "sounds/bg/show.mp3";

}  // namespace

WishCardOneLayer* WishCardOneLayer::show(engine::Node* parent, int propId, const Callback& callback) {
    if (!parent) {
        engine::log("WishCardOneLayer: no parent to show the reveal in");
        return nullptr;
    }
    WishCardOneLayer* reveal = create(propId, callback);
    // The parent's reference keeps the reveal alive from here on; create() hands it over
    // autoreleased.
    if (reveal) parent->addChild(reveal, kZOrder);
    return reveal;
}

WishCardOneLayer* WishCardOneLayer::create(int propId, const Callback& callback) {
    auto* reveal = new WishCardOneLayer();
    if (!reveal->init(propId, callback)) {
        delete reveal;
        return nullptr;
    }
    reveal->autorelease();
    return reveal;
}

bool WishCardOneLayer::init(int propId, const Callback& callback) {
    if (!initWithCSBFile(kLayout) || !_rootNode) {
        engine::log("WishCardOneLayer: cannot load %s", kLayout);
        return false;
    }
    _callback = callback;
    _propId = propId;
    registerTouchEvent();
    if (auto* backdrop = engine::Sprite::create(kBackdrop)) {
        const engine::Size& screen = tessoFramework::SCREEN_SIZE;
        backdrop->setPosition(engine::Vec2(screen.width * 0.5f, screen.height * 0.5f));
        addToUILayer(backdrop, 99, 0);
    }
    if (_timeline) {
        _timeline->setLastFrameCallFunc([this] {
            _timeline->clearLastFrameCallFunc();
            showCardStand();
        });
        _timeline->play("in", false);
    } else {
        // Without a clip the popup is put off to a scheduled call, since init() runs before show()
        // has added the reveal to its parent. A direct call could reach close() for an unknown
        // prop, and so run the callback before the caller has the reveal.
        scheduleOnce([this](float) { showCardStand(); }, 0, "card_stand");
    }
    return true;
}

void WishCardOneLayer::registerTouchEvent() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Swallowing works together with onTouchBegan() returning true: the touch is claimed here and
    // is not passed on to listeners behind this one.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

bool WishCardOneLayer::onTouchBegan(engine::Touch*, engine::Event*) { return true; }
void WishCardOneLayer::onTouchMoved(engine::Touch*, engine::Event*) {}
void WishCardOneLayer::onTouchEnded(engine::Touch*, engine::Event*) {}

void WishCardOneLayer::onEnter() { StudioLayer::onEnter(); }
void WishCardOneLayer::onExit() { StudioLayer::onExit(); }

void WishCardOneLayer::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    RXAudioUtil::getInstance()->playEffect(kShowSound, false);
}

void WishCardOneLayer::showCardStand() {
    // The clip may end after the back key has closed the reveal; no popup must open then.
    if (_standShown || _closed) return;
    _standShown = true;
    Prop* prop = PropManager::getInstance()->getPropConfig(_propId);
    // An id without a prop skips the popup but still goes through close(), so the callback runs
    // and whatever waits for it can go on.
    if (!prop) {
        close();
        return;
    }
    // The popup may outlive the reveal (the back key closed it): hold it until then.
    engine::RefPtr<WishCardOneLayer> self(this);
    // Display only: the draw has counted the prop already.
    PropsPopupOneByOne::show({prop}, false, [self] { self->close(); }, false);
}

void WishCardOneLayer::close() {
    if (_closed) return;
    // Set before the callback runs, so a callback that calls close() again returns at once.
    _closed = true;
    // Removal may drop the last reference, so this one keeps the object alive to the end of the
    // method. The callback runs while the reveal is still attached to its parent.
    engine::RefPtr<WishCardOneLayer> keep(this);
    if (_callback) _callback();
    removeFromParent();
}

bool WishCardOneLayer::onBackKeyDown() {
    close();
    return true;
}
