// The language, the resource search paths and the interface texts. Created
// first thing at launch, so every later file lookup goes through the language
// folder ("res-normal-zh" or "res-normal-en"), then "res-normal", then "fonts".
// Screens and records ask it for texts by id (getString); the chapter map
// writes chapter numbers with numARtoZH.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "TessoFramework/SingleTon.h"

namespace tessoFramework {

// Stored setting holding the language code in force ("zh" or "en").
inline constexpr char KEY_LANHUAGE[] = "languageCode";

class Localization : public SingleTon<Localization> {
    friend class SingleTon<Localization>;

public:
    // The text of `id` from "config/strings.csv"; "none" (and a log line) when
    // the table lacks it. Valid until the table is reloaded.
    const std::string& getString(int id) const;
    // The same, but "" (after the same log line) for an id the table lacks:
    // for records whose missing texts show as nothing.
    std::string getStringOrEmpty(int id) const;

    // Stores `code` and rebuilds the paths and texts when it differs from the
    // stored code. The rebuild derives the code from the device again, so the
    // code in force is always the device's "zh", or "en" for any other device.
    void setLanguage(const std::string& code);
    // The stored code, "" when none is stored.
    std::string getLanguageCode() const;
    bool isLanguageCode_ZH() const;

    // Sub-folders below every base search path. setSearchPaths replaces the
    // engine's paths with base + path for each pair; addSearchPath appends
    // base + path for each base. Names are joined as given (no '/' added).
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path);

    // Chinese numerals: 10 is written "一十", 101 "一百零一".
    static void numARtoZH(unsigned value, std::string& out);
    // Reads numerals back; a 十, 百 or 千 with no digit before it counts as one
    // ("十五" is 15). Text without a numeral gives 0.
    static unsigned numZHtoAR(const std::string& text);
    // One section below 10000, without its section unit.
    static void SectionToChinese(unsigned section, std::string& out);
    // The digit of a numeral character, or -1.
    static int ChineseToValue(const std::string& ch);
    // The value of a unit character and whether it closes a section (万, 亿);
    // 1 for any other character, leaving the flag as it was.
    static int ChineseToUnit(const std::string& ch, bool& isSectionUnit);

    // Tests: rebuild as at first creation, from the current device language,
    // stored settings and resource root.
    void resetForTesting();

private:
    Localization();

    void _initSearchPath();
    void loadResouce();

    std::string resourcePath;
    std::string defaultPath;
    std::vector<std::string> searchPaths;
    std::unordered_map<int, std::string> texts;
    std::vector<std::string> extraPaths;
};

}  // namespace tessoFramework
