// The item-obtained popup ("csb/design_center_get.csb"): one prop's picture,
// rarity, main style feature and name, over a card effect for the rarer props
// ("card_1" for rarity 4, "card_2" for 2 and 3, none for 1). The first touch
// on "bg" closes it ("Panel_1" swallows): the callback runs as "out" starts,
// so the next popup of a sequence opens over this one as it leaves.
#pragma once

#include <functional>

#include "Items/Prop.h"
#include "TessoFramework/Layer/StudioLayer.h"

namespace engine {
namespace skeleton {
class SkeletonAnimation;
}
}  // namespace engine

class PopPropGetLayer : public StudioLayer {
public:
    using Callback = std::function<void()>;
    static constexpr int kZOrder = 2147483647;
    static constexpr const char* kLayout = "csb/design_center_get.csb";
    static constexpr const char* kCardSkeleton = "spine_par/card_effect/eff_card22.json";
    static constexpr const char* kCardAtlas = "spine_par/card_effect/eff_card2.atlas";

    // Added to the running scene at kZOrder. Null (logged, the callback not
    // run) for an id naming no prop, without a running scene, or when the
    // layout does not load.
    static PopPropGetLayer* showInNode(int propId, const Callback& callback);
    static PopPropGetLayer* create(int propId, const Callback& callback);

    bool init(int propId, const Callback& callback);
    void onEnterTransitionDidFinish() override;
    // Runs once; later calls do nothing.
    void close();
    bool isClosed() const { return _closed; }
    int getPropId() const { return _propId; }

    // Null until entered, and for rarity 1.
    engine::skeleton::SkeletonAnimation* getCardEffect() const { return _effect; }

private:
    using StudioLayer::init;
    PopPropGetLayer() = default;
    void addCardEffect();

    Callback _callback;
    int _propId = 0;
    engine::RefPtr<Prop> _prop;
    engine::skeleton::SkeletonAnimation* _effect = nullptr;
    bool _closed = false;
};
