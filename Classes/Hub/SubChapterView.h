// A stand-in for the stage popup until it lands: records the stage id and
// the farming flag it was opened with and shows them. The caller adds it to a node.
#pragma once

#include "Hub/PlaceholderScreen.h"

class SubLevelCfg;

class SubChapterView : public PlaceholderScreen {
public:
    // Null for a null stage.
    static SubChapterView* create(SubLevelCfg* stage, bool forFarming);
    std::string getDescription() const override { return "SubChapterView"; }

    int getStageId() const { return getArguments()[0]; }
    bool isForFarming() const { return getArguments()[1] != 0; }

private:
    friend class PlaceholderScreen;
    SubChapterView() = default;
};
