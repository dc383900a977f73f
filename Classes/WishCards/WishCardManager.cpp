/*
 * Reads the wish-card table into a list in table order, with an index from card id to list
 * position beside it. The index serves only the loading, where it finds the card a repeated id
 * must replace. The queries walk the whole list through two shared templates, which differ in what
 * they collect and take the filter as a parameter.
 */
#include "WishCards/WishCardManager.h"

#include <algorithm>
#include <set>

#include "TessoFramework/CSVParse.h"
#include "platform/core/Log.h"

namespace {

constexpr const char* kTable = "config/wish_card_config.csv";

bool anyWay(const WishCard*) { return true; }

}  // namespace

WishCardManager* WishCardManager::s_instance = nullptr;

WishCardManager* WishCardManager::getInstance() {
    if (!s_instance) {
        s_instance = new WishCardManager();
        // The instance is set whether or not the table can be read, so a failed load is not tried
        // again by later calls.
        s_instance->loadWishCardConfig();
    }
    return s_instance;
}

void WishCardManager::loadWishCardConfig() {
    _cards.clear();
    _indexById.clear();
    tessoFramework::CSVParse* parser = tessoFramework::CSVParse::create(kTable, false);
    if (!parser) {
        engine::log("WishCardManager: cannot read %s, no wish cards", kTable);
        return;
    }
    // Row 0 is skipped; cards start at row 1.
    for (unsigned row = 1; row < parser->getRows(); ++row) {
        auto* card = new WishCard();
        card->initFromParser(parser, static_cast<int>(row));
        auto found = _indexById.find(card->getId());
        if (found == _indexById.end()) {
            _indexById[card->getId()] = _cards.size();
            _cards.pushBack(card);
        } else {
            // Erasing and inserting at the same position leaves the stored positions of the other
            // cards valid. Ids 5, 7, 5 end as two cards, with the third row at position 0.
            _cards.erase(found->second);
            _cards.insert(found->second, card);
        }
        // Drops the reference that new gave; the list keeps its own.
        card->release();
    }
}

namespace {

template <class Cards, class Keep>
std::vector<int> propIds(const Cards& cards, Keep keep) {
    std::vector<int> out;
    for (const WishCard* card : cards)
        if (keep(card)) out.push_back(card->getPropId());
    return out;
}

template <class Cards, class Keep>
std::vector<int> suitIds(const Cards& cards, Keep keep) {
    // The set both removes duplicates and sorts: suits 3, 0, 1, 3 come out as 1, 3.
    std::set<int> ids;
    for (const WishCard* card : cards)
        if (keep(card) && card->getSuitId() != 0) ids.insert(card->getSuitId());
    return {ids.begin(), ids.end()};
}

}  // namespace

std::vector<int> WishCardManager::getAllPropsId(CardWay way) const {
    return propIds(_cards, [way](const WishCard* card) { return card->getCardWay() == way; });
}

std::vector<int> WishCardManager::getAllPropsId() const { return propIds(_cards, anyWay); }

std::vector<int> WishCardManager::getAllSuitsId(CardWay way) const {
    return suitIds(_cards, [way](const WishCard* card) { return card->getCardWay() == way; });
}

std::vector<int> WishCardManager::getAllSuitsId() const { return suitIds(_cards, anyWay); }
