/*
 * Changes what a skeleton's slot shows by writing a texture and texture coordinates straight into
 * the record of its attachment. A picture path first becomes a texture; the store then takes a
 * reference by node and slot name, and only after that is the attachment looked up and changed.
 * The store is one object for the whole process, and an entry lasts until the same slot gets
 * another texture or the node is cleared. The helpers for skins, atlas pages, regions and the edge
 * test do not use the store.
 */
#include "TessoFramework/Util/SpineUtils.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>

#include "platform/core/Log.h"
#include "platform/graphics/TextureCache.h"
#include "platform/skeleton/SkeletonAnimation.h"

using engine::Texture2D;
using namespace engine::skeleton;

namespace {

// Textures shown in slots, by node (its address as a decimal number) and
// slot name. Each entry holds one reference to its texture.
class SlotTextureStore {
public:
    static SlotTextureStore& instance() {
        // Lives until the process ends, like the textures it keeps.
        static SlotTextureStore* store = new SlotTextureStore();
        return *store;
    }
    // Lets clearDisplayTexs() return without building a store when no texture was ever kept.
    static bool exists() { return _created; }

    void keep(const SkeletonAnimation* node, const std::string& slotName, Texture2D* texture) {
        // The brackets create missing entries with a null texture, so a first picture takes the
        // same path as a replacement, only with nothing to release.
        Texture2D*& held = _tables[keyOf(node)][slotName];
        if (held == texture) return;  // the same texture again: still one reference
        // The new texture is retained before the old one is released, so it stays alive even if
        // the old one held its last other reference.
        if (texture) texture->retain();
        if (held) held->release();
        held = texture;
    }

    void clear(const SkeletonAnimation* node) {
        auto it = _tables.find(keyOf(node));
        if (it == _tables.end()) return;
        std::map<std::string, Texture2D*> table;
        // The table is taken out and its entry erased before the first release, so a release that
        // leads back into the store finds no half-cleared entry and breaks no iterator.
        table.swap(it->second);
        _tables.erase(it);
        for (auto& entry : table)
            if (entry.second) entry.second->release();
    }

private:
    SlotTextureStore() { _created = true; }
    // Only the address identifies the node. A later node at the same address would find the old
    // entries, which is why a node has to be cleared before it goes away.
    static std::string keyOf(const SkeletonAnimation* node) {
        return engine::formatString("%ld", static_cast<long>(reinterpret_cast<intptr_t>(node)));
    }

    static bool _created;
    std::map<std::string, std::map<std::string, Texture2D*>> _tables;
};

bool SlotTextureStore::_created = false;

// Texture coordinates of the mesh's vertices for a picture laid over its
// region at the page's pixel scale: the picture's top-left corner on the
// region's top-left corner.
void layPictureOverMesh(MeshAttachmentBase* mesh, const AtlasPage& page, const Texture2D* texture) {
    const engine::Size size = texture->getContentSize();
    // Both sizes are divisors below; on this return the mesh's vertices stay as they were.
    if (size.width <= 0 || size.height <= 0) {
        engine::log("SpineUtils::changeDisplay: picture of no size for mesh '%s'", mesh->getName().c_str());
        return;
    }
    // With a page 1024 wide and a picture 256 wide the scale is 4. A vertex at u 0.5 in a region
    // starting at 0.375 lies 128 page pixels in, and (0.5 - 0.375) * 4 = 0.5 is the middle of the
    // picture.
    const float scaleU = static_cast<float>(page.width) / size.width;
    const float scaleV = static_cast<float>(page.height) / size.height;
    std::vector<engine::TexturedVertex>& vertices = mesh->record.vertices;
    vertices.resize(static_cast<size_t>(mesh->getVertexCount()));
    // Vertex k reads the pair at 2k and 2k + 1, so the second condition stops the loop when uvs
    // holds fewer pairs than there are vertices.
    for (size_t k = 0; k < vertices.size() && 2 * k + 1 < mesh->uvs.size(); ++k) {
        vertices[k].u = (mesh->uvs[2 * k] - mesh->regionU) * scaleU;
        vertices[k].v = (mesh->uvs[2 * k + 1] - mesh->regionV) * scaleV;
    }
}

void updateMeshUVs(MeshAttachmentBase* mesh) {
    if (!mesh) return;
    // A region from u 0.25 to 0.5 has the width 0.25, so an inner coordinate of 0.5 lands at 0.25
    // + 0.5 * 0.25 = 0.375.
    const float width = mesh->regionU2 - mesh->regionU, height = mesh->regionV2 - mesh->regionV;
    // Per pair: on a rotated region the spans change places, the coordinates do not.
    const float spanU = mesh->regionRotated ? height : width;
    const float spanV = mesh->regionRotated ? width : height;
    // The loop below is bounded by regionUVs alone, so getFloatCount() must cover that whole list.
    mesh->uvs.assign(mesh->getFloatCount(), 0.0f);
    for (size_t i = 0; i + 1 < mesh->regionUVs.size(); i += 2) {
        mesh->uvs[i] = mesh->regionU + mesh->regionUVs[i] * spanU;
        mesh->uvs[i + 1] = mesh->regionV + mesh->regionUVs[i + 1] * spanV;
    }
}

const AtlasPage* firstPage(const SkeletonAnimation* node) {
    const Atlas* atlas = node->getAtlas();
    return atlas && !atlas->getPages().empty() ? atlas->getPages().front().get() : nullptr;
}

}  // namespace

