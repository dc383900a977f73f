// The popup of one pet ("csb/pet_upgrade.csb"), opened over the pet house,
// with two tabs: feeding, where pet food raises the pet's level and the
// bonus of this level and the next shows, and travel, which unlocks a locked
// pet and sends an unlocked one travelling, counts its travel down, recalls it
// for diamonds and hands over the gift it brings back.
//
// A touch of any kind on "bg" closes it (an interstitial, a sound, the close
// function with the pet id). After any button's release the change function,
// when there is one, runs with "change_pet_state_noti" posted first, and that
// button takes no touch for 0.5 s. The back key keeps the screen base's
// answer: the popup stays open and the key passes on.
//
// Every action that spends or grants stores its price, its effect and its
// mission and activity reports in one commit. Files: PetUpgradeTravelLayer.cpp
// (creation, tabs, buttons, closing, the guide), PetFeedingTab.cpp and
// PetTravelTab.cpp.
#pragma once

#include <functional>
#include <string>

#include "TessoFramework/Layer/StudioLayer.h"

class PetTravelCfg;
class PetUnlockCfg;
class PetUpgradeCfg;

namespace engine {
namespace ui {
class Button;
}
}  // namespace engine

class PetUpgradeTravelLayer : public StudioLayer {
public:
    using ChangeCallback = std::function<void()>;
    using CloseCallback = std::function<void(int petId)>;
    static constexpr const char* kName = "PetUpgradeTravelLayer";
    static constexpr const char* kLayout = "csb/pet_upgrade.csb";
    static constexpr const char* kChangeNotification = "change_pet_state_noti";
    // The guide's pet and its steps.
    static constexpr int kGuidePet = 703;
    static constexpr int kGuideUnlock = 37;
    static constexpr int kGuideHouse = 38;
    static constexpr int kGuideTravel = 39;
    static constexpr int kGuideFeedTalk = 53;
    static constexpr int kGuideFeed = 54;

    // Named kName and added to the node at the z order; null (logged)
    // without a node or without the layout.
    static PetUpgradeTravelLayer* showInNode(engine::Node* node, int zOrder, int petId, bool showUpgrade,
                                             const ChangeCallback& onChange, const CloseCallback& onClose);
    static PetUpgradeTravelLayer* create(int petId, bool showUpgrade, const ChangeCallback& onChange,
                                         const CloseCallback& onClose);
    ~PetUpgradeTravelLayer() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    void onCheckBoxClick(engine::Ref* sender, CheckBoxEventType type) override;
    bool init(int petId, bool showUpgrade, const ChangeCallback& onChange, const CloseCallback& onClose);
    virtual void onWidgetClick(engine::Ref*, TouchEventType) {}

    // "Panel_4" for an unlocked pet; the chosen tab's "pic" and "Text_1".
    void showUpgradeAndTravelCbxState(bool upgrade);
    // Runs once: interstitial, sound, close function, removal.
    void close();
    // Steps 37 (unlock), 39 (travel, closing 0.5 s later) and 54 (feed).
    void noviveGuideNofication(engine::Ref* step);

    // --- feeding tab (PetFeedingTab.cpp)
    void showUpgradeLayer();
    void petEatFood(int n);
    void scheduleLoadingBar(float dt);

    // --- travel tab (PetTravelTab.cpp)
    void showTravelLayer();
    void initTravelTime();
    void countDown(float dt);
    void petStartTravel();
    void petEndTravel();
    void recallPet();
    void petQuikTravel() { recallPet(); }
    void afterGetGift();

    int getPetId() const { return _petId; }
    bool isUpgradeTabChosen() const { return _upgradeChosen; }
    bool isClosed() const { return _closed; }

private:
    using StudioLayer::init;
    PetUpgradeTravelLayer() = default;

    void fetchRecords();
    void installBackgroundClose();
    void chooseTab(bool upgrade);
    // The release tail: change notice and function, the button's 0.5 s lock.
    void afterRelease(engine::ui::Widget* button);
    void onFoodButton(TouchEventType type);
    // Feeding tab pieces.
    void fillBonusRows();
    void placeBarLight(float percent);
    int nextFood() const;
    bool isFeedingOver() const;
    void levelUp();
    // Travel tab pieces.
    void findTravelButtons();
    void showRewardIcons();
    void showRequirements();
    void showPrice();
    void showTravelState();
    void setRecallPrice(const char* format, int price);
    void unlockPet();
    void confirmUnlock();
    void confirmRecall();
    void takeGift();
    void refreshCurrencyBar();

    int _petId = 701;
    bool _upgradeChosen = true;
    ChangeCallback _onChange;
    CloseCallback _onClose;
    bool _unlocked = false;
    PetUnlockCfg* _unlockCfg = nullptr;  // records owned by the pet manager
    PetUpgradeCfg* _curUpgrade = nullptr;
    PetUpgradeCfg* _nextUpgrade = nullptr;
    PetTravelCfg* _curTravel = nullptr;
    engine::Node* _travelPanel = nullptr;
    engine::Node* _upgradePanel = nullptr;
    engine::ui::Button* _unlockButton = nullptr;
    engine::ui::Button* _recallButton = nullptr;
    engine::ui::Button* _travelButton = nullptr;
    engine::ui::Button* _giftButton = nullptr;
    int _recallPrice = 0;
    bool _levelUpPending = false;
    float _barStep = 0.0f;
    bool _backgroundCloses = false;
    bool _closed = false;
    bool _observing = false;
};
