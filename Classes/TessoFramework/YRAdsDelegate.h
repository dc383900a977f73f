// The ad-event interface of screens that offer ads: they implement the callbacks they need and
// register with the ads facade while they are on stage. The kind is the ad kind (3571 is the
// reward video).
#pragma once

#include <string>

class YRAdsDelegate {
public:
    YRAdsDelegate() = default;

    // An ad of that kind is ready.
    virtual void onAdsLoaded(int kind) {}
    virtual void onAdsLoadFailed(int kind, std::string message) {}
    virtual void onAdsClicked(int kind) {}
    virtual void onAdsExpanded(int kind) {}
    // A full-screen ad of that kind was closed.
    virtual void onAdsCollapsed(int kind) {}
    // A reward video ended; skipped true means no reward was earned.
    virtual void onAdsRewarded(int kind, std::string key, int amount, bool skipped) {}

protected:
    // Never deleted through the interface.
    ~YRAdsDelegate() = default;
};
