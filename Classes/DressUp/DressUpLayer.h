// The dress-up screen: the protagonist dressed from the clothes and suits the
// player owns, for a story stage (the stage's demanded style feature), against
// a versus opponent (its feature) or in free style (no feature). The mode is
// read from the scene arguments (DressUpMode.h).
//
// Built from "csb/dress.csb": the model holder "model" in the content layer,
// the item grid in the panel "content", the score panel "grade", the category
// buttons on the menu levels "first_menu" (kinds and "suit"), "second_menu"
// (accessories) and the list levels "third_first_menu" / "third_second_menu",
// each switch played by a clip of the layout's timeline; the corner buttons
// "csb/btn_back.csb" in the UI layer.
//
// What the model wears is RoleClothingManager's worn record, kept by the model
// (dressing mode: wearing a worn item again takes it off). Trying an item on
// first asks every worn item whether it clashes (its clash kinds, then its
// clash ids); a clash refuses the item with a tip naming both kinds.
//
// The class is split by aspect: DressUpLayer.cpp (creation, layout),
// DressUpButtons.cpp (the button table, long press, cell filling),
// DressUpTryOn.cpp (try-on, idle animation, outfit-restoring callbacks),
// DressUpScore.cpp (the score panel), DressUpMenus.cpp (menu levels, lists,
// badges), DressUpHistory.cpp (undo, redo, take-all-off, selection),
// DressUpLifecycle.cpp (enter, leave, the touch layer, ads, guide steps),
// DressUpPhoto.cpp (the photo panel and the share reward) and
// DressUpConfirm.cpp (the outfit confirmation and the model pictures).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "DressUp/DressUpMode.h"
#include "DressUp/RoleClothingManager.h"
#include "Items/PropManager.h"
#include "Items/SuitManager.h"
#include "TessoFramework/Layer/StudioLayer.h"
#include "TessoFramework/YRAdsDelegate.h"

namespace engine {
class EventListenerTouchOneByOne;
class Scene;
namespace ui { class Button; }
}  // namespace engine
class ItemView;
class PopDetailsLayer;
class Protagonist;
class SubLevelCfg;
class UIButtonLayer;
namespace engine { class Image; class Layer; class RenderTexture; class Touch; class Event; }

class DressUpLayer : public StudioLayer, public YRAdsDelegate {
public:
    using ExitCallback = std::function<void(bool)>;

    static constexpr const char* kLayout = "csb/dress.csb";
    static constexpr const char* kCellLayout = "csb/dress_icon.csb";
    static constexpr const char* kFreeStyleCellLayout = "csb/dress2_icon.csb";
    static constexpr const char* kButtonsLayout = "csb/btn_back.csb";
    static constexpr const char* kDressedKey = "key_dressed";
    static constexpr const char* kEmptyCategoryTip = "你还没有获得这类物品哦";
    static constexpr const char* kClashTip = "选择的%s和已经穿搭的%s不配哦";
    static constexpr const char* kFirstMenu = "first_menu";
    static constexpr const char* kSecondMenu = "second_menu";
    static constexpr const char* kThirdFirstMenu = "third_first_menu";
    static constexpr const char* kThirdSecondMenu = "third_second_menu";
    static constexpr int kNewBadgeTag = 1144;
    static constexpr int kMustWearBadgeTag = 1133;
    // The "ornaments" button's tag: it lists nothing, it opens the accessories.
    static constexpr int kOrnamentsTag = 114;
    static constexpr int kCornerButtonsZOrder = 100;
    static constexpr int kCornerButtonsTag = 100;
    // Stage 3 is always dressable with this earring.
    static constexpr int kStage3Prop = 109003;
    static constexpr const char* kClickSound = "sounds/ui/bt_common.mp3";
    static constexpr const char* kMusic = "sounds/bg/index&dress.mp3";
    static constexpr const char* kCameraSound = "sounds/ui/bt_camera.mp3";
    static constexpr const char* kPhotoLayout = "csb/photo.csb";
    static constexpr const char* kPhotoBackdrop = "res-normal/bg/take_photo.jpg";
    static constexpr const char* kDressBackdrop = "res-normal/bg/dress.png";
    static constexpr const char* kPhotoLogo = "bg/photo_logo.png";
    static constexpr const char* kShareRewardKey = "share_freestyle_photo";
    static constexpr const char* kSharedText = "分享穿搭";
    static constexpr const char* kSavedTitle = "保存成功!";
    static constexpr const char* kFreestyleEvent = "Freestyle_Complete";
    static constexpr const char* kStaleVersusPicture = "pk_model_1.png";
    static constexpr const char* kModelPicture = "model.png";
    static constexpr const char* kModelHeadPicture = "model_head.png";
    static constexpr const char* kTouchLayerName = "layer_mask";
    static constexpr const char* kGuideNotification = "novice_guidance";
    static constexpr const char* kSaveSuitNotification = "save_suit";
    static constexpr const char* kHintPlacement = "main";
    static constexpr int kShareRewardDiamonds = 5;
    static constexpr int kTouchLayerZOrder = 90;
    static constexpr int kPhotoPanelZOrder = 100;
    static constexpr int kOutfitsCheckBoxTag = 99;
    static constexpr float kButtonLockTime = 0.5f;

