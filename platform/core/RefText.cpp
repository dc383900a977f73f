/*
 * Creates counted texts whose first reference belongs to the autorelease pool.
 */
#include "platform/core/RefText.h"

namespace engine {

RefText* RefText::create(const std::string& text) {
    auto* object = new RefText(text);
    object->autorelease();
    return object;
}

}  // namespace engine
