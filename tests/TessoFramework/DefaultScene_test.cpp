/*
 * Runs the logo scene frame by frame and checks when it hands over, what it draws, and what it
 * loads and releases. Most tests go through runLogo, which puts the scene on the director with a
 * completion that adds one to a counter in the fixture; step then advances time, and the counter
 * tells whether the handover has come. The rest build the layer or scene directly, to look at a
 * moment before showing or at a missing completion. Singletons are shared by the whole process, so
 * the fixture drops them around each test and points the resource folders back afterwards.
 */
#include "TessoFramework/Launch/DefaultScene.h"

#include <gtest/gtest.h>

#include <vector>

#include "TessoFramework/Audio/RXAudioUtil.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/graphics/GraphicsFiles.h"
#include "platform/graphics/LayerColor.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/TextureCache.h"
#include "platform/input/InputInjector.h"
#include "platform/scene/Scene.h"
#include "support/GameFixture.h"

namespace {
constexpr char kVoice[] = "sound/voice/VO_001.mp3";
// Fade 1.2 s + hold 0.75 s, with the actions' slack for binary sums of frame times.
constexpr double kCompletionAt = 1.95 - 1e-5;
}  // namespace

class LogoScene : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        RXAudioUtil::destroyInstanceForTesting();
        useResourceRoot(std::string(TESSO_SOURCE_DIR) + "/Resources/");
    }
    // The order matters: a root set before destroyInstance would be lost with the old FileUtils,
    // so useResourceRoot comes last and sets it on the instance the next user gets.
    void TearDown() override {
        GameTest::TearDown();
        RXAudioUtil::destroyInstanceForTesting();
        engine::TextureCache::destroyInstance();
        engine::FileUtils::destroyInstance();
        useResourceRoot("Resources/");
    }
    // Files and pictures both look in `dir`.
    static void useResourceRoot(const std::string& dir) {
        engine::FileUtils::getInstance()->setResourceRoot(dir);
        engine::graphicsfiles::setResourceRoot(dir);
    }

    // Runs the logo scene with a completion that counts its calls.
    DefaultScene* runLogo() {
        // The completion captures the fixture itself, so it counts into the member that the tests
        // read and reset.
        engine::Scene* scene = DefaultScene::sceneWithDelegate([this] { ++completions; });
        director()->runWithScene(scene);
        return dynamic_cast<DefaultScene*>(scene->getMainLayer());
    }
    static engine::Sprite* logoOf(DefaultScene* layer) {
        // Gives the first sprite among the children, or null when there is none, which is how the
        // test without a picture recognises that no logo was made.
        for (engine::Node* child : layer->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) return sprite;
        return nullptr;
    }

    int completions = 0;
};

TEST_F(LogoScene, CompletesOnceAtExactlyOnePointNineFiveSecondsAtSixtyFrames) {
    for (bool tapping : {false, true}) {
        SCOPED_TRACE(tapping ? "tapping every frame" : "no taps");
        // The second round needs a fresh director and a zero count, or the first round's
        // completion would be counted again.
        engine::Director::resetForTesting();
        completions = 0;
        runLogo();
        const engine::Vec2 centre(540, 960);
        for (int frame = 1; frame <= 300; ++frame) {
            if (tapping) engine::InputInjector::tap(centre);
            step();
            // 117 frames of 1/60 s are 1.95 s.
            ASSERT_EQ(completions, frame >= 117 ? 1 : 0) << "after frame " << frame;
        }
    }
}

TEST_F(LogoScene, CompletesInTheFrameThatReachesOnePointNineFiveWithUnevenFrames) {
    // The patterns repeat until 400 frames have run. With {0.4, 0.016}, eight frames make 1.664 s
    // and the ninth makes 2.064 s, so the completion is due in the ninth. The jittery four add up
    // to 0.15 s, so they reach 1.95 s after 52 frames.
    const std::vector<std::vector<float>> patterns = {
        {0.05f},                        // 39 frames land on 1.95 in decimal
        {0.15f},                        // 13 frames land on 1.95 in decimal
        {0.01f, 0.033f, 0.1f, 0.007f},  // jittery frames
        {0.4f, 0.016f},                 // long stalls
        {3.0f},                         // one frame past the whole animation
    };
    for (const auto& pattern : patterns) {
        engine::Director::resetForTesting();
        completions = 0;
        runLogo();
        double elapsed = 0;
        bool reached = false;
        for (int frame = 0; frame < 400; ++frame) {
            const float dt = pattern[static_cast<size_t>(frame) % pattern.size()];
            step(1, dt);
            elapsed += dt;
            // Once true it stays true, so all later frames expect the count to remain at 1.
            reached = reached || elapsed >= kCompletionAt;
            ASSERT_EQ(completions, reached ? 1 : 0) << "pattern starting " << pattern[0] << ", t=" << elapsed;
        }
    }
}

