// Shared set-up of the dressing tests: a game test whose skeletons, armatures
// and pictures come from tests/fixtures/dressing/, with a fresh texture cache.
#pragma once

#include <gtest/gtest.h>

#include "platform/files/FileUtils.h"
#include "platform/graphics/GraphicsFiles.h"
#include "platform/graphics/TextureCache.h"
#include "support/GameFixture.h"

namespace dressingtest {

class DressingTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        const std::string root = fixturePath("dressing/");
        engine::FileUtils::getInstance()->setResourceRoot(root);
        engine::FileUtils::getInstance()->setSearchPaths({});
        engine::TextureCache::destroyInstance();
        engine::graphicsfiles::setResourceRoot(root);
    }
    void TearDown() override {
        GameTest::TearDown();
        engine::TextureCache::destroyInstance();
        engine::FileUtils::destroyInstance();
    }
};

}  // namespace dressingtest
