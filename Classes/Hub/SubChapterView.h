// The popup of one dressing stage: title, best-grade stars, the demanded
// style feature, the must-wear item, up to three drops with owned counts,
// play (5 energy) and the sweeps (once for 5, ten times for 50 at three
// stars). In farming mode it passes the farmed item and the number still
// needed to the sweeps and starts the stage as a pushed scene.
//
// Once play or dismissal has started the popup takes no further taps, so a
// second tap cannot spend energy again or run the close callback twice.
#pragma once

#include <functional>

#include "TessoFramework/Layer/StudioLayer.h"
#include "platform/core/RefVector.h"

class SubLevelCfg;

class SubChapterView : public StudioLayer {
public:
    using Callback = std::function<void()>;
    static constexpr const char* kLayout = "csb/story_require.csb";
    static constexpr int kRunCost = 5;
    static constexpr int kTenRunCost = 50;

    // Null for a null stage or a layout that cannot be loaded.
    static SubChapterView* create(SubLevelCfg* stage, bool forFarming);
    ~SubChapterView() override;
    std::string getDescription() const override { return "SubChapterView"; }

    void setBrushPropIdAndpPropNum(int propId, int number);
    void setCloseCallBack(const Callback& callback) { _closeCallback = callback; }
    void dismiss();

    void onEnterTransitionDidFinish() override;
    bool onBackKeyDown() override { return false; }
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    void noviveGuideNofication(engine::Ref* object);

    int getStageId() const;
    bool isForFarming() const { return _farming; }
    int getFarmPropId() const { return _farmPropId; }
    int getFarmPropNum() const { return _farmPropNum; }
    bool isClosing() const { return _closing; }
    // The farmed item's wanted number less the owned count, never below 0.
    int stillNeeded() const;

private:
    SubChapterView() = default;
    bool initWithConfig(SubLevelCfg* stage, bool farming);
    void showDropInfo();
    void play();
    void sweep(int runs, int cost, engine::Node* button);
    void guidedSweep();
    void showNoEnergyTip(const engine::Vec2& at);

    engine::RefPtr<SubLevelCfg> _stage;
    bool _farming = false;
    int _farmPropId = -1;
    int _farmPropNum = 0;
    Callback _closeCallback;
    bool _closing = false;
};
