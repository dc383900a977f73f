#include "TessoFramework/CrossPlatformAPI/ads/AdsDelegateTakeover.h"

#include <algorithm>

#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "platform/scene/Node.h"

namespace {

// Held takeovers, oldest first; engine thread only.
std::vector<AdsDelegateTakeover*>& heldTakeovers() {
    static std::vector<AdsDelegateTakeover*> held;
    return held;
}

bool isDeadNode(YRAdsDelegate* delegate) {
    auto* node = dynamic_cast<engine::Node*>(delegate);
    return node && !node->isRunning();
}

}  // namespace

AdsDelegateTakeover::~AdsDelegateTakeover() { giveBack(true); }

void AdsDelegateTakeover::take(YRAdsDelegate* receiver) {
    if (_receiver || !receiver) return;
    RXAdsManager* ads = RXAdsManager::getInstance();
    _saved = ads->getStoredDelegates();
    ads->clearDelegates();
    ads->addDelegate(receiver);
    _receiver = receiver;
    heldTakeovers().push_back(this);
}

void AdsDelegateTakeover::giveBack(bool onlyLiveNodes) {
    if (!_receiver) return;
    std::vector<YRAdsDelegate*> back = _saved;
    if (onlyLiveNodes) back.erase(std::remove_if(back.begin(), back.end(), isDeadNode), back.end());

    std::vector<AdsDelegateTakeover*>& held = heldTakeovers();
    auto self = std::find(held.begin(), held.end(), this);
    RXAdsManager* ads = RXAdsManager::getInstance();
    if (self != held.end() && self + 1 != held.end()) {
        // A later takeover holds the list and saved this receiver in it: it
        // gets this one's saved receivers in its place.
        std::vector<YRAdsDelegate*>& later = (*(self + 1))->_saved;
        later.erase(std::remove(later.begin(), later.end(), _receiver), later.end());
        for (YRAdsDelegate* delegate : back)
            if (std::find(later.begin(), later.end(), delegate) == later.end()) later.push_back(delegate);
    } else {
        ads->clearDelegates();
        for (YRAdsDelegate* delegate : back) ads->addDelegate(delegate);
    }
    // The list may be mid-dispatch; the receiver must not be called again from it.
    ads->leaveDelegate(_receiver);
    if (self != held.end()) held.erase(self);
    _receiver = nullptr;
    _saved.clear();
}
