// PetManager aspect: travels on the wall clock and the gifts they bring.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "Items/CurrencyStores.h"
#include "Pets/PetKeys.h"
#include "Pets/PetManager.h"
#include "TessoFramework/Util/GXHelper.h"
#include "platform/core/Log.h"
#include "platform/files/Value.h"
#include "platform/storage/UserDefault.h"

namespace {

engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }

// Wall-clock time, so a travel goes on while the game is closed.
int64_t nowSeconds() { return GXHelper::getInstance()->currentTimeMillis() / 1000; }

// The stored start second; a text that is no number, or a negative one, reads as 0.
int64_t startSecond(int petId) {
    const std::string text = settings()->getStringForKey(petKey(KEY_PET_TRAVEL_START_TIME_PRE, petId), "0");
    return std::max<int64_t>(engine::Value(text).asInt64(), 0);
}

// A missing row gives length 0, so such a travel counts as over at once.
int64_t travelLength(const PetTravelCfg* travel) { return travel ? travel->getTravelTimeTotal() : 0; }

}  // namespace

// The level stored at the start, so raising the pet on the way does not change it. Without a
// stored level, 0, the current one is used.
int PetManager::travelLevel(int petId) const {
    const int started = settings()->getIntegerForKey(petKey(KEY_PET_TRAVEL_LEVEL_PRE, petId), 0);
    return started > 0 ? started : getPetLevel(petId);
}

// Makes no checks of its own: calling it during a travel restarts the clock, and calling it with a
// gift waiting drops the gift. petStartTravel rules out both.
void PetManager::startTravel(int petId) {
    engine::UserDefault::Batch batch;
    settings()->setStringForKey(petKey(KEY_PET_TRAVEL_START_TIME_PRE, petId), std::to_string(nowSeconds()));
    settings()->setBoolForKey(petKey(KEY_PET_TRAVELING_PRE, petId), true);
    settings()->setBoolForKey(petKey(KEY_PET_TRAVEL_WITH_GIFT_PRE, petId), false);
    settings()->setIntegerForKey(petKey(KEY_PET_TRAVEL_LEVEL_PRE, petId), getPetLevel(petId));
    settings()->flush();
}

void PetManager::endTravel(int petId) {
    // Repeated calls stop here. Without this a pet that is not travelling would be given a gift.
    if (!isPetStartTravel(petId)) return;
    // The travel level stays until the gift is collected: the gift is that level's.
    engine::UserDefault::Batch batch;
    settings()->setBoolForKey(petKey(KEY_PET_TRAVELING_PRE, petId), false);
    settings()->setStringForKey(petKey(KEY_PET_TRAVEL_START_TIME_PRE, petId), "0");
    settings()->setBoolForKey(petKey(KEY_PET_TRAVEL_WITH_GIFT_PRE, petId), true);
    settings()->flush();
}

bool PetManager::isPetStartTravel(int petId) const {
    return settings()->getBoolForKey(petKey(KEY_PET_TRAVELING_PRE, petId), false);
}

int64_t PetManager::getPetAlreadyTravelTime(int petId) const {
    // A clock set back before the start gains nothing: the travel has not
    // yet begun rather than lasting longer than its length.
    const int64_t start = startSecond(petId);
    const int64_t now = nowSeconds();
    return now > start ? now - start : 0;
}

// More than a query: with less than one second left it also ends the travel and sets the gift
// flag. The result may be negative: a length of 7200 with 7300 seconds gone gives -100. For a pet
// at home the start reads 0, so the result is normally far below zero and endTravel does nothing.
int64_t PetManager::getPetComeBackNeedTime(int petId) {
    const int64_t left = travelLength(getPetTravelingData(petId)) - getPetAlreadyTravelTime(petId);
    if (left < 1) endTravel(petId);
    return left;
}

bool PetManager::isPetEndTravel(int petId) { return getPetComeBackNeedTime(petId) <= 0; }

bool PetManager::isPetTraveling(int petId) {
    if (!isPetStartTravel(petId)) return false;
    return getPetComeBackNeedTime(petId) > 0;
}

bool PetManager::canQuickEndTravel(int petId) { return isPetTraveling(petId); }

// The row's price scaled by the share of time left, rounded up. With 1800 of 7200 seconds left and
// a full price of 30, 0.25 × 30 = 7.5 costs 8.
int PetManager::quickEndTravelNeedDiamond(int petId) {
    const PetTravelCfg* travel = getPetTravelingData(petId);
    const int64_t length = travelLength(travel);
    const int64_t left = getPetComeBackNeedTime(petId);
    // Also covers a missing row, whose length is 0, so travel is not null below and the division
    // has a positive divisor.
    if (length <= 0 || left <= 0) return 0;
    const double price =
        std::ceil(static_cast<double>(left) / static_cast<double>(length) * travel->getQuickTravelDiamond());
    return static_cast<int>(price);
}

// Ends the travel only if the diamonds were taken. One whose time has run out is ended free of
// charge by the time query in the check. Callers learn the outcome from isPetStartTravel.
void PetManager::quickEndTravel(int petId) {
    if (!isPetStartTravel(petId) || getPetComeBackNeedTime(petId) < 1) return;
    // The price and the recall reach the file together.
    engine::UserDefault::Batch batch;
    if (Diamond::getInstance()->updateDiamond(-quickEndTravelNeedDiamond(petId))) endTravel(petId);
}

bool PetManager::travelComebackWithGift(int petId) const {
    return settings()->getBoolForKey(petKey(KEY_PET_TRAVEL_WITH_GIFT_PRE, petId), false);
}

// Closes the travel for good: with the level back at 0, travelLevel follows the current level
// again.
void PetManager::setGetTravelGift(int petId) {
    engine::UserDefault::Batch batch;
    settings()->setBoolForKey(petKey(KEY_PET_TRAVEL_WITH_GIFT_PRE, petId), false);
    settings()->setIntegerForKey(petKey(KEY_PET_TRAVEL_LEVEL_PRE, petId), 0);
    settings()->flush();
}

// Returns the amounts without adding them to any balance. The row must be read before
// setGetTravelGift, which resets the travel level. A missing row still clears the flag, so the pet
// can travel again.
PetTravelGift PetManager::takeTravelGift(int petId) {
    PetTravelGift gift;
    if (!travelComebackWithGift(petId)) return gift;
    if (const PetTravelCfg* travel = getPetTravelingData(petId)) {
        gift.gold = travel->getTravelGold();
        // Diamonds before coins: the order of the columns.
        gift.diamond = travel->getTravelDiamond();
        gift.coin = travel->getTravelCoin();
    } else {
        engine::log("pet %d: no travel row for level %d; its gift is empty", petId, travelLevel(petId));
    }
    setGetTravelGift(petId);
    return gift;
}
