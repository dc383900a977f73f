// The one place where the currency and energy stores announce a change
// to the screens that show them (by notice name, with no object attached).
#pragma once

// Posts the change notice `name`; observers run before this returns.
void postCurrencyNotice(const char* name);
