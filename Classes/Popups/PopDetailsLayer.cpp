/*
 * Shows a card for one item or suit and picks the two style features printed on it. showInNode()
 * finds the scene, create() and init() build the card, and init() stores the id and the demanded
 * feature before the two show methods read them. chooseFeatures() holds the choice and needs no
 * popup: it sends suits to suitFeatures() and other items to itemFeatures(). close() ends the card
 * once, callback first.
 */
#include "Popups/PopDetailsLayer.h"

#include <vector>

#include "Items/PropManager.h"
#include "Items/SuitManager.h"
#include "Popups/PopupClips.h"
#include "Popups/PopupLayout.h"
#include "platform/core/Log.h"
#include "platform/core/RefVector.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/scene/Scene.h"

namespace {

constexpr const char* kOwner = "PopDetailsLayer";

// Scans the eight features upwards from (0, 0), taking a feature only when
// it scores more than the best so far, so ties keep the lower code.
FeatureData strongestOfSuit(Suit* suit, StyleFeature skipped) {
    // The starting value of 0 is also a floor: when no score is above it, the result stays "no
    // feature" with value 0.
    FeatureData best{FEATURE_NONE, 0};
    for (int code = FEATURE_GRACE; code <= FEATURE_WARM; ++code) {
        const auto feature = static_cast<StyleFeature>(code);
        if (feature == skipped) continue;
        const int score = suit->getSuitScore(feature);
        if (score > best.weight) best = {feature, score};
    }
    return best;
}

PopDetailsLayer::Shown suitFeatures(int suitId, StyleFeature demanded) {
    Suit* suit = SuitManager::getInstance()->getSuit(suitId);
    if (!suit) {
        engine::log("%s: no suit %d", kOwner, suitId);
        return {};
    }
    // A demanded feature takes the first place with its own score, however low that is.
    const FeatureData first = demanded != FEATURE_NONE ? FeatureData{demanded, suit->getSuitScore(demanded)}
                                                       : strongestOfSuit(suit, FEATURE_NONE);
    // Leaving out the first feature keeps the same one from appearing twice.
    return {first, strongestOfSuit(suit, first.feature)};
}

PopDetailsLayer::Shown itemFeatures(const DecorationProp* item, StyleFeature demanded) {
    std::vector<FeatureData> ordered;
    item->getFeatureDatasOrdered(ordered);
    const FeatureData top = ordered[0];
    const FeatureData next = ordered[1];
    // Demanding the top feature changes nothing. With weights A 50, B 40 and C 10, no demand or a
    // demand for A gives A and B; a demand for C gives C 10, then A 50, and B is dropped.
    if (demanded == FEATURE_NONE || demanded == top.feature) return {top, next};
    return {item->getFeatureData(demanded), top};
}

}  // namespace

PopDetailsLayer* PopDetailsLayer::showInNode(int itemId, int feature, const Callback& callback) {
    engine::Scene* scene = popuplayout::runningScene(kOwner);
    PopDetailsLayer* popup = scene ? create(itemId, feature, callback) : nullptr;
    if (popup) scene->addChild(popup, kZOrder);
    return popup;
}

PopDetailsLayer* PopDetailsLayer::create(int itemId, int feature, const Callback& callback) {
    auto* popup = new PopDetailsLayer();
    if (!popup->init(itemId, feature, callback)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool PopDetailsLayer::init(int itemId, int feature, const Callback& callback) {
    if (!popuplayout::loadLayout(this, kLayout)) return false;
    _itemId = itemId;
    _feature = feature;
    _callback = callback;
    showPropIcon();
    showPropFeature();
    return true;
}

void PopDetailsLayer::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    popupclips::playIn(this);
}

void PopDetailsLayer::showPropIcon() {
    Prop* item = PropManager::getInstance()->getPropConfig(_itemId);
    // Without an item the card keeps the layout's own icon, badge and name.
    if (!item) return;
    popuplayout::setPicture(_rootNode, "icon", item->getIconPath(), kOwner);
    popuplayout::setPicture(_rootNode, "lv", engine::formatString("ui_public/store/lv/lv%d.png", item->getRarity()),
                            kOwner);
    popuplayout::setText(_rootNode, "txt_name", item->getName(), kOwner);
}

void PopDetailsLayer::showPropFeature() {
    const Shown shown = chooseFeatures(_itemId, _feature);
    const FeatureData pair[] = {shown.first, shown.second};
    for (int i = 0; i < 2; ++i) {
        // The layout counts its nodes from 1. The feature code itself names the picture, so an
        // unknown id asks for "0.png" and prints 0.
        popuplayout::setPicture(_rootNode, engine::formatString("feature%d", i + 1),
                                engine::formatString("ui_public/store/feature/%d.png", pair[i].feature), kOwner);
        popuplayout::setText(_rootNode, engine::formatString("AtlasLabel_%d", i + 1),
                             engine::formatString("%d", pair[i].weight), kOwner);
    }
}

PopDetailsLayer::Shown PopDetailsLayer::chooseFeatures(int itemId, int feature) {
    const auto demanded = static_cast<StyleFeature>(feature);
    const DecorationProp* item = PropManager::getInstance()->getDecorationProp(itemId);
    if (!item) {
        engine::log("%s: no item %d", kOwner, itemId);
        return {};
    }
    // A suit is recognised by the sort of its item row, so its id must be known to PropManager as
    // well as to SuitManager.
    if (item->getSort() == SORT_SUIT) return suitFeatures(itemId, demanded);
    return itemFeatures(item, demanded);
}

void PopDetailsLayer::close() {
    if (_closed) return;
    _closed = true;
    // The callback may drop the last other reference to the popup; this one keeps it alive for
    // removeFromParent().
    engine::RefPtr<PopDetailsLayer> keep(this);
    if (_callback) _callback();
    removeFromParent();
}
