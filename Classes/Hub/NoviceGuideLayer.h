// The novice guide overlay: plays a list of guide steps over a screen, one at
// a time. For each step it waits the step's delay, then shows what its guide
// way asks for (a dialogue, a dark mask with a hole over the target, a
// tapping hand on the target) and waits for the completing tap. It swallows
// every touch while it is on screen.
//
// After each completed step it stores the step's finished flag and posts
// "novice_guidance" with the step's NoviceGuide record, then shows the next
// step, or removes itself after the last. The overlay never performs the
// guided action: a screen that observes "novice_guidance" does, usually by
// pressing the guided button itself. The list is played as given: the caller
// skips finished steps (NoviceGuideManager::judgeFinishTargetGuide).
//
// The hand and its tappable area are children of the target node; the guided
// action may destroy the target (a popup closing), so the overlay holds its
// own references and stops when its parent leaves the stage during the post.
#pragma once

#include <vector>

#include "Hub/NoviceGuide.h"
#include "platform/core/RefVector.h"
#include "platform/scene/Layer.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class LayerColor;
class Touch;
}  // namespace engine

class NoviceGuideLayer : public engine::Layer {
public:
    // The notification posted after every completed step; its object is the
    // step's NoviceGuide record.
    static constexpr const char* kNotification = "novice_guidance";
    // Above everything else on the parent.
    static constexpr int kZOrder = 2147483647;

    static constexpr const char* kDialogueLayout = "csb/guide.csb";
    static constexpr const char* kDialogueText = "txt_guide";
    static constexpr const char* kCircleStencil = "res-normal/piblic/shade_circle.png";
    static constexpr const char* kRectangleStencil = "res-normal/piblic/shade_rectangle.png";
    static constexpr const char* kHandSkeleton = "spine_par/guide_effect/guidance_click.json";
    static constexpr const char* kHandAtlas = "spine_par/guide_effect/guidance_click.atlas";
    static constexpr const char* kHandAnimation = "eff_click";
    static constexpr const char* kClippingName = "clipping";
    // A touch whose move steps more than this in x or y is a drag, not a tap.
    static constexpr float kTapSlop = 5.0f;

    // Adds an overlay for the steps, in this order, to the parent at kZOrder
    // and starts the first. Null, and nothing added, when the parent is null
    // or the table knows none of the ids.
    static NoviceGuideLayer* showNoviceGuide(engine::Node* parent, int id);
    static NoviceGuideLayer* showNoviceGuide(engine::Node* parent, std::vector<int> ids);
    static NoviceGuideLayer* showGuide(engine::Node* parent, std::vector<int> ids);

    // An autoreleased overlay whose first step has started; null when the
    // table knows none of the ids.
    static NoviceGuideLayer* create(std::vector<int> ids);
    bool initWithConfigFile(std::vector<int> ids);
    ~NoviceGuideLayer() override;

    // After the delay, puts the hand on the current target at the offset.
    void delayShowHintClick(float delay, engine::Vec2 offset);

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    // A hand left on a target outside the overlay would keep swallowing
    // touches there: it goes when the overlay is cleaned up, with the target.
    void cleanup() override;
    std::string getDescription() const override { return "NoviceGuideLayer"; }

    // The step on screen (or waiting its delay), the node it points at, its
    // hand and the mask; null before there is one.
    NoviceGuide* getCurrentGuide() const { return _curGuide; }
    engine::Node* getTargetNode() const { return _targetNode.get(); }
    engine::Node* getHand() const { return _hand.get(); }
    engine::LayerColor* getMask() const { return _mask; }

private:
    NoviceGuideLayer() = default;

    void showCurGuide();
    void showGuideWay();
    void showConversation();
    void showConversationAndClick(bool withHand);
    void showClick(bool withHand);
    void setConversationPos();
    void showHintClick(engine::Node* target, engine::Vec2 offset);
    void showHandClickAnimaiton(engine::Node* target, engine::Vec2 position);
    void respondFullScreenClick();
    void respondPartClick(engine::Node* target);

    // The node at the end of the step's path, or the running scene.
    engine::Node* findTarget() const;
    // Loads the dialogue onto the holder, places it and shows the step's text.
    void addConversation(engine::Node* holder);
    // The inverted clipping of the mask with its hole over the target.
    void addHighlight();
    void listen(engine::Node* node);
    void removeHand();
    void completeStep(bool partClick);
    bool isPartClick() const;

    engine::RefPtr<engine::EventListenerTouchOneByOne> _listener;
    engine::Node* _dialogue = nullptr;  // a child of the mask or the overlay
    engine::RefPtr<engine::Node> _hand;
    engine::RefPtr<engine::Node> _targetNode;
    engine::LayerColor* _mask = nullptr;  // the overlay's first child
    engine::RefVector<NoviceGuide> _guides;
    size_t _nextIndex = 0;
    NoviceGuide* _curGuide = nullptr;  // held by _guides
    bool _moved = false;
};
