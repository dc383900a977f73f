// The grid of the free store's offers: one card ("csb/freestore_icon.csb")
// an item of the ad-reward table, three a row, with its progress toward its
// target of watched "free" videos, a button to watch the next one and, at
// the target, a button to claim it. It fills a host node (the free store's
// "Panel_2") and stays beside it as a companion layer without a layout.
//
// While it is on stage it is the ads facade's only receiver; the receivers it
// found come back when it leaves. A claim stores the item's new state
// (count reset or claimed flag) and opens the reward popup, which grants as
// it shows, in one commit.
#pragma once

#include <string>
#include <vector>

#include "Popups/VideoOffer.h"
#include "TessoFramework/CrossPlatformAPI/ads/AdsDelegateTakeover.h"
#include "TessoFramework/Layer/StudioLayer.h"
#include "TessoFramework/YRAdsDelegate.h"

class ItemView;

class AdsRewardLayer : public StudioLayer, public YRAdsDelegate {
public:
    static constexpr int kZOrder = 2147483637;
    static constexpr const char* kCardLayout = "csb/freestore_icon.csb";
    static constexpr const char* kPlacement = "free";
    static constexpr const char* kGridKey = "free_store_item";
    static constexpr const char* kGiftIcon = "ui_public/freestore/icon_gift.png";
    static constexpr int kColumns = 3;

    // The list for the host, added to the parent (the running scene when
    // null) at kZOrder. Without a host (the dress-up screen's button) it
    // opens the free store page on the running scene and answers that
    // page's list.
    static AdsRewardLayer* show(engine::Node* parent, engine::Node* host);
    static AdsRewardLayer* create(engine::Node* host);
    ~AdsRewardLayer() override;

    void initItemAdapter();
    void itemClick(ItemView* grid, long number);
    void showItemInfo(engine::Node* card, int number);
    // Credits one watched video to the current item and redraws the grid.
    void dealWithRewardAction();

    void onEnter() override;
    void onExit() override;
    // The key goes on to the layers beneath.
    bool onBackKeyDown() override { return false; }
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    void onAdsLoaded(int kind) override;
    void onAdsRewarded(int kind, std::string key, int amount, bool skipped) override;

    ItemView* getGrid() const { return _grid; }
    // The 1-based card the player touched last; 0 for none.
    int getCurrentItem() const { return _current; }
    // Card n (1-based), or null.
    engine::Node* getCard(int number) const;

private:
    using StudioLayer::init;
    AdsRewardLayer() = default;
    bool init(engine::Node* host);
    // The number of the card holding the node (its ancestor tagged 1000 + n), or 0.
    int cardOf(engine::Node* node) const;
    const std::string* nameOf(int number) const;
    void watchVideo(int number);
    void claim(int number);
    void redraw(int number);
    void relayout();

    ItemView* _grid = nullptr;   // a child of the host
    engine::Node* _host = nullptr;
    std::vector<std::string> _names;
    int _current = 0;
    AdsDelegateTakeover _adsTakeover;
    VideoOffer::PendingVideo _video;
};
