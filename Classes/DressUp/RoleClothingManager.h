// What the protagonist wears, and the three stores of outfits.
//
// The worn record maps a clothing kind to the id of the worn item; a kind that
// is absent is not worn. A Protagonist in dressing mode writes it; the dress-up
// screen, the appraisal, the result screen, the story player and the hub read it.
//
// Stores:
// - stage outfits: "last_sub_chapter_cloth_data.plist" in the writable path, a
//   dictionary from the decimal stage id to an array of integer item ids in kind
//   order; the key "100" holds the latest story outfit. A file that exists but
//   cannot be read is renamed aside (".damaged-N") before a save replaces it.
// - free style: stored integers "101".."113", the item worn for each kind or 0.
// - saved outfits: entry i under "diy_key__i" (ids joined by ","),
//   "diy_key_name__i" and "diy_key_dirty__i"; their number under "diy_counts".
// Ids read back from a store that the clothes table no longer knows are
// skipped with a log line. Engine thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "DressUp/DIYStructure.h"
#include "Items/PropTypes.h"
#include "TessoFramework/SingleTon.h"

// Key prefixes of saved outfit i, formed with "%s_%d".
extern const char* const DIY_SAVED_KEY;
extern const char* const DIY_NAME_KEY;
extern const char* const DIY_DIRTY_KEY;
extern const char* const DIY_COUNTS_KEY;

// The stage key that holds the latest story outfit.
inline constexpr int LATEST_CLOTH_STAGE_KEY = 100;
inline constexpr char CLOTH_DATA_PLIST[] = "last_sub_chapter_cloth_data.plist";

// Worn record: kind -> item id, iterated from 101 to 113.
using ClothingRecord = std::map<SORT, int>;

class RoleClothingManager : public SingleTon<RoleClothingManager> {
    friend class SingleTon<RoleClothingManager>;

public:
    // Worn record.
    void holdClothing(SORT kind, int propId);
    void eraseClothing(SORT kind);
    // The worn id, 0 when nothing of the kind is worn.
    int getClothingPropId(SORT kind) const;
    ClothingRecord& getClothingData() { return _record; }
    void clearAllData();

    // Stage outfits: the worn record saved under a stage, and read back (ids
    // in kind order; empty when nothing is stored).
    void saveLastClothInSubChapter(int stageId);
    std::vector<int> getLastClothInSubChapter(int stageId);
    void saveLatestClothThoughSubChapter();
    std::vector<int> getLatestClothThoughSubChapter();

    // Free style.
    void saveFreeStyleDressCloth();
    std::vector<int> getFreeStyleDressCloth();

    // Saved outfits. Saving answers false (and stores nothing) when nothing is
    // worn; an empty name becomes "我的穿搭<count + 1>".
    bool saveDIYLocalization(const std::string& name);
    std::vector<DIYStructure*>& getAllDIYSLocalization();
    DIYStructure* getDIYLocalization(int index);
    void removeDIYLocalization(int index);
    void removeDIYLocalization(DIYStructure* outfit);
    void removeDIYLocalization(std::string& name);
    void cleanDirty(int index);

    void readAllDIYs();
    void saveDIYtoUD(int index, DIYStructure* outfit);
    void clearCachedDIYs();
    void updateDIYCountsUD();

    // Back to a freshly built manager (empty record and cache, count re-read
    // from the stored settings). Tests only.
    void resetForTesting();

private:
    RoleClothingManager();
    ~RoleClothingManager() override;

    // True when the clothes table knows the id read back from a store;
    // otherwise logs a line naming the store and answers false.
    static bool isKnownPropId(int id, const char* store);

    ClothingRecord _record;
    std::vector<DIYStructure*> _diyCache;
    int _diyCount = 0;
};
