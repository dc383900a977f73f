/*
 * Passes a store's notice name straight to the shared notification center.
 */
#include "Items/CurrencyNotice.h"

#include "platform/events/NotificationCenter.h"

void postCurrencyNotice(const char* name) { engine::NotificationCenter::getInstance()->postNotification(name); }
