// The hub's button router and the guide steps whose completion presses a button.
#include <functional>
#include <string>
#include <vector>

#include "Activities/ActivityCenter.h"
#include "DressUp/DressUpLayer.h"
#include "Hub/MainChapterMap.h"
#include "Hub/MainInterfaceScene.h"
#include "Hub/NoviceGuide.h"
#include "Items/FreeCurrencyLayer.h"
#include "Missions/AchieveMissionCenter.h"
#include "PK/PKScene.h"
#include "Pets/PetScene.h"
#include "Popups/PersonalInfoLayer.h"
#include "Story/BehaviorStructure.h"
#include "Story/StoryManager.h"
#include "Story/StoryProcessScene.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/CrossPlatformAPI/analytics/RXAnalysis.h"
#include "TessoFramework/Scene/SceneManager.h"
#include "Wardrobe/ClothStoreLayer.h"
#include "Wardrobe/DesignCenter.h"
#include "Wardrobe/IllustrationLayer.h"
#include "Wardrobe/ResolveCenter.h"
#include "WishCards/CardScene.h"
#include "Welfare/FortuneWheel.h"
#include "Welfare/FreeStoreLayer.h"
#include "Welfare/WalfareCenter.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/storage/UserDefault.h"
#include "platform/transitions/TransitionFade.h"

namespace {
constexpr const char* kClickSound = "sounds/ui/bt_common.mp3";
constexpr float kStoryFade = 0.6f;
constexpr int kFirstStage = 1;

void replace(engine::Scene* scene) { engine::Director::getInstance()->replaceScene(scene); }

// The flush follows the write so the flag does not wait for a later save. When a guide step
// presses the button, this runs inside the settings batch of NoviceGuideLayer::completeStep, so
// the flag belongs to the same write as the finished step.
void storeTrue(const char* key) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setBoolForKey(key, true);
    settings->flush();
}

// Ties a button's node name to its analytics event and its action. The action is a plain function
// pointer, so the outer lambdas in the table can capture nothing and take the hub as their
// argument.
struct Route {
    const char* button;
    const char* event;  // "" sends none
    void (*act)(MainInterfaceScene* hub);
};

// Names are compared whole and the first matching row wins, so a second row for the same button
// would not be reached. A new button of the layout needs a row here; without one a tap on it plays
// the click sound and does nothing else.
const Route kRoutes[] = {
    {"btn_sign_in", "Click_Map_SignCenter",
     [](MainInterfaceScene* hub) {
         // An absent flag reads as false, so a player who has not finished the seven days gets the
         // seven-day tab, and the daily tab after that.
         const bool signIn =
             engine::UserDefault::getInstance()->getBoolForKey(MainInterfaceScene::kKeyFinishSevenDay, false);
         const WalfareType tab = signIn ? WALFARE_DAILY : WALFARE_SEVEN_DAY;
         WalfareCenter::showInNode(hub, tab, [hub] { hub->aboutRedNode(); });
         storeTrue(MainInterfaceScene::kKeyEnterWalfare);
     }},
    {"btn_illustrated_handbook", "Click_Map_IllustrationLayer",
     [](MainInterfaceScene* hub) { IllustrationLayer::show(hub, ILLUSTRATION_SUIT, {}); }},
    {"btn_store", "Click_Map_ClotheStore", [](MainInterfaceScene* hub) { ClothStoreLayer::show(hub, -1, 0, nullptr); }},
    {"btn_dailychallenge", "Click_Map_PK", [](MainInterfaceScene*) { replace(PKScene::createScene()); }},
    {"btn_design_center", "Click_Map_Design", [](MainInterfaceScene*) { replace(DesignCenter::createScene()); }},
    {"btn_story", "Click_Map_Story", [](MainInterfaceScene*) { replace(MainChapterMap::scene()); }},
    {"btn_pet", "Click_Map_Pet", [](MainInterfaceScene*) { replace(PetScene::scene(false, 0)); }},
    {"btn_wishing_well", "Click_Map_Wish", [](MainInterfaceScene*) { replace(CardScene::createScene()); }},
    {"btn_task", "Click_Map_Mission",
     [](MainInterfaceScene* hub) {
         // The callback recomputes the red dots when the mission center calls it, so the dot on
         // the button need not wait for the next entry to the hub.
         AchieveMissionCenter::showInNode(hub, DAILY_TYPE, [hub] { hub->aboutRedNode(); });
         storeTrue(MainInterfaceScene::kKeyEnterTask);
     }},
    {"btn_freestore", "Click_Map_FreeStore", [](MainInterfaceScene* hub) { FreeStoreLayer::showInNode(hub); }},
    {"btn_head_portrait", "", [](MainInterfaceScene* hub) { PersonalInfoLayer::show(hub->getUILayer()); }},
    {"btn_freechange", "Click_Map_FreeStyle",
     [](MainInterfaceScene*) {
         SceneManager::getInstance()->replaceLoaing(DressUpLayer::scene(0, 0, true, false, nullptr));
     }},
    {"btn_decomposition_stage", "Click_Map_Resolve", [](MainInterfaceScene*) { replace(ResolveCenter::createScene()); }},
    {"btn_gift_bag", "", [](MainInterfaceScene*) { replace(ActivityCenter::createScene()); }},
    {"btn_free_diamond", "Click_Map_FreeDiamond",
     [](MainInterfaceScene* hub) { FreeCurrencyLayer::show(hub, kCurrencyDiamond, nullptr); }},
    {"btn_turntable_game", "", [](MainInterfaceScene*) { FortuneWheel::show(nullptr); }},
    // Not one of the hub's own: the versus lobby without the eleventh stage "btn_dailychallenge" waits for.
    {"btn_pk", "", [](MainInterfaceScene*) { replace(PKScene::createScene()); }},
};
}  // namespace

