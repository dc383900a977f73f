// Loading and filling the layout of a popup of this folder: the running
// scene it goes on, its layout file (a popup without one is not made), and
// the named texts and pictures it shows.
#pragma once

#include <string>

namespace engine {
class Node;
class Scene;
}  // namespace engine
class StudioLayer;

namespace popuplayout {

// The running scene, or null with a log line naming the owner.
engine::Scene* runningScene(const char* owner);
// Loads the file into the popup; false when it gives no layout.
bool loadLayout(StudioLayer* popup, const char* file);
// The text label (Text, TextAtlas or Label) of that name under root gets the
// text; a missing one is logged with the owner's name and skipped.
void setText(engine::Node* root, const std::string& name, const std::string& text, const char* owner);
// The picture (ImageView or Sprite) of that name under root shows the file.
void setPicture(engine::Node* root, const std::string& name, const std::string& file, const char* owner);
// Shows or hides the node; a null node, or none of that name under root, is skipped.
void setShown(engine::Node* node, bool shown);
void setShown(engine::Node* root, const std::string& name, bool shown);

}  // namespace popuplayout
