// The currency bar's two daily diamond exchanges: 30 diamonds for 60 energy
// (which may pass the cap) and 10 diamonds for 3000 gold, each three times a
// day. The counts come back to 3 at the hub's daily reset.
#pragma once

#include <string>

class CurrencyExchange {
public:
    enum Kind { kEnergy, kGold };
    enum class Outcome { kExchanged, kTooFewDiamonds, kNoneLeft };

    static int chancesLeft(Kind kind);
    // The confirmation's two lines; the second names the chances left.
    static std::string offerLine(Kind kind);
    static std::string chancesLine(int left);

    // Runs the exchange the player confirmed. Diamonds are checked first,
    // then today's count as it stands now (not as it stood when the
    // confirmation opened, so two confirmations cannot both use the last
    // one). A refusal changes nothing; an exchange reaches the stored
    // settings in one commit (price, gain and count, or none of them).
    static Outcome exchange(Kind kind);
    // The tip of a refusal; "" for an exchange that went through.
    static const char* tipOf(Outcome outcome);
};