void SpineUtils::changeDisplay(SkeletonAnimation* node, const std::string& slotName, const std::string& picturePath) {
    Texture2D* texture = engine::TextureCache::getInstance()->addImage(picturePath);
    // A failed load returns before the store or the slot is touched, so the former picture stays.
    if (!texture) {
        engine::log("SpineUtils::changeDisplay: cannot load picture %s", picturePath.c_str());
        return;
    }
    changeDisplay(node, slotName, texture);
}

void SpineUtils::changeDisplay(SkeletonAnimation* node, const std::string& slotName, Texture2D* texture) {
    if (!node || !texture) {
        engine::log("SpineUtils::changeDisplay: %s for slot '%s'", node ? "no texture" : "no node", slotName.c_str());
        return;
    }
    // Recorded before the slot is looked up: even when the slot is missing or shows no attachment,
    // the texture stays held under this name until it is replaced or the node is cleared.
    SlotTextureStore::instance().keep(node, slotName, texture);

    Slot* slot = node->findSlot(slotName);
    Attachment* attachment = slot ? slot->getAttachment() : nullptr;
    if (!attachment) {
        engine::log("SpineUtils::changeDisplay: slot '%s' %s", slotName.c_str(),
                    slot ? "shows no attachment" : "not found");
        return;
    }
    switch (attachment->getType()) {
        case AttachmentType::Region: {
            auto* region = static_cast<RegionAttachment*>(attachment);
            region->record.texture.reset(texture);
            // Stretched whole over the quad: bottom-left, top-left, top-right, bottom-right.
            static const float kUVs[4][2] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
            // Here v grows downwards, so the bottom corners get v = 1.
            region->record.vertices.resize(4);
            for (int i = 0; i < 4; ++i) {
                region->record.vertices[i].u = kUVs[i][0];
                region->record.vertices[i].v = kUVs[i][1];
            }
            // The region's own bounds and rotation follow, so they agree with the corners just
            // written.
            region->regionU = 0;
            region->regionV = 0;
            region->regionU2 = 1;
            region->regionV2 = 1;
            region->regionRotated = false;
            break;
        }
        case AttachmentType::Mesh:
        case AttachmentType::WeightedMesh: {
            // The page's pixel size sets the scale of the picture. Without a page the mesh is left
            // unchanged, though the store already holds the texture.
            const AtlasPage* page = firstPage(node);
            if (!page) {
                engine::log("SpineUtils::changeDisplay: slot '%s': the atlas has no page", slotName.c_str());
                return;
            }
            // Both mesh kinds share this base, which carries the uvs, bounds and record used here.
            auto* mesh = static_cast<MeshAttachmentBase*>(attachment);
            mesh->record.texture.reset(texture);
            // A plain mesh lays the picture from its current uvs and then
            // rebuilds them; a weighted one rebuilds first.
            if (attachment->getType() == AttachmentType::Mesh) {
                layPictureOverMesh(mesh, *page, texture);
                meshAttachment_updateUVs(static_cast<MeshAttachment*>(mesh));
            } else {
                weightedMeshAttachment_updateUVs(static_cast<WeightedMeshAttachment*>(mesh));
                layPictureOverMesh(mesh, *page, texture);
            }
            break;
        }
        default:
            break;  // recorded only: nothing of it is drawn
    }
}

void SpineUtils::changeDisplayByRendertextrure(SkeletonAnimation* node, const std::string& slotName,
                                               Texture2D* texture) {
    changeDisplay(node, slotName, texture);
}

