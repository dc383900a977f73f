// The popup ("csb/reputation.csb") that asks for five stars in the app store
// and pays 50 diamonds once a rating is reported. The hub shows it on each
// entry while "KEY_RATED_FLAG" (default true) still waits for a rating and
// the guide has passed steps 66, 67 and 72. "btn_close" closes it until the
// next entry; "btn_Five_Star" opens the store page, whose reported rating
// stores the flag false, closes the popup and opens the reward popup in one
// commit.
#pragma once

#include <vector>

#include "TessoFramework/Layer/StudioLayer.h"

class RatingGuideLayer : public StudioLayer {
public:
    static constexpr int kZOrder = 100;
    static constexpr const char* kLayout = "csb/reputation.csb";
    static constexpr const char* kRatedKey = "KEY_RATED_FLAG";
    static constexpr const char* kNodeName = "RatingGuideLayer";
    static constexpr int kRewardDiamonds = 50;

    // The popup on the node when allowed, else null. The value is not used.
    static RatingGuideLayer* showInNode(engine::Node* node, int value);
    static RatingGuideLayer* create(engine::Node* node, int value);
    // The guide steps 66, 67 and 72 are done.
    static bool isShowRateTime();
    // The rating result, on the engine thread: pays once, while the flag
    // still waits; closes the popup when it is still up. It finds the popup
    // by name, so a result after the popup went reaches nothing freed.
    static void showRatingReward();

    void showRatingGuideLayer();
    void removeRatingBag();
    bool isClosing() const { return _closing; }

    void onEnter() override;
    bool onBackKeyDown() override { return false; }
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;

private:
    using StudioLayer::init;
    RatingGuideLayer() = default;
    bool init(engine::Node* node, int value);

    bool _closing = false;
};
