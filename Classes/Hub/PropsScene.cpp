/*
 * Shows a list of props in a grid, with a separate button layer above it for leaving.
 * Initialisation fetches the props first, since the grid takes its cell count from that list and
 * its cells are later filled from it by index. The grid and the buttons are both optional: without
 * either the screen still initialises, and later code checks the button pointer before using it.
 */
#include "Hub/PropsScene.h"

#include "Hub/HomeScene.h"
#include "Items/ItemView.h"
#include "Items/Prop.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/Layer/UIButtonLayer.h"
#include "TessoFramework/Scene/ClickEffectScene.h"
#include "TessoFramework/Scene/SceneManager.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace {
constexpr const char* kClickSound = "sounds/ui/bt_common.mp3";

// A cell without a label of this name is left as it is, so a layout may omit one.
void setText(engine::Node* cell, const char* name, const std::string& text) {
    if (auto* label = GXHelper::getInstance()->findViewByName<engine::ui::Text>(cell, name, nullptr))
        label->setString(text);
}

void setPicture(engine::Node* cell, const char* name, const std::string& file) {
    if (auto* image = GXHelper::getInstance()->findViewByName<engine::ui::ImageView>(cell, name, nullptr))
        image->loadTexture(file);
}
}  // namespace

engine::Scene* PropsScene::createScene() {
    engine::Scene* scene = ClickEffectScene::create();
    if (PropsScene* layer = PropsScene::create()) scene->addChild(layer);
    return scene;
}

PropsScene* PropsScene::create() {
    auto* layer = new PropsScene();
    // The layer joins the autorelease pool only after init succeeds, so the delete on failure is
    // its single release.
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

PropsScene::PropsScene() = default;
PropsScene::~PropsScene() = default;

bool PropsScene::init() {
    if (!initWithCSBFile(kLayout)) return false;
    PropManager::getInstance()->getProps(_props, SORT_DRESS);
    initGrid();
    _buttons = UIButtonLayer::create(kButtonsLayout, false);
    if (_buttons) {
        _buttons->setDelegate([this](engine::Ref* sender, TouchEventType type) { onCornerButton(sender, type); });
        addChild(_buttons, kButtonsZOrder);
    }
    return true;
}

void PropsScene::initGrid() {
    engine::Node* host = _rootNode ? _rootNode->findByName(kGridHost) : nullptr;
    // This copy of the cell layout is never added to the screen; it only supplies the size passed
    // to the grid.
    engine::Node* sample = GXHelper::getInstance()->loadCSB(kCellLayout, kCellSizeNode);
    if (!host || !sample) {
        engine::log("PropsScene: no grid without \"%s\" in %s and the cell layout %s", kGridHost, kLayout,
                    kCellLayout);
        return;
    }
    const engine::Size view = host->getContentSize();
    _grid = ItemView::create(view, sample->getContentSize(), kColumns, kCellLayout, kMarker);
    if (!_grid) return;
    host->addChild(_grid);
    _grid->setContainerSizeOffset(engine::Size(0, 0));
    _grid->setPosition(engine::Vec2(view.width * 0.5f, view.height * 0.5f));
    // Both callbacks are installed before setDatas hands over the count, so they are in place by
    // the time the grid has cells to fill.
    _grid->setShowItemInfo([this](engine::Node* cell, int index) { showItemInfo(cell, index); });
    _grid->setOnItemClick([](ItemView* grid, long index) {
        grid->setChoose(static_cast<int>(index));
        RXAudioUtil::getInstance()->playEffect(kClickSound, false);
    });
    _grid->setDatas(static_cast<int>(_props.size()), "");
}

void PropsScene::showItemInfo(engine::Node* cell, int index) {
    // Grid indexes count from 1 while the list counts from 0. With 10 props, index 1 reads entry 0
    // and index 10 reads entry 9; 0 and 11 return here, before the subtraction could leave the
    // list.
    if (index < 1 || index > static_cast<int>(_props.size())) return;
    Prop* prop = _props.at(static_cast<size_t>(index - 1));
    setPicture(cell, "icon", prop->getIconPath());
    setText(cell, "txt_name", prop->getName());
    setText(cell, "txt_count", engine::formatString("%d", prop->getCounts()));
}

void PropsScene::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    if (_buttons && _buttons->getTimeline()) _buttons->getTimeline()->play("in", false);
}

void PropsScene::onCornerButton(engine::Ref* sender, TouchEventType) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // The touch type is ignored, so whatever event the button layer forwards for "btn_back" leaves
    // the screen; other senders do nothing.
    if (!node || node->getName() != "btn_back") return;
    SceneManager::getInstance()->replaceLoaing(HomeScene::createScene());
    RXAudioUtil::getInstance()->playEffect(kClickSound, false);
}
