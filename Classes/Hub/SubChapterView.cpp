#include "Hub/SubChapterView.h"

#include "Story/SubLevelCfg.h"
#include "platform/core/Log.h"

SubChapterView* SubChapterView::create(SubLevelCfg* stage, bool forFarming) {
    if (!stage) {
        engine::log("SubChapterView: no stage to show");
        return nullptr;
    }
    return createPlaceholder<SubChapterView>("SubChapterView", {stage->getId(), forFarming});
}
