// The collection book ("csb/illustrated_handbook.csb"): the suit map, one
// cell a suit kind with how many of its suits are complete (a tap opens the
// showcase of that kind on the running scene), and the clothes map, every
// item of the chosen tab with the items owned first and the share owned (a
// tap opens the item's details). The clothes map has the main tabs and,
// behind "ornament", the accessory tabs; each row remembers its tab.
//
// Each grid is made the first time its map shows and then only hidden and
// shown. The back key passes on; "btn_back" closes.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Items/PropManager.h"
#include "Items/PropTypes.h"
#include "TessoFramework/Layer/StudioLayer.h"

class ItemView;
class UIButtonLayer;

enum Illustration : int {
    ILLUSTRATION_SUIT = 0,
    ILLUSTRATION_CLOTHES = 1,
};

class IllustrationLayer : public StudioLayer {
public:
    using Callback = std::function<void()>;

    static constexpr const char* kLayout = "csb/illustrated_handbook.csb";
    static constexpr const char* kSuitCellLayout = "csb/suit_map_icon.csb";
    static constexpr const char* kButtonsLayout = "csb/btn_back.csb";
    static constexpr const char* kMusic = "sounds/bg/index&dress.mp3";
    static constexpr int kZOrder = 2147483637;
    static constexpr int kButtonsTag = 100;
    static constexpr int kSuitColumns = 2;
    static constexpr int kClothesColumns = 3;

    // Creates the book and adds it to the parent at kZOrder; null (and
    // nothing added) when the layout cannot be loaded.
    static IllustrationLayer* show(engine::Node* parent, Illustration map, const Callback& onClose);
    static IllustrationLayer* create(Illustration map, const Callback& onClose);
    ~IllustrationLayer() override;

    bool init(Illustration map, const Callback& onClose);
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    // False: the book stays and the key goes on to the older layers.
    bool onBackKeyDown() override;
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    void onCheckBoxClick(engine::Ref* sender, CheckBoxEventType type) override;
    std::string getDescription() const override { return "IllustrationLayer"; }

    // Runs the close callback, then leaves the parent.
    void close();

    // The kinds a tab lists: its row's kind, the eight main or five accessory
    // kinds for "all" and "all_ornament", none for "ornament" or another name.
    static std::vector<SORT> kindsOfTab(const std::string& tab);

    Illustration getMapShown() const { return _map; }
    const std::string& getMainTab() const { return _mainTab; }
    const std::string& getOrnamentTab() const { return _ornamentTab; }
    bool isOrnamentMode() const { return _ornamentMode; }
    const PropList& getListedItems() const { return _items; }
    ItemView* getSuitGrid() const { return _suitGrid; }
    ItemView* getClothesGrid() const { return _clothesGrid; }

private:
    IllustrationLayer();

    // Shows that grid and hides the other; false while the shown one is still to be made.
    static bool swapGrids(ItemView* shown, ItemView* hidden);
    void initGridSuitAdapter();
    void initGridClothAdapter();
    ItemView* makeGrid(const char* panelName, const engine::Size& cellSize, int columns, const char* cellLayout);
    void showItemGrid();
    void getMatchClothProp();
    void itemClick(ItemView* grid, int index);
    void showItemInfo(engine::Node* cell, int index);
    void showSuitCell(engine::Node* cell, int kind);
    void showMapMarks(const char* buttonName, bool shown);
    // The tab whose row shows: the ornament tab in ornament mode, else the main tab.
    const std::string& currentTab() const { return _ornamentMode ? _ornamentTab : _mainTab; }

    ItemView* _suitGrid = nullptr;     // a child of "Panel_suit"
    ItemView* _clothesGrid = nullptr;  // a child of "Panel_cloth"
    std::map<std::string, SORT> _tabs;
    std::string _mainTab = "all";
    std::string _ornamentTab = "all_ornament";
    Illustration _map = ILLUSTRATION_SUIT;
    PropList _items;
    bool _ornamentMode = false;
    Callback _onClose;
    UIButtonLayer* _buttons = nullptr;  // a child of the UI layer
};
