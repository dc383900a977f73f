/*
 * Loads a layout into the UI layer and connects its controls to the layer's handlers. A touch goes
 * from the control to onClick or onCBClick, then to the delegate if one is set or else to the
 * virtual hook, and after that the element's sound component is looked up. The load runs in a
 * fixed order: the three child layers first, then the root's size and placement, then the wiring,
 * then the timeline.
 */
#include "TessoFramework/Layer/StudioLayer.h"

#include "TessoFramework/Launch/ScreenMetrics.h"
#include "TessoFramework/Layer/KeypadDispatchCenter.h"
#include "platform/core/Log.h"
#include "platform/graphics/Sprite.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/layout/AudioComponent.h"
#include "platform/layout/LayoutLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutPass.h"

namespace {

// Settles ownership in one place: a layer that initialised goes to the autorelease pool, so the
// caller must add or retain it, and one that failed is deleted because nobody else holds it yet.
template <class Init>
StudioLayer* createWith(StudioLayer* layer, Init init) {
    if (init(layer)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

}  // namespace

StudioLayer* StudioLayer::create(const std::string& file) {
    return createWith(new StudioLayer(), [&file](StudioLayer* l) { return l->initWithFile(file); });
}

StudioLayer* StudioLayer::createWithCSB(const std::string& file) {
    return createWith(new StudioLayer(), [&file](StudioLayer* l) { return l->initWithCSBFile(file); });
}

StudioLayer::~StudioLayer() = default;

// _rootNode is a plain pointer; the scene tree keeps the node alive. The z order of 100 counts
// inside the UI layer, so a node a subclass adds there with a lower z lies behind the layout.
bool StudioLayer::loadRoot(engine::Node* root) {
    _rootNode = root;
    if (root) addToUILayer(root, kUIZOrder, 0);
    return root != nullptr;
}

bool StudioLayer::initWithFile(const std::string& file) {
    if (!CFLayer::init()) return false;
    loadRoot(engine::LayoutLoader::createWidget(file));
    return true;
}

bool StudioLayer::initWithCSBFile(const std::string& file) {
    if (!CFLayer::init()) return false;
    engine::Node* root = engine::LayoutLoader::createNode(file);
    if (!root) {
        engine::log("StudioLayer: no layout from \"%s\"; the screen shows only what it adds", file.c_str());
        return true;
    }
    // Relative placement authored in the file follows the screen size.
    root->setContentSize(tessoFramework::SCREEN_SIZE);
    // Has to follow the size change, because the pass places the children from the root's new
    // size.
    engine::ui::doLayout(root);
    loadRoot(root);
    // Empty callbacks select onClick and onCBClick. Only controls already in the tree are reached,
    // so a button added later needs its own setClickForBtns call.
    setClickForBtns(root, nullptr);
    setClickForCheckBoxs(root, nullptr);
    // Attached but not started: subclasses play "in", "standby" and the like.
    _timeline.reset(engine::LayoutLoader::createTimeline(file));
    if (_timeline) root->runAction(_timeline.get());
    return true;
}

void StudioLayer::setBackground(const std::string& file) {
    if (_background) {
        _background->setTexture(file);
        return;
    }
    // A failed load leaves _background null, so the next call tries to create the picture again
    // instead of changing a texture.
    _background = engine::Sprite::create(file);
    if (!_background) {
        engine::log("StudioLayer::setBackground: no picture \"%s\"", file.c_str());
        return;
    }
    _background->setPosition(
        engine::Vec2(tessoFramework::SCREEN_SIZE.width * 0.5f, tessoFramework::SCREEN_SIZE.height * 0.5f));
    addToBgLayer(_background, 0, 0);
}

void StudioLayer::setClickForBtns(engine::Node* node, const ButtonCallback& callback) {
    if (!node) return;
    if (auto* button = dynamic_cast<engine::ui::Button*>(node)) {
        // The captured this is not counted, so the layer and its buttons do not keep each other
        // alive. In return, a button wired this way must not be touched once the layer is gone.
        if (callback) button->addTouchEventListener(callback);
        else button->addTouchEventListener([this](engine::Ref* s, TouchEventType t) { onClick(s, t); });
    }
    // Children are walked by the recursion, which wires each of them itself.
    for (engine::Node* child : node->getChildren()) setClickForBtns(child, callback);
}

void StudioLayer::setClickForCheckBoxs(engine::Node* node, const CheckBoxCallback& callback) {
    if (!node) return;
    if (auto* box = dynamic_cast<engine::ui::CheckBox*>(node)) {
        if (callback) box->addEventListener(callback);
        else box->addEventListener([this](engine::Ref* s, CheckBoxEventType t) { onCBClick(s, t); });
    }
    for (engine::Node* child : node->getChildren()) setClickForCheckBoxs(child, callback);
}

// Unlike setClickForBtns, this passes an empty callback on as it is instead of falling back to
// onClick, and it leaves deeper buttons alone.
void StudioLayer::setBtnClickCall(engine::Node* node, const ButtonCallback& callback) {
    if (!node) return;
    for (engine::Node* child : node->getChildren())
        if (auto* button = dynamic_cast<engine::ui::Button*>(child)) button->addTouchEventListener(callback);
}

// The lookup starts at _rootNode, so a layout has to be loaded first; without a match nothing
// changes.
void StudioLayer::setMusicClick(const std::string& checkBoxName) {
    if (auto* box = findViewByName<engine::ui::CheckBox>(_rootNode, checkBoxName, nullptr)) {
        box->addEventListener([this](engine::Ref* sender, CheckBoxEventType) {
            playEffectByNode(dynamic_cast<engine::Node*>(sender));
        });
    }
}

void StudioLayer::setMusicClick(const std::string& checkBoxName, const std::string& /*unused*/) {
    if (auto* box = findViewByName<engine::ui::CheckBox>(_rootNode, checkBoxName, nullptr))
        box->addEventListener([](engine::Ref*, CheckBoxEventType) {});
}

void StudioLayer::onClick(engine::Ref* sender, TouchEventType type) {
    // The handler receives every touch phase and has to pick out the ended one itself; only the
    // sound lookup below is limited to it.
    if (_buttonDelegate) _buttonDelegate(sender, type);
    else onButtonClick(sender, type);
    if (type == TouchEventType::ENDED) {
        if (auto* node = dynamic_cast<engine::Node*>(sender)) playEffectByNode(node);
    }
}

void StudioLayer::onCBClick(engine::Ref* sender, CheckBoxEventType type) {
    if (_checkBoxDelegate) _checkBoxDelegate(sender, type);
    else onCheckBoxClick(sender, type);
    if (auto* node = dynamic_cast<engine::Node*>(sender)) playEffectByNode(node);
}

void StudioLayer::onButtonClick(engine::Ref*, TouchEventType) { engine::log("do something here..."); }

void StudioLayer::onCheckBoxClick(engine::Ref*, CheckBoxEventType) { engine::log("do something here..."); }

engine::Component* StudioLayer::playEffectByNode(engine::Node* node) {
    if (!node) return nullptr;
    // One name serves twice: for an element called "btn_ok", the node "btn_ok_Audio" is searched
    // and then asked for its component "btn_ok_Audio". A missing node or a component of another
    // kind gives null.
    const std::string name = engine::formatString("%s%s", node->getName().c_str(), "_Audio");
    engine::Node* holder = node->findByName(name);
    return holder ? dynamic_cast<engine::AudioComponent*>(holder->getComponent(name)) : nullptr;
}

void StudioLayer::onEnter() { CFLayer::onEnter(); }

void StudioLayer::onExit() { CFLayer::onExit(); }

// Answering false lets the walk go on to older layers, and any of them that handles the key
// cancels the request made here.
bool StudioLayer::onBackKeyDown() {
    KeypadDispatchCenter::getInstance()->handBackKeyToJava();
    return false;
}
