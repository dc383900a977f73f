#include "Welfare/AdsRewardLayer.h"

#include "platform/core/Director.h"
#include "platform/scene/Scene.h"

AdsRewardLayer* AdsRewardLayer::show(engine::Node* parent, engine::Node* anchor) {
    engine::Node* host = parent ? parent : engine::Director::getInstance()->getRunningScene();
    auto* store = open<AdsRewardLayer>(host, kZOrder, "AdsRewardLayer", nullptr);
    if (store) store->_anchor = anchor;
    return store;
}
