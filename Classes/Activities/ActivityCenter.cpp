/*
 * Builds the activity centre and switches its pages. Both entry points, the scene and the in-node
 * form, go through create and init, which loads the layout, adds the back button and currency bar
 * and then chooses tab 1. chooseActivity rebuilds the open list, the tabs and the page together,
 * so tab n shows entry n - 1 of the list just read. Clicks come back through onButtonClick, which
 * either leaves the centre or chooses another tab.
 */
#include "Activities/ActivityCenter.h"

#include <string>

#include "Activities/ActivityLayer.h"
#include "Activities/ActivityManager.h"
#include "Hub/MainInterfaceScene.h"
#include "Items/VirtualCurrencyLayer.h"
#include "Popups/PopupLayout.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/Layer/UIButtonLayer.h"
#include "TessoFramework/Scene/ClickEffectScene.h"
#include "TessoFramework/Scene/SceneManager.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

constexpr const char* kOwner = "ActivityCenter";
constexpr const char* kClickSound = "sounds/ui/bt_common.mp3";
constexpr int kUiZOrder = 100;
// Over the currency bar, whose first panel spans the corner of the back button.
constexpr int kButtonsZOrder = 110;
constexpr int kButtonsTag = 100;

}  // namespace

engine::Scene* ActivityCenter::createScene() {
    engine::Scene* scene = ClickEffectScene::create();
    if (ActivityCenter* centre = create()) scene->addChild(centre);
    return scene;
}

ActivityCenter* ActivityCenter::showInNode(engine::Node* node, const Callback& onClose) {
    if (!node) {
        engine::log("%s: no node to show the centre in", kOwner);
        return nullptr;
    }
    ActivityCenter* centre = create(onClose);
    if (centre) node->addChild(centre, kZOrder);
    return centre;
}

ActivityCenter* ActivityCenter::create() { return create(nullptr); }

ActivityCenter* ActivityCenter::create(const Callback& onClose) {
    auto* centre = new ActivityCenter();
    // Until autorelease the object belongs to this function, so a failed init has to delete it
    // here.
    if (!centre->init(onClose)) {
        delete centre;
        return nullptr;
    }
    centre->autorelease();
    return centre;
}

bool ActivityCenter::init(const Callback& onClose) {
    if (!initWithCSBFile(kLayout) || !_rootNode) {
        engine::log("%s: no centre without %s", kOwner, kLayout);
        return false;
    }
    _onClose = onClose;
    if (UIButtonLayer* buttons = UIButtonLayer::create("csb/btn_back.csb", false)) {
        buttons->setDelegate([this](engine::Ref* sender, TouchEventType type) { onButtonClick(sender, type); });
        getUILayer()->addChild(buttons, kButtonsZOrder, kButtonsTag);
    }
    initCurrency();
    // Comes last as it needs the loaded root node; with nothing open it hides the tabs and shows
    // no page.
    chooseActivity(1);
    return true;
}

void ActivityCenter::initCurrency() {
    _currency = VirtualCurrencyLayer::create(kCurrencyMask);
    if (_currency) getUILayer()->addChild(_currency, kUiZOrder);
}

void ActivityCenter::chooseActivity(int n) {
    ActivityManager* activities = ActivityManager::getInstance();
    _open.clear();
    // The list may grow past kTabs; activities beyond the fourth get no tab.
    for (Activity* kind : activities->getActivityKinds())
        if (activities->isActivityTime(kind->getActivityId())) _open.push_back(kind);

    // One page at a time: an old page would keep its timer and its notices.
    if (_page) {
        // The parent holds the page, so _page is cleared right after the removal; it would
        // otherwise dangle when no new page follows.
        _page->removeFromParent();
        _page = nullptr;
    }
    const int open = static_cast<int>(_open.size());
    for (int j = 1; j <= kTabs; ++j) {
        auto* tab = dynamic_cast<engine::ui::Button*>(_rootNode->findByName("Button_" + std::to_string(j)));
        if (!tab) continue;
        // With two open and n = 1, Button_1 shows Text_2, Button_2 shows Text_1, and the other two
        // are hidden.
        tab->setVisible(j <= open);
        engine::Node* other = tab->findByName("Text_1");
        engine::Node* chosen = tab->findByName("Text_2");
        popuplayout::setShown(other, false);
        popuplayout::setShown(chosen, false);
        if (j > open) continue;
        const std::string name = _open[j - 1]->getActivityName();
        for (engine::Node* label : {other, chosen})
            if (auto* text = dynamic_cast<engine::ui::Text*>(label)) text->setString(name);
        tab->loadTextures(j == n ? kChosenTab : kOtherTab, "", "");
        popuplayout::setShown(j == n ? chosen : other, true);
    }
    if (n >= 1 && n <= open) _page = ActivityLayer::showInNode(this, _open[n - 1]->getActivityId());
}

void ActivityCenter::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (type != TouchEventType::ENDED || !node) return;
    // Keeps the centre alive to the end of the handler, as the close function or the scene change
    // may drop its last other reference.
    engine::RefPtr<ActivityCenter> self(this);
    const std::string name = node->getName();
    if (name == "btn_back") {
        if (_onClose) _onClose();
        else SceneManager::getInstance()->replaceLoaing(MainInterfaceScene::createScene());
        RXAudioUtil::getInstance()->playEffect(kClickSound, false);
        return;
    }
    const size_t cut = name.rfind('_');
    if (cut == std::string::npos || cut + 1 >= name.size()) return;
    // One digit is enough for four tabs: "Button_3" gives '3' - '0' = 3, and letters fall outside
    // the range test.
    const int n = name[cut + 1] - '0';
    if (n >= 1 && n <= kTabs) chooseActivity(n);
}
