/*
 * Computes what the drawable attachments are rendered with. Choosing a region or texture fills the
 * render record's texture and coordinates; updateWorldVertices then writes positions only, from
 * bone transforms that Skeleton::updateWorldTransform must have brought up to date. Region quads
 * use corners cached in bone space, so a change to their placement fields shows only after
 * updateOffset.
 */
#include "platform/skeleton/Attachment.h"

#include <cmath>

#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/Skeleton.h"

namespace engine {
namespace skeleton {

// ---------------------------------------------------------------- region

void RegionAttachment::setRegion(const AtlasRegion& region) {
    record.texture.reset(region.page ? region.page->texture.get() : nullptr);
    regionOffsetX = region.offsetX;
    regionOffsetY = region.offsetY;
    regionWidth = static_cast<float>(region.width);
    regionHeight = static_cast<float>(region.height);
    regionOriginalWidth = static_cast<float>(region.originalWidth);
    regionOriginalHeight = static_cast<float>(region.originalHeight);
    setUVs(region.u, region.v, region.u2, region.v2, region.rotate);
    // Comes last because it reads the trim fields set above, together with the placement fields.
    updateOffset();
}

void RegionAttachment::setTexture(Texture2D* texture) {
    record.texture.reset(texture);
    // With no texture the attachment's own size stands in. Equal region and original sizes make
    // the picture fill the width by height box, whatever its pixel size.
    const Size size = texture ? texture->getContentSize() : Size(width, height);
    regionOffsetX = regionOffsetY = 0;
    regionWidth = regionOriginalWidth = size.width;
    regionHeight = regionOriginalHeight = size.height;
    setUVs(0, 0, 1, 1, false);
    updateOffset();
}

void RegionAttachment::setUVs(float u, float v, float u2, float v2, bool rotated) {
    regionU = u;
    regionV = v;
    regionU2 = u2;
    regionV2 = v2;
    regionRotated = rotated;
    record.vertices.resize(4);
    record.triangles = {0, 1, 2, 2, 3, 0};
    // Corners bottom-left, top-left, top-right, bottom-right; a rotated
    // region is stored turned clockwise, so each corner moves one place on.
    const float us[4] = {u, u, u2, u2}, vs[4] = {v2, v, v, v2};
    for (int i = 0; i < 4; ++i) {
        // When rotated, the bottom-left vertex 0 reads corner 1, (u, v), and vertex 3 wraps round
        // to corner 0, (u, v2).
        const int from = rotated ? (i + 1) % 4 : i;
        record.vertices[i].u = us[from];
        record.vertices[i].v = vs[from];
    }
}

void RegionAttachment::updateOffset() {
    // The trimmed picture sits inside the untrimmed box at its offset.
    const float originalW = regionOriginalWidth > 0 ? regionOriginalWidth : width;
    const float originalH = regionOriginalHeight > 0 ? regionOriginalHeight : height;
    const float shownW = regionWidth > 0 ? regionWidth : width, shownH = regionHeight > 0 ? regionHeight : height;
    // Bone units per source pixel. With scaleX 1, a 100 pixel original shown 50 wide gives sx 0.5;
    // a trimmed part 60 wide at offset 20 then runs from -25 + 10 = -15 to 15. A size still zero
    // after the fallback skips the division.
    const float sx = originalW > 0 ? width / originalW * scaleX : scaleX;
    const float sy = originalH > 0 ? height / originalH * scaleY : scaleY;
    const float left = -width / 2 * scaleX + regionOffsetX * sx;
    const float bottom = -height / 2 * scaleY + regionOffsetY * sy;
    const float right = left + shownW * sx, top = bottom + shownH * sy;
    const float radians = rotation * 3.14159265358979f / 180.0f;
    const float cs = std::cos(radians), sn = std::sin(radians);
    const float corners[8] = {left, bottom, left, top, right, top, right, bottom};
    for (int i = 0; i < 4; ++i) {
        const float px = corners[2 * i], py = corners[2 * i + 1];
        // Rotation comes before x and y are added, so the quad turns about the centre of the
        // untrimmed picture.
        offset[2 * i] = px * cs - py * sn + x;
        offset[2 * i + 1] = px * sn + py * cs + y;
    }
}

void RegionAttachment::updateWorldVertices(const Slot& slot, const Skeleton& skeleton) {
    const AffineTransform& world = skeleton.getBones()[slot.getBoneIndex()].world;
    record.vertices.resize(4);
    for (int i = 0; i < 4; ++i) record.vertices[i].position = world.apply(Vec2(offset[2 * i], offset[2 * i + 1]));
}

// ---------------------------------------------------------------- meshes

void MeshAttachmentBase::setRegion(const AtlasRegion& region) {
    record.texture.reset(region.page ? region.page->texture.get() : nullptr);
    regionU = region.u;
    regionV = region.v;
    regionU2 = region.u2;
    regionV2 = region.v2;
    regionRotated = region.rotate;
    updateUVs();
    copyUVsToRecord();
}

void MeshAttachmentBase::updateUVs() {
    const float width = regionU2 - regionU, height = regionV2 - regionV;
    uvs.assign(regionUVs.size(), 0.0f);
    for (size_t i = 0; i + 1 < regionUVs.size(); i += 2) {
        // For a rotated region the mesh's top-left (0, 0) lands at (regionU2, regionV), the
        // top-right corner on the page, and its bottom-left (0, 1) at (regionU, regionV).
        if (regionRotated) {
            // Stored turned clockwise: the region's left edge is the page's top.
            uvs[i] = regionU + (1 - regionUVs[i + 1]) * width;
            uvs[i + 1] = regionV + regionUVs[i] * height;
        } else {
            uvs[i] = regionU + regionUVs[i] * width;
            uvs[i + 1] = regionV + regionUVs[i + 1] * height;
        }
    }
}

void MeshAttachmentBase::copyUVsToRecord() {
    record.vertices.resize(getVertexCount());
    for (size_t k = 0; k < record.vertices.size() && 2 * k + 1 < uvs.size(); ++k) {
        record.vertices[k].u = uvs[2 * k];
        record.vertices[k].v = uvs[2 * k + 1];
    }
}

void MeshAttachment::updateWorldVertices(const Slot& slot, const Skeleton& skeleton) {
    const AffineTransform& world = skeleton.getBones()[slot.getBoneIndex()].world;
    // Counted from the positions here but from regionUVs in copyUVsToRecord, so both lists must
    // describe the same number of vertices.
    record.vertices.resize(vertices.size() / 2);
    for (size_t k = 0; k < record.vertices.size(); ++k)
        record.vertices[k].position = world.apply(Vec2(vertices[2 * k], vertices[2 * k + 1]));
}

// The slot's own bone plays no part. Two cursors walk the lists: bones {2, 0, 3, 1, 0} means
// vertex 0 follows bones 0 and 3 and vertex 1 follows bone 0, with 3 x 3 = 9 floats in weights.
// Weights are applied as given, so those of a vertex should add up to 1.
void WeightedMeshAttachment::updateWorldVertices(const Slot& slot, const Skeleton& skeleton) {
    const std::vector<Bone>& skeletonBones = skeleton.getBones();
    record.vertices.resize(getVertexCount());
    size_t b = 0, w = 0;
    for (TexturedVertex& vertex : record.vertices) {
        Vec2 sum;
        const int count = b < bones.size() ? bones[b++] : 0;
        for (int i = 0; i < count && b < bones.size() && w + 2 < weights.size(); ++i, ++b, w += 3) {
            const size_t bone = static_cast<size_t>(bones[b]);
            // The loop header still advances b and w, which keeps later vertices aligned. A
            // negative index turns into a huge size_t and is skipped here too.
            if (bone >= skeletonBones.size()) continue;
            sum += skeletonBones[bone].world.apply(Vec2(weights[w], weights[w + 1])) * weights[w + 2];
        }
        vertex.position = sum;
    }
}

}  // namespace skeleton
}  // namespace engine
