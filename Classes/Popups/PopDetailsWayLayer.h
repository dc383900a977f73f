// The item popup that tells where an item comes from and takes the player
// there ("csb/pop_details.csb"): icon, rarity badge, name, owned count, the
// eight feature weights, and up to three rows, one per way of obtaining it
// (clothes store, a main-story stage, the versus coin shop, the design
// centre, wish cards, the welfare centre, an activity), each with a go
// button. A go button opens the screen inside the popup (its closing closes
// the popup), pushes the stage's chapter map, or says in a floating tip why
// the way is still locked. The dress-up screen and the wardrobe open it.
#pragma once

#include <functional>
#include <vector>

#include "Items/PropTypes.h"
#include "TessoFramework/Layer/StudioLayer.h"

class Prop;

class PopDetailsWayLayer : public StudioLayer {
public:
    using Callback = std::function<void()>;
    static constexpr int kZOrder = 2147483647;
    static constexpr const char* kLayout = "csb/pop_details.csb";
    static constexpr int kRows = 3;
    // Shown over the popup for item 109004 while item 109014 is not owned.
    static constexpr int kGuideStep = 57;

    // Added to the running scene at kZOrder; null (logged) without one or
    // without the layout. The amount goes unchanged to the store and the map.
    static PopDetailsWayLayer* showInNode(int itemId, int amount, const Callback& onClose);
    static PopDetailsWayLayer* create(int itemId, int amount, const Callback& onClose);

    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    bool init(int itemId, int amount, const Callback& onClose);
    // "bg" closes on the end of a tap.
    virtual void onWidgetClick(engine::Ref* sender, TouchEventType type);

    void showPropIcon();
    void showPropFeature();
    // The set bits of the item's approach mask, lowest first.
    void approchWay();
    void showObtainApprochDetail();

    // Interstitial, close callback, then (unless the guide took the layout)
    // "out" and removal at its end; later calls do nothing.
    void close();
    // Step 57 runs the close callback and drops the layout at once; the
    // empty popup stays until its scene goes.
    void noviveGuideNofication(engine::Ref* step);

    const std::vector<ApproachType>& getWays() const { return _ways; }

private:
    using StudioLayer::init;
    PopDetailsWayLayer() = default;
    void fillChapterRow(engine::Node* row, const std::string& stageText);
    void goStore();
    void goDesign();
    void goActivity();
    void goChapter(const std::string& buttonName);
    // Closes the popup when a screen it opened closes.
    Callback closeWithScreen();

    int _itemId = 0;
    int _amount = 0;
    Prop* _prop = nullptr;  // owned by the item manager
    std::vector<ApproachType> _ways;
    Callback _onClose;
    bool _closing = false;
    bool _layoutRemoved = false;
};
