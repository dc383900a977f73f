/*
 * Small helpers shared by the pet popups: a pet's picture path, a tip in the middle of the screen,
 * a fraction written as a percentage and a child's visibility.
 */
#include "Pets/PetPopupParts.h"

#include <cmath>

#include "Pets/PetTypes.h"
#include "Popups/PopupLayout.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "TessoFramework/Util/GXHelper.h"
#include "platform/core/Types.h"
#include "platform/scene/Node.h"

namespace petpopup {

// An unknown id gives an empty path, not a fallback picture.
std::string petPicture(int petId) {
    switch (petId) {
        case PET_CAT: return "ui_public/pet/pet_cat1.png";
        case PET_RABBIT: return "ui_public/pet/pet_rabbit1.png";
        case PET_DOG: return "ui_public/pet/pet_dog1.png";
        case PET_PANDA: return "ui_public/pet/pet_panda1.png";
        default: return "";
    }
}

void showCentreTip(const std::string& text) {
    const engine::Size& screen = tessoFramework::SCREEN_SIZE;
    GXHelper::getInstance()->showTextTip(text, engine::Vec2(screen.width * 0.5f, screen.height * 0.5f), 24,
                                         engine::Vec2(0.5f, 0.5f), engine::TextHAlignment::RIGHT,
                                         engine::TextVAlignment::BOTTOM);
}

std::string percentText(float fraction) {
    // Rounds to the nearest whole percent, halves away from zero: 0.15 gives "15%" and 0.125 gives
    // "13%". A plain cast would cut 12.5 down to 12.
    return std::to_string(static_cast<long>(std::lround(fraction * 100.0f))) + "%";
}

void showChild(engine::Node* parent, const char* name, bool visible) { popuplayout::setShown(parent, name, visible); }

}  // namespace petpopup
