// The single-card reveal ("csb/draw_rare_card.csb" over the picture
// "res-normal/bg/chouka.jpg"): the clip "in", then the obtained popup of the
// drawn prop; when it is dismissed the reveal closes and runs its callback
// (the guided draw's next step). The draw has paid, granted and reported
// already (WishCardDraw), so the reveal only shows and may close at any
// moment: the back key closes it and is consumed. Taps during the clip reach
// nothing below.
#pragma once

#include <functional>

#include "TessoFramework/Layer/StudioLayer.h"

class WishCardOneLayer : public StudioLayer {
public:
    using Callback = std::function<void()>;
    static constexpr const char* kLayout = "csb/draw_rare_card.csb";
    static constexpr const char* kBackdrop = "res-normal/bg/chouka.jpg";
    static constexpr int kZOrder = 100;

    // Added to the parent at z 100; null (logged) without a parent or the layout.
    static WishCardOneLayer* show(engine::Node* parent, int propId, const Callback& callback);
    static WishCardOneLayer* create(int propId, const Callback& callback);

    void onEnter() override;
    void onExit() override;
    void onEnterTransitionDidFinish() override;
    // Closes the reveal; the key goes no further.
    bool onBackKeyDown() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual bool init(int propId, const Callback& callback);
    std::string getDescription() const override { return "WishCardOneLayer"; }

    // Shows the obtained popup of the prop (once).
    void showCardStand();
    // Runs the callback and removes the reveal; later calls do nothing.
    void close();
    void registerTouchEvent();
    bool isClosed() const { return _closed; }
    int getPropId() const { return _propId; }

private:
    using StudioLayer::init;
    WishCardOneLayer() = default;

    Callback _callback;
    int _propId = 0;
    bool _standShown = false;
    bool _closed = false;
};
