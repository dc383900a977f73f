/*
 * Gives a node the window's size and lets it turn and scale about its centre while its position
 * names the lower-left corner.
 */
#include "platform/scene/Layer.h"

#include "platform/core/Director.h"

namespace engine {

Layer* Layer::create() { return createAutoreleased<Layer>(); }

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace engine
