// The suit-obtained popup ("csb/pop_suit.csb"): the suit a prop belongs to,
// with its half-length picture, name and collection progress "owned/parts";
// the progress that completes the suit sends "Get_Suit". The first touch on
// "bg" closes it ("Panel_suit" swallows), and so does guide step 85, which it
// shows once step 84 is done. Every close shows an interstitial, then runs
// the callback as "out" starts.
#pragma once

#include <functional>

#include "Items/Prop.h"
#include "TessoFramework/Layer/StudioLayer.h"

class PopSuitGetLayer : public StudioLayer {
public:
    using Callback = std::function<void()>;
    static constexpr int kZOrder = 2147483647;
    static constexpr const char* kLayout = "csb/pop_suit.csb";
    static constexpr const char* kSuitSkeleton = "spine_par/suit_effect/eff_card.json";
    static constexpr const char* kSuitAtlas = "spine_par/suit_effect/eff_card.atlas";
    static constexpr int kGuideBefore = 84;
    static constexpr int kGuideStep = 85;

    // Added to the running scene at kZOrder. Null, the callback not run, for
    // a prop of no suit; also (logged) for an id naming no prop, a suit id
    // naming no suit, no running scene, or a layout that does not load.
    static PopSuitGetLayer* showInNode(int propId, const Callback& callback);
    static PopSuitGetLayer* create(int propId, const Callback& callback);

    bool init(int propId, const Callback& callback);
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    // The guide's notice: step 85 closes the popup.
    void noviveGuideNofication(engine::Ref* guide);
    // Runs once; later calls do nothing.
    void close();
    bool isClosed() const { return _closed; }
    int getPropId() const { return _propId; }

    int getSuitId() const { return _suitId; }

private:
    using StudioLayer::init;
    PopSuitGetLayer() = default;

    Callback _callback;
    int _propId = 0;
    engine::RefPtr<Prop> _prop;
    int _suitId = 0;
    bool _closed = false;
};
