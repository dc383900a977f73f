/*
 * Drives a popup's entry and exit through the timeline it carries. A caller should be done with
 * the popup when it asks for the exit: without a timeline it leaves its parent before the call
 * returns.
 */
#include "Popups/PopupClips.h"

#include "TessoFramework/Layer/StudioLayer.h"
#include "platform/layout/ActionTimeline.h"

namespace popupclips {

void playIn(StudioLayer* popup) {
    if (engine::ActionTimeline* timeline = popup->getTimeline()) timeline->play("in", false);
}

void playOutThenRemove(StudioLayer* popup) {
    engine::ActionTimeline* timeline = popup->getTimeline();
    if (!timeline) {
        popup->removeFromParent();
        return;
    }
    timeline->play("out", false);
    timeline->setLastFrameCallFunc([popup, timeline] {
        timeline->clearLastFrameCallFunc();
        popup->removeFromParent();
    });
}

}  // namespace popupclips
