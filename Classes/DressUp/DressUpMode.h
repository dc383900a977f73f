// The ways the dress-up screen is opened. No mode is stored: the screen reads
// it from its scene arguments (stage id, opponent id and the two flags), and
// its code tests those fields directly; this names the readings for callers,
// logs and tests.
//
//   mode          opened by                      stage    opponent  free   pushed
//   Story         the story player               the id   0         false  false
//   StoryPushed   the story player, pushed       the id   0         false  true
//   StoryReplay   the result screen's replay     the id   0         false  false
//   Versus        the versus match               0        the id    false  false
//   FreeStyle     the hub's dress button         0        0         true   false
//
// A replay passes the arguments of a story dressing, so it reads as Story.
#pragma once

enum class DressUpMode { Story, StoryPushed, StoryReplay, Versus, FreeStyle };

// Versus when an opponent is named, else free style when asked, else a story
// dressing (pushed or not).
inline DressUpMode readDressUpMode(int pkId, bool freeStyle, bool pushed) {
    if (pkId != 0) return DressUpMode::Versus;
    if (freeStyle) return DressUpMode::FreeStyle;
    return pushed ? DressUpMode::StoryPushed : DressUpMode::Story;
}
