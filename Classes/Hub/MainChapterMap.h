// A stand-in for the world map of the chapters until it lands: a screen that
// shows it was reached, with one button "btn_chapter_1" that replaces the
// scene at once with chapter 1's map, as the world map's first chapter does.
#pragma once

#include "Hub/PlaceholderScreen.h"

class MainChapterMap : public PlaceholderScreen {
public:
    static constexpr const char* kFirstChapterButton = "btn_chapter_1";

    // A new ClickEffectScene holding the world map.
    static engine::Scene* scene();
    std::string getDescription() const override { return "MainChapterMap"; }
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;

private:
    friend class PlaceholderScreen;
    MainChapterMap() = default;
    void addChapterButton();
};
