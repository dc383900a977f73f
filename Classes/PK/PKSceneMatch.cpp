// The challenge: the opponent drawn and presented on the versus panel, the
// dress-up screen pushed for its style, the match screen over the lobby, the
// counts lowered when a match closes, and the guided first challenge.
#include "PK/PKScene.h"

#include "Activities/ActivityManager.h"
#include "DressUp/DressUpLayer.h"
#include "DressUp/Protagonist.h"
#include "DressUp/RoleClothingManager.h"
#include "Hub/NoviceGuide.h"
#include "Hub/NoviceGuideLayer.h"
#include "Items/CurrencyStores.h"
#include "Items/LevelManager.h"
#include "Items/PropManager.h"
#include "Items/VirtualCurrencyLayer.h"
#include "PK/PKManager.h"
#include "PK/PkVsLayer.h"
#include "TessoFramework/Localization.h"
#include "TessoFramework/Scene/SceneManager.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Sprite.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Text.h"

namespace {

constexpr int kPlayerNameText = 101;
constexpr int kFigureZOrder = 100;
// The player's figure on the versus panel wears this fixed set, not the outfit the player has on.
const int kPanelOutfit[] = {104013, 105014, 106012, 107031, 110006};

// A null root, a missing node and a node that is not a text all end in the log, and the caller
// carries on.
void showText(engine::Node* root, const char* name, const std::string& text) {
    auto* label = dynamic_cast<engine::ui::Text*>(root ? root->findByName(name) : nullptr);
    if (label) label->setString(text);
    else engine::log("PKScene: no text \"%s\"", name);
}

// A figure of the dressing mode standing in the middle of a transparent holder.
Protagonist* addFigure(engine::Node* holder) {
    if (!holder) return nullptr;
    holder->setOpacity(0);
    Protagonist* figure = Protagonist::create(SHOW_MODE_DRESSING, true, true);
    if (!figure) return nullptr;
    figure->setPosition(engine::Vec2(holder->getContentSize().width * 0.5f, 0));
    holder->addChild(figure, kFigureZOrder);
    return figure;
}

}  // namespace

// Takes the guide's opponent until the guide prop is owned, and a random one after that. With no
// opponent it returns before any member changes, so the former opponent and panel stay as they
// were.
void PKScene::matchPkModel() {
    PKManager* manager = PKManager::getInstance();
    PKConfig* opponent = ownsGuideProp() ? manager->getNpcByRandom() : manager->getData(kGuideOpponent);
    if (!opponent) {
        engine::log("PKScene: no opponent to draw for the player's level; no challenge starts");
        return;
    }
    // Kept in the scene because pushDressUp, startPk and a replay read the opponent after this
    // method has returned.
    _opponent = opponent;
    _opponentFeature = opponent->getPKFeature();
    if (_versusPanel) _versusPanel->removeFromParent();
    _versusPanel = GXHelper::getInstance()->loadCSB(kPanelLayout, "");
    if (!_versusPanel) {
        engine::log("PKScene: cannot load %s", kPanelLayout);
        _panelTimeline = nullptr;
        return;
    }
    _panelTimeline = GXHelper::getInstance()->getActionTimeLine(kPanelLayout, _versusPanel);
    addToUILayer(_versusPanel, kPanelZOrder, 0);

    if (auto* feature = dynamic_cast<engine::Sprite*>(_versusPanel->findByName("feature")))
        feature->setTexture(engine::formatString("ui_public/store/feature/%d.png", _opponentFeature));
    showText(_versusPanel, "txt_name2", opponent->getName());
    showText(_versusPanel, "lv_2", "lv:" + std::to_string(opponent->getVrLevel()));
    showText(_versusPanel, "txt_name1", tessoFramework::Localization::getInstance()->getString(kPlayerNameText));
    showText(_versusPanel, "lv_1", "lv" + std::to_string(LevelManager::getInstance()->getCurrentLevel()));

    // Figures of the dressing mode write what they wear into the worn record;
    // the player's own outfit stays there.
    RoleClothingManager* record = RoleClothingManager::getInstance();
    // This has to be a copy by value, taken before the first figure dresses; a reference would
    // follow the figures' changes and leave nothing to restore.
    const ClothingRecord worn = record->getClothingData();
    if (Protagonist* player = addFigure(_versusPanel->findByName("ren1"))) {
        player->setFlipX();
        for (int id : kPanelOutfit) player->dressUp(id, false);
    }
    if (Protagonist* rival = addFigure(_versusPanel->findByName("ren2")))
        for (int id : opponent->getPKNpcCloth()) rival->dressUp(id, false);
    record->getClothingData() = worn;

    GXHelper::getInstance()->lockScreen(nullptr);
    std::weak_ptr<bool> alive = _alive;
    // The clip may end after the scene is gone, so the flag is tested before any member is
    // touched. expired() comes first because lock() would then give a null pointer.
    auto atEnd = [this, alive] {
        if (alive.expired() || !*alive.lock()) return;
        GXHelper::getInstance()->unlockScreen(nullptr);
        if (_panelTimeline) _panelTimeline->clearLastFrameCallFunc();
        cutNPCModel();
        pushDressUp();
    };
    // Without a clip the end step runs at once, so the screen lock taken above is released and the
    // dress-up screen still opens.
    if (!_panelTimeline) {
        atEnd();
        return;
    }
    _panelTimeline->setLastFrameCallFunc(atEnd);
    _panelTimeline->play("in", false);
}

