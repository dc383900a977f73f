// What a skeleton slot can show: a region (a textured quad), a mesh, a
// weighted mesh (vertices bound to several bones) or a bounding box (an
// outline that is never drawn). The fields are plain data: the dressing code
// rewrites textures and texture coordinates in place.
//
// Coordinates: bone space, y up, rotation in degrees counter-clockwise.
// Texture coordinates are normalised, v down (0 is the top row).
#pragma once

#include <string>
#include <vector>

#include "platform/core/RefVector.h"
#include "platform/core/Types.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Texture2D.h"

namespace engine {
namespace skeleton {

struct AtlasRegion;
class Slot;
class Skeleton;

enum class AttachmentType { Region, BoundingBox, Mesh, WeightedMesh };

// What an attachment is drawn with: its texture and one vertex per corner
// (position, tint and texture coordinate). Positions are refreshed at every
// draw; texture and coordinates stay as set.
struct RenderRecord {
    RefPtr<Texture2D> texture;
    std::vector<TexturedVertex> vertices;
    std::vector<unsigned short> triangles;
};

class Attachment {
public:
    virtual ~Attachment() = default;
    const std::string& getName() const { return _name; }
    AttachmentType getType() const { return _type; }
    // Null for kinds that are never drawn.
    virtual RenderRecord* getRenderRecord() { return nullptr; }
    // Places the render record's vertices in skeleton space for the slot.
    virtual void updateWorldVertices(const Slot& slot, const Skeleton& skeleton) {}

    // The atlas region name it was made from ("path", defaults to the name).
    std::string path;
    Color4F color;

protected:
    Attachment(std::string name, AttachmentType type) : _name(std::move(name)), _type(type) {}

private:
    std::string _name;
    AttachmentType _type;
};

class RegionAttachment : public Attachment {
public:
    explicit RegionAttachment(std::string name) : Attachment(std::move(name), AttachmentType::Region) {}

    // Shows the region: its bounds, trim and page texture.
    void setRegion(const AtlasRegion& region);
    // Shows a whole texture (as a page of its own).
    void setTexture(Texture2D* texture);
    // Writes the four texture coordinates of the render record from bounds.
    void setUVs(float u, float v, float u2, float v2, bool rotated);
    // Recomputes `offset` from the placement and region fields.
    void updateOffset();

    RenderRecord* getRenderRecord() override { return &record; }
    void updateWorldVertices(const Slot& slot, const Skeleton& skeleton) override;

    // Placement of the untrimmed picture's centre in bone space.
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
    // The region on its page (normalised; v down) and its trim, in pixels.
    float regionU = 0, regionV = 0, regionU2 = 1, regionV2 = 1;
    bool regionRotated = false;
    float regionOffsetX = 0, regionOffsetY = 0, regionWidth = 0, regionHeight = 0;
    float regionOriginalWidth = 0, regionOriginalHeight = 0;
    // Quad corners in bone space, x and y each: bottom-left, top-left,
    // top-right, bottom-right (the order of the render record's vertices).
    float offset[8] = {};
    RenderRecord record;
};

// Shared part of the two mesh kinds: the region and the per-vertex
// coordinates within it (regionUVs) and on the page (uvs).
class MeshAttachmentBase : public Attachment {
public:
    // Shows the region: bounds, page texture, uvs and the render record's
    // texture coordinates.
    void setRegion(const AtlasRegion& region);
    // Rebuilds uvs from regionUVs and the region bounds.
    void updateUVs();
    // Sizes the render record for the vertex count and copies uvs into its
    // texture coordinates.
    void copyUVsToRecord();
    int getVertexCount() const { return static_cast<int>(regionUVs.size() / 2); }
    // Floats in regionUVs and uvs (two a vertex).
    size_t getFloatCount() const { return regionUVs.size(); }
    RenderRecord* getRenderRecord() override { return &record; }

    float regionU = 0, regionV = 0, regionU2 = 1, regionV2 = 1;
    bool regionRotated = false;
    std::vector<float> regionUVs;
    std::vector<float> uvs;
    RenderRecord record;

protected:
    using Attachment::Attachment;
};

class MeshAttachment : public MeshAttachmentBase {
public:
    explicit MeshAttachment(std::string name) : MeshAttachmentBase(std::move(name), AttachmentType::Mesh) {}
    void updateWorldVertices(const Slot& slot, const Skeleton& skeleton) override;
    std::vector<float> vertices;  // x, y a vertex, bone space of the slot's bone
};

class WeightedMeshAttachment : public MeshAttachmentBase {
public:
    explicit WeightedMeshAttachment(std::string name)
        : MeshAttachmentBase(std::move(name), AttachmentType::WeightedMesh) {}
    void updateWorldVertices(const Slot& slot, const Skeleton& skeleton) override;
    // For each vertex: the number n of bones it follows, then n bone indexes.
    std::vector<int> bones;
    // For each bone of each vertex: x, y in that bone's space and the weight.
    std::vector<float> weights;
};

class BoundingBoxAttachment : public Attachment {
public:
    explicit BoundingBoxAttachment(std::string name) : Attachment(std::move(name), AttachmentType::BoundingBox) {}
    std::vector<float> vertices;  // x, y a corner, bone space
};

}  // namespace skeleton
}  // namespace engine
