/*
 * Fills one character's fields from a row of the parsed table, finding cells by column name.
 */
#include "DressUp/RoleConfig.h"

#include "TessoFramework/CSVParse.h"
#include "TessoFramework/Localization.h"

void RoleConfig::initFromParser(tessoFramework::CSVParse* parser, int row) {
    // Data rows count from 1, as in RoleManager's loop. A refused call leaves the fields as they
    // were, on a new object id 0 and sex 1.
    if (!parser || row < 1) return;
    const auto r = static_cast<unsigned>(row);
    auto cell = [&](const char* column) { return std::string(parser->getDatas(r, column)); };
    _id = stringToInt(cell("id"));
    const std::string nameId = cell("name");
    _name = nameId.empty() ? std::string()
                           : tessoFramework::Localization::getInstance()->getString(stringToInt(nameId));
    const std::string sex = cell("sex");
    _sex = sex.empty() ? 1 : stringToInt(sex);
    _age = stringToInt(cell("age"));
    _spineRes = cell("spine_res");
    _staticRes = cell("static_res");
}
