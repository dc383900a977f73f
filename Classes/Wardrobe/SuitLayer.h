// The suit showcase ("csb/suit.csb"): a list of suits shown one at a time on
// the protagonist, paged with "left" and "right" (wrapping round), with the
// suit's name, the share of its parts the player owns, its reward, a parts
// list over the screen and, once every part is owned, the reward claimed once.
//
// Two models take turns: "model_in" on screen and "model_out" off it, their
// names swapped when a page change ends. The claim stores its flag
// ("key_get_suit_reward_<id>") and the reward popup grants both currencies in
// one commit. The back key passes on; "btn_back" closes.
//
// Split by aspect: SuitLayer.cpp (building, buttons, models and paging),
// SuitLayerParts.cpp (the parts list and the touch mask) and
// SuitLayerReward.cpp (the collection bar and the claim).
#pragma once

#include <functional>
#include <string>

#include "Items/SuitManager.h"
#include "TessoFramework/Layer/StudioLayer.h"

class ItemView;
class Protagonist;
class UIButtonLayer;
namespace engine {
class Event;
class Touch;
}  // namespace engine

class SuitLayer : public StudioLayer {
public:
    using Callback = std::function<void()>;

    static constexpr const char* kLayout = "csb/suit.csb";
    static constexpr const char* kCellLayout = "csb/clothes_map_icon.csb";
    static constexpr const char* kButtonsLayout = "csb/btn_back.csb";
    static constexpr const char* kStars = "particle/star_1.plist";
    static constexpr const char* kRewardKeyPrefix = "key_get_suit_reward_";
    static constexpr const char* kMaskName = "layer_mask";
    static constexpr int kZOrder = 100;
    static constexpr int kButtonsTag = 100;
    static constexpr float kModelScale = 1.2f;
    static constexpr float kModelDrop = 460.0f;
    static constexpr float kCellScale = 0.85f;
    static constexpr float kSlideSeconds = 0.25f;
    static constexpr float kSlideLockSeconds = 0.3f;
    static constexpr float kTapRestSeconds = 0.5f;

    // Creates the showcase and adds it to the parent at kZOrder; null (and
    // nothing added) when the layout cannot be loaded or the list is empty.
    static SuitLayer* show(engine::Node* parent, const SuitList& suits, const Callback& onClose);
    static SuitLayer* create(const SuitList& suits, const Callback& onClose);
    ~SuitLayer() override;

    bool init(const SuitList& suits, const Callback& onClose);
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // False: the showcase stays and the key goes on to the older layers.
    bool onBackKeyDown() override;
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    void onCheckBoxClick(engine::Ref* sender, CheckBoxEventType type) override;
    std::string getDescription() const override { return "SuitLayer"; }

    // Runs the close callback, then leaves the parent.
    void close();

    // "key_get_suit_reward_<id>".
    static std::string rewardKey(int suitId);

    int getPosition() const { return _position; }
    int getCurrentSuitId() const { return _currentSuitId; }
    bool isSuitGridShown() const { return _gridShown; }
    ItemView* getSuitGrid() const { return _grid; }
    const engine::RefVector<Prop>& getParts() const { return _parts; }

private:
    SuitLayer();

    // SuitLayer.cpp
    void initModel();
    Protagonist* addModel(const char* name, float x, int suitId);
    void switchFace(bool toLeft);
    void modelDress(Protagonist* model, int suitId);
    void showSuitName(int suitId);
    void restButton(engine::Node* button);

    // SuitLayerParts.cpp
    void registerTouchEvent();
    void initSuitGrid();
    void showSuitGrid(int suitId);
    void hideSuitGrid();
    void onItemClick(ItemView* grid, int index);
    void showItemInfo(engine::Node* cell, int index);
    void showPropDetail(Prop* item);
    void setInterfaceVisibel(bool visible);

    // SuitLayerReward.cpp
    void changeCollectProgress(int suitId);
    void showSuitReward();
    // The bar reads 100: every part owned (a suit without parts never is).
    bool isCollected() const;

    SuitList _suits;
    Callback _onClose;
    bool _gridShown = false;
    bool _inviting = false;  // the timeline loops "get"
    int _position = 1;
    int _currentSuitId = -1;
    engine::Node* _touchMask = nullptr;  // a child of "bg"
    ItemView* _grid = nullptr;           // a child of "suit_content"
    engine::RefVector<Prop> _parts;
    UIButtonLayer* _buttons = nullptr;   // a child of the UI layer
};
