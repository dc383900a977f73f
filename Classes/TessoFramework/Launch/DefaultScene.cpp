#include "TessoFramework/Launch/DefaultScene.h"

#include "TessoFramework/Audio/RXAudioUtil.h"
#include "platform/actions/Actions.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/graphics/LayerColor.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/TextureCache.h"
#include "platform/scene/Scene.h"

namespace {
const char kLogoPicture[] = "bg/logo.png";
// Preloaded for the screens that follow; the logo scene does not play it.
const char kLogoVoice[] = "sound/voice/VO_001.mp3";
}  // namespace

engine::Scene* DefaultScene::sceneWithDelegate(std::function<void()> fn) {
    engine::Scene* scene = engine::Scene::create();
    if (DefaultScene* layer = createWithDelegate(std::move(fn))) scene->addChild(layer);
    return scene;
}

DefaultScene* DefaultScene::createWithDelegate(std::function<void()> fn) {
    auto* layer = new DefaultScene();
    if (layer->initWithDelegate(std::move(fn))) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

DefaultScene::DefaultScene() { RXAudioUtil::getInstance()->preloadEffect(kLogoVoice); }

DefaultScene::~DefaultScene() {
    // The logo is shown once per launch: free its picture with the scene.
    // Removed children are released only when the frame ends, so the pictures
    // are let go of first; otherwise the purge would find them still in use.
    for (engine::Node* child : getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child))
            sprite->setTexture(static_cast<engine::Texture2D*>(nullptr));
    }
    removeAllChildren();
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

bool DefaultScene::initWithDelegate(std::function<void()> fn) {
    if (!Layer::init()) return false;
    setDelegate(std::move(fn));
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();

    engine::LayerColor* white = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255));
    white->setIgnoreAnchorPointForPosition(false);
    white->setContentSize(visible);
    white->setPosition(visible.width * 0.5f, visible.height * 0.5f);
    addChild(white);

    auto sequence = [this] {
        return engine::Sequence::create(engine::FadeIn::create(kFadeSeconds), engine::DelayTime::create(kHoldSeconds),
                                        engine::CallFunc::create([this] { finish(); }));
    };
    if (engine::Sprite* logo = engine::Sprite::create(kLogoPicture)) {
        logo->setOpacity(0);
        logo->setPosition(visible.width * 0.5f, visible.height * 0.5f);
        addChild(logo);
        logo->runAction(sequence());
    } else {
        // Without its picture the scene still hands over on time: a white
        // screen for the same 1.95 s is better than a launch that never ends.
        engine::log("DefaultScene: %s is missing; showing the white screen alone", kLogoPicture);
        runAction(sequence());
    }
    return true;
}

void DefaultScene::onEnter() { Layer::onEnter(); }

void DefaultScene::onExit() { Layer::onExit(); }

void DefaultScene::finish() {
    // A copy, so a completion that sets another delegate does not destroy itself mid-call.
    const std::function<void()> fn = getDelegate();
    if (fn) fn();
    else engine::log("DefaultScene: no completion function; the logo stays");
}
