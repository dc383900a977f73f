/*
 * Trades diamonds for energy or gold, leaving balances and daily counts to the stores it calls. A
 * caller shows the two lines, calls exchange once the player confirms, and gets the text for a
 * refusal from tipOf.
 */
#include "Items/CurrencyExchange.h"

#include "Items/CurrencyStores.h"
#include "Items/Energy.h"
#include "platform/core/Log.h"
#include "platform/storage/UserDefault.h"

namespace {

// offerLine spells these four amounts out in its texts, so both places must change together.
constexpr int kEnergyPrice = 30;
constexpr int kEnergyGain = 60;
constexpr int kGoldPrice = 10;
constexpr int kGoldGain = 3000;

}  // namespace

int CurrencyExchange::chancesLeft(Kind kind) {
    return kind == kEnergy ? Energy::getInstance()->getConvertChance() : Gold::getInstance()->getConvertChance();
}

std::string CurrencyExchange::offerLine(Kind kind) {
    return kind == kEnergy ? "花费30钻石兑换60体力" : "花费10钻石兑换3000金币";
}

std::string CurrencyExchange::chancesLine(int left) {
    // The 3 is literal text, while the refill uses dailyexchanges::kPerDay; keep them equal.
    return engine::formatString("(每天3次机会，还剩%d次机会)", left);
}

CurrencyExchange::Outcome CurrencyExchange::exchange(Kind kind) {
    const int price = kind == kEnergy ? kEnergyPrice : kGoldPrice;
    // With 25 diamonds an energy exchange stops here, since 25 < 30, but a gold exchange at 10
    // goes on.
    if (Diamond::getInstance()->getDiamond() < price) return Outcome::kTooFewDiamonds;
    if (chancesLeft(kind) < 1) return Outcome::kNoneLeft;
    // The price, the gain and the count reach the file together: a kill in
    // between cannot take the diamonds without the exchange.
    engine::UserDefault::Batch batch;
    // Payment comes before the grant, so a refused payment leaves gain and count untouched.
    if (!Diamond::getInstance()->updateDiamond(-price)) return Outcome::kTooFewDiamonds;
    if (kind == kEnergy) {
        Energy::getInstance()->updateEnergy(kEnergyGain, true);
        Energy::getInstance()->updateConvertChance(-1);
    } else {
        Gold::getInstance()->updateGold(kGoldGain);
        Gold::getInstance()->updateConvertChance(-1);
    }
    return Outcome::kExchanged;
}

const char* CurrencyExchange::tipOf(Outcome outcome) {
    switch (outcome) {
        case Outcome::kTooFewDiamonds: return "钻石不够哦";
        case Outcome::kNoneLeft: return "明日再来哦";
        case Outcome::kExchanged: break;
    }
    return "";
}
