#include "TessoFramework/CrossPlatformAPI/qmutils/QMUtilsState.h"

#include "TessoFramework/CrossPlatformAPI/qmutils/QMUtilsTimer.h"

namespace qmutils {

State& state() {
    static State s;
    return s;
}

QMUtilsTimer* timer() {
    State& s = state();
    if (!s.utilsTimer) s.utilsTimer = new QMUtilsTimer();
    return s.utilsTimer;
}

}  // namespace qmutils

void QMUtils::resetForTesting() {
    // The timer object stays: it lives for the process, and a new director's scheduler knows
    // nothing of it.
    // The key count stays too, so a key still live on the running scheduler is never reused.
    QMUtilsTimer* kept = qmutils::state().utilsTimer;
    const int count = qmutils::state().utilsTimerCount;
    qmutils::state() = qmutils::State();
    qmutils::state().utilsTimer = kept;
    qmutils::state().utilsTimerCount = count;
}
