// Without a Java side (the stand-ins' class path missing) the host says so once and the engine's
// JNI calls answer their failure values: the game runs on.
#include <gtest/gtest.h>

#include "java/host/JavaSide.h"
#include "platform/core/Log.h"
#include "platform/jni/JavaVm.h"
#include "platform/jni/JniMethod.h"
#include "platform/jni/JniString.h"

namespace {

TEST(JavaSideAbsent, MissingClassPathMeansNoJavaSideAndNoCrash) {
    engine::LogCapture log;
    standin::JavaSide::Options options = standin::JavaSide::Options::defaults();
    options.classPath = "/nonexistent/tesso-standins.jar";

    EXPECT_EQ(standin::JavaSide::start(options), nullptr);
    EXPECT_EQ(log.count("no Java side: class path '/nonexistent/tesso-standins.jar' not found"), 1u);
    EXPECT_EQ(standin::JavaSide::get(), nullptr);
    EXPECT_EQ(standin::JavaSide::start(), nullptr) << "no second attempt in the same process";

    EXPECT_EQ(engine::jni::javaVM(), nullptr);
    EXPECT_EQ(engine::jni::env(), nullptr);
    engine::jni::MethodInfo info;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(engine::jni::getStaticMethodInfo(info, "qm/utils/QMUtils", "cpp_actionvoid", "(ILjava/lang/String;)V"));
    }
    EXPECT_EQ(log.count("no Java VM"), 1u) << "said once, not on every call";
    EXPECT_EQ(engine::jni::newString(nullptr, "text"), nullptr);
    EXPECT_EQ(engine::jni::toStdString(nullptr, nullptr), "");
    EXPECT_FALSE(engine::jni::clearException(nullptr, "nothing"));
}

}  // namespace
