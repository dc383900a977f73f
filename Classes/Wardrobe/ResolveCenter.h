// The decomposition screen ("csb/resolve.csb"): lists, one rarity tab at a
// time, the clothes owned in more than one copy, lets the player choose how
// many spare copies of each to give up (never the last one), shows the
// diamonds and gold they yield and turns them into that yield.
//
// The choice lives in the cells only: cell i (tag 1000 + i, named by the
// item's id) shows "<chosen>/<max>" in "txt_select", max being the owned count
// less one, and its choose mark "light_1". A decomposition removes the copies
// and shows the reward popup, which grants the yield, in one stored commit.
//
// Split by aspect: ResolveCenter.cpp (building, taps, tabs, decomposing) and
// ResolveSelection.cpp (the chosen copies, the yield, choosing all).
#pragma once

#include <map>
#include <string>
#include <utility>

#include "Items/PropManager.h"
#include "Items/PropTypes.h"
#include "TessoFramework/Layer/StudioLayer.h"

namespace engine { class Scene; }
class ItemView;
class UIButtonLayer;
class VirtualCurrencyLayer;

class ResolveCenter : public StudioLayer {
public:
    static constexpr const char* kLayout = "csb/resolve.csb";
    static constexpr const char* kCellLayout = "csb/resolve_icon.csb";
    static constexpr const char* kButtonsLayout = "csb/btn_back.csb";
    static constexpr const char* kSpotSkeleton = "spine_par/spot_effect/light_spot.json";
    static constexpr const char* kSpotAtlas = "spine_par/spot_effect/light_spot.atlas";
    static constexpr const char* kAllSelected = "All_selected";
    static constexpr int kColumns = 4;
    static constexpr int kCurrencyMask = 12;  // gold and diamonds
    static constexpr int kButtonsTag = 100;
    static constexpr int kVideoBonusDiamonds = 10;
    // A tap on a cell is answered this much later.
    static constexpr float kTapDelay = 0.05f;

    // A new autoreleased ClickEffectScene holding a new screen.
    static engine::Scene* createScene();
    // Null when the layout cannot be loaded.
    static ResolveCenter* create();
    ~ResolveCenter() override;

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    void onCheckBoxClick(engine::Ref* sender, CheckBoxEventType type) override;
    std::string getDescription() const override { return "ResolveCenter"; }

    // Item id to copies chosen, for every chosen cell (0 copies included).
    std::map<int, int> getSelectInfo(ItemView* grid) const;
    // Diamonds and gold the chosen copies yield.
    std::pair<int, int> caculateDiamondAndGoldNum() const;

    ItemView* getGrid() const { return _grid; }
    VirtualCurrencyLayer* getCurrencyLayer() const { return _currencyLayer; }
    const PropList& getList() const { return _list; }
    Rarity getRarity() const { return _rarity; }

protected:
    ResolveCenter();

private:
    void initGrid();
    void showItemInfo(engine::Node* cell, int index);
    void onItemClick(ItemView* grid, int index);
    // The delayed answer to a tap; none to a tap that came with a press of a plus or minus.
    void answerTap(int index);
    void changeTargetItemNum(const std::string& buttonName, bool add);
    void showResolveRewardInfo();
    void selectCurItemGridAllItem();
    void cancelSelectItemGridAllItem();
    void initCurrency();
    void addSpinePar();
    void decompose();
    void refill();
    void showCellButtons(int index, bool show);
    void untickAllSelected();
    // Cell i of the grid, or null.
    engine::Node* cellAt(int index) const;
    // The owned count less one of item i of the list; 0 when there is none.
    int maxOf(int index) const;

    VirtualCurrencyLayer* _currencyLayer = nullptr;  // a child
    ItemView* _grid = nullptr;                       // a child of "plan_icon"
    UIButtonLayer* _buttons = nullptr;               // a child, above the bar
    PropList _list;
    bool _plusMinusPressed = false;
    Rarity _rarity = RARITY_COMMON;
};
