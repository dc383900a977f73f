// The bridges' log lines: the platform log at error priority under the tag "from jni".
#pragma once

#include "platform/core/Log.h"

#define JNI_LOG(...) ::engine::androidLog(::engine::LOG_ERROR, "from jni", __VA_ARGS__)

inline void jniLog(const char* line) { JNI_LOG("%s", line); }
