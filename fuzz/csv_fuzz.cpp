// The table reader: any bytes load into a table whose every cell reads back,
// and a scrambled copy of the same bytes loads into exactly the same table.
// The record rows read from it (missions) fill from either copy alike, and
// every data row also fills a guide step and the three pet records, whose
// fields stay usable.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Hub/NoviceGuide.h"
#include "Missions/Mission.h"
#include "Pets/PetTravelCfg.h"
#include "Pets/PetUnlockCfg.h"
#include "Pets/PetUpgradeCfg.h"
#include "TessoFramework/CSVParse.h"
#include "TessoFramework/SecretUtility.h"
#include "platform/core/Log.h"

namespace {
std::string scratchFile(const char* name) {
    static std::string folder;
    if (folder.empty()) {
        char pattern[] = "/tmp/tesso-fuzz-csv-XXXXXX";
        const char* dir = mkdtemp(pattern);
        folder = std::string(dir ? dir : "/tmp") + "/";
    }
    return folder + name;
}

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
}

// Every cell of the table, record by record, with the column found by name.
std::vector<std::string> cells(const tessoFramework::CSVParse& table) {
    std::vector<std::string> out;
    for (unsigned row = 0; row < table.getRows(); ++row) {
        for (unsigned col = 0;; ++col) {
            const char* header = table.getData(0, col);
            if (col > 0 && header[0] == '\0' && table.getData(row, col)[0] == '\0') break;
            if (col > 256) break;
            out.push_back(table.getData(row, col));
            out.push_back(table.getDatas(row, header));
        }
        out.push_back("\n");
    }
    return out;
}
// Every data row read as a mission, with the values the centre shows.
std::vector<std::string> missionRows(tessoFramework::CSVParse& table) {
    std::vector<std::string> out;
    for (unsigned row = 1; row < table.getRows() && row <= 256; ++row) {
        Mission mission;
        mission.initFromParser(&table, static_cast<int>(row));
        out.push_back(std::to_string(mission.getId()) + " " + std::to_string(mission.getConditionP1()) + " " +
                      std::to_string(mission.getRewardNum()) + " " + mission.getMissionIcon() + " " +
                      mission.getTypeName() + mission.getContentIntro() + mission.getAchieveStagePic());
    }
    return out;
}

// A guide step from every data row: numbers finite, the hand never of no size.
void readGuideSteps(tessoFramework::CSVParse& table) {
    for (unsigned row = 1; row < table.getRows(); ++row) {
        NoviceGuide guide;
        guide.initFromParser(&table, static_cast<int>(row));
        const float reals[] = {guide.getDelayDescTime(), guide.getHandClickScale(),
                               guide.getHighlightShapScale().width, guide.getHighlightOffset().y};
        for (float value : reals)
            if (!std::isfinite(value)) std::abort();
        if (guide.getHandClickScale() <= 0) std::abort();
        for (const std::string& name : guide.getTargetName()) (void)name.size();
    }
}
// The pet records from every data row: a travel never lasts a negative or
// unheld length by accident of the conversion, and a reward brings its shown
// amount or nothing.
void readPetRows(tessoFramework::CSVParse& table) {
    for (unsigned row = 1; row < table.getRows() && row <= 256; ++row) {
        PetUnlockCfg unlock;
        unlock.initFromParser(&table, static_cast<int>(row));
        for (const std::string& line : unlock.getPetIntro()) (void)line.size();
        PetUpgradeCfg upgrade;
        upgrade.initFromParser(&table, static_cast<int>(row));
        if (upgrade.getSkillAddMap().size() > upgrade.getAllFeature().size()) std::abort();
        (void)upgrade.getPartCnName();
        PetTravelCfg travel;
        travel.initFromParser(&table, static_cast<int>(row));
        (void)travel.getTravelTimeTotal();
        const int diamond = travel.getTravelDiamond();
        const int coin = travel.getTravelCoin();
        if (diamond != 0 && diamond != travel.getTravelDiamondMust()) std::abort();
        if (coin != 0 && coin != travel.getTravelCoinMust()) std::abort();
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogEcho(false);
    const std::vector<uint8_t> plainBytes(data, data + size);
    std::vector<uint8_t> scrambled = plainBytes;
    SecretUtility::scramble(scrambled.data(), scrambled.size());

    const std::string plainPath = scratchFile("plain.csv");
    const std::string scrambledPath = scratchFile("scrambled.csv");
    writeFile(plainPath, plainBytes);
    writeFile(scrambledPath, scrambled);

    tessoFramework::CSVParse plain;
    tessoFramework::CSVParse unscrambled;
    const bool plainLoaded = plain.loadFile(plainPath.c_str(), false);
    const bool unscrambledLoaded = unscrambled.loadFile(scrambledPath.c_str(), true);
    if (plainLoaded != unscrambledLoaded) std::abort();
    if (plain.getRows() != unscrambled.getRows()) std::abort();
    if (cells(plain) != cells(unscrambled)) std::abort();
    if (missionRows(plain) != missionRows(unscrambled)) std::abort();
    // Out-of-range reads answer "" rather than reading past the table.
    if (plain.getData(plain.getRows(), 0)[0] != '\0') std::abort();
    readGuideSteps(plain);
    readPetRows(plain);
    return 0;
}
