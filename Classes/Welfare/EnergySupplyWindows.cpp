/*
 * Reads the clock afresh on each call.
 */
#include "Welfare/EnergySupplyWindows.h"

#include "TessoFramework/Util/GXHelper.h"

namespace energysupply {

bool inWindow(int fromHour, int toHour) {
    const GXHelper::kDate now = GXHelper::getInstance()->currentTimeDate();
    const int s = now.hour * 3600 + now.minute * 60 + now.second;
    // A window from 12 to 14 still holds 14:00:00 but not 14:00:01; one across midnight, such as
    // 22 to 2, holds nothing.
    return fromHour * 3600 <= s && s <= toHour * 3600;
}

int today() {
    GXHelper* helper = GXHelper::getInstance();
    return helper->absDay(helper->currentTimeDate());
}

}  // namespace energysupply
