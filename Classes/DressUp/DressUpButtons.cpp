// DressUpLayer: the button table, the picture taken for saving and sharing,
// the long press that shows an item's details and the filling of one cell.
#include "DressUp/DressUpLayer.h"

#include "Items/DecorationProp.h"
#include "Items/ItemView.h"
#include "Popups/PopDetailsLayer.h"
#include "Popups/PopDetailsWayLayer.h"
#include "Popups/PopupLayout.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/CrossPlatformAPI/analytics/RXAnalysis.h"
#include "TessoFramework/CrossPlatformAPI/socialnetwork/RXSocialNetwork.h"
#include "TessoFramework/CrossPlatformAPI/systemfunction/RXSystemFunction.h"
#include "TessoFramework/Scene/SceneManager.h"
#include "Wardrobe/ClothStoreLayer.h"
#include "Welfare/AdsRewardLayer.h"
#include "platform/actions/ActionComposite.h"
#include "platform/actions/ActionInstant.h"
#include "platform/actions/ActionInterval.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {
// The category rows of the button table, tried in this order.
const char* const kClothingCategories[] = {"hair", "dress", "bottom", "top", "coat",
                                           "socks", "shoes", "ornaments", "suit"};
// These sit behind the "ornaments" row of the table above, which opens the submenu that leads
// here.
const char* const kAccessoryCategories[] = {"headwear", "necklace", "bracelet", "earrings", "bag", "makeup"};
constexpr float kLogoMarginRight = 16.0f;
constexpr float kLogoY = 30.0f;
constexpr float kLogoScale = 0.5f;

void setText(engine::Node* root, const char* name, const std::string& text) {
    popuplayout::setText(root, name, text, "DressUpLayer");
}

void setPicture(engine::Node* root, const char* name, const std::string& file) {
    popuplayout::setPicture(root, name, file, "DressUpLayer");
}

using popuplayout::setShown;
}  // namespace

// Acts on the release of a touch only: click sound, dispatch by name, then the lock. A sender that
// is not a Button still makes the sound but goes no further.
void DressUpLayer::onButtonClick(engine::Ref* sender, TouchEventType type) {
    if (type != TouchEventType::ENDED) return;
    auto* button = dynamic_cast<engine::ui::Button*>(sender);
    const std::string name = button ? button->getName() : std::string();
    // The photo panel plays its own camera sound.
    if (name != "btn_photo") RXAudioUtil::getInstance()->playEffect(kClickSound, false);
    if (!button) return;
    // Held: a row may take the button's screen off the stage (a popped scene).
    engine::RefPtr<engine::ui::Button> held(button);
    // False means the screen may already be gone, so the lock below must not be started:
    // runAction() would use this layer.
    if (!dispatchButton(button, name)) return;
    // Debounces double taps: the button takes touches again after the lock.
    button->setTouchEnabled(false);
    // The lambda carries its own copy of the holder, so the button is still alive when the delay
    // ends, even if it has left the stage by then.
    runAction(engine::Sequence::create({engine::DelayTime::create(kButtonLockTime),
                                        engine::CallFunc::create([held] { held->setTouchEnabled(true); })}));
}

// Picks the action by the button's name; a name not listed is tried as a category. An unknown name
// does nothing but still returns true, so its button is locked all the same. False comes back only
// for "btn_back" in a versus match.
bool DressUpLayer::dispatchButton(engine::ui::Button* button, const std::string& name) {
    if (name == "btn_recover") {
        // Redo: the history cursor moves one item forward. "btn_cancel" further down is the undo,
        // while "btn_eliminate" empties the history and resets the model, so nothing can be redone
        // after it.
        resumeDress();
    } else if (name == "btn_eliminate") {
        removeDress();
    } else if (name == "btn_back") {
        if (_photoSaved) RXAnalysis::getInstance()->sendEvent(kFreestyleEvent, "");
        if (_pkId != 0) {
            // The versus caller takes the screen away; nothing may touch it afterwards.
            if (_exitCallback) _exitCallback(false);
            return false;
        }
        tapBack();
    } else if (name == "btn_store") {
        // The callback is made before the record is emptied, while the worn items can still be
        // read from it, and the store receives it to bring them back.
        std::function<void()> restore = makeRestoreRecordCallback();
        RoleClothingManager::getInstance()->clearAllData();
        ClothStoreLayer::show(this, -1, 0, restore);
    } else if (name == "btn_menu_back") {
        exchangeSecondMenu(kFirstMenu, "all_ornaments_out");
    } else if (name == "btn_cancel") {
        revokeDress();
    } else if (name == "btn_freestore") {
        AdsRewardLayer::show(nullptr, nullptr);
    } else if (name == "grade_bg") {
        PopDetailsWayLayer::showInNode(_mustWearPropId, 1, makeRedressCallback());
    } else if (name == "btn_photo") {
        setPhotoInterfaceVisible(true);
    } else if (name == "btn_save" || name == "btn_share") {
        saveOrShare(name);
    } else if (name == "btn_confirm") {
        clickBtnConfirm();
    } else {
        chooseCategory(button, name);
    }
    return true;
}

