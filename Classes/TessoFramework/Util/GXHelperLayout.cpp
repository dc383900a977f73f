// GXHelper aspect: loading the layout files screens and cells are drawn from,
// their timelines, a call after a delay, and widget moves that keep the
// layout margins in step.
#include "TessoFramework/Util/GXHelper.h"
#include "platform/actions/Actions.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/core/RefVector.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/layout/LayoutLoader.h"
#include "platform/scene/Scene.h"
#include "platform/ui/LayoutPass.h"

namespace {

// Creates the layout parameter on first use, so the margin code below can read and write without a
// null check. Even a mere read therefore leaves the widget with a parameter.
engine::ui::LayoutParameter* layoutParameterOf(engine::ui::Widget* widget) {
    if (!widget->getLayoutParameter()) widget->setLayoutParameter(engine::ui::LayoutParameter::create());
    return widget->getLayoutParameter();
}

void storeMargin(engine::ui::Widget* widget, const engine::ui::Margin& margin) {
    layoutParameterOf(widget)->setMargin(margin);
}

// kMarginUnchanged is a marker compared exactly, so callers must pass the constant itself. With a
// current side of 12, a wanted 30 gives 30 and the marker gives 12.
float sideTo(float current, float wanted) { return wanted == GXHelper::kMarginUnchanged ? current : wanted; }
// The marker has to be caught before the addition, or it would be added to the side as if it were
// a distance.
float sideBy(float current, float delta) { return delta == GXHelper::kMarginUnchanged ? current : current + delta; }

}  // namespace

engine::Node* GXHelper::loadCSB(const std::string& file, const std::string& sizeNodeName) {
    engine::Node* root = engine::LayoutLoader::createNode(file);
    if (!root) {
        engine::log("GXHelper::loadCSB: no layout from \"%s\"", file.c_str());
        return nullptr;
    }
    return layoutCSB(root, sizeNodeName);
}

// An empty name sizes the root to the visible screen; otherwise the root takes the size of the
// named node. A name that is not found leaves the root's size as it was, without a log line.
engine::Node* GXHelper::layoutCSB(engine::Node* root, const std::string& sizeNodeName) {
    if (!root) return nullptr;
    // This first pass settles the named node's size before it is read; the second pass arranges
    // the children within the root's new size.
    engine::ui::doLayout(root);
    if (sizeNodeName.empty()) {
        root->setContentSize(engine::Director::getInstance()->getVisibleSize());
    } else if (engine::Node* sizeNode = findViewByName<engine::Node>(root, sizeNodeName, nullptr)) {
        root->setContentSize(sizeNode->getContentSize());
    }
    engine::ui::doLayout(root);
    return root;
}

engine::Node* GXHelper::loadNodeCSB(const std::string& file) {
    engine::Node* root = engine::LayoutLoader::createNode(file);
    if (!root) {
        engine::log("GXHelper::loadNodeCSB: no layout from \"%s\"", file.c_str());
        return nullptr;
    }
    return layoutNodeCSB(root);
}

engine::Node* GXHelper::layoutNodeCSB(engine::Node* root) {
    if (!root) return nullptr;
    // Laid out once so the first child has its size, then again at that size.
    engine::ui::doLayout(root);
    // A root without children keeps its own size; front() must not be called on an empty list.
    if (!root->getChildren().empty()) root->setContentSize(root->getChildren().front()->getContentSize());
    engine::ui::doLayout(root);
    return root;
}

// A null node still yields the timeline, not yet running, and the caller then has to run it.
// Choosing a clip is left to the caller in both cases.
engine::ActionTimeline* GXHelper::getActionTimeLine(const std::string& file, engine::Node* node) {
    engine::ActionTimeline* timeline = engine::LayoutLoader::createTimeline(file);
    if (timeline && node) node->runAction(timeline);
    return timeline;
}

