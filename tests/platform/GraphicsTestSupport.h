// Shared set-up of the drawing tests: a fresh director and texture cache, the
// fixture folder as resource root, a temporary writable folder, and helpers
// that draw a node into a picture and read pixels with y up.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <ostream>
#include <string>

#include "platform/core/RefVector.h"
#include "platform/graphics/GraphicsFiles.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/TextureCache.h"
#include "support/EngineFixture.h"

namespace engine {
inline void PrintTo(const Color4B& c, std::ostream* os) {
    *os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace engine

namespace testsupport {

class GraphicsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::TextureCache::destroyInstance();
        engine::graphicsfiles::setResourceRoot(TESSO_SOURCE_DIR "/tests/fixtures/");
        char pattern[] = "/tmp/graphics-test-XXXXXX";
        const char* dir = mkdtemp(pattern);
        ASSERT_NE(dir, nullptr);
        tempDir = std::string(dir) + "/";
        engine::graphicsfiles::setWritablePath(tempDir);
    }
    void TearDown() override {
        engine::TextureCache::destroyInstance();
        std::string command = "rm -rf '" + tempDir + "'";
        if (!tempDir.empty() && std::system(command.c_str()) != 0) ADD_FAILURE() << "cannot remove " << tempDir;
        EngineTest::TearDown();
    }

    // Draws the node (placed by its own position) into a cleared target.
    engine::RefPtr<engine::Image> render(engine::Node* node, int width, int height) {
        engine::RenderTexture* target = engine::RenderTexture::create(width, height);
        target->beginWithClear(0, 0, 0, 0);
        target->visitNode(node);
        target->end();
        engine::Image* image = target->newImage();
        engine::RefPtr<engine::Image> held(image);
        image->release();
        return held;
    }

    static bool fileExists(const std::string& path) {
        struct stat st;
        return ::stat(path.c_str(), &st) == 0;
    }

    std::string tempDir;
};

// Pixel at (x, y) counted from the bottom-left, as nodes are placed.
inline engine::Color4B pixelUp(const engine::Image* image, int x, int y) {
    return image->getPixel(x, image->getHeight() - 1 - y);
}

}  // namespace testsupport
