// Fixture for the chapter picker: the chooser fixture with the picker opened
// on the running scene and the chapters it reports kept in order.
#pragma once

#include <vector>

#include "Hub/ChangeChapterLayer.h"
#include "Hub/ChapterChooserFixture.h"
#include "platform/core/RefVector.h"

namespace testsupport {

class ChangeChapterTest : public ChapterChooserTest {
protected:
    // Opened from the chapter, past its "in" clip.
    ChangeChapterLayer* openPicker(int chapter) {
        ChangeChapterLayer* picker = ChangeChapterLayer::showInNode(chapter, [this](int c) { picked.push_back(c); });
        held.reset(picker);
        step(20);
        return picker;
    }
    static bool onStage(ChangeChapterLayer* picker) { return picker->getParent() != nullptr; }
    // Long enough for the "out" clip to end.
    void playOut() { step(40); }

    static constexpr float kBelowPanelY = 100;  // on "bg", under "Panel_1"
    static constexpr float kPanelTopY = 640;    // on "Panel_1", above its buttons
    std::vector<int> picked;
    engine::RefPtr<ChangeChapterLayer> held;
};

}  // namespace testsupport
