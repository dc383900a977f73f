#include "DressUp/DressUpLayer.h"

engine::Scene* DressUpLayer::scene(int subLevelId, int pkId, bool freeStyle, bool pushed,
                                   const ExitCallback& exitCallback) {
    auto* layer = createPlaceholder<DressUpLayer>("DressUpLayer", {subLevelId, pkId, freeStyle, pushed});
    if (layer) layer->_exitCallback = exitCallback;
    return wrapInScene(layer);
}
