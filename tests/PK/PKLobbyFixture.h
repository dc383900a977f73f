// Fixture for the versus lobby on the shipped layouts and tables: the
// managers reloaded, fresh settings and guide steps, a lobby in its scene
// form on the running scene, and helpers to own props, read the challenge
// button, press the lobby's buttons and play a challenge up to the pushed
// dress-up screen.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Activities/ActivityManager.h"
#include "DressUp/RoleClothingManager.h"
#include "Hub/NoviceGuideLayer.h"
#include "Hub/NoviceGuideManager.h"
#include "Items/CurrencyStores.h"
#include "Items/PropManager.h"
#include "Items/SuitManager.h"
#include "PK/PKManager.h"
#include "PK/PKScene.h"
#include "Popups/PopTipLayer.h"
#include "TessoFramework/Localization.h"
#include "platform/core/Director.h"
#include "platform/events/NotificationCenter.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/ShippedScreenFixture.h"
#include "support/StageAndGuideSteps.h"

namespace pktest {

template <class Base>
class PKLobbyFixture : public Base, public testsupport::StageAndGuideSteps {
protected:
    void SetUp() override {
        Base::SetUp();
        if (this->HasFatalFailure()) return;
        tessoFramework::Localization::getInstance()->resetForTesting();
        PropManager::getInstance()->loadProps();
        SuitManager::getInstance()->loadSuitConfig();
        PKManager::getInstance()->loadPKConfig();
        ActivityManager::getInstance()->loadActivity();
        NoviceGuideManager::getInstance()->resetForTesting();
        RoleClothingManager::getInstance()->resetForTesting();
        srand48(7);
    }
    void TearDown() override {
        lobby = nullptr;
        engine::Director* director = engine::Director::getInstance();
        while (director->getSceneStackSize() > 1) director->popScene();
        this->step();
        Base::TearDown();
        NoviceGuideManager::getInstance()->resetForTesting();
        RoleClothingManager::getInstance()->resetForTesting();
        PropManager::getInstance()->loadProps();
        engine::NotificationCenter::resetForTesting();
    }

    static void own(int propId, int count = 1) {
        Prop* prop = PropManager::getInstance()->getPropConfig(propId);
        ASSERT_NE(prop, nullptr) << propId;
        prop->updateCounts(count - prop->getCounts());
    }
    static void counts(int free, int video) {
        engine::UserDefault* settings = engine::UserDefault::getInstance();
        settings->setIntegerForKey(PKManager::kFreeChallengeKey, free);
        settings->setIntegerForKey(PKManager::kVideoChallengeKey, video);
    }
    static int stored(const char* key) { return engine::UserDefault::getInstance()->getIntegerForKey(key, 3); }
    static int coins() { return Coin::getInstance()->getCoin(); }

    // A lobby in its scene form on the running scene, entered.
    PKScene* open() {
        lobby = PKScene::create();
        this->scene->addChild(lobby.get());
        this->step();
        return lobby.get();
    }
    engine::ui::Button* challengeButton() const {
        return dynamic_cast<engine::ui::Button*>(lobby->getRootNode()->findByName("btn_challenge"));
    }
    std::string explanation() const {
        auto* text = dynamic_cast<engine::ui::Text*>(challengeButton()->findByName("txt_explain"));
        return text ? text->getString() : "<none>";
    }
    bool videoMark() const { return challengeButton()->findByName("btn_video")->isVisible(); }
    void press(const std::string& name) {
        engine::Node* node = lobby->findByName(name);
        ASSERT_NE(node, nullptr) << name;
        lobby->onButtonClick(node, engine::ui::Widget::TouchEventType::ENDED);
    }
    // The guide overlay on the lobby, null without one.
    NoviceGuideLayer* guide() const {
        for (engine::Node* child : lobby->getChildren())
            if (auto* layer = dynamic_cast<NoviceGuideLayer*>(child)) return layer;
        return nullptr;
    }
    void dropGuide() {
        while (NoviceGuideLayer* layer = guide()) layer->removeFromParent();
    }
    // The message of the two-button tip on the running scene, "" without one.
    std::string tipQuestion() const {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            auto* tip = dynamic_cast<PopTipLayer*>(child);
            auto* text = tip ? dynamic_cast<engine::ui::Text*>(tip->findByName("Text_1")) : nullptr;
            if (text) return text->getString();
        }
        return "";
    }
    // Draws an opponent and plays the versus panel's clip to its end: the
    // dress-up is pushed and entered.
    void challengeToDressUp() {
        const size_t depth = engine::Director::getInstance()->getSceneStackSize();
        lobby->matchPkModel();
        ASSERT_NE(lobby->getVersusPanel(), nullptr);
        this->step(kPanelFrames);
        ASSERT_EQ(engine::Director::getInstance()->getSceneStackSize(), depth + 1) << "the dress-up is pushed";
    }
    // The dress-up's exit callback, as its back button (false) or its confirmation (true) runs it.
    void leaveDressUp(bool confirmed) {
        lobby->startPk(confirmed);
        this->step(2);
    }

    static constexpr int kPanelFrames = 40;
    engine::RefPtr<PKScene> lobby;
};

using PKLobbyTest = PKLobbyFixture<testsupport::ShippedScreenTest>;

}  // namespace pktest
