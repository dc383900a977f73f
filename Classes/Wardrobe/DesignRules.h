// The rules of making suit parts that the design popup and the design centre
// share: how many copies of a prop are owned, how many copies of a material a
// make takes, and how far a designed suit is made.
#pragma once

class Suit;

namespace designrules {

// Copies of the prop owned; 0 for an id with no prop.
int ownedCount(int itemId);

// Copies of a material a make takes from `owned` for a recipe needing
// `needed`: the needed number, except that the last copy is never taken
// (owned equal to needed takes needed - 1).
int materialTaken(int owned, int needed);

// The parts of a suit that have a recipe, and how many of those are owned.
struct Progress {
    int collected = 0;
    int total = 0;
    bool complete() const { return collected == total; }
};
// Both counts over the recipe parts only, so a suit whose plain parts are
// owned too never reads more than complete.
Progress progress(const Suit& suit);

}  // namespace designrules
