#include "Items/Energy.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "Items/CurrencyNotice.h"
#include "Items/DailyExchanges.h"
#include "Items/StoredCounter.h"
#include "TessoFramework/Util/GXHelper.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/storage/UserDefault.h"

const char* const KEY_ENERGY = "KEY_ENERGY";
const char* const KEY_ENERGY_LIMIT = "KEY_ENERGY_LIMIT";
const char* const KEY_ENERGY_CONVERT = "KEY_ENERGY_CONVERT";
const char* const KEY_START_COUNT_DOWN = "key_start_count_down";
const char* const KEY_START_COUNT_DOWN_TIME = "key_start_count_down_time";
const char* const KEY_ENERGY_SETTLED_TIME = "key_energy_settled_time";
const char* const ENERGY_NOTI = "energy_noti";
const char* const ENERGY_SCHEDULE_KEY = "key_schedule";

namespace {
constexpr int kDefaultEnergy = 60;
constexpr int kDefaultLimit = 60;
constexpr float kTickSeconds = 1.0f;

// The game's wall clock in whole seconds.
int64_t nowSeconds() { return GXHelper::getInstance()->currentTimeMillis() / 1000; }

// Epoch seconds kept as decimal text; text that is not a number reads 0, and
// so does a negative one (nothing valid lies before the epoch).
int64_t readSeconds(const char* key) {
    const std::string text = engine::UserDefault::getInstance()->getStringForKey(key, "0");
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return value < 0 ? 0 : value;
}

void writeSeconds(const char* key, int64_t seconds) {
    auto* settings = engine::UserDefault::getInstance();
    settings->setStringForKey(key, std::to_string(seconds));
    settings->flush();
}

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }
}  // namespace

Energy* Energy::s_pInstance = nullptr;

Energy* Energy::getInstance() {
    if (!s_pInstance) s_pInstance = new Energy();
    return s_pInstance;
}

int Energy::getEnergyValue() { return storedcounter::read(KEY_ENERGY, kDefaultEnergy); }

int Energy::getEnergyLimitValue() { return storedcounter::read(KEY_ENERGY_LIMIT, kDefaultLimit); }

void Energy::udpateEnergyLimit(int level) {
    const int64_t cap = static_cast<int64_t>(level) + kCapAboveLevel;
    if (!storedcounter::fitsInt(cap, KEY_ENERGY_LIMIT)) return;
    storedcounter::write(KEY_ENERGY_LIMIT, static_cast<int>(cap));
}

void Energy::updateEnergy(int delta, bool allowOverCap) {
    const int value = getEnergyValue();
    const int cap = getEnergyLimitValue();
    const int64_t sum = static_cast<int64_t>(value) + delta;
    int64_t result = sum;
    if (delta > 0 && !allowOverCap) {
        result = value > cap ? value : std::min<int64_t>(sum, cap);
    } else if (delta <= 0 && sum < 0) {
        return;  // callers check the price first; a short spend is not an error
    }
    if (!storedcounter::fitsInt(result, KEY_ENERGY)) return;

    // The timer state and the value reach the file together.
    engine::UserDefault::Batch batch;
    // Regeneration is settled before the value is stored, so the notice's
    // observers already see the timer state that goes with the new value.
    if (result < cap) {
        startSchedule();
    } else {
        stopSchedule();
    }
    storedcounter::write(KEY_ENERGY, static_cast<int>(result));
    postCurrencyNotice(ENERGY_NOTI);
}

void Energy::startSchedule() {
    // The running flag and the period's start land together.
    engine::UserDefault::Batch batch;
    auto* settings = engine::UserDefault::getInstance();
    settings->setBoolForKey(KEY_START_COUNT_DOWN, true);
    settings->flush();
    updateEnergyEachFiveMinute();
}

void Energy::updateEnergyEachFiveMinute() {
    auto* settings = engine::UserDefault::getInstance();
    if (!settings->getBoolForKey(KEY_START_COUNT_DOWN, false)) return;
    // A period in progress keeps its phase; a new one starts now, or at the
    // time already settled when the clock was set back before it.
    if (settings->getStringForKey(KEY_START_COUNT_DOWN_TIME, "0") == "0") {
        writeSeconds(KEY_START_COUNT_DOWN_TIME, std::max(nowSeconds(), readSeconds(KEY_ENERGY_SETTLED_TIME)));
    }
    // Scheduling again under the same key and target keeps the one timer.
    scheduler()->schedule([this](float) { countDown(); }, this, kTickSeconds, false, ENERGY_SCHEDULE_KEY);
}

void Energy::countDown() {
    const int64_t start = readSeconds(KEY_START_COUNT_DOWN_TIME);
    const int64_t now = nowSeconds();
    const int64_t elapsed = now - start;
    // Also covers a clock set back before the start: no negative periods.
    if (elapsed < kSecondsPerPoint) return;
    const int64_t periods = elapsed / kSecondsPerPoint;
    // The moved start and the credited points land together: a kill in
    // between cannot use up periods without paying them.
    engine::UserDefault::Batch batch;
    // Credited in whole periods; the part of a period already run carries over.
    writeSeconds(KEY_START_COUNT_DOWN_TIME, now - elapsed % kSecondsPerPoint);
    addEnergyWithCountDown(static_cast<int>(std::min<int64_t>(periods, INT_MAX)));
}

void Energy::addEnergyWithCountDown(int points) {
    const int value = getEnergyValue();
    const int cap = getEnergyLimitValue();
    if (points <= 0 || value >= cap) return;  // a full value keeps ticking and adds nothing
    engine::UserDefault::Batch batch;  // the stopped timer and the value land together
    int64_t result = static_cast<int64_t>(value) + points;
    if (result > cap) {
        result = cap;
        stopSchedule();
    }
    storedcounter::write(KEY_ENERGY, static_cast<int>(result));
    postCurrencyNotice(ENERGY_NOTI);
}

void Energy::stopSchedule() {
    auto* settings = engine::UserDefault::getInstance();
    // Remember how far regeneration has settled, so a clock set back later
    // cannot start a new period earlier than that.
    const int64_t settled =
        std::max({readSeconds(KEY_ENERGY_SETTLED_TIME), readSeconds(KEY_START_COUNT_DOWN_TIME), nowSeconds()});
    settings->setStringForKey(KEY_ENERGY_SETTLED_TIME, std::to_string(settled));
    settings->setBoolForKey(KEY_START_COUNT_DOWN, false);
    settings->setStringForKey(KEY_START_COUNT_DOWN_TIME, "0");
    settings->flush();
    if (scheduler()->isScheduled(ENERGY_SCHEDULE_KEY, this)) scheduler()->unschedule(ENERGY_SCHEDULE_KEY, this);
    engine::log("stop==============>");
}

int Energy::getConvertChance() { return dailyexchanges::left(KEY_ENERGY_CONVERT); }

void Energy::updateConvertChance(int delta) { dailyexchanges::add(KEY_ENERGY_CONVERT, delta); }

void Energy::replaceConverChance() { dailyexchanges::refill(KEY_ENERGY_CONVERT); }
