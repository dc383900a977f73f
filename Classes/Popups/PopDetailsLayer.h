// The small details card the dress-up screen shows while an item or a suit
// is long-pressed ("csb/pop_details_2.csb"): icon, rarity badge, name and
// two style features with their values. A demanded feature comes first,
// otherwise the two strongest; a suit shows its scores, an item its weights.
// The caller keeps the popup and closes it when the press ends.
#pragma once

#include <functional>

#include "Items/PropTypes.h"
#include "TessoFramework/Layer/StudioLayer.h"

class PopDetailsLayer : public StudioLayer {
public:
    using Callback = std::function<void()>;
    static constexpr int kZOrder = 2147483647;
    static constexpr const char* kLayout = "csb/pop_details_2.csb";

    // The two features shown and their values, first first.
    struct Shown {
        FeatureData first;
        FeatureData second;
    };

    // Added to the running scene at kZOrder; null (logged) without one or
    // without the layout. `feature` is the demanded one, 0 for none.
    static PopDetailsLayer* showInNode(int itemId, int feature, const Callback& callback);
    static PopDetailsLayer* create(int itemId, int feature, const Callback& callback);

    void onEnterTransitionDidFinish() override;
    bool init(int itemId, int feature, const Callback& callback);

    // Runs the callback, then removes the popup at once; later calls do nothing.
    void close();

    // The features the item (or suit) shows for the demanded feature; feature
    // 0 with value 0 for an id without a row.
    static Shown chooseFeatures(int itemId, int feature);

private:
    using StudioLayer::init;
    PopDetailsLayer() = default;
    void showPropIcon();
    void showPropFeature();

    int _itemId = 0;
    int _feature = 0;
    Callback _callback;
    bool _closed = false;
};