    // A new ClickEffectScene holding a new screen; the caller runs, replaces
    // or pushes it. A screen that cannot be made leaves the scene empty.
    static engine::Scene* scene(int subLevelId, int pkId, bool freeStyle, bool pushed,
                                const ExitCallback& exitCallback);
    // Null when init fails.
    static DressUpLayer* create(int subLevelId, int pkId, bool freeStyle, bool pushed,
                                const ExitCallback& exitCallback);
    ~DressUpLayer() override;

    bool init(int subLevelId, int pkId, bool freeStyle, bool pushed, const ExitCallback& exitCallback);
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    std::string getDescription() const override { return "DressUpLayer"; }

    void setDressPopSceneExitFunc(const ExitCallback& callback) { _exitCallback = callback; }

    // --- try-on (DressUpTryOn.cpp)
    // Tries one item on; afterwards isDressClashed() tells whether it was refused.
    void modelDressUp(int propId);
    void aboutModelDressup(int cell, Prop* prop);
    void aboutModelDressSuit(int cell);
    void onItemClick(ItemView* view, int cell);
    // Handed to the clothes store: puts the saved record back (the store
    // cleared it) and refreshes the list and the badges.
    std::function<void()> makeRestoreRecordCallback();
    // Handed to the ways-to-obtain popup: dresses the saved record again.
    std::function<void()> makeRedressCallback();

    // --- buttons and cells (DressUpButtons.cpp)
    // Acts on the ended phase only; the tapped button is locked for
    // kButtonLockTime afterwards (except versus "btn_back").
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    void onCheckBoxClick(engine::Ref* sender, CheckBoxEventType type) override {}
    void showItemInfo(engine::Node* cell, int index);
    // The details card stays while the finger is down.
    void onItemLongClick(ItemView* view, int cell);
    void onItemLongClickRelease();
    // The background and content layers at the visible size with the logo in
    // the corner; the caller owns one reference. Null when nothing renders.
    engine::Image* capturePhoto();

    // --- lifecycle, touch layer, ads and guide (DressUpLifecycle.cpp)
    void exitDress();
    void registerTouchEvent();
    void removeTouchEvent();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onAdsLoaded(int placement) override;
    void onAdsRewarded(int kind, std::string key, int amount, bool skipped) override {}
    void noviveGuideNofication(engine::Ref* step);
    void refreshGuidanceSuit(engine::Ref* object);
    void refreshGuidanceNode();

    // --- photo panel and sharing (DressUpPhoto.cpp)
    void setPhotoInterfaceVisible(bool show);
    // The share result; the bridge calls it on the engine thread.
    void onSocialNeworkResult(int result);
    void showSocialNeworkResultUI();

    // --- confirmation (DressUpConfirm.cpp)
    // The must-wear checks, then wearTopBottomOrDress.
    void clickBtnConfirm();
    // The outfit rule, the pictures and the hand-over by mode.
    void wearTopBottomOrDress(bool outfitComplete);
    // The story's way to the result: through the pet choice when it is unlocked.
    void showChoosePet(bool petUnlocked);
    // The invisible holder "model" drawn into "model.png" in the writable path.
    bool saveModelPicture();
    // Confirm presses handled (whatever they led to).
    int getConfirmCount() const { return _confirmCount; }

    // --- score panel (DressUpScore.cpp)
    void initStarScore();
    void changeStarScore();

    // --- menus, lists and badges (DressUpMenus.cpp)
    void exchangeSecondMenu(std::string level, std::string clip);
    void showMenuAction(std::string level, std::string clip);
    void setSeconMenuState(std::string level);
    void addNewTag();
    void addMustWearTag();
    PropList sortPropListByNew(PropList list);
    SuitList sortSuitListByNew(SuitList list);
    // A tap on the screen outside the buttons: one menu level back (nothing
    // during a clip or on the first menu). The touch layer calls it.
    void menuTapBack();

    // --- history (DressUpHistory.cpp)
    void modifyDressOrder(int propId);
    void revokeDress();
    void resumeDress();
    void removeDress();
    void changeSelectLight();