void SpineUtils::clearDisplayTexs(SkeletonAnimation* node) {
    if (!SlotTextureStore::exists()) return;
    // Only the store changes: the attachments keep the coordinates they were given. A null node
    // finds no entry, since changeDisplay() records none for it.
    SlotTextureStore::instance().clear(node);
}

void SpineUtils::changeSkin(SkeletonAnimation* node, const std::string& skinName, const std::string& slotName) {
    Skin* skin = node ? node->findSkin(skinName) : nullptr;
    if (!skin) {
        engine::log("not found skin named : %s!", skinName.c_str());
        return;
    }
    Slot* slot = node->findSlot(slotName);
    if (!slot) {
        engine::log("not found slot named : %s!", slotName.c_str());
        return;
    }
    Attachment* attachment = skin->getAttachment(slot->getIndex(), slotName);
    if (!attachment) {
        engine::log("not found attachment in skin named : %s!", skinName.c_str());
        return;
    }
    // Only this slot takes the attachment; the node's skin is not switched, and a texture the
    // store holds for the slot stays there.
    slot->setAttachment(attachment);
}

AtlasPage* SpineUtils::copyAtlasPage(Atlas* atlas, AtlasPage* /*page*/, Texture2D* texture) {
    if (!atlas || atlas->getPages().empty()) {
        engine::log("SpineUtils::copyAtlasPage: %s", atlas ? "the atlas has no page" : "no atlas");
        return nullptr;
    }
    const AtlasPage& first = *atlas->getPages().front();
    // The pointer owns the page until adoptPage() takes it over at the end.
    auto copy = std::make_unique<AtlasPage>();
    copy->name = "SelfAtlasPage";
    copy->format = first.format;
    copy->minFilter = first.minFilter;
    copy->magFilter = first.magFilter;
    copy->uWrap = first.uWrap;
    copy->vWrap = first.vWrap;
    copy->texture.reset(texture);
    // A null texture is accepted: the page is still made, with the size an AtlasPage starts with.
    if (texture) {
        copy->width = static_cast<int>(texture->getContentSize().width);
        copy->height = static_cast<int>(texture->getContentSize().height);
    }
    return atlas->adoptPage(std::move(copy));
}

void SpineUtils::setAtlasRegion(AtlasRegion* region, AtlasPage* page) {
    if (!region || !page) {
        engine::log("SpineUtils::setAtlasRegion: %s", region ? "no page" : "no region");
        return;
    }
    // Equal original and packed sizes with zero offsets mean that no trimmed border is left around
    // the picture.
    region->width = region->originalWidth = page->width;
    region->height = region->originalHeight = page->height;
    region->u = 0;
    region->v = 0;
    region->u2 = 1;
    region->v2 = 1;
    region->offsetX = 0;
    region->offsetY = 0;
    region->rotate = false;
    region->page = page;
}

// Meant to be called for every edge of a polygon with one counter that starts at 0; an odd total
// means inside. For a (0,0), b (4,4) and p (1,2) the edge is met at x = 2, right of p, so the
// counter grows by one.
void SpineUtils::isCross(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& p, int& counter) {
    if (a.y == b.y) return;  // horizontal edges never count
    const float low = std::min(a.y, b.y), high = std::max(a.y, b.y);
    if (p.y < low || p.y > high) return;
    // A vertical edge (a.x == b.x) divides by an infinite slope: x stays a.x.
    const float x = a.x == b.x ? a.x : (p.y - a.y) / ((a.y - b.y) / (a.x - b.x)) + a.x;
    // A point lying exactly on the edge passes this test and is counted.
    if (p.x > x) return;
    // Where two edges form a lowest corner at p's height neither counts, and at a highest corner
    // both do, so the total stays odd or even as before.
    if (p.y == low) return;  // counted at the upper end only
    ++counter;
}

// A null attachment stays null as its base pointer, and updateMeshUVs() returns on it.
void SpineUtils::meshAttachment_updateUVs(MeshAttachment* attachment) { updateMeshUVs(attachment); }

void SpineUtils::weightedMeshAttachment_updateUVs(WeightedMeshAttachment* attachment) { updateMeshUVs(attachment); }

void SpineUtils::addDisplayToBone(SkeletonAnimation*, const std::string&, engine::Sprite*) {}

void SpineUtils::addDisplayToSlot(SkeletonAnimation*, const std::string&, engine::Sprite*) {}

void SpineUtils::addRTDisplayToSlot(SkeletonAnimation*, const std::string&, engine::Sprite*) {}

bool SpineUtils::isPointInSlot(Slot*, const engine::Vec2&) { return false; }
