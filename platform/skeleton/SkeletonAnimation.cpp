/*
 * Runs a skeleton as a scene node: it takes or loads the data, feeds frame time to the animation
 * tracks and draws the slots as tinted triangles. Both ways of creating a node end in
 * initWithData, which builds the Skeleton and schedules update; setAnimation, addAnimation and the
 * slot calls use _data and _skeleton unchecked, so they need it to have succeeded. update only
 * moves the tracks on, while draw refreshes the bones' world transforms and hands geometry to the
 * renderer.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cfloat>

#include "platform/core/Log.h"
#include "platform/graphics/Renderer.h"
#include "platform/skeleton/SkeletonJson.h"

namespace engine {
namespace skeleton {
namespace {

// Clamps before the cast, because converting an out-of-range float to uint8_t is undefined. Adding
// 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, cut to 255.
uint8_t toByte(float unit) { return static_cast<uint8_t>(std::clamp(unit, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

SkeletonAnimation* SkeletonAnimation::createWithFile(const std::string& skeletonFile, const std::string& atlasFile,
                                                     float scale) {
    auto* node = new SkeletonAnimation();
    if (node->initWithFile(skeletonFile, atlasFile, scale)) {
        // Only a node that initialised goes to the autorelease pool; a failed one is deleted
        // directly instead.
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

SkeletonAnimation* SkeletonAnimation::createWithData(std::unique_ptr<SkeletonData> data,
                                                     std::unique_ptr<Atlas> atlas) {
    auto* node = new SkeletonAnimation();
    if (node->initWithData(std::move(data), std::move(atlas))) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

// Members die in reverse order of declaration, so _skeleton goes before _data, whose bones and
// slots it points to. Keep that order in the class.
SkeletonAnimation::~SkeletonAnimation() = default;

bool SkeletonAnimation::initWithFile(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    std::unique_ptr<Atlas> atlas = Atlas::createFromFile(atlasFile);
    // The atlas comes first because the reader looks up regions in it; without one the skeleton
    // file is not opened.
    std::unique_ptr<SkeletonData> data = atlas ? SkeletonJson::readFile(skeletonFile, atlas.get(), scale) : nullptr;
    if (!data) {
        log("skeleton: cannot create a skeleton from %s and %s", skeletonFile.c_str(), atlasFile.c_str());
        return false;
    }
    _source = skeletonFile;
    return initWithData(std::move(data), std::move(atlas));
}

bool SkeletonAnimation::initWithData(std::unique_ptr<SkeletonData> data, std::unique_ptr<Atlas> atlas) {
    if (!data || !Node::init()) return false;
    // _data is stored before the Skeleton is built, since the Skeleton keeps a bare pointer to it.
    // The atlas may be null here; only missing data or a failed Node::init refuses.
    _data = std::move(data);
    _atlas = std::move(atlas);
    _skeleton = std::make_unique<Skeleton>(_data.get());
    scheduleUpdate();
    return true;
}

TrackEntry* SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    // The result points into _data's animations vector, so that vector must not change while a
    // track may use it.
    const AnimationData* animation = _data->findAnimation(name);
    if (!animation) {
        log("skeleton: %s has no animation named '%s'", _source.c_str(), name.c_str());
        return nullptr;
    }
    return _state.setAnimation(track, animation, loop);
}

TrackEntry* SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay) {
    const AnimationData* animation = _data->findAnimation(name);
    if (!animation) {
        log("skeleton: %s has no animation named '%s'", _source.c_str(), name.c_str());
        return nullptr;
    }
    return _state.addAnimation(track, animation, loop, delay);
}

// A scale of 2 turns a dt of 0.1 into 0.2; a negative scale gives 0, which holds the tracks still.
void SkeletonAnimation::update(float dt) { _state.update(dt * std::max(0.0f, _timeScale)); }

Attachment* SkeletonAnimation::getAttachment(const std::string& slotName, const std::string& attachmentName) const {
    const int index = _data->findSlotIndex(slotName);
    return index < 0 ? nullptr : _skeleton->getAttachment(index, attachmentName);
}

bool SkeletonAnimation::setSlotPicture(const std::string& slotName, Texture2D* texture) {
    Slot* slot = findSlot(slotName);
    if (!slot || !texture) {
        log("skeleton: cannot show a picture in slot '%s' (%s)", slotName.c_str(),
            slot ? "no picture" : "no such slot");
        return false;
    }
    // The attachment is named after the texture's path, or after the slot when the path is empty.
    auto picture = std::make_unique<RegionAttachment>(texture->getPath().empty() ? slotName : texture->getPath());
    const Size size = texture->getContentSize();
    picture->width = size.width;
    picture->height = size.height;
    // Only a region passes on its placement and size; over a mesh or an empty slot the picture
    // keeps its own content size. A second picture therefore takes the size the first one had.
    if (auto* shown = dynamic_cast<RegionAttachment*>(slot->getAttachment())) {
        picture->x = shown->x;
        picture->y = shown->y;
        picture->rotation = shown->rotation;
        picture->scaleX = shown->scaleX;
        picture->scaleY = shown->scaleY;
        picture->width = shown->width;
        picture->height = shown->height;
    }
    picture->setTexture(texture);
    // The slot gets a bare pointer and the list keeps the owner. Moving the unique_ptr, or growing
    // the list, leaves the attachment at the same address.
    slot->setAttachment(picture.get());
    _pictureAttachments.push_back(std::move(picture));
    return true;
}

void SkeletonAnimation::draw(Renderer* renderer, const AffineTransform& transform) {
    if (!renderer || !_skeleton) return;
    _skeleton->updateWorldTransform();
    const Color3B nodeColor = getDisplayedColor();
    const float opacity = getDisplayedOpacity() / 255.0f;
    const Color4F& skeletonColor = _skeleton->color;
    for (Slot& slot : _skeleton->getSlots()) {
        Attachment* attachment = slot.getAttachment();
        RenderRecord* record = attachment ? attachment->getRenderRecord() : nullptr;
        if (!record) continue;
        const Color4F& s = slot.getColor();
        const Color4F& a = attachment->color;
        const Color4B tint(toByte(skeletonColor.r * s.r * a.r * nodeColor.r / 255.0f),
                           toByte(skeletonColor.g * s.g * a.g * nodeColor.g / 255.0f),
                           toByte(skeletonColor.b * s.b * a.b * nodeColor.b / 255.0f),
                           toByte(skeletonColor.a * s.a * a.a * opacity));
        // An alpha that rounds to 0 is skipped before the vertices are worked out, saving that
        // effort for hidden slots.
        if (tint.a == 0) continue;
        attachment->updateWorldVertices(slot, *_skeleton);
        if (record->vertices.empty()) continue;
        if (record->texture) {
            for (TexturedVertex& vertex : record->vertices) vertex.color = tint;
            renderer->drawTriangles(transform, record->texture.get(), record->vertices, record->triangles,
                                    _globalZOrder);
            continue;
        }
        // With no texture, the bounds of the vertices become the box. The extremes start reversed
        // so that the first vertex sets all four: x from -10 to 30 and y from 0 to 20 give
        // Rect(-10, 0, 40, 20).
        float minX = FLT_MAX, minY = FLT_MAX, maxX = -FLT_MAX, maxY = -FLT_MAX;
        for (const TexturedVertex& vertex : record->vertices) {
            minX = std::min(minX, vertex.position.x);
            maxX = std::max(maxX, vertex.position.x);
            minY = std::min(minY, vertex.position.y);
            maxY = std::max(maxY, vertex.position.y);
        }
        renderer->drawMissingPicture(transform, Rect(minX, minY, maxX - minX, maxY - minY), tint.a, _globalZOrder);
    }
}

}  // namespace skeleton
}  // namespace engine