// Back undoes one level per tap. With the photo panel open it only hides the panel, even on a
// pushed screen; the scene is popped, or exitDress() run, only when no panel is in the way.
void DressUpLayer::tapBack() {
    if (_isFreeStyle && _photoPanelShown) {
        setPhotoInterfaceVisible(false);
    } else if (_isPushed) {
        SceneManager::getInstance()->popScene();
    } else {
        exitDress();
    }
}

// Takes the picture first, then saves it for "btn_save" and shares it for any other name. Without
// a picture it logs and leaves both the album and the share bridge alone.
void DressUpLayer::saveOrShare(const std::string& name) {
    engine::Image* taken = capturePhoto();
    // The image arrives with one reference and the holder adds a second, so the count goes 1, 2
    // and, after the release below, back to 1. Without that release the image would outlive the
    // holder.
    engine::RefPtr<engine::Image> picture(taken);
    if (taken) taken->release();  // the capture's own reference: the holder keeps it alive now
    if (!picture) {
        engine::log("DressUpLayer: no picture could be taken for %s", name.c_str());
        return;
    }
    if (name == "btn_save") {
        RXSystemFunction system;
        // Only a picture the album holds counts as saved for "Freestyle_Complete".
        system.saveToAlbum(
            picture.get(),
            [this](bool saved) {
                if (!saved) return;
                _photoSaved = true;
                RXSystemFunction().popAlertDialog(kSavedTitle, "");
            },
            "default");
        return;
    }
    // The bridge calls back on the engine thread; leaving the screen clears the callback.
    RXSocialNetwork::getInstance()->setOnSocialNeworkResult([this](int result) { onSocialNeworkResult(result); });
    RXSocialNetwork::getInstance()->shareWithImage(picture.get());
}

// Draws the backdrop and content layers at the visible size, with the logo on the content layer
// just for the shot. The UI layer is not in the list, so the corner buttons stay out of the
// picture. A missing logo does not stop the capture. The caller must release the image; null means
// there was no render target.
engine::Image* DressUpLayer::capturePhoto() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::Sprite* logo = engine::Sprite::create(kPhotoLogo);
    if (logo) {
        // Anchored at its bottom right corner: at a visible width of 640 that corner lands at x =
        // 640 - 16 = 624 and y = 30, however large the logo is.
        logo->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
        addToContentLayer(logo, 0, 0);
        logo->setPosition(engine::Vec2(visible.width - kLogoMarginRight, kLogoY));
        logo->setScale(kLogoScale);
    }
    engine::RenderTexture* target = GXHelper::getInstance()->captureScreenWithSize({_bgLayer, _contentLayer}, visible);
    if (logo) logo->removeFromParent();
    return target ? target->newImage() : nullptr;
}

// Looks the name up in both tables and switches to the matching menu. The button is stored as the
// current tab before the switch, since changeSelectLight() reads its tag as the kind of item on
// show. An unknown name changes nothing and returns false.
bool DressUpLayer::chooseCategory(engine::ui::Button* button, const std::string& name) {
    for (const char* entry : kClothingCategories) {
        if (name != entry) continue;
        _currentTabButton = button;
        // The one clothing row that leads to another menu of categories; the others share one menu
        // and animation.
        if (name == "ornaments")
            exchangeSecondMenu(kSecondMenu, "all_ornaments_in");
        else
            exchangeSecondMenu(kThirdFirstMenu, "all_types_out");
        return true;
    }
    for (const char* entry : kAccessoryCategories) {
        if (name != entry) continue;
        _currentTabButton = button;
        exchangeSecondMenu(kThirdSecondMenu, "ornaments_in");
        return true;
    }
    return false;
}

