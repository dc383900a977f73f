#include "Pets/PetUnlockCfg.h"

#include "Items/TableCells.h"
#include "TessoFramework/Localization.h"

namespace {

// A cell of text ids as the texts; an id the text table lacks gives an empty
// line, and an empty cell no lines at all.
std::vector<std::string> textsOf(const std::string& cell) {
    std::vector<std::string> lines;
    if (cell.empty()) return lines;
    tessoFramework::Localization* texts = SingleTon<tessoFramework::Localization>::getInstance();
    for (int id : tablecells::intPieces(cell)) lines.push_back(texts->getStringOrEmpty(id));
    return lines;
}

}  // namespace

void PetUnlockCfg::initFromParser(tessoFramework::CSVParse* parser, int row) {
    using tablecells::readInt;
    using tablecells::readText;
    _petId = readInt(parser, row, "pet_id");
    _costDiamond = readInt(parser, row, "cost_dia");
    _costGold = readInt(parser, row, "cost_gold");
    _name = readText(parser, row, "pet_name");
    _maxLevel = readInt(parser, row, "pet_max_level");
    _stageLimit = readInt(parser, row, "chapter_limit");
    _levelLimit = readInt(parser, row, "level_limit");
    _clothLimit = readInt(parser, row, "cloth_num");
    _intro = textsOf(readText(parser, row, "pet_intro"));
    _speak = textsOf(readText(parser, row, "pet_speak"));
}
