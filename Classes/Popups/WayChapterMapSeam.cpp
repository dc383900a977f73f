/*
 * Builds the scene with its four arguments stored and hands it out autoreleased, so a caller that
 * keeps it must retain it.
 */
#include "Popups/WayChapterMapSeam.h"

WayChapterMapStandIn* WayChapterMapStandIn::create(int chapter, int stage, int itemId, int amount) {
    auto* scene = new WayChapterMapStandIn();
    if (!scene->init()) {
        // Deleted directly, as it has not entered the autorelease pool yet.
        delete scene;
        return nullptr;
    }
    scene->_chapter = chapter;
    scene->_stage = stage;
    scene->_itemId = itemId;
    scene->_amount = amount;
    scene->autorelease();
    return scene;
}

engine::Scene* wayChapterMapScene(int chapter, int stage, int itemId, int amount) {
    return WayChapterMapStandIn::create(chapter, stage, itemId, amount);
}