TEST_F(LogoScene, LogoIsTransparentAtTheStartAndOpaqueFromOnePointTwoSeconds) {
    engine::Sprite* logo = logoOf(runLogo());
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->getOpacity(), 0);
    // After 71 of the 72 fade frames a linear fade stands at 255 * 71 / 72, about 251, which lies
    // between the two bounds.
    step(71);
    EXPECT_LT(logo->getOpacity(), 255);
    EXPECT_GT(logo->getOpacity(), 240);
    step();  // 72 frames: 1.2 s
    EXPECT_EQ(logo->getOpacity(), 255);
    // 72 + 44 = 116 frames, the last one before the handover, so the count below is still 0.
    step(44);  // through the hold
    EXPECT_EQ(logo->getOpacity(), 255);
    EXPECT_EQ(completions, 0);
}

TEST_F(LogoScene, LogoSitsCentredOnAWhiteScreen) {
    DefaultScene* layer = runLogo();
    step();
    const engine::Size visible = director()->getVisibleSize();
    // Fatal on purpose, since both children are read by index below.
    ASSERT_EQ(layer->getChildrenCount(), 2u);
    auto* white = dynamic_cast<engine::LayerColor*>(layer->getChildren()[0]);
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(white->getOpacity(), 255);
    const engine::Rect cover = white->getBoundingBox();
    EXPECT_FLOAT_EQ(cover.origin.x, 0);
    EXPECT_FLOAT_EQ(cover.origin.y, 0);
    EXPECT_FLOAT_EQ(cover.size.width, visible.width);
    EXPECT_FLOAT_EQ(cover.size.height, visible.height);

    engine::Sprite* logo = logoOf(layer);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo, layer->getChildren()[1]);  // above the white layer
    EXPECT_EQ(logo->getContentSize(), engine::Size(256, 128));  // drawn at its own size
    EXPECT_EQ(logo->getPosition(), engine::Vec2(visible.width * 0.5f, visible.height * 0.5f));
}

TEST_F(LogoScene, VoiceIsPreloadedWhenTheLayerIsBuiltBeforeTheSceneIsShown) {
    engine::SimpleAudioEngine* audio = engine::SimpleAudioEngine::getInstance();
    // The layer is never given to the director, so the preload seen below can only come from
    // building it.
    DefaultScene* layer = DefaultScene::createWithDelegate([] {});
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->isRunning());
    EXPECT_TRUE(audio->isEffectPreloaded(kVoice));
    EXPECT_EQ(audio->countCalls("playEffect"), 0u);  // preloaded, not played
}

TEST_F(LogoScene, ReplacingTheSceneDestroysItAndDropsTheLogoPicture) {
    engine::Sprite* logo = logoOf(runLogo());
    ASSERT_NE(logo, nullptr);
    step();
    // The path is copied out now because the logo goes away with its scene and must not be read
    // after the replacement.
    const std::string key = logo->getTexture()->getPath();
    EXPECT_NE(engine::TextureCache::getInstance()->getTextureForKey(key), nullptr);
    director()->replaceScene(engine::Scene::create());
    step();
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey(key), nullptr);
}

TEST_F(LogoScene, WithoutItsPictureTheSceneStillHandsOverOnTime) {
    // Has to come before runLogo, because the picture is looked for while the scene is being
    // built.
    useResourceRoot(tempDir());
    engine::LogCapture log;
    DefaultScene* layer = runLogo();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(logoOf(layer), nullptr);
    EXPECT_TRUE(log.contains("bg/logo.png is missing"));
    // 116 frames and then one more: the same timing as with the picture, so the handover does not
    // depend on the logo.
    step(116);
    EXPECT_EQ(completions, 0);
    step();
    EXPECT_EQ(completions, 1);
}

TEST_F(LogoScene, AnEmptyCompletionLeavesTheLogoUp) {
    engine::LogCapture log;
    engine::Scene* scene = DefaultScene::sceneWithDelegate(nullptr);
    director()->runWithScene(scene);
    // 120 frames are 2 s, past the 1.95 s at which a completion would have run.
    step(120);
    EXPECT_TRUE(log.contains("no completion function"));
    EXPECT_EQ(director()->getRunningScene(), scene);
}
