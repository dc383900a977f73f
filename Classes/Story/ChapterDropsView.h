// The sweep drops screen ("csb/story_brush.csb"): one row per run of a swept
// stage with its items, pet food, gold and experience, revealed a quarter of a
// second apart under an experience bar that fills run by run, then a last row
// "achieve"; while a prop is farmed, how many of it are still lacking.
//
// show() grants the whole sweep first (SweepGrant), in the caller's batch when
// there is one; the screen only displays, replaying the bar and the texts from
// the level and experience held before the grant. "btn_ok" closes it at any
// time, "bg" once the last row shows; guide step 41 removes it.
#pragma once

#include <functional>
#include <vector>

#include "Story/SublevelDropsCfg.h"
#include "Story/SweepGrant.h"
#include "TessoFramework/Layer/StudioLayer.h"
#include "platform/core/Types.h"

class ItemView;
namespace engine {
class Sprite;
namespace ui {
class LoadingBar;
class ScrollView;
}  // namespace ui
}  // namespace engine

class ChapterDropsView : public StudioLayer {
public:
    using CloseCallback = std::function<void()>;
    static constexpr int kZOrder = 65535;
    static constexpr const char* kLayout = "csb/story_brush.csb";
    static constexpr const char* kRowLayout = "csb/story_brush_icon.csb";
    static constexpr const char* kCellLayout = "csb/congratulations_icon.csb";
    static constexpr const char* kLight = "loading_bar_light";
    static constexpr const char* kLightPicture = "res-normal/piblic/loading_bar_light.png";
    static constexpr const char* kBarTimer = "loading_bar_ani";
    static constexpr float kRowDelay = 0.25f;
    static constexpr float kScrollTime = 0.2f;
    static constexpr float kBarInterval = 0.01f;
    // Experience a bar tick adds, as a share of the experience needed.
    static constexpr float kBarStep = 0.4f;
    static constexpr int kCloseGuideStep = 41;
    static constexpr float kGuideRemoveDelay = 0.1f;

    // Grants the runs (one entry per run in each list), then shows the screen
    // on the running scene at kZOrder. When it cannot be shown the grant
    // stands and the callback runs at once; the answer is then null.
    static ChapterDropsView* show(int targetPropId, int stillNeeded, const std::vector<DropList>& itemLists,
                                  const std::vector<int>& golds, const std::vector<int>& exps,
                                  const std::vector<engine::Vec2>& foods, CloseCallback onClose);
    ~ChapterDropsView() override;

    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    void onEnter() override;
    void onExit() override;
    // Runs the callback and plays "out"; later calls do nothing.
    void dismiss();
    void noviveGuideNofication(engine::Ref* step);

    ItemView* getGrid() const { return _grid; }
    int getStillNeeded() const { return _stillNeeded; }
    size_t getRunCount() const { return _golds.size(); }
    bool isClosing() const { return _closing; }
    std::string getDescription() const override { return "ChapterDropsView"; }

private:
    using StudioLayer::init;
    ChapterDropsView() = default;
    bool init(int targetPropId, int stillNeeded, const std::vector<DropList>& itemLists,
              const std::vector<int>& golds, const std::vector<int>& exps, const std::vector<engine::Vec2>& foods,
              std::vector<SweepLevelState> states, CloseCallback onClose);

    void initItemGrid();
    void showItemInfo(engine::Node* row, int index);
    void showItemIconInfo(engine::Node* cell, int index);
    void showBrushPropDataInfor();
    void itemRunAction(engine::ui::ScrollView* scrollView, const std::vector<engine::Node*>& rows);
    void revealRun(int step);
    void showLevel(const SweepLevelState& state);
    void placeLight(float percent);
    void fillBarTo(float target, int need);
    void finish();
    void stopReveal();

    int _targetPropId = -1;
    int _stillNeeded = 0;
    std::vector<DropList> _itemLists;
    std::vector<int> _golds;
    std::vector<int> _exps;
    std::vector<engine::Vec2> _foods;
    // Before each run's experience, then after the last (SweepGrant::grant).
    std::vector<SweepLevelState> _states;
    CloseCallback _onClose;
    engine::Size _smallRow;
    engine::Size _largeRow;
    std::vector<engine::Size> _rowSizes;
    float _rowGap = 0;  // the one-column grid's gap around its rows
    int _filling = 1;
    ItemView* _grid = nullptr;
    std::vector<engine::Node*> _rows;  // the grid's rows, held by it
    engine::ui::LoadingBar* _bar = nullptr;
    // The bar's percent unclamped, so a fill past a level-up reaches its target.
    float _barPercent = 0;
    bool _closing = false;
    bool _observing = false;
};
