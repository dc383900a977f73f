// How the result screen writes its like and comment counts: in decimal up to
// 10000, above as tens of thousands with one decimal ("1.2w" for 12345, cut,
// not rounded).
#pragma once

#include <string>

std::string formatResultCount(int count);
