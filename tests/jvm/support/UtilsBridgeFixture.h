// Mixes the Java side into a test fixture with the utility bridge (the way to
// interstitials, banners and videos) forgotten before and after every test,
// so `interstitials()` counts only what the test asked for.
#pragma once

#include "TessoFramework/CrossPlatformAPI/qmutils/QMUtils.h"
#include "support/JavaSideFixture.h"

namespace jvmtest {

template <class Base = ::testing::Test>
class WithUtilsBridge : public WithJavaSide<Base> {
protected:
    void SetUp() override {
        WithJavaSide<Base>::SetUp();
        if (this->HasFatalFailure()) return;
        QMUtils::resetForTesting();
    }
    void TearDown() override {
        WithJavaSide<Base>::TearDown();
        QMUtils::resetForTesting();
    }
};

}  // namespace jvmtest
