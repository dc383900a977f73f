// The reveal of one part: both part numbers count up to the part's score in
// steps of a fiftieth (about a second), the totals run with them, each figure
// shows that part through its window, petals fall on the leading side and the
// tug bar moves one point a tick toward the share of the parts shown so far.
#include "PK/PkVsLayer.h"

#include <cmath>

#include "PK/PkPictureWindow.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "platform/actions/TransformActions.h"
#include "platform/core/Log.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"

namespace {

constexpr const char* kWindowMask = "ui_public/grade/part_bg.png";
constexpr const char* kPetalSkeleton = "spine_par/mark_effect/eff_sakura.json";
constexpr const char* kPetalAtlas = "spine_par/mark_effect/eff_sakura.atlas";
constexpr const char* kRevealSound = "sounds/ui/light.mp3";
constexpr const char* kCountUpLeft = "pk_score_l";
constexpr const char* kCountUpRight = "pk_score_r";
constexpr const char* kBarTimer = "pk_bar";
// Applied once per part as a relative move, so the shifts add up: three parts won and one lost
// leave "main" 60 to the right of its start.
constexpr float kMainShift = 30.0f;
constexpr float kMainShiftSeconds = 2.5f;
// Where each part's window looks into the figure's picture: head, clothes,
// accessories, shoes.
const engine::Vec2 kPartOffsets[4] = {{0, -320}, {-30, -212}, {79, -38}, {38, 300}};

// Every holder names its text "number", so the holder is found first and the search continues
// inside it. A missing holder, a missing text or a node of another type gives null, which
// showNumber() skips.
engine::ui::Text* numberOf(engine::Node* root, const char* holder) {
    engine::Node* node = root ? root->findByName(holder) : nullptr;
    return dynamic_cast<engine::ui::Text*>(node ? node->findByName("number") : nullptr);
}

void showNumber(engine::ui::Text* text, int value) {
    if (text) text->setString(std::to_string(value));
}

}  // namespace

// Called by playScoreAction() and showPkResult() alike, so neither depends on the other having
// run.
void PkVsLayer::bindNumbers() {
    _playerPartNumber = numberOf(_rootNode, "part_1");
    _opponentPartNumber = numberOf(_rootNode, "part_2");
    _playerTotalNumber = numberOf(_rootNode, "tou_bg_1");
    _opponentTotalNumber = numberOf(_rootNode, "tou_bg_2");
}

// The range check protects the part - 1 indexing here and in the methods called below, which need
// four scores per side. Once the result is up, a late event is dropped so that it cannot replace
// the final totals.
void PkVsLayer::playScoreAction(int part) {
    if (part < 1 || part > 4 || _resultShown) return;
    bindNumbers();
    _currentPart = part;
    // The bases are the parts before this one, whichever events fired.
    _playerBase = 0;
    _opponentBase = 0;
    // With player scores 100, 200, 300 and 50, part 3 starts from a base of 300, even if the event
    // for part 2 never came.
    for (int i = 0; i < part - 1; ++i) {
        _playerBase += _playerScores[i];
        _opponentBase += _opponentScores[i];
    }
    _playerShown = 0;
    _opponentShown = 0;
    for (engine::ui::Text* text : {_playerPartNumber, _opponentPartNumber, _playerTotalNumber, _opponentTotalNumber})
        showNumber(text, 0);
    // Rounding up keeps small scores moving: 30 gives a step of 1 and takes 30 ticks, 130 gives 3
    // and takes 44. Dividing by 50.0 matters, since integer division would turn 30 into a step of
    // 0. A score of 0 has step 0 and stays put.
    _playerStep = static_cast<int>(std::ceil(_playerScores[part - 1] / 50.0));
    _opponentStep = static_cast<int>(std::ceil(_opponentScores[part - 1] / 50.0));
    // Neither timer ends by itself; they tick on at the full score until showPkResult() removes
    // them.
    schedule([this](float dt) { scheduleScoreL(dt); }, kCountUpInterval, kCountUpLeft);
    schedule([this](float dt) { scheduleScoreR(dt); }, kCountUpInterval, kCountUpRight);
    cutModelFourPartPicture(part);
    playLoadingBarAction(part);
    RXAudioUtil::getInstance()->playEffect(kRevealSound, false);
}

void PkVsLayer::scheduleScoreL(float) {
    const int score = _playerScores[_currentPart - 1];
    // The cap absorbs the rounded step: for 130 the 43rd tick shows 129 and the 44th would reach
    // 132, so it shows 130. Later ticks change nothing.
    _playerShown = std::min(_playerShown + _playerStep, score);
    showNumber(_playerPartNumber, _playerShown);
    showNumber(_playerTotalNumber, _playerBase + _playerShown);
}

