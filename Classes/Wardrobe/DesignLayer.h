// The suit design popup ("csb/design_suit.csb"): makes the parts of one
// designed suit, one at a time, from material items and a gold or diamond
// price. A strip of part boxes along the top chooses the part; the popup
// shows its picture, name, rarity and eight style values, the recipe's
// materials as "<owned>/<needed>" cells (a tap opens the material's ways to
// obtain), the price on "btn_make", and "btn_suit" opens the suit showcase
// (SuitLayer) of this suit.
// "btn_way" opens the ways of the recipe's first material.
//
// A make re-tests that the part is not owned, every material suffices and
// both balances cover the recipe's gold and diamond prices (a short balance
// is refused with a tip, changing nothing); then the materials (never a
// last copy), the prices and the part granted by the obtained popup reach
// the file in one commit.
//
// Opened by the design centre, the chapter map's suit tip and the ways
// popup. The back button runs the close function and removes the popup
// 0.5 s later; the back key passes on (false). Every other button takes no
// tap for 0.5 s after one. Guide steps 55 and 56 run on every entry while
// item 109014 is not owned; 56 opens the ways of item 109004, and when they
// close with more than two copies owned step 58 presses "btn_make".
//
// Split by aspect: DesignLayer.cpp (building, the strip, the part shown,
// buttons, the guide) and DesignLayerMaking.cpp (the recipe, its materials
// and making).
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Items/PropTypes.h"
#include "TessoFramework/Layer/StudioLayer.h"

class ItemView;
class MakeSuit;
class UIButtonLayer;
class VirtualCurrencyLayer;
namespace engine::ui { class ScrollView; }

class DesignLayer : public StudioLayer {
public:
    using Callback = std::function<void()>;
    static constexpr int kZOrder = 100;
    static constexpr const char* kLayout = "csb/design_suit.csb";
    static constexpr const char* kMaterialLayout = "csb/materials_icon.csb";
    static constexpr int kCurrencyMask = 12;  // gold and diamonds
    static constexpr float kCloseDelay = 0.5f;
    static constexpr float kButtonLock = 0.5f;

    // Adds a new popup to the parent at kZOrder; `kind` 0 opens the suit's
    // first part. Null, with nothing added, without a parent or the layout.
    static DesignLayer* show(engine::Node* parent, int suitId, SORT kind, const Callback& onClose);
    static DesignLayer* create(int suitId, SORT kind, const Callback& onClose);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    // Stays open: the key goes on to the layers below.
    bool onBackKeyDown() override { return false; }
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    void onCheckBoxClick(engine::Ref* sender, CheckBoxEventType type) override;
    virtual bool init(int suitId, SORT kind, const Callback& onClose);
    std::string getDescription() const override { return "DesignLayer"; }

    // Redraws the part shown, its recipe and the owned badges of the strip.
    void refreshInfo();
    void noviveGuideNofication(engine::Ref* step);

    int getSuitId() const { return _suitId; }
    SORT getKind() const { return _kind; }
    // The English name of the part shown ("hair", "earrings", ...).
    const std::string& getPartName() const { return _partName; }
    int getTargetPartId() const { return _targetId; }
    ItemView* getMaterialGrid() const { return _grid; }
    engine::ui::ScrollView* getStrip() const { return _strip; }

private:
    using StudioLayer::init;
    DesignLayer() = default;

    void initCurrency();
    void initScrollView();
    void showPartInfo(const std::string& partName);
    void showPartDesignInfo(const std::string& partName);
    void showPrice();
    void initDesignGrid(int materialCount);
    void showItemInfo(engine::Node* cell, int index);
    void onItemClick(ItemView* grid, int index);
    // Opens the ways popup of a material; refreshes when it closes.
    void showMaterialWays(int itemId, int needed);
    // The suit showcase of this suit alone, on the UI layer.
    void showSuit();
    void lockButton(engine::Node* button);
    void close();
    // The checks a make repeats before it changes anything; false (with a
    // tip for a short balance) when one fails.
    bool canMake() const;
    void makePart();
    void showGuideStepAfterWays();

    int _suitId = 0;
    SORT _kind = SORT_HAIR;
    Callback _onClose;
    engine::ui::ScrollView* _strip = nullptr;  // a child of "Panel_ScrollView"
    ItemView* _grid = nullptr;                 // a child of "Panel_icon"
    std::string _partName = "hair";
    int _targetId = 0;
    MakeSuit* _recipe = nullptr;  // owned by the suit manager
    // (item id, needed) in column order: the numbering of the material cells.
    std::vector<std::pair<int, int>> _materials;
    VirtualCurrencyLayer* _currency = nullptr;
    UIButtonLayer* _buttons = nullptr;
    bool _canMake = true;
};
