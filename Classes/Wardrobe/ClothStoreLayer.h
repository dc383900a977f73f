// The clothes store ("csb/cloth_stroe.csb"): one clothing kind a tab, the
// props the story progress has put on sale, then, locked, those the next
// stage that opens any of that kind adds. A chosen cell shows the prop's
// details and dresses a mirrored try-on model in it alone, zoomed to the body
// part; "btn_buy" opens the order panel ("csb/order_goods.csb"), where a
// quantity is bought for gold or diamonds. The store also plays the guide's
// store lesson (steps 20 to 23) for a player without dress 102024.
//
// Opened over any screen by show(parent, prop, needed count, callback): the
// item-details popup focuses a needed prop, which opens its tab with the
// panel at the needed count; everyone else passes -1 and 0. Closing empties
// the worn-clothes record (the model dresses through it) and runs the callback.
//
// Split by aspect: ClothStoreLayer.cpp (opening, tabs, buttons, guide,
// closing), ClothStoreGrid.cpp (stock, cells, details, try-on) and
// ClothStoreOrder.cpp (the order panel and the purchase).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "Items/PropManager.h"
#include "Items/PropTypes.h"
#include "TessoFramework/Layer/StudioLayer.h"

namespace engine {
class ActionTimeline;
class Sprite;
}  // namespace engine
class ItemView;
class Prop;
class Protagonist;
class UIButtonLayer;
class VirtualCurrencyLayer;

class ClothStoreLayer : public StudioLayer {
public:
    using Callback = std::function<void()>;

    static constexpr int kZOrder = 2147483637;
    static constexpr const char* kLayout = "csb/cloth_stroe.csb";
    static constexpr const char* kCellLayout = "csb/stroe_icon.csb";
    static constexpr const char* kOrderLayout = "csb/order_goods.csb";
    static constexpr const char* kBackground = "bg/bg_store.png";
    static constexpr int kColumns = 4;
    static constexpr int kCurrencyMask = 12;  // gold and diamonds
    // The dress of stage 2 that the store lesson sells.
    static constexpr int kLessonDress = 102024;
    static constexpr float kZoomTime = 0.5f;
    static constexpr float kTabRelockTime = 0.5f;

    // Creates the store and adds it to the parent at kZOrder; null when the
    // layout cannot be loaded or there is no parent.
    static ClothStoreLayer* show(engine::Node* parent, int propId, int needCount, const Callback& onClose);
    static ClothStoreLayer* create(int propId, int needCount, const Callback& onClose);
    ~ClothStoreLayer() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    // The store stays: the key goes on to the screens below.
    bool onBackKeyDown() override { return false; }
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    void onCheckBoxClick(engine::Ref* sender, CheckBoxEventType type) override;
    virtual bool init(int propId, int needCount, const Callback& onClose);
    std::string getDescription() const override { return "ClothStoreLayer"; }

    // --- grid and try-on (ClothStoreGrid.cpp)
    // Fills the grid with the tab's stock and chooses its cell.
    void showItemGrid(SORT kind);
    // Chooses cell `index` (from 1); nothing for an empty tab or a cell it lacks.
    void itemClick(ItemView* view, int index);
    void changeModelSizeAndPos(SORT kind);

    // --- order panel (ClothStoreOrder.cpp)
    // Opens (or refreshes) the panel for the chosen prop when it is on sale.
    void showOrderGoods();
    // Quantity one up, or one down but never below 1.
    void modifyGoodsNum(bool up);
    // Buys the panel's quantity when the balance covers it; once a panel.
    void buyOrderGoods();

    // Empties the worn-clothes record, runs the callback and removes the store; once.
    void close();
    // Observer of "novice_guidance": answers the store lesson's steps.
    void noviveGuideNofication(engine::Ref* object);

    int getPropId() const { return _focusPropId; }
    int getNeedCount() const { return _needCount; }
    Prop* getCurProp() const { return _curProp; }
    bool isCurPropInStore() const { return _curPropInStore; }
    const PropList& getStoreProps() const { return _storeProps; }
    const PropList& getLockedProps() const { return _lockedProps; }
    int getLockedSubLevelId() const { return _lockedSubLevelId; }
    int getChooseIndex() const { return _chooseIndex; }
    engine::ui::CheckBox* getCurCheckBox() const { return _curCheckBox; }
    ItemView* getItemView() const { return _itemView; }
    Protagonist* getModel() const { return _model; }
    engine::Sprite* getBgSprite() const { return _bgSprite; }
    engine::Node* getOrderGoodsNode() const { return _orderGoodsNode; }
    VirtualCurrencyLayer* getCurrencyLayer() const { return _currencyLayer; }
    int getOrderQuantity() const { return _orderQuantity; }
    // The panel's price: unit price times quantity, in 64 bits so no quantity wraps it.
    int64_t getOrderTotal() const;

protected:
    ClothStoreLayer();

private:
    using StudioLayer::init;

    void initCurrency();
    void initGridAndAdapter();
    void addModel();
    void chooseFirstTab();
    void showItemInfo(engine::Node* cell, int index);
    // Details area of the chosen prop: badges, name, owned count, price, features.
    void showPropDetails();
    void buyOrderGoodsSuccess();
    // Plays "out" and then removes the panel; the ad follows a purchase only.
    void closeOrderGoods(bool afterPurchase);
    // The stage label "c-k" of the stage to clear before `stageId` opens.
    std::string stageBefore(int stageId) const;
    int unitPrice() const;
    void showTip(const std::string& text) const;

    ItemView* _itemView = nullptr;
    int _focusPropId = -1;
    int _needCount = 0;
    std::map<SORT, std::string> _sortTabNames;
    engine::ui::CheckBox* _curCheckBox = nullptr;
    PropList _storeProps;
    PropList _lockedProps;
    Prop* _curProp = nullptr;
    bool _curPropInStore = true;
    std::map<std::string, int> _tabChooseIndex;
    engine::Node* _orderGoodsNode = nullptr;
    Protagonist* _model = nullptr;
    bool _payByGold = true;
    bool _payByDiamond = false;
    Callback _closeCallback;
    UIButtonLayer* _btnLayer = nullptr;
    VirtualCurrencyLayer* _currencyLayer = nullptr;
    int _lockedSubLevelId = 0;
    engine::Sprite* _bgSprite = nullptr;
    int _chooseIndex = 1;

    // The panel's counted quantity; the texts only show it.
    int _orderQuantity = 1;
    // From an opening until a purchase or a tap outside starts the close.
    bool _orderOpen = false;
    engine::ActionTimeline* _orderTimeline = nullptr;  // run on the panel
    bool _closed = false;
};
