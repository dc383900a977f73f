// DressUpLayer: the score panel. Story and versus dressings show the demanded
// feature, the outfit's running score in it and the title; a stage that
// requires an item shows its name until it is worn. Free style has no panel.
// Accessory limits (the stage's and the opponent's) are neither shown nor
// enforced: any number of accessories can be worn.
#include "DressUp/DressUpLayer.h"
#include "Items/DecorationProp.h"
#include "Story/StoryManager.h"
#include "platform/core/Log.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Text.h"

namespace {
// Must match the node names in the loaded layout. This panel is shown when an item is required,
// and the plain one otherwise.
constexpr const char* kMustPanel = "grade_bg";
constexpr const char* kPlainPanel = "grade_bg2";

// The named child of the panel, searched below it only.
template <class T>
T* panelChild(engine::Node* panel, const char* name) {
    // Null for a missing panel, a missing child or a child of another type, so callers test the
    // result and skip the step.
    return panel ? dynamic_cast<T*>(panel->findByName(name)) : nullptr;
}

void setScoreText(engine::Node* panel, const std::string& text) {
    if (auto* label = panelChild<engine::ui::Text>(panel, "Text")) label->setString(text);
}
}  // namespace

// Needs _rootNode loaded and the scene arguments already read. Both panels start hidden at "0",
// then at most one is shown. Free style leaves before any stage or feature is looked up.
void DressUpLayer::initStarScore() {
    engine::Node* must = _rootNode->findByName(kMustPanel);
    engine::Node* plain = _rootNode->findByName(kPlainPanel);
    for (engine::Node* panel : {must, plain}) {
        if (!panel) continue;
        panel->setVisible(false);
        setScoreText(panel, "0");
    }
    if (_isFreeStyle) {
        if (engine::Node* grade = _rootNode->findByName("grade")) grade->setVisible(false);
        if (engine::Node* name = _rootNode->findByName("name")) name->setVisible(false);
        return;
    }
    StoryManager* story = StoryManager::getInstance();
    // Stage 0 has no config to read, so _mustWearPropId keeps the value it had.
    if (_subLevelId != 0) {
        _stageConfig = story->getSublevelCfgById(_subLevelId);
        if (_stageConfig) _mustWearPropId = _stageConfig->getMustDressId();
    }
    if (_mustWearPropId == 0) {
        if (plain) plain->setVisible(true);
    } else if (must) {
        must->setVisible(true);
        Prop* required = PropManager::getInstance()->getPropConfig(_mustWearPropId);
        if (auto* label = panelChild<engine::ui::Text>(must, "txt_must"))
            label->setString(required ? required->getName() : std::string());
        if (engine::Node* achieve = must->findByName("achieve")) achieve->setVisible(false);
    }
    // Feature 4 gives "ui_public/store/feature/4.png". Both panels get the picture, so it does not
    // matter which one was shown above.
    const std::string feature = engine::formatString("ui_public/store/feature/%d.png", _requiredFeature);
    for (engine::Node* panel : {must, plain}) {
        if (auto* sprite = panelChild<engine::Sprite>(panel, "Sprite")) sprite->setTexture(feature);
    }
    auto* title = dynamic_cast<engine::ui::Text*>(_rootNode->findByName("Text_2"));
    if (!title) return;
    if (_stageConfig) {
        // The chapter comes in x and the place within it in y. They are cast because %d needs
        // ints: (3, 5) is shown as "3-5" and the stage name.
        const engine::Vec2 place = story->getSubChapterBelongChapter(_subLevelId);
        title->setString(engine::formatString("%d-%d %s", static_cast<int>(place.x), static_cast<int>(place.y),
                                              _stageConfig->getName().c_str()));
    } else if (_subLevelId == 0) {
        const char* name = PropManager::getFeatureName(_requiredFeature);
        title->setString(engine::formatString("挑战主题：%s", name ? name : ""));
    }
}

// Adds up the whole outfit on each call instead of keeping a running total, so it must be called
// again after the worn record changes.
void DressUpLayer::changeStarScore() {
    const ClothingRecord worn = RoleClothingManager::getInstance()->getClothingData();
    PropManager* props = PropManager::getInstance();
    int score = 0;
    for (const auto& entry : worn) {
        // Ids missing from the clothes table add nothing. Weights of 30 and 45 in the demanded
        // feature show "75"; an empty outfit shows "0".
        if (const DecorationProp* prop = props->getDecorationProp(entry.second))
            score += prop->getFeatureData(static_cast<StyleFeature>(_requiredFeature)).weight;
    }
    engine::Node* must = _rootNode ? _rootNode->findByName(kMustPanel) : nullptr;
    for (engine::Node* panel : {must, _rootNode ? _rootNode->findByName(kPlainPanel) : nullptr})
        setScoreText(panel, std::to_string(score));
    if (_mustWearPropId == 0 || !must) return;
    const Prop* required = props->getDecorationProp(_mustWearPropId);
    // The record is keyed by kind, so the required item's own kind is looked up and the id there
    // compared. Another item of that kind does not count.
    const auto slot = required ? worn.find(required->getSort()) : worn.end();
    const bool wearing = slot != worn.end() && slot->second == _mustWearPropId;
    // The two nodes swap: the achieved mark replaces the item's name while it is worn, and the
    // name returns when it comes off.
    if (engine::Node* achieve = must->findByName("achieve")) achieve->setVisible(wearing);
    if (engine::Node* text = must->findByName("txt_must")) text->setVisible(!wearing);
}
