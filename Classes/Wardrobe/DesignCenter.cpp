/*
 * Lists the designed suits in a grid and opens the design popup for a suit that is unlocked. init
 * loads the layout, fetches the suit list once and builds the grid, which calls back into
 * showItemInfo and onItemClick with cell numbers that suitAt turns into suits. Progress and unlock
 * state are not stored: they are worked out whenever a cell is filled or tapped, so a refill is
 * enough to bring the screen up to date after the popup has changed something.
 */
#include "Wardrobe/DesignCenter.h"

#include "Hub/MainInterfaceScene.h"
#include "Items/ItemView.h"
#include "Popups/PopupLayout.h"
#include "Story/StoryManager.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/Layer/UIButtonLayer.h"
#include "TessoFramework/Scene/ClickEffectScene.h"
#include "Wardrobe/DesignLayer.h"
#include "Wardrobe/DesignRules.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/scene/Scene.h"

namespace {
constexpr const char* kOwner = "DesignCenter";
constexpr const char* kButtonsLayout = "csb/btn_back.csb";
constexpr int kButtonsTag = 100;
// The first stages of chapters 2 and 3: such a suit waits for its chapter.
constexpr int kChapter2FirstStage = 14;
constexpr int kChapter3FirstStage = 27;
}  // namespace

// When the layer cannot be created the scene is still returned, just without the screen in it.
engine::Scene* DesignCenter::createScene() {
    engine::Scene* scene = ClickEffectScene::create();
    if (DesignCenter* layer = DesignCenter::create()) scene->addChild(layer);
    return scene;
}

// The object is handed to the autorelease pool only after init succeeds. A failed one was never
// pooled, so it is deleted directly.
DesignCenter* DesignCenter::create() {
    auto* layer = new DesignCenter();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool DesignCenter::init() {
    if (!popuplayout::loadLayout(this, kLayout)) return false;
    // The list has to be filled before the grid is built, because initSuitGrid ends with a refill
    // that takes its cell count from _suits.
    SuitManager::getInstance()->getSuits(_suits, SUIT_GET_DESIGN);
    initSuitGrid();
    if (UIButtonLayer* buttons = UIButtonLayer::create(kButtonsLayout, false)) {
        buttons->setDelegate([this](engine::Ref* sender, TouchEventType type) { onButtonClick(sender, type); });
        addToUILayer(buttons, 100, kButtonsTag);
    }
    return true;
}

// The value called a chapter id is used as a stage number here. Stage 20, for example, is open
// once a completion record exists for stage 19, whereas stage 14 asks about chapter 2 and never
// looks at stage 13.
bool DesignCenter::isOpen(const Suit& suit) {
    const StoryManager* story = StoryManager::getInstance();
    const int stage = suit.getDesignSuitUnlockChapterId();
    if (stage == kChapter2FirstStage) return story->isUnlockChapter(2);
    if (stage == kChapter3FirstStage) return story->isUnlockChapter(3);
    return story->getChapterCompleteDetail(stage - 1) != nullptr;
}

// Loads one sample cell just to measure its "Panel_3", then creates the grid at the size of
// "Panel_1". Both callbacks are set before refill, so they are in place when the grid receives its
// data. Without either panel _grid stays null, which refill tolerates.
void DesignCenter::initSuitGrid() {
    engine::Node* host = _rootNode->findByName("Panel_1");
    engine::Node* sample = GXHelper::getInstance()->loadCSB(kCellLayout, "");
    engine::Node* cellPanel = sample ? sample->findByName("Panel_3") : nullptr;
    if (!host || !cellPanel) {
        engine::log("%s: no suit grid without \"Panel_1\" in %s and \"Panel_3\" in %s", kOwner, kLayout, kCellLayout);
        return;
    }
    const engine::Size& view = host->getContentSize();
    _grid = ItemView::create(view, cellPanel->getContentSize(), kColumns, kCellLayout, "");
    if (!_grid) return;
    host->addChild(_grid);
    _grid->setPosition(engine::Vec2(view.width * 0.5f, view.height * 0.5f));
    _grid->setContainerSizeOffset(engine::Size(0, 0));
    _grid->setOnItemClick([this](ItemView* grid, long index) { onItemClick(grid, static_cast<int>(index)); });
    _grid->setShowItemInfo([this](engine::Node* cell, int index) { showItemInfo(cell, index); });
    refill();
}

void DesignCenter::refill() {
    if (_grid) _grid->setDatas(static_cast<int>(_suits.size()), "");
}

// Grid cells are numbered from 1 and the list from 0: index 1 gives the first suit, while 0 or
// size + 1 gives null.
Suit* DesignCenter::suitAt(int index) const {
    if (index < 1 || index > static_cast<int>(_suits.size())) return nullptr;
    return _suits.at(static_cast<size_t>(index - 1));
}

void DesignCenter::showItemInfo(engine::Node* cell, int index) {
    Suit* suit = suitAt(index);
    if (!suit) return;
    cell->setName(std::to_string(suit->getId()));
    const designrules::Progress progress = designrules::progress(*suit);
    popuplayout::setText(cell, "Text_3", suit->getName(), kOwner);

    const bool open = isOpen(*suit);
    if (engine::Node* shade = cell->findByName("Panel_shade")) {
        shade->setVisible(!open);
        if (!open) {
            // The point carries two numbers, not a position: x is the chapter and y the stage
            // within it, so (2, 3) reads "第2-3开启".
            const engine::Vec2 at =
                StoryManager::getInstance()->getSubChapterBelongChapter(suit->getDesignSuitUnlockChapterId());
            popuplayout::setText(shade, "Text_1",
                                 engine::formatString("第%d-%d开启", static_cast<int>(at.x), static_cast<int>(at.y)),
                                 kOwner);
        }
    }
    // The depth-first search from the cell meets its own "Text_1" before the shade's.
    if (engine::Node* done = cell->findByName("Text_2")) done->setVisible(progress.complete());
    if (engine::Node* missing = cell->findByName("Text_1")) missing->setVisible(!progress.complete());
    if (engine::Node* count = cell->findByName("Text_4")) count->setVisible(!progress.complete());
    popuplayout::setText(cell, "Text_4", engine::formatString("%d/%d", progress.collected, progress.total), kOwner);
    // Pictures are numbered by the remainder of the suit id, so suit 201005 uses 5.png.
    popuplayout::setPicture(cell, "woman", engine::formatString("suit/publicize/design/%d.png", suit->getId() % 201000),
                            kOwner);
}

void DesignCenter::onItemClick(ItemView*, int index) {
    Suit* suit = suitAt(index);
    if (!suit || !isOpen(*suit)) return;
    // Kind 0 lets the popup start on the suit's first part. The close callback redraws the cells,
    // since parts made in the popup change the counts.
    DesignLayer::show(this, suit->getId(), static_cast<SORT>(0), [this] { refill(); });
}

// Acts on the end of a touch, so one tap does not run it twice. The sound belongs to whichever
// button was released, not just the back button.
void DesignCenter::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (type != TouchEventType::ENDED || !node) return;
    if (node->getName() == "btn_back") engine::Director::getInstance()->replaceScene(MainInterfaceScene::createScene());
    RXAudioUtil::getInstance()->playEffect("sounds/ui/bt_common.mp3", false);
}
