// The pool of one face of the card screen, rebuilt from the wish-card,
// clothes and suit tables every time it is used: four lists by rarity, from
// which the draws pick, and the same props grouped under titles for the
// pool list. The diamond face groups the parts of each suit under the suit's
// name (ascending suit id); the gold face groups its props under the rarity
// names "普通" to "星耀", only those that have props.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Items/PropManager.h"

// Titles in the order they were first inserted; a title inserted again keeps
// its first list.
class CardTitleMap {
public:
    using Entry = std::pair<std::string, PropList>;

    // False when the title is there already (its list stays).
    bool insert(const std::string& title, const PropList& props);
    const PropList* find(const std::string& title) const;
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }
    std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

struct CardPool {
    // Lists of rarity 1 to 4, at index rarity - 1.
    PropList byRarity[4];
    CardTitleMap titles;

    // The list of a rarity; null outside 1 to 4.
    const PropList* list(int rarity) const;
};

// The face's pool as the tables stand now. Unknown props and suits are
// skipped (the lookups log them); a prop whose rarity is not 1 to 4 joins no
// rarity list but is still listed under its suit.
void buildCardPool(bool diamondFace, CardPool& pool);
