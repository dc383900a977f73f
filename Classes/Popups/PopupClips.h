// The entry and exit clips every popup of this folder plays: "in" once when
// it comes on screen, "out" once when it closes, after which it is removed
// at the clip's last frame.
#pragma once

class StudioLayer;

namespace popupclips {

// Plays "in" once; nothing without a timeline.
void playIn(StudioLayer* popup);
// Plays "out" once and removes the popup at its last frame; removes it at
// once without a timeline.
void playOutThenRemove(StudioLayer* popup);

}  // namespace popupclips
