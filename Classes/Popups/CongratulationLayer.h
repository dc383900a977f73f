// The reward popup: shows the props and the non-zero amounts a feature
// grants and hands them out when the player closes it (a tap anywhere or the
// back key). It may also offer one currency more for watching a reward
// video, granted as soon as the video is watched to its end.
//
// Closing raises each listed prop's owned count by 1, then grants gold,
// diamonds, coins, gold tickets, diamond tickets, energy (beyond the cap) and
// pet food, in that order (all of it reaching the stored settings in one
// commit), redraws the currency bar of the running scene, runs the close
// function and removes the popup.
#pragma once

#include <functional>
#include <vector>

#include "TessoFramework/Layer/CFLayer.h"
#include "TessoFramework/YRAdsDelegate.h"

namespace engine {
namespace ui {
class Button;
}
}  // namespace engine

enum WATCH_VIDEO_REWARD_TYPE {
    WATCH_VIDEO_REWARD_DIAMOND = 1,
    WATCH_VIDEO_REWARD_COIN = 2,
    WATCH_VIDEO_REWARD_ENERGY = 3,
    WATCH_VIDEO_REWARD_GOLD = 4,
};

class CongratulationLayer : public CFLayer, public YRAdsDelegate {
public:
    using CloseCallback = std::function<void()>;
    static constexpr int kZOrder = 2147483646;
    static constexpr const char* kVideoPlacement = "main";

    // Added to the parent at kZOrder; null (logged) without a parent.
    static CongratulationLayer* showInNode(engine::Node* parent, const std::vector<int>& propIds, int diamond,
                                           int gold, int coin, int food, int energy, int goldReel,
                                           int diamondReel, const CloseCallback& onClose);
    ~CongratulationLayer() override;

    // Offers `amount` of the currency for a watched video (one offer a popup).
    void setWatchVideoReward(WATCH_VIDEO_REWARD_TYPE type, int amount);
    // Grants and removes the popup; later calls do nothing.
    void close();
    bool isClosed() const { return _closed; }

    void onEnter() override;
    void onExit() override;
    // The back key leaves the reward popup open (it is closed, and granted, by
    // a tap only) and passes on to the layers below.
    bool onBackKeyDown() override;
    void onAdsRewarded(int kind, std::string key, int amount, bool skipped) override;

private:
    // The base's argument-less init stays, out of reach: this layer is made with its own.
    using CFLayer::init;
    CongratulationLayer() = default;
    bool init(const std::vector<int>& propIds, const std::vector<int>& amounts);
    void addLine(const std::string& name, const std::string& text);
    void playVideo();
    void grantVideoReward();
    void startListening();
    void stopListening();

    std::vector<int> _propIds;
    std::vector<int> _amounts;  // diamonds, gold, coins, food, energy, gold tickets, diamond tickets
    CloseCallback _onClose;
    WATCH_VIDEO_REWARD_TYPE _videoType = WATCH_VIDEO_REWARD_DIAMOND;
    int _videoAmount = 0;
    bool _videoStarted = false;
    engine::ui::Button* _videoButton = nullptr;
    int _lines = 0;
    bool _listening = false;
    bool _closed = false;
};
