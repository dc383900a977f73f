// The display date-time of an activity window, "2019-02-01/00:00:00": the
// date and the time of day split at "/", their parts at "-" and ":". Fields
// are read as written (no range test). A cell of one character or less gives
// all zeros; in a longer cell a missing part reads 0.
#pragma once

#include <string>

#include "TessoFramework/Util/GXHelper.h"

// Fills `date` from the cell (millis stays 0). False when a cell longer than
// one character lacks a part of year-month-day/hour:minute:second.
bool readActivityDateTime(const std::string& cell, GXHelper::kDate* date);
