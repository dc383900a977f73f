// Static helpers over skeleton nodes, used for dressing: a slot shows another
// picture in place of its atlas region, and the texture store keeps each such
// picture alive while the node shows it. The owner of a dressed node calls
// clearDisplayTexs() before the node goes away. Engine thread only.
#pragma once

#include <string>

#include "platform/core/Types.h"

namespace engine {
class Node;
class Sprite;
class Texture2D;
namespace skeleton {
class Atlas;
struct AtlasPage;
struct AtlasRegion;
class MeshAttachment;
class SkeletonAnimation;
class Slot;
class WeightedMeshAttachment;
}  // namespace skeleton
}  // namespace engine

class SpineUtils {
public:
    SpineUtils() = delete;

    // Loads the picture through the texture cache and shows it in the slot.
    static void changeDisplay(engine::skeleton::SkeletonAnimation* node, const std::string& slotName,
                              const std::string& picturePath);
    // Shows the texture in the slot: a region is covered by the whole
    // texture; a mesh gets the texture laid over its region at the pixel
    // scale of the atlas's first page. Any other kind of attachment only
    // records the texture. The store then holds one reference to it.
    static void changeDisplay(engine::skeleton::SkeletonAnimation* node, const std::string& slotName,
                              engine::Texture2D* texture);
    static void changeDisplayByRendertextrure(engine::skeleton::SkeletonAnimation* node,
                                              const std::string& slotName, engine::Texture2D* texture);
    // Drops the store's references to every texture shown on the node.
    static void clearDisplayTexs(engine::skeleton::SkeletonAnimation* node);

    // Puts the skin's attachment named like the slot into the slot; logs and
    // changes nothing when the skin, the slot or the attachment is missing.
    static void changeSkin(engine::skeleton::SkeletonAnimation* node, const std::string& skinName,
                           const std::string& slotName);

    // A page named "SelfAtlasPage" for the texture, with the format, filters
    // and wraps of the atlas's first page; the atlas owns it, its page list is
    // unchanged. `page` is not read. Null (with a log line) for an atlas
    // without pages.
    static engine::skeleton::AtlasPage* copyAtlasPage(engine::skeleton::Atlas* atlas,
                                                      engine::skeleton::AtlasPage* page, engine::Texture2D* texture);
    // Makes the region cover the whole page (its x and y are kept).
    static void setAtlasRegion(engine::skeleton::AtlasRegion* region, engine::skeleton::AtlasPage* page);

    // One step of a crossing count for a point-in-polygon test: adds one to
    // the counter when the edge a-b crosses the ray from p towards +x. An edge
    // counts at its upper end only, so a shared vertex is counted once.
    static void isCross(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& p, int& counter);

    // Rebuilds the page coordinates (uvs) from the coordinates within the
    // region; on a rotated region the two spans change places.
    static void meshAttachment_updateUVs(engine::skeleton::MeshAttachment* attachment);
    static void weightedMeshAttachment_updateUVs(engine::skeleton::WeightedMeshAttachment* attachment);

    // Kept for callers; they do nothing.
    static void addDisplayToBone(engine::skeleton::SkeletonAnimation* node, const std::string& name,
                                 engine::Sprite* sprite);
    static void addDisplayToSlot(engine::skeleton::SkeletonAnimation* node, const std::string& name,
                                 engine::Sprite* sprite);
    static void addRTDisplayToSlot(engine::skeleton::SkeletonAnimation* node, const std::string& name,
                                   engine::Sprite* sprite);
    static bool isPointInSlot(engine::skeleton::Slot* slot, const engine::Vec2& point);
};