// Looks the sender's name up in kRoutes and runs that row. Touch phases other than ENDED are
// ignored, so one tap acts once, and so is a sender that is not a node.
void MainInterfaceScene::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (type != TouchEventType::ENDED || !node) return;
    // A copy, because the name is compared again after the action, which may already have taken
    // the button apart.
    const std::string name = node->getName();
    // Held: a direct replacement may release the hub before the click sound.
    engine::RefPtr<MainInterfaceScene> self(this);
    for (const Route& route : kRoutes) {
        if (name != route.button) continue;
        // Sent before the action, while the hub is still in place. An empty event string starts
        // with its terminator, so the test skips it.
        if (*route.event) RXAnalysis::getInstance()->sendEvent(route.event, "");
        route.act(this);
        break;
    }
    // The store button is left out of the common click sound. A name without a row still gets it,
    // since the test looks at the name and not at whether a route ran.
    if (name != "btn_store") RXAudioUtil::getInstance()->playEffect(kClickSound, false);
}

// Takes the same path as a finger, with event, action and sound. Visibility is not checked, so a
// hidden button can be pressed too; an unknown name does nothing.
void MainInterfaceScene::pressButton(const std::string& name) {
    if (engine::Node* button = findNode(name)) onButtonClick(button, TouchEventType::ENDED);
}

// Does not go through kRoutes, so the first story starts without an analytics event or click
// sound, and with a fade instead of a hard cut.
void MainInterfaceScene::openFirstStory() {
    SubLevelCfg* stage = StoryManager::getInstance()->getSublevelCfgById(kFirstStage);
    engine::Scene* story = StoryProcessScene::scene(stage, BehaviorStructure::BEFORE_DRESSING, false);
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(kStoryFade, story));
}

// Called through the notification center while the overlay is still inside completeStep. Step 35,
// for instance, presses "btn_pet", which sends "Click_Map_Pet" and replaces the scene. Steps
// without a case leave the hub as it is.
void MainInterfaceScene::noviveGuideNofication(engine::Ref* object) {
    auto* step = dynamic_cast<NoviceGuide*>(object);
    if (!step) return;
    switch (step->getId()) {
        case 1: openFirstStory(); break;
        case 30: pressButton("btn_wishing_well"); break;
        case 35: pressButton("btn_pet"); break;
        case 43: pressButton("btn_story"); break;
        case 66: pressButton("btn_sign_in"); break;
        default: break;
    }
}
