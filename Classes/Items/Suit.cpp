/*
 * Turns one row of the suit table into a Suit and answers what follows from its parts. Reading a
 * row sorts the part columns into three collections: the item ids of the parts, one slot per
 * column, and item-to-recipe pairs for designed parts. getSuitPartId works on the slots, while the
 * scores walk the id list and ask PropManager for each item on every call, so no score is kept
 * here.
 */
#include "Items/Suit.h"

#include "Items/DecorationProp.h"
#include "Items/PropManager.h"
#include "Items/TableCells.h"
#include "TessoFramework/Localization.h"
#include "platform/core/Log.h"

// Each entry is a column header of the table and also an index: _partSlots is filled by walking
// this array, and getSuitPartId pairs slot i with name i.
const char* const Suit::kPartNames[Suit::kPartCount] = {
    "hair", "dress", "top", "bottoms", "coat", "socks", "shoes",
    "bag", "headwear", "earrings", "necklace", "bracelet", "makeup",
};

void Suit::initFromParser(tessoFramework::CSVParse* table, int row) {
    using tablecells::readInt;
    using tablecells::readText;
    _id = readInt(table, row, "suit_id");
    _name = readInt(table, row, "name");
    _nameRes = readText(table, row, "name_res");
    _kindName = readInt(table, row, "kind_name");
    _kind = readInt(table, row, "kind");
    _gold = readInt(table, row, "gold");
    _diamond = readInt(table, row, "diamond");
    _fullRes = readText(table, row, "suit_full_res");
    _halfRes = readText(table, row, "suit_half_res");
    _kindRes = readText(table, row, "suit_kind_res");
    _getWay = readInt(table, row, "suit_get");
    _unlockChapter = readInt(table, row, "unlock_in_chapter");

    // An empty cell gives one empty piece, so the order is then [0].
    for (int kind : tablecells::intPieces(readText(table, row, "order"))) _order.push_back(kind);

    _designPairs.clear();
    _partIds.clear();
    _partSlots.clear();
    for (const char* part : kPartNames) {
        const std::vector<std::string> pieces = tablecells::pieces(readText(table, row, part));
        // A cell "1203,45" gives the pair 1203 -> 45, slot 1203 and part id 1203.
        if (pieces.size() == 2) {
            // "itemId,recipeId": a part made in the design centre.
            const int item = ConfigBase::stringToInt(pieces[0]);
            // emplace keeps the first recipe when two columns name the same item.
            _designPairs.emplace(item, ConfigBase::stringToInt(pieces[1]));
            _partSlots.push_back(item);
            _partIds.push_back(item);
            continue;
        }
        if (pieces.size() > 2)
            engine::log("Suit %d: part \"%s\" has %zu pieces; read as a plain part", _id, part, pieces.size());
        // An empty cell still gives one empty piece, so front() exists. Such a column adds no part
        // id but gets slot 0, which keeps the slots in step with kPartNames.
        if (!pieces.front().empty()) _partIds.push_back(ConfigBase::stringToInt(pieces.front()));
        _partSlots.push_back(0);
    }
}

std::string Suit::getName() const { return SingleTon<tessoFramework::Localization>::getInstance()->getString(_name); }

std::string Suit::getKindName() const {
    return SingleTon<tessoFramework::Localization>::getInstance()->getString(_kindName);
}

int Suit::getSuitPartId(const std::string& partName) {
    for (size_t i = 0; i < _partSlots.size(); ++i)
        if (partName == kPartNames[i]) return _partSlots[i];
    // Before a row has been read there are no slots, so every name ends here.
    return -1;
}

int Suit::getSuitScore() {
    int sum = 0;
    for (int id : _partIds)
        if (const DecorationProp* prop = PropManager::getInstance()->getDecorationProp(id)) sum += prop->getTotalFeatureScore();
    return sum;
}

int Suit::getSuitScore(StyleFeature feature) {
    int sum = 0;
    for (int id : _partIds)
        if (const DecorationProp* prop = PropManager::getInstance()->getDecorationProp(id))
            sum += prop->getFeatureData(feature).weight;
    return sum;
}
