// The utility bridge's target for the engine scheduler: the one-shot tick that delivers waiting
// answers, and the delayed functions (keyed _utilsTimer1, _utilsTimer2, ...). One object per
// process, never released.
#pragma once

#include <functional>

#include "platform/core/Ref.h"

class QMUtilsTimer : public engine::Ref {
public:
    QMUtilsTimer() = default;

    // Schedules onTimer once, on the scheduler's next update; a pending one is kept.
    void start();
    void onTimer(float dt);
    // Makes the timer object when there is none, then execute.
    static void delayExecute(float seconds, const std::function<void(float)>& callback);
    // Runs the callback once, `seconds` of scheduler time from now.
    void execute(float seconds, const std::function<void(float)>& callback);
};
