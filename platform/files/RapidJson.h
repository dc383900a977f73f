// RapidJSON for every reader of JSON text (layouts, skeletons, armatures,
// answers from the Java side). Its internal stack adds an offset to a null
// pointer on its first push (harmless, but undefined behaviour that clang's
// sanitizer stops on); that one check is switched off for its code only.
#pragma once

// The standard headers RapidJSON includes come first, so the attribute below
// reaches RapidJSON's own functions only.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iosfwd>
#include <istream>
#include <iterator>
#include <limits>
#include <new>
#include <ostream>
#include <string>
#include <utility>

#if defined(__clang__)
#pragma clang attribute push(__attribute__((no_sanitize("pointer-overflow"))), apply_to = function)
#endif
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#if defined(__clang__)
#pragma clang attribute pop
#endif
