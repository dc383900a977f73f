// The wish-card screen ("csb/draw_a_card.csb"): one face at a time, the
// diamond face ("浮光券", suit parts) first, then the gold face ("星光券",
// single props), each with a showcase of four figures that changes every
// 7 s. "left", "right" and, in the scene form, a horizontal swipe of more
// than 30 points switch faces with a 0.25 s slide behind a 0.3 s lock. The
// player draws one or ten cards (WishCardDraw), buys tickets in the shop
// "csb/order_goods.csb" or through the convert tip, and opens the pool list.
//
// Two forms: a scene (the hub's wish button, the mission centre's and the
// activity page's go buttons), whose "btn_back" goes back to the hub through
// the loading scene; and a layer in a host (the ways-to-obtain popup,
// showInNode), whose "btn_back" runs the host's close function and which has
// no swipe. The back key keeps the screen base's answer.
//
// The split by aspect: CardScene.cpp (creation, entering, buttons, guide),
// CardSceneFaces.cpp (faces, showcase, swipe), CardSceneDraws.cpp (draws,
// convert tip, counters), CardSceneShop.cpp (the ticket shop).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TessoFramework/Layer/StudioLayer.h"
#include "WishCards/CardPool.h"
#include "WishCards/TicketOrder.h"

namespace engine {
class ActionTimeline;
class Scene;
class Touch;
class Event;
}  // namespace engine
class UIButtonLayer;
class VirtualCurrencyLayer;

class CardScene : public StudioLayer {
public:
    using Callback = std::function<void()>;

    static constexpr const char* kLayout = "csb/draw_a_card.csb";
    static constexpr const char* kNameLayout = "csb/draw_a_card_name.csb";
    static constexpr const char* kShopLayout = "csb/order_goods.csb";
    static constexpr int kZOrder = 100;
    static constexpr int kCurrencyMask = 12;  // gold and diamonds
    static constexpr float kShowcaseInterval = 7.0f;
    static constexpr float kSlideTime = 0.25f;
    static constexpr float kSlideLock = 0.3f;
    static constexpr float kSwipeDistance = 30.0f;
    static constexpr const char* kDiamondShowcaseKey = "card_showcase_diamond";
    static constexpr const char* kGoldShowcaseKey = "card_showcase_gold";

    // A ClickEffectScene holding a new card screen (scene form).
    static engine::Scene* createScene();
    // A new card screen with that close function, added to the parent at z
    // 100 (layer form); null (logged) without a parent or the layout.
    static CardScene* showInNode(engine::Node* parent, const Callback& onClose);
    static CardScene* create();
    static CardScene* create(const Callback& onClose);

    bool init() override;
    virtual bool init(const Callback& onClose);
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    std::string getDescription() const override { return "CardScene"; }

    // Faces and showcase (CardSceneFaces.cpp).
    void switchCardFace(bool fromLeft);
    engine::Node* cardFace(bool diamondFace);
    void refreshDiamondCardFace(float dt);
    void refreshGoldCardFace(float dt);

    // Pools, draws and counters (CardSceneDraws.cpp).
    void getCardsDatas(bool diamondFace);
    Rarity getRarityByChance();
    Prop* getPropByRarity(Rarity rarity);
    void wishCardOne(const Callback& callback);
    void wishCardTen();
    void showTipConvert(int tickets);
    void refreshCardCount();
    void refreshCardBtn();

    // The ticket shop (CardSceneShop.cpp).
    void showOrderGoods();
    void modifyGoodsNum(bool up);
    void buyOrderGoods();

    // The guide's finished step: 32 draws one card, 33 presses "btn_back".
    void noviveGuideNofication(engine::Ref* step);

    bool isDiamondFace() const { return _diamondFace; }
    int getShowcaseIndex(bool diamondFace) const { return diamondFace ? _diamondIndex : _goldIndex; }
    const CardPool& getPool() const { return _pool; }
    engine::Node* getShopNode() const { return _shop; }
    int getOrderAmount() const { return _order ? _order->amount() : 0; }
    bool hasSwipe() const { return _swipeLayer != nullptr; }

protected:
    CardScene() = default;

private:
    bool initCommon();
    void addShowcaseTimer(bool diamondFace);
    void refreshShowcase(bool diamondFace);
    void closeOrderGoods();
    // A floating text tip at the middle of the screen, font size 24.
    static void showCentreTip(const std::string& text);
    // Takes the price of the face's tickets and shows the reward popup that grants them.
    void convertTickets(bool diamondFace, int tickets);

    float _touchStartX = 0;
    float _touchEndX = 0;
    bool _diamondFace = true;
    int _goldIndex = 1;
    int _diamondIndex = 1;
    VirtualCurrencyLayer* _currencyBar = nullptr;
    UIButtonLayer* _buttons = nullptr;
    CardPool _pool;
    Callback _onClose;
    engine::Node* _shop = nullptr;
    engine::ActionTimeline* _shopTimeline = nullptr;  // run on the shop node
    std::unique_ptr<TicketOrder> _order;
    engine::Node* _swipeLayer = nullptr;
    std::vector<std::string> _diamondNames;
    std::vector<std::string> _goldNames;
};
