// Helpers for screen fixtures over the shipped stage and guide tables: a
// stage cleared, guide steps finished, and a step's completion posted as the
// guide overlay posts it. A fixture takes them in as a second base.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "Hub/NoviceGuideLayer.h"
#include "Hub/NoviceGuideManager.h"
#include "Story/StoryManager.h"
#include "platform/events/NotificationCenter.h"

namespace testsupport {

struct StageAndGuideSteps {
    static void clear(int stage) {
        StoryManager::getInstance()->updateChapterCompleteDetail(ChapterCompleteDetail::create(stage, 1, 100));
    }
    static void finishGuide(std::initializer_list<int> steps) {
        for (int id : steps) NoviceGuideManager::getInstance()->setFinishGuide(id, true);
    }
    // Posts "novice_guidance" as the overlay does when the step is completed.
    static void postGuide(int id) {
        NoviceGuide* guide = NoviceGuideManager::getInstance()->getGuideData(id);
        ASSERT_NE(guide, nullptr) << "step " << id << " is in the shipped table";
        engine::NotificationCenter::getInstance()->postNotification(NoviceGuideLayer::kNotification, guide);
    }
};

}  // namespace testsupport
