/*
 * Runs one match as a layer over the lobby. The scores and totals are fixed while the layer is
 * initialised; entering the stage dresses the two figures and sets up the bar, and after the
 * transition and a short delay the figures are captured and the clip plays, its events showing the
 * part scores and its end the result. The screen is left through close, replay or a scene change,
 * all of which give the ad delegates back and set _leaving, so close and replay cannot both report
 * to the lobby.
 */
#include "PK/PkVsLayer.h"

#include <numeric>

#include "DressUp/Protagonist.h"
#include "DressUp/RoleClothingManager.h"
#include "PK/PKManager.h"
#include "TessoFramework/AdaptScreenManager.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "TessoFramework/Localization.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/TextureCache.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"

namespace {

constexpr int kPlayerNameText = 101;
constexpr int kFigureZOrder = 100;
constexpr const char* kAdaptedNodes[] = {"tou_bg_1", "tou_bg_2", "Panel_progress_bar"};

// A null root counts as a missing text: it is logged and nothing is set.
void showText(engine::Node* root, const char* name, const std::string& text) {
    auto* label = dynamic_cast<engine::ui::Text*>(root ? root->findByName(name) : nullptr);
    if (label) label->setString(text);
    else engine::log("PkVsLayer: no text \"%s\"", name);
}

// An empty, transparent holder with a figure of the dressing mode standing in its middle.
Protagonist* addFigure(engine::Node* holder) {
    if (!holder) return nullptr;
    holder->removeAllChildren();
    holder->setOpacity(0);
    Protagonist* figure = Protagonist::create(SHOW_MODE_DRESSING, true, true);
    if (!figure) return nullptr;
    figure->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    figure->setPosition(engine::Vec2(holder->getContentSize().width * 0.5f, 0));
    holder->addChild(figure, kFigureZOrder);
    return figure;
}

}  // namespace

// Returns null without a parent or when the layout cannot be loaded, and then neither callback
// will run.
PkVsLayer* PkVsLayer::show(engine::Node* parent, const std::vector<Prop*>& props, int opponentId,
                           const Callback& onMatchClosed, const Callback& onReplay) {
    if (!parent) {
        engine::log("PkVsLayer: no parent to show the match in");
        return nullptr;
    }
    PkVsLayer* screen = create(props, opponentId, onMatchClosed, onReplay);
    if (screen) parent->addChild(screen, kZOrder);
    return screen;
}

// The new layer is autoreleased, so it lives on only if someone retains it, as show does by adding
// it to the parent. A failed init deletes it at once.
PkVsLayer* PkVsLayer::create(const std::vector<Prop*>& props, int opponentId, const Callback& onMatchClosed,
                             const Callback& onReplay) {
    auto* screen = new PkVsLayer();
    if (!screen->init(props, opponentId, onMatchClosed, onReplay)) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

// Tells whoever still shares the flag that the screen is gone.
PkVsLayer::~PkVsLayer() { *_alive = false; }

bool PkVsLayer::init(const std::vector<Prop*>& props, int opponentId, const Callback& onMatchClosed,
                     const Callback& onReplay) {
    if (!initWithCSBFile(kLayout)) return false;
    if (!_rootNode) {
        engine::log("PkVsLayer: cannot load %s", kLayout);
        return false;
    }
    _onMatchClosed = onMatchClosed;
    _onReplay = onReplay;
    for (Prop* prop : props)
        if (prop) _wornProps.pushBack(prop);
    _opponent = PKManager::getInstance()->getData(opponentId);
    if (_opponent) {
        _feature = _opponent->getPKFeature();
        _opponentScores = _opponent->getPKNpcScore();
    } else {
        engine::log("PkVsLayer: no opponent %d; the opponent scores 0", opponentId);
    }
    // Four scores are needed, one for each part the clip shows. Missing ones count as 0 and extra
    // ones are dropped: {80, 70} becomes {80, 70, 0, 0} with a total of 150.
    _opponentScores.resize(4, 0);
    // The player's clothes are scored for the opponent's feature, so the opponent has to be looked
    // up first.
    _playerScores = PKManager::getInstance()->getClothingScores(_feature);
    _playerScores.resize(4, 0);
    // The result stands from here on; the clip's events only show it.
    _playerTotal = std::accumulate(_playerScores.begin(), _playerScores.end(), 0);
    _opponentTotal = std::accumulate(_opponentScores.begin(), _opponentScores.end(), 0);

    if (engine::Node* background = _rootNode->findByName("bg_5"))
        GXHelper::getInstance()->addNodeEvent(background, nullptr, true);
    else
        engine::log("PkVsLayer: no \"bg_5\"; touches reach the screens below");
    for (const char* name : kAdaptedNodes) {
        if (engine::Node* node = _rootNode->findByName(name)) {
            AdaptScreenManager::getInstance()->pushNodeNeedAdapt(node);
            // Remembered so that onExit withdraws exactly the nodes registered here.
            _adaptedNodes.push_back(node);
        }
    }
    return true;
}

void PkVsLayer::onEnter() {
    StudioLayer::onEnter();
    // Entering the stage can happen more than once. While the delegates are held, or once the
    // screen is leaving, the figures and the bar are not built again.
    if (_adDelegates.isHeld() || _leaving) return;
    _adDelegates.take(this);
    if (_timeline) _timeline->play("default", false);
    initTwoModel();
    initTotalLoadingBarFireNode();
}

// _started makes sure the match is scheduled once, even if this is called again after a later
// transition.
void PkVsLayer::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    if (_started) return;
    _started = true;
    scheduleOnce([this](float) { startPK(); }, kStartDelay, "pk_start");
}

