/*
 * Builds one looping skeleton and hangs it under the caller's node, or adds nothing when the
 * skeleton cannot be created.
 */
#include "Popups/GlowEffect.h"

#include "platform/core/Log.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace popupglow {

void addGlow(engine::Node* holder, const char* owner) {
    if (!holder) {
        engine::log("%s: no holder for the glow", owner);
        return;
    }
    auto* glow = engine::skeleton::SkeletonAnimation::createWithFile(kSkeleton, kAtlas, 1.0f);
    if (!glow) return;
    const engine::Size& size = holder->getContentSize();
    // A holder of 200 by 100 puts the glow at (100, 100): half of each side, plus the lift.
    glow->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f + 50.0f));
    holder->addChild(glow, -1);
    glow->setToSetupPose();
    glow->setAnimation(0, "animation", true);
}

}  // namespace popupglow
