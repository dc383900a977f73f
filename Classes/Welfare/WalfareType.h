// The tabs of the welfare centre.
#pragma once

enum WalfareType {
    WALFARE_SEVEN_DAY = 0,  // SevenDayBonusLayer
    WALFARE_DAILY = 1,      // DailyBonusLayer
    WALFARE_STRENGTH = 2,   // StrengthRenderLayer
};
