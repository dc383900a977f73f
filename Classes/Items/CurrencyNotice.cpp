#include "Items/CurrencyNotice.h"

// Nothing observes the stores yet: the notification centre is not part of
// the engine build so far.
void postCurrencyNotice(const char* /*name*/) {}