// Cells count from 1 and the lists from 0, so cell 3 reads index 2. The item list goes first and
// the suit list is used only when it is empty. A cell past the end leaves the id at 0, which opens
// nothing.
void DressUpLayer::onItemLongClick(ItemView*, int cell) {
    if (cell < 1) return;
    const size_t at = static_cast<size_t>(cell - 1);
    int id = 0;
    if (!_propList.empty()) {
        engine::log("长按========》111");
        if (at < _propList.size()) id = _propList.at(at)->getId();
    } else if (!_suitList.empty()) {
        engine::log("长按========》");
        if (at < _suitList.size()) id = _suitList.at(at)->getId();
    }
    if (id == 0) return;
    _detailsPopup = PopDetailsLayer::showInNode(id, _requiredFeature, nullptr);
}

// Closes what the long press opened. Dropping the pointer makes a second release, or one after a
// press that opened nothing, do no harm.
void DressUpLayer::onItemLongClickRelease() {
    engine::log("长按释放========》");
    if (!_detailsPopup) return;
    _detailsPopup->close();
    _detailsPopup = nullptr;
}

// The grid calls this to fill a cell; like the long press, it counts from 1 and prefers the item
// list. An index past the end leaves the cell as it was.
void DressUpLayer::showItemInfo(engine::Node* cell, int index) {
    if (!cell || index < 1) return;
    const size_t at = static_cast<size_t>(index - 1);
    const StyleFeature feature = static_cast<StyleFeature>(_requiredFeature);
    // Feature 3 gives "ui_public/store/feature/3.png".
    const std::string featurePicture = engine::formatString("ui_public/store/feature/%d.png", _requiredFeature);
    if (_isFreeStyle) setShown(cell, "Text_score", false);
    if (!_propList.empty()) {
        if (at >= _propList.size()) return;
        Prop* prop = _propList.at(at);
        const int id = prop->getId();
        cell->setName(std::to_string(id));
        setPicture(cell, "lv", engine::formatString("ui_public/store/lv/lv%d.png", prop->getRarity()));
        // Free style demands no feature, and there is no picture for none.
        if (_requiredFeature != 0) setPicture(cell, "feature", featurePicture);
        setShown(cell, "feature", _requiredFeature != 0);
        setPicture(cell, "icon", prop->getIconPath());
        setText(cell, "txt_name", prop->getName());
        const DecorationProp* decoration = PropManager::getInstance()->getDecorationProp(id);
        // The item's weight for the demanded feature, or 0 without a decoration row. In free style
        // the text is filled too but stays hidden by the call above.
        setText(cell, "Text_score", std::to_string(decoration ? decoration->getFeatureData(feature).weight : 0));
        setShown(cell, "new", !isDressed(id));
        // The field is 0 when the stage demands no item, and then no cell with a real id is
        // marked.
        setShown(cell, "must", id == _mustWearPropId);
        setShown(cell, "icon_bg_s", false);
    } else if (!_suitList.empty()) {
        if (at >= _suitList.size()) return;
        Suit* suit = _suitList.at(at);
        const int id = suit->getId();
        cell->setName(std::to_string(id));
        setShown(cell, "lv", false);
        // Free style has no demanded feature, so it shows the suit's overall score; the other
        // modes score the suit for the demanded one.
        if (_isFreeStyle) {
            setShown(cell, "feature", false);
            setText(cell, "Text_score", std::to_string(suit->getSuitScore()));
        } else {
            setPicture(cell, "feature", featurePicture);
            setText(cell, "Text_score", std::to_string(suit->getSuitScore(feature)));
        }
        // The suit's picture comes from the item row with the same id. Without such a row the cell
        // keeps the icon it had.
        if (Prop* row = PropManager::getInstance()->getPropConfig(id)) setPicture(cell, "icon", row->getIconPath());
        setText(cell, "txt_name", suit->getName());
        // Suits and items share one set of flags keyed by id, so a suit with an item's id would
        // share its "new" state.
        setShown(cell, "new", !isDressed(id));
        setShown(cell, "must", false);
        setShown(cell, "icon_bg_s", false);
    }
}
