// A fixture for tests of the stored settings: a fresh folder of their own for
// every test, the store pointed at it, and a restart that opens the store
// again from what the file holds.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/storage/UserDefault.h"

namespace testsupport {

class SettingsFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tesso-settings-XXXXXX";
        folder = mkdtemp(pattern);
        engine::UserDefault::resetForTesting(folder);
    }
    void TearDown() override {
        engine::UserDefault::destroyInstance();
        std::filesystem::remove_all(folder);
    }
    // Closes the store and opens it again from the file, as a restart does.
    engine::UserDefault* restart() {
        engine::UserDefault::resetForTesting(folder, false);
        return engine::UserDefault::getInstance();
    }
    std::string storeFile() const { return folder + "/settings.db"; }

    std::string folder;
};

}  // namespace testsupport
