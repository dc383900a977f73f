// Starts the test process's Java side: the build's stand-in classes with the JVM's JNI checks on, and
// the native libraries the JVM serves the stand-ins' natives from (the game library by default).
#pragma once

#include <string>
#include <vector>

#include "java/host/JavaSide.h"

namespace jvmtest {

standin::JavaSide* startJavaSide();
standin::JavaSide* startJavaSide(const std::vector<std::string>& nativeLibraries);

}  // namespace jvmtest
