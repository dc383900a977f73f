// The turn of the day: the one place where the daily limits and chances of
// every feature are restored (versus challenges and opponents, daily
// missions, currency exchanges, the energy supply's claims, share rewards,
// activity counts and start popups, fortune-wheel spins, the free store's
// lucky pack). The hub's enter step runs it; a day on which the hub is never
// entered gets no reset of its own, and a clock set back starts no new day.
#pragma once

namespace dailyreset {

// When the local date is later than the stored one: records today and resets
// every feature's daily values, all reaching the file in one commit. Answers
// whether it ran.
bool runIfNewDay();

}  // namespace dailyreset
