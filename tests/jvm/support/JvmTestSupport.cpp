/*
 * Both overloads end in one start call with JNI checks on; the one without arguments passes on the
 * default options' library list.
 */
#include "support/JvmTestSupport.h"

namespace jvmtest {

standin::JavaSide* startJavaSide() {
    return startJavaSide(standin::JavaSide::Options::defaults().nativeLibraries);
}

standin::JavaSide* startJavaSide(const std::vector<std::string>& nativeLibraries) {
    standin::JavaSide::Options options = standin::JavaSide::Options::defaults();
    options.nativeLibraries = nativeLibraries;
    options.checkJni = true;
    return standin::JavaSide::start(options);
}

}  // namespace jvmtest
