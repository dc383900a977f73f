/*
 * Loads one upgrade row and pairs its two lists, features and scores, by position into a lookup
 * map, while the full feature list is kept beside it.
 */
#include "Pets/PetUpgradeCfg.h"

#include "Items/TableCells.h"

namespace {

// An empty cell lists nothing (not one id 0).
std::vector<int> numbersOf(const std::string& cell) {
    return cell.empty() ? std::vector<int>() : tablecells::intPieces(cell);
}

}  // namespace

void PetUpgradeCfg::initFromParser(tessoFramework::CSVParse* parser, int row) {
    using tablecells::readInt;
    using tablecells::readText;
    _skillId = readInt(parser, row, "pet_skill_id");
    _level = readInt(parser, row, "level");
    _part = readInt(parser, row, "add_part");
    _percent = static_cast<float>(tablecells::readDecimal(parser, row, "add_percent"));
    _features = numbersOf(readText(parser, row, "add_feature"));
    // Features "5,5,8" with scores "10,20" leave only 5 -> 10: emplace keeps the first score of a
    // repeated feature, and 8 has no score at its position.
    const std::vector<int> scores = numbersOf(readText(parser, row, "add_score"));
    // Features beyond the last score add nothing.
    for (size_t i = 0; i < _features.size() && i < scores.size(); ++i) _addByFeature.emplace(_features[i], scores[i]);
    _food = readInt(parser, row, "food");
}

std::string PetUpgradeCfg::getPartCnName() const {
    switch (_part) {
        case 1: return "发型妆容";
        case 2: return "服装";
        case 3: return "饰品";
        case 4: return "鞋袜";
        default: return std::string();
    }
}
