// What the pet popup's tabs and the level-up popup share: the click sound,
// the pet's picture on the tabs, the floating tip at the centre of the
// screen, and a bonus fraction written as a whole percent.
#pragma once

#include <string>

namespace engine {
class Node;
}

namespace petpopup {

inline constexpr const char* kClickSound = "sounds/ui/bt_common.mp3";

// The pet popup's picture of the pet ("ui_public/pet/pet_cat1.png"); ""
// for an id other than the four pets.
std::string petPicture(int petId);
// The two-second floating tip at the centre of the screen, font size 24.
void showCentreTip(const std::string& text);
// 0.53 reads "53%": rounded to the nearest whole percent, as the pet
// chooser shows it, so both screens agree.
std::string percentText(float fraction);
// Shows or hides the parent's descendant of that name; nothing when either is missing.
void showChild(engine::Node* parent, const char* name, bool visible);

}  // namespace petpopup
