// The ten-card reveal ("csb/draw_a_card_ten.csb"): a rare-card opening
// effect, then ten cards face down ("csb/draw_a_card_icon.csb" cells on the
// buttons "Button_1" to "Button_10" of "Panel_1"). A tapped card turns and
// shows the prop's rarity badge, icon and name, a light effect above rarity
// 1, and, on the first card of a prop the player did not own before the
// draw, the "new" badge and the obtained popup; "btn_skip" turns the rest at
// once and shows the obtained popups of the first new cards among them, one
// by one. The draw has granted and reported everything already
// (WishCardDraw): the reveal only shows. Once every card is turned
// "btn_back" shows and closes it. The back key leaves it open (the screen
// base's answer).
#pragma once

#include <functional>
#include <vector>

#include "Items/PropManager.h"
#include "TessoFramework/Layer/StudioLayer.h"

class WishCardTenLayer : public StudioLayer {
public:
    using Callback = std::function<void()>;
    static constexpr const char* kLayout = "csb/draw_a_card_ten.csb";
    static constexpr const char* kOpeningLayout = "csb/draw_rare_card.csb";
    static constexpr const char* kCardLayout = "csb/draw_a_card_icon.csb";
    static constexpr const char* kBackdrop = "bg/chouka.jpg";
    static constexpr const char* kLightSkeleton = "spine_par/card_effect/eff_card22.json";
    static constexpr const char* kLightAtlas = "spine_par/card_effect/eff_card2.atlas";
    static constexpr float kLightScale = 2.3f;
    static constexpr int kCards = 10;
    static constexpr int kZOrder = 100;

    // firstNew: per card, the first card of a prop new to the player (as the
    // draw found it). Added to the parent at z 100; null (logged) without a
    // parent or the layout.
    static WishCardTenLayer* show(engine::Node* parent, const PropList& props, const std::vector<bool>& firstNew,
                                  const Callback& callback);
    static WishCardTenLayer* create(const PropList& props, const std::vector<bool>& firstNew,
                                    const Callback& callback);

    void onEnter() override;
    void onExit() override;
    void onEnterTransitionDidFinish() override;
    bool onBackKeyDown() override;
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    void onCheckBoxClick(engine::Ref* sender, CheckBoxEventType type) override;
    virtual bool init(const PropList& props, const std::vector<bool>& firstNew, const Callback& callback);
    std::string getDescription() const override { return "WishCardTenLayer"; }

    void showStarEffect();
    void initTenCardNode();
    void clickBtnSkip();
    // Shows "btn_back" and hides "btn_skip" once every card is turned.
    void checkCardsShowFinish();
    void addSpineLightPar(engine::Node* node, int rarity);
    // Plays "out", then runs the callback and removes the reveal; once.
    void close();

    int getTurnedCount() const { return _turned; }
    int getCardCount() const { return _cardCount; }

private:
    using StudioLayer::init;
    WishCardTenLayer() = default;

    // The cell of card n (1 to 10), null when its button is missing.
    engine::Node* cardCell(int n) const;
    // Turns card n face up; with badge the "new" badge shows on a first new card.
    void turnCard(int n, bool badge);
    void showObtained(const std::vector<Prop*>& props);

    Callback _callback;
    PropList _props;
    int _turned = 0;
    std::vector<bool> _firstNew;
    std::vector<bool> _isTurned;
    int _cardCount = 0;
    bool _closing = false;
};
