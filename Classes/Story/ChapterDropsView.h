// The sweep drops screen as the story manager reaches it. Until the screen
// lands, show() records what it was handed so the sweep can be checked; it
// shows and grants nothing.
#pragma once

#include <functional>
#include <vector>

#include "Story/SublevelDropsCfg.h"
#include "platform/core/Types.h"

class ChapterDropsView {
public:
    struct Shown {
        int targetPropId;
        int stillNeeded;
        std::vector<DropList> itemLists;
        std::vector<int> golds;
        std::vector<int> exps;
        std::vector<engine::Vec2> foods;
        std::function<void()> onClose;
    };

    // One entry per run in each list.
    static void show(int targetPropId, int stillNeeded, const std::vector<DropList>& itemLists,
                     const std::vector<int>& golds, const std::vector<int>& exps,
                     const std::vector<engine::Vec2>& foods, std::function<void()> onClose);

    // Every show() since the start or the last clear. Tests only.
    static std::vector<Shown>& shownForTesting();
};