void PkVsLayer::scheduleScoreR(float) {
    const int score = _opponentScores[_currentPart - 1];
    _opponentShown = std::min(_opponentShown + _opponentStep, score);
    showNumber(_opponentPartNumber, _opponentShown);
    showNumber(_opponentTotalNumber, _opponentBase + _opponentShown);
}

void PkVsLayer::cutModelFourPartPicture(int part) {
    const std::pair<const char*, const char*> sides[] = {{"part_1", kPlayerPicture}, {"part_2", kOpponentPicture}};
    for (const auto& [side, file] : sides) {
        engine::Node* node = _rootNode->findByName(side);
        // Both sides use the same offset for a part, so the windows show the same region of each
        // figure.
        putPictureInWindow(node ? node->findByName("part_bg_8") : nullptr, kWindowMask, file, kPartOffsets[part - 1]);
    }
}

void PkVsLayer::playLoadingBarAction(int part) {
    int player = 0;
    int opponent = 0;
    // Includes the part being revealed, unlike the bases in playScoreAction(). Sums of 300 and 100
    // give a target of 75.
    for (int i = 0; i < part; ++i) {
        player += _playerScores[i];
        opponent += _opponentScores[i];
    }
    // Nothing scored on either side yet: the bar stays even.
    _barTarget = player + opponent == 0
                     ? 50.0f
                     : static_cast<float>(player) / static_cast<float>(player + opponent) * 100.0f;
    // Compares the whole-number percent, as the timer does. With bar and target both at 50 this is
    // false, and the first falling tick lands on 50 again. Without a bar it is false too.
    _rising = _bar && static_cast<int>(_bar->getPercent()) < _barTarget;

    if (engine::Node* panel = _rootNode->findByName("Panel_l")) {
        if (engine::Node* main = panel->findByName("main")) {
            // Judged on this part's scores alone, not on the sums; a tied part shifts left like a
            // lost one.
            const float dx = _playerScores[part - 1] > _opponentScores[part - 1] ? kMainShift : -kMainShift;
            main->runAction(engine::MoveBy::create(kMainShiftSeconds, engine::Vec2(dx, 0)));
        }
    }
    schedule([this](float dt) { scheduleProgressTimer(dt); }, kBarInterval, kBarTimer);
    // The petals follow the bar's direction, not the lead: a bar falling from 75 to 60 puts them
    // on "part_2" although the player still holds the larger share.
    engine::Node* side = _rootNode->findByName(_rising ? "part_1" : "part_2");
    showCherrySpinePar(side ? side->findByName("Panel_5") : nullptr, _rising);
}

// Moves the bar one whole point per tick, 25 a second, and then removes itself.
void PkVsLayer::scheduleProgressTimer(float) {
    if (!_bar) {
        unschedule(kBarTimer);
        return;
    }
    const int p = static_cast<int>(_bar->getPercent());
    float v = static_cast<float>(_rising ? p + 1 : p - 1);
    // The last step lands on the exact target. From 50 to 66.67 the ticks show 51 up to 66, and
    // the 17th, which would be 67, sets 66.67.
    if (_rising ? _barTarget <= v : _barTarget >= v) {
        v = _barTarget;
        unschedule(kBarTimer);
    }
    _bar->setPercent(v);
    if (_fireNode) {
        const engine::Size& size = _bar->getContentSize();
        // Keeps the fire at the end of the filled part: on a bar 400 wide, 75 percent puts it at x
        // 300.
        _fireNode->setPosition(engine::Vec2(size.width * v / 100.0f, size.height * 0.5f));
    }
}

void PkVsLayer::showCherrySpinePar(engine::Node* node, bool rising) {
    if (!node) return;
    auto* petals = engine::skeleton::SkeletonAnimation::createWithFile(kPetalSkeleton, kPetalAtlas, 1.0f);
    if (!petals) return;
    // The old petals go only after the new ones were created, so a failed load keeps what is there
    // and a node never holds two sets.
    if (engine::Node* old = node->getChildByName("cherry_spine")) old->removeFromParent();
    petals->setName("cherry_spine");
    const engine::Size& size = node->getContentSize();
    petals->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    node->addChild(petals, -1);
    petals->setToSetupPose();
    if (rising) petals->setAnimation(0, "Left", false);
    else petals->setAnimation(1, "Right", false);
}