// Also runs after close or replay has removed the screen; the cleared node list and the music flag
// make repeated cleaning harmless.
void PkVsLayer::onExit() {
    // Leaving with the lobby (a scene change): only delegates still on stage come back.
    _adDelegates.giveBack(true);
    for (engine::Node* node : _adaptedNodes) AdaptScreenManager::getInstance()->popNodeNeedAdapt(node);
    _adaptedNodes.clear();
    resumeMusicPausedForVideo();
    // From here on close and replay return at their first test, so no callback reaches the lobby
    // from a screen that has left the stage.
    _leaving = true;
    StudioLayer::onExit();
}

bool PkVsLayer::onBackKeyDown() { return false; }

// Without an opponent the second name is empty and the second figure gets no clothes, but the
// match still runs.
void PkVsLayer::initTwoModel() {
    showText(_rootNode->findByName("part_1"), "number", "0");
    showText(_rootNode->findByName("part_2"), "number", "0");
    showText(_rootNode, "txt_name1", tessoFramework::Localization::getInstance()->getString(kPlayerNameText));
    showText(_rootNode, "txt_name2", _opponent ? _opponent->getName() : "");

    if (Protagonist* player = addFigure(_rootNode->findByName("model"))) {
        player->setFlipX();
        player->resetDress();
        for (Prop* prop : _wornProps) player->dressUp(prop, false);
    }
    if (Protagonist* opponent = addFigure(_rootNode->findByName("model_2"))) {
        if (_opponent)
            for (int id : _opponent->getPKNpcCloth()) opponent->dressUp(id, false);
    }
    // Figures of the dressing mode write what they wear into the worn record;
    // the player's outfit goes back there, not the opponent's.
    RoleClothingManager* record = RoleClothingManager::getInstance();
    // Unlike the lobby, which puts back a copy, this rebuilds the record from the props given to
    // the match, so it ends up holding those and nothing else.
    record->clearAllData();
    for (Prop* prop : _wornProps) record->holdClothing(static_cast<SORT>(prop->getSort()), prop->getId());
}

void PkVsLayer::initTotalLoadingBarFireNode() {
    _bar = dynamic_cast<engine::ui::LoadingBar*>(_rootNode->findByName("LoadingBar"));
    if (!_bar) {
        engine::log("PkVsLayer: no \"LoadingBar\"");
        return;
    }
    // The bar starts at the halfway mark, favouring neither side.
    _bar->setPercent(50);
    _fireNode = GXHelper::getInstance()->loadCSB(kFireLayout, "");
    if (!_fireNode) return;
    if (engine::ActionTimeline* fire = GXHelper::getInstance()->getActionTimeLine(kFireLayout, _fireNode))
        fire->play("fire", true);
    const engine::Size& size = _bar->getContentSize();
    _fireNode->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    _bar->addChild(_fireNode);
}

// The figures are captured before the clip starts. A capture that fails is logged and does not
// stop the match.
void PkVsLayer::startPK() {
    // The files may hold the pictures of an earlier match, cached under their paths.
    const std::string folder = engine::FileUtils::getInstance()->getWritablePath();
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    cache->removeTextureForKey(folder + kPlayerPicture);
    cache->removeTextureForKey(folder + kOpponentPicture);
    const std::pair<const char*, const char*> captures[] = {{"model", kPlayerPicture}, {"model_2", kOpponentPicture}};
    for (const auto& [holder, file] : captures) {
        engine::Node* node = _rootNode->findByName(holder);
        engine::RenderTexture* picture =
            node ? GXHelper::getInstance()->captureNodeImage(node, engine::Vec2(0, 0), 1.0f, engine::Size(0, 0))
                 : nullptr;
        if (!picture || !picture->saveToFile(file, true)) engine::log("PkVsLayer: cannot save %s", file);
    }
    if (!_timeline) {
        engine::log("PkVsLayer: %s has no timeline; the result shows at once", kLayout);
        showPkResult();
        return;
    }
    engine::ActionTimeline* timeline = _timeline.get();
    timeline->setFrameEventCallFunc([this](const engine::TimelineEvent& event) {
        // The event name carries the part number: "part3" plays the score of part 3, and names
        // other than part1 to part4 are ignored.
        for (int part = 1; part <= 4; ++part)
            if (event.name == "part" + std::to_string(part)) playScoreAction(part);
    });
    // Both callbacks are taken off the timeline before the result shows, so no score event of this
    // clip can arrive after it.
    timeline->setLastFrameCallFunc([this, timeline] {
        timeline->clearLastFrameCallFunc();
        timeline->clearFrameEventCallFunc();
        showPkResult();
    });
    timeline->play("in", false);
}

// _leaving is set before the callback runs, so a second tap cannot lower the challenge count
// twice. The screen stays up for a short delay after the lobby has been told.
void PkVsLayer::close() {
    if (_leaving) return;
    _leaving = true;
    _adDelegates.giveBack(false);
    // Keeps the screen alive through the callback, which may release the last other reference to
    // it.
    engine::RefPtr<PkVsLayer> self(this);
    if (_onMatchClosed) _onMatchClosed();
    scheduleOnce([this](float) { removeFromParent(); }, kCloseDelay, "pk_close");
}

// Opens the dress-up screen through the callback first and then removes this one without delay.
// The next match gets a new screen, so no scores carry over.
void PkVsLayer::replay() {
    if (_leaving) return;
    _leaving = true;
    _adDelegates.giveBack(false);
    engine::RefPtr<PkVsLayer> self(this);
    if (_onReplay) _onReplay();
    removeFromParent();
}

// Resumes only music that was paused for a video, and lowers the flag first so that a second call
// does nothing.
void PkVsLayer::resumeMusicPausedForVideo() {
    if (!_musicPausedForVideo) return;
    _musicPausedForVideo = false;
    RXAudioUtil::getInstance()->resumeBackgroundMusic();
}
