/*
 * Keeps six balances as stored integers, each behind a singleton that holds no copy of its value.
 * Getters read the stored counter directly, setters overwrite it silently, and the update methods
 * go through changeStore, which checks, writes and then notifies. Gold also carries its daily
 * exchange count, which is handled by dailyexchanges under a separate key.
 */
#include "Items/CurrencyStores.h"

#include <cstdint>

#include "Items/CurrencyNotice.h"
#include "Items/DailyExchanges.h"
#include "Items/StoredCounter.h"

// These strings name the saved values, so changing one makes existing players read the default
// again.
const char* const KEY_DIAMOND = "KEY_DIAMOND";
const char* const KEY_GOLD = "KEY_GOLD";
const char* const KEY_COIN = "KEY_COIN";
const char* const KEY_FOOD = "KEY_FOOD";
const char* const KEY_GOLD_REEL = "KEY_GoldReel";
const char* const KEY_DIAMOND_REEL = "KEY_DiamondReel";
const char* const KEY_GOLD_CONVERT = "KEY_GOLD_CONVERT";

// Observers register under these exact strings; each store posts its own, so a screen can listen
// for a single currency.
const char* const DIAMOND_NOTI = "diamond_noti";
const char* const GOLD_NOTI = "gold_noti";
const char* const COIN_NOTI = "coin_noti";
const char* const FOOD_NOTI = "food_noti";
const char* const GOLD_REEL_NOTI = "goldReel_noti";
const char* const DIAMOND_REEL_NOTI = "diamondReel_noti";

namespace {
// A default is what a key never written reads as. Getter and update must use the same one: a new
// player who spends 300 gold goes from 1000 to a stored 700.
constexpr int kDefaultDiamond = 50;
constexpr int kDefaultGold = 1000;
constexpr int kDefaultCoin = 110;
constexpr int kDefaultFood = 10;
constexpr int kDefaultReel = 1;

// The change shared by the six stores. The notice goes out after the flush,
// so an observer that re-reads the store (or a crash inside it) sees the new value.
bool changeStore(const char* key, int fallback, const char* notice, int delta) {
    // Added in 64 bits, so a sum beyond the int range is seen as it is instead of overflowing.
    // From 50, a delta of -30 gives 20, while -60 gives -10 and is refused.
    const int64_t sum = static_cast<int64_t>(storedcounter::read(key, fallback)) + delta;
    if (sum < 0) return false;
    // The narrowing cast below relies on this check having passed.
    if (!storedcounter::fitsInt(sum, key)) return false;
    storedcounter::write(key, static_cast<int>(sum));
    postCurrencyNotice(notice);
    return true;
}
}  // namespace

// Created on first use and not deleted here; the other five stores follow the same pattern.
Diamond* Diamond::s_pInstance = nullptr;
Diamond* Diamond::getInstance() {
    if (!s_pInstance) s_pInstance = new Diamond();
    return s_pInstance;
}
int Diamond::getDiamond() { return storedcounter::read(KEY_DIAMOND, kDefaultDiamond); }
void Diamond::setDiamond(int value) { storedcounter::write(KEY_DIAMOND, value); }
bool Diamond::updateDiamond(int delta) { return changeStore(KEY_DIAMOND, kDefaultDiamond, DIAMOND_NOTI, delta); }

Gold* Gold::s_pInstance = nullptr;
Gold* Gold::getInstance() {
    if (!s_pInstance) s_pInstance = new Gold();
    return s_pInstance;
}
int Gold::getGold() { return storedcounter::read(KEY_GOLD, kDefaultGold); }
void Gold::setGold(int value) { storedcounter::write(KEY_GOLD, value); }
bool Gold::updateGold(int delta) { return changeStore(KEY_GOLD, kDefaultGold, GOLD_NOTI, delta); }
int Gold::getConvertChance() { return dailyexchanges::left(KEY_GOLD_CONVERT); }
// Unlike updateGold this cannot be refused: a delta that would pass below zero leaves 0, so
// callers check the count beforehand.
void Gold::updateConvertChance(int delta) { dailyexchanges::add(KEY_GOLD_CONVERT, delta); }
void Gold::replaceConverChance() { dailyexchanges::refill(KEY_GOLD_CONVERT); }

Coin* Coin::s_pInstance = nullptr;
Coin* Coin::getInstance() {
    if (!s_pInstance) s_pInstance = new Coin();
    return s_pInstance;
}
int Coin::getCoin() { return storedcounter::read(KEY_COIN, kDefaultCoin); }
void Coin::setCoin(int value) { storedcounter::write(KEY_COIN, value); }
bool Coin::updateCoin(int delta) { return changeStore(KEY_COIN, kDefaultCoin, COIN_NOTI, delta); }

Food* Food::s_pInstance = nullptr;
Food* Food::getInstance() {
    if (!s_pInstance) s_pInstance = new Food();
    return s_pInstance;
}
int Food::getFood() { return storedcounter::read(KEY_FOOD, kDefaultFood); }
void Food::setFood(int value) { storedcounter::write(KEY_FOOD, value); }
bool Food::updateFood(int delta) { return changeStore(KEY_FOOD, kDefaultFood, FOOD_NOTI, delta); }

GoldReel* GoldReel::s_pInstance = nullptr;
GoldReel* GoldReel::getInstance() {
    if (!s_pInstance) s_pInstance = new GoldReel();
    return s_pInstance;
}
int GoldReel::getGoldReel() { return storedcounter::read(KEY_GOLD_REEL, kDefaultReel); }
void GoldReel::setGoldReel(int value) { storedcounter::write(KEY_GOLD_REEL, value); }
bool GoldReel::updateGoldReel(int delta) { return changeStore(KEY_GOLD_REEL, kDefaultReel, GOLD_REEL_NOTI, delta); }

DiamondReel* DiamondReel::s_pInstance = nullptr;
DiamondReel* DiamondReel::getInstance() {
    if (!s_pInstance) s_pInstance = new DiamondReel();
    return s_pInstance;
}
int DiamondReel::getDiamondReel() { return storedcounter::read(KEY_DIAMOND_REEL, kDefaultReel); }
void DiamondReel::setDiamondReel(int value) { storedcounter::write(KEY_DIAMOND_REEL, value); }
bool DiamondReel::updateDiamondReel(int delta) {
    // With the default single ticket, -1 leaves 0 and returns true, while -2 returns false and
    // keeps the ticket.
    return changeStore(KEY_DIAMOND_REEL, kDefaultReel, DIAMOND_REEL_NOTI, delta);
}
