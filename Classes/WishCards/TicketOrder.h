// The amount of the ticket shop: at least 1, raised one at a time only while
// the total price still fits an int, so the total never wraps round.
#pragma once

#include <climits>
#include <cstdint>

class TicketOrder {
public:
    explicit TicketOrder(int price) : _price(price > 0 ? price : 1) {}

    int amount() const { return _amount; }
    int64_t total() const { return static_cast<int64_t>(_price) * _amount; }
    // False when the next total would pass the int range.
    bool raise() {
        if (total() + _price > INT_MAX) return false;
        ++_amount;
        return true;
    }
    // False at 1.
    bool lower() {
        if (_amount <= 1) return false;
        --_amount;
        return true;
    }

private:
    int _price;
    int _amount = 1;
};
