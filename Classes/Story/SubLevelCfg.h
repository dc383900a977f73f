// One stage: a data row of "config/chapter_config.csv". Holds what the chapter
// maps, the stage scene, the dress-up screen and the story player need to know
// of it, and reads the stage's act file on first request.
#pragma once

#include <string>
#include <vector>

#include "Story/ActsCfg.h"
#include "TessoFramework/ConfigBase.h"

// Where the act files live; a row's "act_id" names the file in it.
inline constexpr char ACTS_FOLDER[] = "config/acts/";

class SubLevelCfg : public ConfigBase {
public:
    // "type": a dressing stage (story, dressing, appraisal); any other type is
    // a story-only stage.
    static constexpr int kTypeDressing = 1;

    SubLevelCfg() = default;
    ~SubLevelCfg() override;

    void initFromParser(tessoFramework::CSVParse* parser, int row) override;

    int getId() const { return _id; }
    int getChapterIndex() const { return _chapter; }
    int getNameId() const { return _nameId; }
    int getDescId() const { return _descId; }
    int getAppraiseId() const { return _appraiseId; }
    int getDropId() const { return _dropId; }
    int getLevelRequired() const { return _levelRequired; }
    int getExp() const { return _exp; }
    const std::vector<int>& getTips() const { return _tips; }
    int getMustDressId() const { return _mustDress; }
    int getOrnamentNum() const { return _ornamentLimit; }
    int getChapterType() const { return _type; }
    bool isDressingStage() const { return _type == kTypeDressing; }
    const std::string& getActsPath() const { return _actsPath; }
    const std::string& getBgMusicFilePath() const { return _music; }

    // The localised stage name; empty when the text table lacks its id.
    std::string getName() const;

    // The stage's acts, read from the act file on the first call and kept;
    // null only for a record that was never filled. A file that cannot be
    // read gives acts without any act (and a log line).
    ActsCfg* getActsConfig();

private:
    int _id = 0;
    int _chapter = 0;
    int _nameId = 0;
    int _descId = 0;
    int _appraiseId = 0;
    int _dropId = 0;
    int _levelRequired = 0;
    std::string _actsPath;
    ActsCfg* _acts = nullptr;
    int _exp = 0;
    std::vector<int> _tips;
    int _mustDress = 0;
    int _ornamentLimit = 0;
    int _type = 0;
    std::string _music;
};

// Ascending stage id.
bool sortBySubChapterId(SubLevelCfg* a, SubLevelCfg* b);
