// A stand-in for the world map of the chapters until it lands: a screen that
// shows it was reached.
#pragma once

#include "Hub/PlaceholderScreen.h"

class MainChapterMap : public PlaceholderScreen {
public:
    // A new ClickEffectScene holding the world map.
    static engine::Scene* scene();
    std::string getDescription() const override { return "MainChapterMap"; }

private:
    friend class PlaceholderScreen;
    MainChapterMap() = default;
};
