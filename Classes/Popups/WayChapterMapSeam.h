// The chapter map scene that a stage row of the ways popup pushes. The map
// lands with the hub's chapter maps; until then this seam makes a stand-in
// scene that keeps the arguments, and at the merge its body becomes
// ChapterMap::scene(chapter, stage, itemId, amount, nullptr).
#pragma once

#include "platform/scene/Scene.h"

class WayChapterMapStandIn : public engine::Scene {
public:
    static WayChapterMapStandIn* create(int chapter, int stage, int itemId, int amount);

    int getChapter() const { return _chapter; }
    int getStage() const { return _stage; }
    int getItemId() const { return _itemId; }
    int getAmount() const { return _amount; }
    std::string getDescription() const override { return "ChapterMap"; }

private:
    WayChapterMapStandIn() = default;
    int _chapter = 0;
    int _stage = 0;
    int _itemId = -1;
    int _amount = 0;
};

// The map of the chapter opening the stage's popup, farming the item up to the amount.
engine::Scene* wayChapterMapScene(int chapter, int stage, int itemId, int amount);
