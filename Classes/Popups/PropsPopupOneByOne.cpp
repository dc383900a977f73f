/*
 * Walks a list of props by a chain of callbacks. step counts the prop at _position and opens its
 * first popup; showItem leads to showSuit, showSuit to next, and next back to step until finish
 * runs the callback. A popup that does not open makes the chain move on directly, so the whole
 * sequence can run inside init.
 */
#include "Popups/PropsPopupOneByOne.h"

#include "Popups/PopPropGetLayer.h"
#include "Popups/PopSuitGetLayer.h"
#include "Popups/PopupLayout.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/scene/Scene.h"

namespace {

constexpr const char* kOwner = "PropsPopupOneByOne";

}  // namespace

PropsPopupOneByOne* PropsPopupOneByOne::show(const std::vector<Prop*>& props, bool suitSequence,
                                             const Callback& callback, bool count) {
    engine::Scene* scene = popuplayout::runningScene(kOwner);
    if (!scene) return nullptr;
    auto* controller = new PropsPopupOneByOne();
    if (!controller->init(props, suitSequence, callback, count)) {
        delete controller;
        return nullptr;
    }
    controller->autorelease();
    // Every popup may have failed inside init: the sequence is over already.
    if (controller->_finished) return nullptr;
    scene->addChild(controller, kZOrder);
    return controller;
}

bool PropsPopupOneByOne::init(const std::vector<Prop*>& props, bool suitSequence, const Callback& callback,
                              bool count) {
    for (Prop* prop : props) {
        if (prop) _props.pushBack(prop);
        else engine::log("PropsPopupOneByOne: a missing prop skipped");
    }
    // Checked before the first step, so a list of nothing but null props fails with no prop
    // counted and no callback run.
    if (_props.empty() || !CFLayer::init()) return false;
    _suitSequence = suitSequence;
    _callback = callback;
    _count = count;
    step();
    return true;
}

void PropsPopupOneByOne::step() {
    if (_position >= _props.size()) {
        finish();
        return;
    }
    Prop* prop = _props.at(_position);
    if (_count) prop->updateCounts(1);
    // In the suit sequence a prop of suit 7 goes straight to its suit popup, while one with suit
    // id 0 takes the item path.
    if (_suitSequence && prop->getSuitId() != 0) showSuit();
    else showItem();
}

void PropsPopupOneByOne::showItem() {
    // Held by the popup's callback: the sequence outlives a controller taken
    // off the scene while a popup is up.
    engine::RefPtr<PropsPopupOneByOne> self(this);
    if (!PopPropGetLayer::showInNode(_props.at(_position)->getId(), [self] { self->showSuit(); })) showSuit();
}

void PropsPopupOneByOne::showSuit() {
    Prop* prop = _props.at(_position);
    engine::RefPtr<PropsPopupOneByOne> self(this);
    if (prop->getSuitId() == 0 || !PopSuitGetLayer::showInNode(prop->getId(), [self] { self->next(); })) next();
}

void PropsPopupOneByOne::next() {
    ++_position;
    step();
}

void PropsPopupOneByOne::finish() {
    if (_finished) return;
    _finished = true;
    // Leaving the parent may drop the last other reference; self keeps the controller alive until
    // this method returns.
    engine::RefPtr<PropsPopupOneByOne> self(this);
    if (_callback) _callback();
    removeFromParent();
}
