// The player's six currency stores: diamonds, gold, versus-mode coins, pet
// food and the two wish-card tickets. Each singleton is the only writer of its
// stored key; shops, rewards, pets, draws and the currency bar pay and grant
// through them.
//
// A change adds a signed amount: a result below zero is refused (false,
// nothing written, no notice); otherwise the sum is written, flushed, and the
// store's change notice is posted (a change of 0 included). A result above
// the int range is refused the same way (see StoredCounter.h). Nothing is
// kept in memory, so observers re-read the store when the notice arrives.
#pragma once

// A kind of currency as a bit, so that a set of kinds is an OR of them (the
// currency bar's mask). The tickets have no bit.
enum CurrencyType {
    kCurrencyFood = 1,
    kCurrencyCoin = 2,
    kCurrencyGold = 4,
    kCurrencyDiamond = 8,
    kCurrencyEnergy = 16,
};

extern const char* const KEY_DIAMOND;
extern const char* const KEY_GOLD;
extern const char* const KEY_COIN;
extern const char* const KEY_FOOD;
extern const char* const KEY_GOLD_REEL;
extern const char* const KEY_DIAMOND_REEL;
extern const char* const KEY_GOLD_CONVERT;

extern const char* const DIAMOND_NOTI;
extern const char* const GOLD_NOTI;
extern const char* const COIN_NOTI;
extern const char* const FOOD_NOTI;
extern const char* const GOLD_REEL_NOTI;
extern const char* const DIAMOND_REEL_NOTI;

class Diamond {
public:
    static Diamond* getInstance();
    virtual ~Diamond() = default;
    int getDiamond();            // default 50
    void setDiamond(int value);  // writes and flushes; no check, no notice
    bool updateDiamond(int delta);

private:
    Diamond() = default;
    static Diamond* s_pInstance;
};

class Gold {
public:
    static Gold* getInstance();
    virtual ~Gold() = default;
    int getGold();  // default 1000
    void setGold(int value);
    bool updateGold(int delta);

    // Diamond-to-gold exchanges left today (default 3); no notice.
    int getConvertChance();
    void updateConvertChance(int delta);  // never below 0
    void replaceConverChance();           // back to 3, at the daily reset

private:
    Gold() = default;
    static Gold* s_pInstance;
};

class Coin {
public:
    static Coin* getInstance();
    virtual ~Coin() = default;
    int getCoin();  // default 110
    void setCoin(int value);
    bool updateCoin(int delta);

private:
    Coin() = default;
    static Coin* s_pInstance;
};

class Food {
public:
    static Food* getInstance();
    virtual ~Food() = default;
    int getFood();  // default 10
    void setFood(int value);
    bool updateFood(int delta);

private:
    Food() = default;
    static Food* s_pInstance;
};

class GoldReel {
public:
    static GoldReel* getInstance();
    virtual ~GoldReel() = default;
    int getGoldReel();  // default 1
    void setGoldReel(int value);
    bool updateGoldReel(int delta);

private:
    GoldReel() = default;
    static GoldReel* s_pInstance;
};

class DiamondReel {
public:
    static DiamondReel* getInstance();
    virtual ~DiamondReel() = default;
    int getDiamondReel();  // default 1
    void setDiamondReel(int value);
    bool updateDiamondReel(int delta);

private:
    DiamondReel() = default;
    static DiamondReel* s_pInstance;
};