engine::Node* GXHelper::loadRunCSBAction(const std::string& file, const std::string& clip, bool loop,
                                         const TimelineEndCallback& callback) {
    engine::Node* root = loadCSB(file, "");
    if (!root) return nullptr;
    engine::ActionTimeline* timeline = getActionTimeLine(file, root);
    if (!timeline) {
        // Nothing to play: the caller still hears the end, on the next step,
        // so a piece waiting to be removed is removed.
        engine::log("GXHelper::loadRunCSBAction: \"%s\" has no timeline", file.c_str());
        if (callback) {
            // The root may have no parent yet, so this reference keeps it alive until the delayed
            // call has run.
            engine::RefPtr<engine::Node> held(root);
            // A null node makes the running scene carry the delay, because the root is not on
            // stage yet. Callbacks must accept a null timeline, which is what they get on this
            // path.
            delayInvoked(0, [held, callback] { callback(held.get(), nullptr); }, nullptr);
        }
        return root;
    }
    engine::RefPtr<engine::ActionTimeline> keep(timeline);  // across the restart below
    // Ends the run that getActionTimeLine started, so the timeline is not run twice on the root.
    // Stopping also drops the action manager's hold on the timeline, which is why it is kept
    // above.
    root->stopAllActions();
    root->runAction(timeline);
    timeline->setLastFrameCallFunc([root, timeline, callback] {
        // Cleared first so that it fires once even for a looping clip; the
        // captured copies outlive the cleared function.
        TimelineEndCallback done = callback;
        engine::Node* doneRoot = root;
        engine::ActionTimeline* doneTimeline = timeline;
        doneTimeline->clearLastFrameCallFunc();
        if (done) done(doneRoot, doneTimeline);
    });
    timeline->play(clip, loop);
    return root;
}

engine::ui::Widget* GXHelper::loadWidgetFromJson(const std::string& file) {
    return engine::LayoutLoader::createWidget(file);
}

// The delay runs on a child of its own, so stopping the actions of the node does not cancel the
// call, while removing the node with cleanup does. The holder removes itself after the call.
std::string GXHelper::delayInvoked(float delay, const std::function<void()>& function, engine::Node* node) {
    engine::Node* holder = engine::Node::create();
    engine::Node* parent = node;
    if (!parent) {
        engine::Director* director = engine::Director::getInstanceIfExists();
        parent = director ? director->getRunningScene() : nullptr;
    }
    if (parent) {
        parent->addChild(holder);
        holder->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                   engine::CallFunc::create(function),
                                                   engine::RemoveSelf::create(true)));
    } else {
        engine::log("GXHelper::delayInvoked: no node and no running scene; the call is dropped");
    }
    // The returned text is a fresh random id that is not tied to the holder, so it cannot be used
    // to find or cancel the call. Making it takes 32 draws from the shared generator, also when
    // the call was dropped.
    return randomUUID(false);
}

void GXHelper::widgetMarginTo(engine::ui::Widget* widget, float left, float top, float right, float bottom) {
    if (!widget) return;
    const engine::ui::Margin m = layoutParameterOf(widget)->getMargin();
    storeMargin(widget, engine::ui::Margin(sideTo(m.left, left), sideTo(m.top, top), sideTo(m.right, right),
                                           sideTo(m.bottom, bottom)));
}

// Works like widgetMarginTo, but each value is added to the present side; kMarginUnchanged skips a
// side, as 0 would.
void GXHelper::widgetMarginBy(engine::ui::Widget* widget, float left, float top, float right, float bottom) {
    if (!widget) return;
    const engine::ui::Margin m = layoutParameterOf(widget)->getMargin();
    storeMargin(widget, engine::ui::Margin(sideBy(m.left, left), sideBy(m.top, top), sideBy(m.right, right),
                                           sideBy(m.bottom, bottom)));
}

// Returns an action that the caller must run on the widget. The final margin is worked out now and
// stored only when the move ends, so changes made to the margin meanwhile are overwritten.
engine::FiniteTimeAction* GXHelper::widgetMoveBy(engine::ui::Widget* widget, float duration, engine::Vec2 offset) {
    if (!widget) return nullptr;
    const engine::ui::Margin m = layoutParameterOf(widget)->getMargin();
    // Margins count inwards from their edges: moving right grows the left
    // margin and shrinks the right one, moving up the reverse for top and bottom.
    const engine::ui::Margin shifted(m.left + offset.x, m.top - offset.y, m.right - offset.x, m.bottom + offset.y);
    // A move without duration takes effect here, even if the returned action is never run. The
    // offset is then zeroed so that running the action does not move the widget a second time; it
    // merely stores the same margin again.
    if (duration == 0) {
        storeMargin(widget, shifted);
        widget->setPosition(widget->getPosition() + offset);
        offset = engine::Vec2(0, 0);
    }
    return engine::Sequence::create(engine::MoveBy::create(duration, offset),
                                    engine::CallFuncN::create([shifted](engine::Node* target) {
                                        // The margin goes to whatever node the action runs on; a
                                        // target that is not a widget moves but has no margin
                                        // stored.
                                        if (auto* w = dynamic_cast<engine::ui::Widget*>(target))
                                            storeMargin(w, shifted);
                                    }));
}
