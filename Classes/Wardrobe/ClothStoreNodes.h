// Lookups the clothes store's files share: a text, picture or visibility set
// on the first node of a name under a root; nothing when either is missing.
#pragma once

#include <string>

#include "platform/scene/Node.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAtlas.h"

namespace clothstore {

// A Text or a digit-atlas label.
inline void setText(engine::Node* root, const std::string& name, const std::string& text) {
    engine::Node* node = root ? root->findByName(name) : nullptr;
    if (auto* label = dynamic_cast<engine::ui::Text*>(node)) label->setString(text);
    else if (auto* digits = dynamic_cast<engine::ui::TextAtlas*>(node)) digits->setString(text);
}

inline void setPicture(engine::Node* root, const std::string& name, const std::string& file) {
    if (auto* picture = dynamic_cast<engine::ui::ImageView*>(root ? root->findByName(name) : nullptr))
        picture->loadTexture(file);
}

inline void setShown(engine::Node* root, const std::string& name, bool shown) {
    if (engine::Node* node = root ? root->findByName(name) : nullptr) node->setVisible(shown);
}

}  // namespace clothstore
