/*
 * Gives popups their scene, their layout and their named contents. A missing scene or layout is
 * returned to the caller, which then has no popup to show. A missing text or picture is only
 * logged and the rest of the popup still appears, while setShown skips a missing node without a
 * log line.
 */
#include "Popups/PopupLayout.h"

#include "TessoFramework/Layer/StudioLayer.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/graphics/Sprite.h"
#include "platform/labels/Label.h"
#include "platform/scene/Scene.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAtlas.h"

namespace popuplayout {

engine::Scene* runningScene(const char* owner) {
    // Asks for the director only if there is one, so a call made before it exists logs and returns
    // null instead of creating it.
    engine::Director* director = engine::Director::getInstanceIfExists();
    engine::Scene* scene = director ? director->getRunningScene() : nullptr;
    if (!scene) engine::log("%s: no running scene to show the popup on", owner);
    return scene;
}

bool loadLayout(StudioLayer* popup, const char* file) {
    // The base keeps a layer without a layout; a popup without one has nothing to show or close.
    return popup->initWithCSBFile(file) && popup->getRootNode();
}

void setText(engine::Node* root, const std::string& name, const std::string& text, const char* owner) {
    engine::Node* node = root ? root->findByName(name) : nullptr;
    // The casts are tried in turn until one fits. A node that exists but is none of these types
    // ends in the same log line as a missing one.
    if (auto* label = dynamic_cast<engine::ui::Text*>(node)) label->setString(text);
    else if (auto* atlas = dynamic_cast<engine::ui::TextAtlas*>(node)) atlas->setString(text);
    else if (auto* plain = dynamic_cast<engine::Label*>(node)) plain->setString(text);
    else engine::log("%s: no text \"%s\"", owner, name.c_str());
}

void setPicture(engine::Node* root, const std::string& name, const std::string& file, const char* owner) {
    engine::Node* node = root ? root->findByName(name) : nullptr;
    if (auto* image = dynamic_cast<engine::ui::ImageView*>(node)) image->loadTexture(file);
    else if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) sprite->setTexture(file);
    else engine::log("%s: no picture \"%s\"", owner, name.c_str());
}

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void setShown(engine::Node* root, const std::string& name, bool shown) {
    setShown(root ? root->findByName(name) : nullptr, shown);
}

}  // namespace popuplayout
