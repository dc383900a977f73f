// The title scene, the first screen after the logo: the title skeleton over
// its background, the health notice on a dark strip, the more-games button
// and the title music. The first tap starts the game through the loading
// scene: to chapter 1's map while stage 1 is cleared and stage 2 is not, to
// the hub otherwise. Every start clears "key_watch_bounds"; the first launch
// also grants the starting wardrobe (StartingWardrobe).
#pragma once

#include "TessoFramework/Layer/StudioLayer.h"

namespace engine {
class Scene;
class Touch;
class Event;
namespace skeleton { class SkeletonAnimation; }
}  // namespace engine

class HomeScene : public StudioLayer {
public:
    static constexpr const char* kLayout = "csb/logo.csb";
    static constexpr const char* kBackground = "home/bg.png";
    static constexpr const char* kMusic = "sounds/bg/index&dress.mp3";
    static constexpr const char* kKeyWatchBounds = "key_watch_bounds";
    static constexpr int kMoreGamesAction = 7000;
    static constexpr int kAnimationZOrder = 99;
    static constexpr int kStripZOrder = 109;
    static constexpr int kNoticeZOrder = 110;

    // A new autoreleased ClickEffectScene holding a new title layer.
    static engine::Scene* createScene();
    // Null when the layout does not load.
    static HomeScene* create();
    ~HomeScene() override;
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    // Starts the game on the first tap; later taps leave the loading alone.
    virtual bool onTouchBegin(engine::Touch* touch, engine::Event* event);
    std::string getDescription() const override { return "HomeScene"; }

    engine::skeleton::SkeletonAnimation* getHomeAnimation() const { return homeAnimation; }
    bool isStarted() const { return _started; }

protected:
    HomeScene();

private:
    void addHealthNotice();

    engine::skeleton::SkeletonAnimation* homeAnimation = nullptr;  // a child
    bool _started = false;
};