    // --- what the screen shows
    DressUpMode getMode() const { return readDressUpMode(_pkId, _isFreeStyle, _isPushed); }
    int getSubLevelId() const { return _subLevelId; }
    int getPkId() const { return _pkId; }
    int getRequiredFeature() const { return _requiredFeature; }
    int getMustWearPropId() const { return _mustWearPropId; }
    Protagonist* getModel() const { return _model; }
    ItemView* getItemGrid() const { return _itemGrid; }
    UIButtonLayer* getCornerButtons() const { return _cornerButtons; }
    const PropList& getPropList() const { return _propList; }
    const SuitList& getSuitList() const { return _suitList; }
    engine::ui::Button* getCurrentTabButton() const { return _currentTabButton; }
    bool isMenuAnimating() const { return _menuAnimating; }
    bool isFirstMenuShown() const { return _firstMenuShown; }
    bool isSecondMenuShown() const { return _secondMenuShown; }
    bool isThirdFirstMenuShown() const { return _thirdFirstMenuShown; }
    bool isThirdSecondMenuShown() const { return _thirdSecondMenuShown; }
    const std::vector<int>& getDressHistory() const { return _dressHistory; }
    int getHistoryCursor() const { return _historyCursor; }
    const std::string& getIdleAnimationName() const { return _idleAnimationName; }
    bool isDressClashed() const { return _dressClashed; }
    bool isPhotoSaved() const { return _photoSaved; }
    bool isPhotoPanelShown() const { return _photoPanelShown; }
    engine::Node* getPhotoPanel() const { return _photoPanel; }
    PopDetailsLayer* getDetailsPopup() const { return _detailsPopup; }
    engine::Layer* getTouchLayer() const { return _touchLayer; }

    // The dressed key of an item ("key_dressed_<id>"); an owned item whose
    // key is unset counts as new.
    static std::string dressedKey(int id);
    static bool isDressed(int id);

protected:
    DressUpLayer();

private:
    void buildModel();
    void buildSelectLayer();
    void buildUIview();
    // The category button of that name under the layout root, or null.
    engine::ui::Button* findCategoryButton(const std::string& name) const;
    // Chooses a category by the tapped button's name; false when it names none.
    bool chooseCategory(engine::ui::Button* button, const std::string& name);
    // Shows the cell's marker without ever hiding it when already shown.
    void selectCell(int cell);
    // Cell n of the grid (tag 1000 + n), or null.
    engine::Node* cellNode(int cell) const;
    // The floating tip at the screen's centre (dropped while another shows).
    static void showTip(const std::string& text);
    // Sets the dressed key; the caller flushes once.
    static void markDressed(int id);
    // Restores the saved record, then refreshes the list and badges.
    void restoreRecord(const ClothingRecord& saved);
    void redress(const ClothingRecord& saved);
    // The first matching row of the button table; false for the rows that
    // skip the lock (versus "btn_back").
    bool dispatchButton(engine::ui::Button* button, const std::string& name);
    void tapBack();
    void saveOrShare(const std::string& name);
    // A guided tap on the named button under the layout root.
    void guidedTap(const std::string& name);
    // The holder "model" drawn at the confirmation's offset; null when it cannot be.
    engine::RenderTexture* captureModel();
    // Saves into the writable path; false (logged) without a picture or when it cannot be written.
    static bool savePicture(engine::RenderTexture* picture, const char* file);
    void saveHeadPicture(engine::RenderTexture* model);
    void showEntryGuide();

    ExitCallback _exitCallback;
    int _subLevelId = 0;
    Protagonist* _model = nullptr;  // a child of the holder "model"
    ItemView* _itemGrid = nullptr;  // a child of "content"
    PropList _propList;
    SuitList _suitList;
    engine::EventListenerTouchOneByOne* _touchListener = nullptr;  // held by the dispatcher
    engine::Layer* _touchLayer = nullptr;                         // "layer_mask", a child
    bool _menuAnimating = false;
    int _touchMoveDistance = 0;
    bool _firstMenuShown = false;
    bool _secondMenuShown = false;
    bool _thirdFirstMenuShown = false;
    bool _thirdSecondMenuShown = false;
    engine::ui::Button* _currentTabButton = nullptr;  // a node of the layout
    std::vector<int> _dressHistory;
    int _historyCursor = -1;
    SubLevelCfg* _stageConfig = nullptr;  // held by the stage tables
    int _mustWearPropId = 0;
    int _pkId = 0;
    bool _isFreeStyle = false;
    bool _photoSaved = false;
    bool _isPushed = false;
    PopDetailsLayer* _detailsPopup = nullptr;
    int _requiredFeature = 0;
    UIButtonLayer* _cornerButtons = nullptr;  // a child of the UI layer
    std::string _idleAnimationName;
    bool _dressClashed = false;
    bool _photoPanelShown = false;
    engine::Node* _photoPanel = nullptr;
    engine::ActionTimeline* _photoPanelTimeline = nullptr;
    int _confirmCount = 0;
};
