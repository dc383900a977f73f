// The fixed layout of each chapter's map: the city picture and name, the
// target suit (0: none), the chapter buttons and the thirteen stage icons,
// in points on the background (origin at its bottom-left corner).
#pragma once

#include <array>
#include <string>

#include "platform/core/Types.h"

struct ChapterMapLayout {
    const char* background;
    const char* cityName;
    int targetSuit;
    bool hasNext;
    engine::Vec2 nextChapterAt;
    bool hasPrevious;
    engine::Vec2 previousChapterAt;
    std::array<engine::Vec2, 13> stages;

    // Null for a chapter outside 1 to 3.
    static const ChapterMapLayout* forChapter(int chapter);
};
