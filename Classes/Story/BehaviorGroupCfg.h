// One row of a stage's act file: the act it belongs to and the story line it
// holds. ActsCfg groups the rows by act.
#pragma once

#include "Story/BehaviorStructure.h"
#include "TessoFramework/ConfigBase.h"

class BehaviorGroupCfg : public ConfigBase {
public:
    BehaviorGroupCfg() = default;
    ~BehaviorGroupCfg() override;

    void initFromParser(tessoFramework::CSVParse* parser, int row) override;

    // The act id (column "id").
    int getId() const { return _id; }
    int getChapter() const { return _chapter; }
    // The row's line; null before initFromParser.
    BehaviorStructure* getBehaviorsData() const { return _data; }

private:
    int _id = 0;
    int _chapter = 0;
    BehaviorStructure* _data = nullptr;
};
