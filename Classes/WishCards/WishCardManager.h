// The wish-card table: which props and suits the two faces of the card
// screen can give. Loaded once on first use and kept for the life of the
// process; the card screen builds its pools from the answers (CardPool.h).
#pragma once

#include <unordered_map>
#include <vector>

#include "WishCards/WishCard.h"
#include "platform/core/Ref.h"
#include "platform/core/RefVector.h"

class WishCardManager : public engine::Ref {
public:
    // The first call creates the manager and loads the table.
    static WishCardManager* getInstance();

    // (Re)reads "config/wish_card_config.csv". A row whose id was read before
    // replaces the earlier card in its place, so the cards keep the table's
    // order; an unreadable table leaves no cards (logged).
    void loadWishCardConfig();

    // The prop id of every card of the way (or of all cards), in table order;
    // a prop named by two cards comes twice.
    std::vector<int> getAllPropsId(CardWay way) const;
    std::vector<int> getAllPropsId() const;
    // The distinct non-zero suit ids of the way's cards (or of all), ascending.
    std::vector<int> getAllSuitsId(CardWay way) const;
    std::vector<int> getAllSuitsId() const;

    size_t getCardCount() const { return _cards.size(); }

private:
    WishCardManager() = default;
    ~WishCardManager() override = default;

    static WishCardManager* s_instance;
    engine::RefVector<WishCard> _cards;
    std::unordered_map<int, size_t> _indexById;
};
