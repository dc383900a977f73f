#include "Story/ChapterDropsView.h"

#include <utility>

void ChapterDropsView::show(int targetPropId, int stillNeeded, const std::vector<DropList>& itemLists,
                            const std::vector<int>& golds, const std::vector<int>& exps,
                            const std::vector<engine::Vec2>& foods, std::function<void()> onClose) {
    shownForTesting().push_back({targetPropId, stillNeeded, itemLists, golds, exps, foods, std::move(onClose)});
}

std::vector<ChapterDropsView::Shown>& ChapterDropsView::shownForTesting() {
    static std::vector<Shown> shown;
    return shown;
}
