// The speakers on the story stage: the protagonist as a freshly dressed model
// for each of her lines, other characters as their cached nodes, standing on
// their side and, unless they stood there silent in the act before, larger
// and further inward. The speech records who spoke where for the next act.
#include "DressUp/Protagonist.h"
#include "DressUp/RoleClothingManager.h"
#include "DressUp/RoleConfig.h"
#include "DressUp/RoleNode.h"
#include "Story/StoryBehaviors.h"
#include "Story/StoryDirector.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "platform/core/Director.h"
#include "platform/core/GLView.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

namespace {

// Puts the speaker of a line on the stage and fills in the name label. showSpeaker checks that the
// character has a row, then either hands over to showProtagonist or places the cached node and
// decides whether to enlarge it. That decision compares the speaker with the first entry of
// _playerSlots, while the current speech is written to the second. The line panel must exist
// before showSpeaker runs, because it uses _nameLabel without a check.
constexpr int kProtagonist = 1;
constexpr float kFigureScale = 0.6f;
constexpr float kProtagonistScale = 1.2f;
constexpr float kSpeakingScale = 1.1f;
constexpr float kSpeakingInward = 100;
constexpr float kProtagonistInward = 150;
// Worn by the protagonist when no story outfit is stored yet.
constexpr int kDefaultOutfit[] = {104007, 105007, 107013};

// Height over width of the device frame; 1 without a view.
float frameScale() {
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = director ? director->getOpenGLView() : nullptr;
    // A width of 0 would divide by zero, so it counts as no view. A 640 by 960 frame gives 1.5.
    if (!view || view->getFrameSize().width <= 0) return 1.0f;
    return view->getFrameSize().height / view->getFrameSize().width;
}

}  // namespace

// Anything but LEFT counts as right. On a screen 640 wide, x is 50 or 590 before CFVec2; the y of
// -100 puts the point below the lower edge.
engine::Vec2 StoryDirector::sideBasePoint(int location) {
    const float x = location == StoryAct::Behavior::LEFT ? 50 : tessoFramework::SCREEN_SIZE.width - 50;
    return tessoFramework::CFVec2(engine::Vec2(x, -100), false, false);
}

// True when this character held the same side in the act before, silent if check is true or
// speaking if it is false. Another character, another side or an empty record gives false.
bool StoryDirector::hasSpeakFocusAnimation(int character, int location, bool check) {
    if (_playerSlots.empty()) return false;
    const PlayerPosSlot& before = _playerSlots.front();
    const bool left = location == StoryAct::Behavior::LEFT;
    const int id = left ? before.leftPlayerId : before.rightPlayerId;
    const int where = left ? before.leftLocation : before.rightLocation;
    const bool speaking = left ? before.leftSpeaking : before.rightSpeaking;
    if (id != character || where != location) return false;
    return check ? !speaking : speaking;
}

void StoryDirector::locateNpcLayer(RoleNode* node, int location) {
    if (!node) return;
    node->flipx(location == StoryAct::Behavior::LEFT ? FILPX_MIRRORED : FILPX_NORMAL);
    node->setPosition(sideBasePoint(location));
    // A cached node may still be on the stage from an earlier line; it is moved but not added
    // twice.
    if (!node->getParent() && _stage) _stage->addChild(node);
}

void StoryDirector::locateModelLayer(Protagonist* protagonist, int location) {
    if (!protagonist) return;
    const bool left = location == StoryAct::Behavior::LEFT;
    if (left) protagonist->setFlipX();
    // One offset serves both sides: added on the left and subtracted on the right, it points to
    // the middle of the stage either way.
    const engine::Vec2 inward = tessoFramework::CFVec2(engine::Vec2(kProtagonistInward, 0), false, false);
    protagonist->setPosition(left ? sideBasePoint(location) + inward : sideBasePoint(location) - inward);
    if (!protagonist->getParent() && _stage) _stage->addChild(protagonist);
}

void StoryDirector::showSpeaker(AvatarSpeak* behavior) {
    BehaviorStructure* row = behavior->getConfig();
    const int character = row ? row->getCharacterId() : 0;
    if (character < 1) {
        _nameLabel->setVisible(false);
        return;
    }
    RoleNode* node = getCachedPlayer(character, _stageConfig->getChapterIndex());
    if (!node || !node->getRoleCfg()) {
        engine::log("StoryDirector: character %d has no row; the line shows without speaker", character);
        _nameLabel->setVisible(false);
        return;
    }
    _nameLabel->setVisible(true);
    const float s = frameScale();
    // The node is reused and may still have the speaking size from an earlier line, so the scale
    // is set afresh. With a frame scale of 1.5 it is 0.9, and 0.99 once enlarged below.
    node->setScale(s * kFigureScale);
    _nameLabel->setString(node->getRoleCfg()->getName());
    if (character == kProtagonist) {
        // Returns before the slots are written, so her lines leave no entry there.
        showProtagonist(behavior, s);
        return;
    }
    const int location = behavior->getLocation();
    const bool focus = hasSpeakFocusAnimation(character, location, true);
    node->playAnimation(row->getCharacterAnimationName());
    engine::log("---> location: %d ", location);
    locateNpcLayer(node, location);
    node->setRoleState(ROLE_STATE_NORMAL);
    const bool left = behavior->displayAtLeft();
    // With focus the node keeps the base point and plain size just set; otherwise it grows by a
    // tenth and steps 100 inward.
    if (!focus) {
        node->setScale(s * kSpeakingScale * kFigureScale);
        node->setPosition(sideBasePoint(location) + engine::Vec2(left ? kSpeakingInward : -kSpeakingInward, 0));
    }
    // Makes sure entry 1 exists; from an empty list this also creates a default entry 0.
    if (_playerSlots.size() < 2) _playerSlots.resize(2);
    PlayerPosSlot& now = _playerSlots[1];
    if (left) {
        now.leftPlayerId = character;
        now.leftLocation = location;
        now.leftSpeaking = true;
    } else {
        now.rightPlayerId = character;
        now.rightLocation = location;
        now.rightSpeaking = true;
    }
}

// Relies on showSpeaker having found a row, as getConfig is used here without a check. At a frame
// scale of 1.5 the model's scale is 1.08.
void StoryDirector::showProtagonist(AvatarSpeak* behavior, float frameScale) {
    Protagonist* model = Protagonist::create(SHOW_MODE_DRESSING, true, true);
    if (!model) {
        engine::log("StoryDirector: no protagonist model for the line");
        return;
    }
    model->setScale(frameScale * kProtagonistScale * kFigureScale);
    // Clears the outfit first, so that only the pieces put on at the end are worn.
    model->resetDress();
    model->playAnimation(behavior->getConfig()->getCharacterAnimationName());
    locateModelLayer(model, behavior->getLocation());
    std::vector<int> outfit = RoleClothingManager::getInstance()->getLatestClothThoughSubChapter();
    if (outfit.empty()) outfit.assign(std::begin(kDefaultOutfit), std::end(kDefaultOutfit));
    for (int id : outfit) model->dressUp(id, false);
}
