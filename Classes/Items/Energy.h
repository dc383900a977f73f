// The player's energy: the stamina that stages and sweeps cost. Capped at
// player level + 59 and regenerating one point every 180 s while below the
// cap; rewards may lift it above the cap, where it does not regenerate.
// Stage screens, rewards, exchanges and the currency bar use it.
//
// Everything lives in the stored settings, so regeneration keeps counting
// while the game is closed and is credited in whole periods by the first
// tick after the next updateEnergy() arms the one-second timer. A sum above
// the int range is refused (see StoredCounter.h). Each change (a spend or
// gain, a tick's credit) reaches the file with its timer state in one commit.
//
// The clock set back: a tick that reads a time before the period's start
// credits nothing, and the start never moves backwards. When regeneration
// starts anew it is re-based onto the latest time already settled if the
// clock now reads earlier, so moving the clock back and forth yields nothing
// that real time did not.
#pragma once

#include <cstdint>

extern const char* const KEY_ENERGY;
extern const char* const KEY_ENERGY_LIMIT;
extern const char* const KEY_ENERGY_CONVERT;
extern const char* const KEY_START_COUNT_DOWN;
extern const char* const KEY_START_COUNT_DOWN_TIME;
extern const char* const KEY_ENERGY_SETTLED_TIME;
extern const char* const ENERGY_NOTI;
extern const char* const ENERGY_SCHEDULE_KEY;

class Energy {
public:
    static constexpr int kSecondsPerPoint = 180;
    static constexpr int kCapAboveLevel = 59;

    static Energy* getInstance();
    virtual ~Energy() = default;

    int getEnergyValue();       // default 60
    int getEnergyLimitValue();  // default 60, the cap of level 1
    // Stores level + 59 as the cap; regeneration is not re-evaluated.
    void udpateEnergyLimit(int level);

    // Adds (delta > 0) or spends energy. Without allowOverCap a gain stops at
    // the cap and adds nothing while above it. A spend below zero changes
    // nothing at all. Then regeneration runs below the cap and stops at or
    // above it, the value is stored and "energy_noti" posted.
    void updateEnergy(int delta, bool allowOverCap);
    void refreshEnergy() { updateEnergy(0, false); }

    // Regeneration steps (public as the timer and tests drive them).
    void startSchedule();
    void stopSchedule();
    void updateEnergyEachFiveMinute();
    void countDown();
    void addEnergyWithCountDown(int points);

    // Diamond-to-energy exchanges left today (default 3); no notice.
    int getConvertChance();
    void updateConvertChance(int delta);  // never below 0
    void replaceConverChance();           // back to 3, at the daily reset

private:
    Energy() = default;
    static Energy* s_pInstance;
};