// Both a new challenge and a replay come through here. The callback holds a counted reference,
// which keeps the lobby alive until the dress-up screen has given its answer.
void PKScene::pushDressUp() {
    if (!_opponent) return;
    std::weak_ptr<bool> alive = _alive;
    engine::RefPtr<PKScene> self(this);
    engine::Scene* dressUp = DressUpLayer::scene(0, _opponent->getPKNpcId(), false, false, [self](bool confirmed) {
        self->startPk(confirmed);
    });
    engine::Director::getInstance()->pushScene(dressUp);
}

void PKScene::cutNPCModel() {
    engine::Node* figure = _versusPanel ? _versusPanel->findByName("ren2") : nullptr;
    engine::RenderTexture* picture =
        figure ? GXHelper::getInstance()->captureNodeImage(figure, engine::Vec2(0, 0), 1.0f, engine::Size(0, 0))
               : nullptr;
    if (!picture || !picture->saveToFile(kOpponentPicture, true))
        engine::log("PKScene: cannot save %s", kOpponentPicture);
}

// Receives the dress-up screen's answer and pops that screen in both cases. A refusal drops the
// panel and lowers no challenge count, yet for a player without the guide prop it still completes
// the guided challenge.
void PKScene::startPk(bool confirmed) {
    SceneManager::getInstance()->popScene();
    if (!confirmed) {
        if (_versusPanel) _versusPanel->removeFromParent();
        _versusPanel = nullptr;
        _panelTimeline = nullptr;
        raiseCoinsToFloor();
        if (!ownsGuideProp()) finishGuidedChallenge();
        return;
    }
    std::vector<Prop*> props;
    for (const auto& [kind, id] : RoleClothingManager::getInstance()->getClothingData())
        if (Prop* prop = PropManager::getInstance()->getPropConfig(id)) props.push_back(prop);
    if (_versusPanel && _panelTimeline) {
        engine::Node* panel = _versusPanel;
        engine::ActionTimeline* timeline = _panelTimeline;
        std::weak_ptr<bool> alive = _alive;
        timeline->setLastFrameCallFunc([this, alive, panel, timeline] {
            timeline->clearLastFrameCallFunc();
            if (alive.expired() || !*alive.lock()) return;
            // The members are cleared only while they still point at the leaving panel, so a panel
            // loaded since then keeps its pointers.
            if (_versusPanel == panel) {
                _versusPanel = nullptr;
                _panelTimeline = nullptr;
            }
            panel->removeFromParent();
        });
        timeline->play("out", false);
    } else if (_versusPanel) {
        _versusPanel->removeFromParent();
        _versusPanel = nullptr;
    }
    const int opponentId = _opponent ? _opponent->getPKNpcId() : kGuideOpponent;
    PkVsLayer::show(getUILayer(), props, opponentId, [this] { onMatchClosed(); }, [this] { onReplay(); });
}

// Runs for a closed match, not for a replay: a player who replays twice and then closes lowers the
// count by one.
void PKScene::onMatchClosed() {
    updateChallengeNum(-1);
    ActivityManager::getInstance()->finishActivity(1, ACTIVITY_VERSUS, 1);
    if (_currencyBar) _currencyBar->refreshCurrency();
    if (ownsGuideProp()) return;
    raiseCoinsToFloor();
    finishGuidedChallenge();
}

// Keeps the same opponent and goes straight to the dress-up screen, without a new draw or versus
// panel.
void PKScene::onReplay() { pushDressUp(); }

// updateCoin takes a difference, not a new balance: a player 5 coins short of the floor gets 5,
// and one at or above it gets nothing.
void PKScene::raiseCoinsToFloor() {
    const int coins = Coin::getInstance()->getCoin();
    if (coins <= kCoinFloor - 1) Coin::getInstance()->updateCoin(kCoinFloor - coins);
    if (_currencyBar) _currencyBar->refreshCurrency();
}

// The done flag is written and flushed as soon as the steps are shown, without waiting for the
// player to finish them.
void PKScene::finishGuidedChallenge() {
    NoviceGuideLayer::showNoviceGuide(this, std::vector<int>{61, 62, 63});
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setBoolForKey(kGuideDoneKey, true);
    settings->flush();
}

// Step 60 starts the challenge, 62 opens the shop and 63 acts as a click on the third part of the
// suit. Other steps, 61 among them, need nothing from the lobby.
void PKScene::noviveGuideNofication(engine::Ref* step) {
    auto* guide = dynamic_cast<NoviceGuide*>(step);
    if (!guide) return;
    switch (guide->getId()) {
        case 60:
            matchPkModel();
            playClickSound();
            break;
        case 62:
            if (!_shopShown) showSuitGrid();
            break;
        case 63:
            onItemClick(_grid, 3);
            playClickSound();
            break;
        default:
            break;
    }
}
