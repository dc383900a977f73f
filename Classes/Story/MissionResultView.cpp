#include "Story/MissionResultView.h"

MissionResultView* MissionResultView::show(engine::Node* node, int stageId, bool pushed) {
    auto* view = open<MissionResultView>(node, kZOrder, "MissionResultView", nullptr);
    if (view) {
        view->_stageId = stageId;
        view->_pushed = pushed;
    }
    return view;
}
