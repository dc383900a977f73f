// Mixes the process's Java side into a test fixture: the stand-in side is started once per suite and
// put back to its start before every test, after the base fixture's own set-up.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "java/host/JavaSide.h"
#include "support/JvmTestSupport.h"

namespace jvmtest {

template <class Base = ::testing::Test>
class WithJavaSide : public Base {
protected:
    static void SetUpTestSuite() { side = startJavaSide(); }
    void SetUp() override {
        Base::SetUp();
        ASSERT_NE(side, nullptr);
        side->reset();
    }

    // The application's registration of one object: creates it, calls its native init and forgets
    // the calls made so far. Answers the init's result ("true", "false", or "" for a void init).
    static std::string registerService(const std::string& className) {
        std::string result;
        EXPECT_TRUE(side->createService(className));
        EXPECT_TRUE(side->initService(className, &result));
        side->clearCalls();
        return result;
    }

    // The interstitials asked of the utility bridge since its calls were last cleared.
    static size_t interstitials() {
        size_t n = 0;
        for (const auto& call : side->calls(standin::service::kQMUtils))
            n += call.method == "cpp_actionvoid" && !call.args.empty() && call.args[0] == "135";
        return n;
    }

    static inline standin::JavaSide* side = nullptr;
};

}  // namespace jvmtest
