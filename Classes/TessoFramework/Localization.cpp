/*
 * Picks the language from the device, builds the resource search paths from it and loads the table
 * that answers text lookups by id. The paths have to be in place before the table is read, because
 * the table is itself found through them. searchPaths keeps the bare base folders, and the
 * sub-folder functions join names to them for the engine. The language code is kept in
 * UserDefault, not in a member.
 */
#include "TessoFramework/Localization.h"

#include "TessoFramework/CSVParse.h"
#include "TessoFramework/ConfigBase.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/storage/UserDefault.h"

namespace tessoFramework {

namespace {
const char kStringsTable[] = "config/strings.csv";
const std::string kMissingText = "none";
}  // namespace

Localization::Localization() { resetForTesting(); }

void Localization::resetForTesting() {
    defaultPath = "res-normal";
    resourcePath = "res";
    searchPaths.clear();
    _initSearchPath();
    loadResouce();
    extraPaths.clear();
}

void Localization::_initSearchPath() {
    // Appends to the current value, so callers first set resourcePath back to "res" and clear
    // searchPaths. For "zh" it grows from "res" to "res-normal" to "res-normal-zh"; a second run
    // without the reset would append to that.
    resourcePath += "-normal";

    std::string code;
    if (engine::Application* app = engine::Application::getInstance())
        code = app->getCurrentLanguageCode();
    else
        engine::log("Localization: no application object to ask for the device language; using en");
    // The game ships Chinese and English texts only.
    if (code != "zh" && code != "en") code = "en";

    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setStringForKey(KEY_LANHUAGE, code);
    settings->flush();
    engine::log("Localization::_initSearchPath() pLanuageCode =  %s", code.c_str());

    if (!code.empty()) {
        resourcePath += "-" + code;
        searchPaths.push_back(resourcePath);
    }
    engine::log("Localization::_initSearchPath() searchPath =  %s", resourcePath.c_str());
    searchPaths.push_back(defaultPath);
    searchPaths.push_back("fonts");
    engine::FileUtils::getInstance()->setSearchPaths(searchPaths);
}

void Localization::loadResouce() {
    texts.clear();
    CSVParse* table = CSVParse::create(kStringsTable, false);
    if (!table) {
        // The file layer has named the file; every text now reads "none".
        engine::log("Localization: no texts loaded from %s", kStringsTable);
        return;
    }
    const unsigned rows = table->getRows();
    texts.reserve(rows);
    // Row 0 is not read as a text, so a table of 5 rows gives at most 4 texts, and fewer when an
    // id repeats.
    for (unsigned row = 1; row < rows; ++row) {
        const int id = ConfigBase::stringToInt(table->getDatas(row, "id"));
        texts.emplace(id, table->getDatas(row, "content"));  // the first row of an id wins
    }
}

const std::string& Localization::getString(int id) const {
    const auto it = texts.find(id);
    if (it != texts.end()) return it->second;
    engine::log("Localization--> can't find string by id : %d, please check config table.", id);
    return kMissingText;
}

std::string Localization::getStringOrEmpty(int id) const {
    const std::string& text = getString(id);
    // Compares addresses, not words: getString returns this very object only for an id it lacks,
    // so a table text that happens to read "none" is still returned.
    return &text == &kMissingText ? std::string() : text;
}

void Localization::setLanguage(const std::string& code) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // A code equal to the stored one keeps the loaded texts, and references handed out by
    // getString stay valid.
    if (settings->getStringForKey(KEY_LANHUAGE, "") == code) return;
    settings->setStringForKey(KEY_LANHUAGE, code);
    settings->flush();
    defaultPath = "res-normal";
    resourcePath = "res";
    searchPaths.clear();
    _initSearchPath();
    texts.clear();
    loadResouce();
}

std::string Localization::getLanguageCode() const {
    return engine::UserDefault::getInstance()->getStringForKey(KEY_LANHUAGE, "");
}

bool Localization::isLanguageCode_ZH() const { return getLanguageCode() == "zh"; }

void Localization::setSearchPaths(const std::vector<std::string>& paths) {
    if (paths.empty()) return;
    extraPaths = paths;
    std::vector<std::string> joined;
    joined.reserve(searchPaths.size() * paths.size());
    // The base is the outer loop, so all sub-folders of the language folder come before those of
    // "res-normal". Three bases and two paths give six entries. searchPaths itself is not changed,
    // so a later call starts from the bare bases again.
    for (const std::string& base : searchPaths) {
        for (const std::string& p : paths) {
            joined.push_back(base + p);
            engine::log("Localization::_initSearchPath() paths = %s", joined.back().c_str());
        }
    }
    engine::FileUtils::getInstance()->setSearchPaths(joined);
}

void Localization::addSearchPath(const std::string& path) {
    // A path already recorded adds nothing; a new one appends one folder per base, three for three
    // bases.
    for (const std::string& p : extraPaths)
        if (p == path) return;
    extraPaths.push_back(path);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    for (const std::string& base : searchPaths) {
        const std::string joined = base + path;
        engine::log("Localization::_initSearchPath() paths = %s", joined.c_str());
        files->addSearchPath(joined);
    }
}

}  // namespace tessoFramework
