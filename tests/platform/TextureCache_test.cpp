/*
 * Loads small PNG files through the texture cache and checks what comes back: one shared texture
 * for a path, null with a log line for a file that cannot be read, and completions of asynchronous
 * loads on later frames. The asynchronous tests run a scene and step its frames by hand, because
 * completions run inside a step. The last tests compare decoded pixels with the file's and write
 * altered PNG bytes to the temporary folder, to tell what is refused when a texture is made from
 * what shows only when its pixels are first used.
 */
#include "platform/graphics/TextureCache.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "GraphicsTestSupport.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/files/FileUtils.h"
#include "platform/files/ReadWholeFile.h"
#include "platform/graphics/Sprite.h"

using namespace engine;
using testsupport::GraphicsTest;

class TextureCacheTest : public GraphicsTest {
protected:
    TextureCache* cache() { return TextureCache::getInstance(); }
    // Steps frames until the cache has no pending load (bounded).
    void stepUntilLoaded() {
        // The sleep gives real time to work that goes on outside this thread. If a load never
        // finishes, the loop gives up after 2000 frames, at least two seconds, and the check below
        // fails instead of the run hanging.
        for (int i = 0; i < 2000 && cache()->pendingAsyncLoads() > 0; ++i) {
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A fatal failure here leaves only this helper, and the calling test goes on, so callers
        // check their results themselves.
        ASSERT_EQ(cache()->pendingAsyncLoads(), 0u);
    }
};

TEST_F(TextureCacheTest, SynchronousLoadIsReusedAndKnowsItsSize) {
    Texture2D* texture = cache()->addImage("graphics/rgb3x1.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getContentSize(), Size(3, 1));
    EXPECT_EQ(cache()->addImage("graphics/rgb3x1.png"), texture);
    EXPECT_EQ(cache()->getTextureForKey("graphics/rgb3x1.png"), texture);
    // A count of one shows that the repeated load and the lookup added no entry.
    EXPECT_EQ(cache()->getTextureCount(), 1u);
}

// Pictures are found through the search paths, as the language folders need.
TEST_F(TextureCacheTest, PicturesAreFoundThroughTheSearchPaths) {
    FileUtils::getInstance()->setSearchPaths({"graphics"});
    Texture2D* texture = cache()->addImage("rgb3x1.png");
    // Cleared before the first check, because a failing ASSERT leaves the test at once and would
    // skip it.
    FileUtils::getInstance()->setSearchPaths({});
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getContentSize(), Size(3, 1));
}

TEST_F(TextureCacheTest, AMissingPictureGivesNullAndALogLine) {
    // The capture has to exist before the load whose log line it should hold.
    LogCapture capture;
    EXPECT_EQ(cache()->addImage("graphics/absent.png"), nullptr);
    EXPECT_TRUE(capture.contains("graphics/absent.png"));
    EXPECT_EQ(cache()->getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, AsyncLoadsCompleteOnLaterFramesInRequestOrder) {
    runScene();
    struct Done {
        std::string name;
        unsigned frame;
        Texture2D* texture;
    };
    std::vector<Done> done;
    // Builds a completion that notes its name, the frame and the texture. The name is copied
    // because the completion runs long after this call; done is held by reference and outlives the
    // stepping.
    auto record = [&](const std::string& name) {
        return [&done, name, this](Texture2D* t) { done.push_back({name, director()->getTotalFrames(), t}); };
    };
    const unsigned requested = director()->getTotalFrames();
    // The first completion queues one more load: it must come after the rest.
    cache()->addImageAsync("graphics/quad2x2.png", [&, record](Texture2D* t) {
        record("quad")(t);
        // Queued from inside a completion, this load joins the end of the line, behind the three
        // requests made below.
        cache()->addImageAsync("graphics/stencil4x4.png", record("stencil"));
    });
    cache()->addImageAsync("graphics/absent.png", record("absent"));
    cache()->addImageAsync("graphics/rgb3x1.png", record("rgb"));
    cache()->addImageAsync("graphics/quad2x2.png", record("quad again"));
    EXPECT_TRUE(done.empty()) << "a completion ran inside the call";
    stepUntilLoaded();

    // Four requests from the test and one from the first completion.
    ASSERT_EQ(done.size(), 5u);
    const char* order[] = {"quad", "absent", "rgb", "quad again", "stencil"};
    for (size_t i = 0; i < done.size(); ++i) {
        EXPECT_EQ(done[i].name, order[i]);
        // Completions run at the start of a later step, before that step counts
        // itself; running inside the call is ruled out above.
        EXPECT_GE(done[i].frame, requested) << done[i].name;
    }
    // A failed load still completes in its turn, with null, so a caller that waits for it is not
    // left waiting.
    EXPECT_EQ(done[1].texture, nullptr);
    ASSERT_NE(done[0].texture, nullptr);
    // The second request for a picture ends with the same texture as the first.
    EXPECT_EQ(done[3].texture, done[0].texture);
    EXPECT_EQ(cache()->getTextureForKey("graphics/quad2x2.png"), done[0].texture);
    EXPECT_EQ(done[4].texture->getContentSize(), Size(4, 4));
}

TEST_F(TextureCacheTest, AnAsyncLoadOfACachedPictureStillWaitsForALaterFrame) {
    runScene();
    Texture2D* texture = cache()->addImage("graphics/quad2x2.png");
    unsigned requestFrame = 0, completionFrame = 0;
    Texture2D* got = nullptr;
    // Requested from inside a frame's scheduler step.
    director()->getScheduler()->schedule(
        [&](float) {
            requestFrame = director()->getTotalFrames();
            cache()->addImageAsync("graphics/quad2x2.png", [&](Texture2D* t) {
                got = t;
                completionFrame = director()->getTotalFrames();
            });
        },
        this, 0, 0, 0, false, "request");
    // More than one frame is needed: one for the scheduled call that makes the request and a later
    // one for its completion.
    step(3);
    EXPECT_EQ(got, texture);
    // Strictly greater, since both numbers are read inside steps and a completion in the
    // requesting step would read the same one. In the test above the request is made between
    // steps, so an equal number is allowed there.
    EXPECT_GT(completionFrame, requestFrame);
}

TEST_F(TextureCacheTest, RemovingUnusedTexturesKeepsThoseInUse) {
    Sprite* sprite = Sprite::create("graphics/quad2x2.png");
    ASSERT_NE(sprite, nullptr);
    sprite->retain();
    // Nothing but the cache holds on to this texture, which makes it the one to be removed.
    ASSERT_NE(cache()->addImage("graphics/rgb3x1.png"), nullptr);
    cache()->removeUnusedTextures();
    EXPECT_EQ(cache()->getTextureForKey("graphics/quad2x2.png"), sprite->getTexture());
    EXPECT_EQ(cache()->getTextureForKey("graphics/rgb3x1.png"), nullptr);
    sprite->release();
}

TEST_F(TextureCacheTest, RemovingAKeyMakesTheNextLoadReadTheFileAgain) {
    // The result screens drop a capture's texture so a rewritten file shows.
    const std::string path = tempDir + "capture.png";
    ASSERT_TRUE(Image::createWithSize(1, 1, Color4B(255, 0, 0, 255))->saveToFile(path));
    Texture2D* first = cache()->addImage(path);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(Image::createWithSize(1, 1, Color4B(0, 0, 255, 255))->saveToFile(path));
    // The cache answers by path and does not look at the file again, so the rewritten picture is
    // not seen yet.
    EXPECT_EQ(cache()->addImage(path), first);
    cache()->removeTextureForKey(path);
    // The first pointer is not used after the removal. Comparing it with the new one would prove
    // little, as a new texture may get a freed one's address.
    Texture2D* second = cache()->addImage(path);
    ASSERT_NE(second, nullptr);
    // Bytes are in RGBA order, so index 2 is the blue of the only pixel: 0 in the first file, 255
    // in the second.
    EXPECT_EQ(second->getPixels()[2], 255);  // blue now
}

namespace {

std::vector<uint8_t> fixtureBytes(const char* name) {
    std::vector<uint8_t> bytes;
    // ASSERT needs a void function, so a failed read is only noted here. The bytes are then empty,
    // idatData returns zeros, and the caller's check on the length ends the test.
    EXPECT_TRUE(files::readWholeFile(std::string(TESSO_SOURCE_DIR "/tests/fixtures/graphics/") + name, bytes));
    return bytes;
}

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
    // Closing writes out the buffered bytes, which the load that follows must find in the file.
    std::fclose(f);
}

// Where the first IDAT chunk's data starts, and its length.
std::pair<size_t, size_t> idatData(const std::vector<uint8_t>& png) {
    // Chunks follow the 8-byte signature, each with 4 bytes of length, 4 of type, the data and 4
    // of CRC, 12 besides the data. A header chunk of 13 bytes at 8 puts the next at 33; if that is
    // IDAT, its data starts at 41.
    for (size_t at = 8; at + 12 <= png.size();) {
        // The length is stored with its highest byte first. The bytes are widened before the shift
        // so that a high bit cannot land in an int's sign.
        const size_t length = (size_t(png[at]) << 24) | (size_t(png[at + 1]) << 16) | (size_t(png[at + 2]) << 8) | png[at + 3];
        if (std::memcmp(&png[at + 4], "IDAT", 4) == 0) return {at + 8, length};
        at += 12 + length;
    }
    ADD_FAILURE() << "no IDAT chunk";
    return {0, 0};
}

}  // namespace

// Pixels are decoded on first use; they must be the file's, as an image reads them.
TEST_F(TextureCacheTest, ATexturesPixelsAreThoseOfItsFile) {
    for (const char* name : {"rgb3x1.png", "quad2x2.png", "stencil4x4.png"}) {
        Image image;
        ASSERT_TRUE(image.initWithImageFile(std::string("graphics/") + name));
        Texture2D* texture = cache()->addImage(std::string("graphics/") + name);
        ASSERT_NE(texture, nullptr) << name;
        EXPECT_EQ(texture->getPixelsWide(), image.getWidth()) << name;
        EXPECT_EQ(texture->getPixelsHigh(), image.getHeight()) << name;
        EXPECT_EQ(texture->hasAlpha(), image.hasAlpha()) << name;
        // Comparing raw bytes covers the order of rows and channels along with the colours.
        ASSERT_EQ(std::memcmp(texture->getPixels(), image.getData(), image.getDataLen()), 0) << name;
        RefPtr<Image> copy(texture->toImage());
        ASSERT_NE(copy.get(), nullptr);
        EXPECT_EQ(copy->getPixel(0, 0), image.getPixel(0, 0)) << name;
    }
}

// A cut or damaged file is refused when the texture is made, not when it is
// first drawn, so a screen still sees a missing picture at once.
TEST_F(TextureCacheTest, ACutOrDamagedPictureGivesNullAndALogLine) {
    const std::vector<uint8_t> whole = fixtureBytes("quad2x2.png");
    const auto [idat, idatLength] = idatData(whole);
    // The cut below falls two bytes into the data, so more than two are needed for pixels to be
    // missing.
    ASSERT_GT(idatLength, 2u);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // The first case loses the closing IEND chunk, which has no data and so is exactly 12 bytes
    // long. The second ends in the middle of the compressed pixels.
    std::vector<Case> cases = {{"no-end.png", {whole.begin(), whole.end() - 12}},
                               {"cut-pixels.png", {whole.begin(), whole.begin() + static_cast<long>(idat + 2)}},
                               {"flipped.png", whole}};
    cases[2].bytes[idat + 1] ^= 0x40;  // the chunk's CRC no longer matches
    for (const Case& c : cases) {
        writeBytes(tempDir + c.name, c.bytes);
        // A new capture for each case, so a line logged for an earlier file cannot pass for this
        // one.
        LogCapture capture;
        EXPECT_EQ(cache()->addImage(tempDir + c.name), nullptr) << c.name;
        EXPECT_TRUE(capture.contains("not a readable PNG")) << c.name;
    }
    EXPECT_EQ(cache()->getTextureCount(), 0u);
}

// Compressed pixels that do not inflate, in chunks whose CRCs match: the
// texture keeps its size and draws transparent, with a log line when first used.
TEST_F(TextureCacheTest, PixelsThatDoNotInflateDrawTransparent) {
    std::vector<uint8_t> png = fixtureBytes("quad2x2.png");
    const auto [idat, idatLength] = idatData(png);
    ASSERT_GT(idatLength, 2u);
    png[idat] = 0xFF;  // not a zlib header
    // A chunk's CRC covers its type and data but not its length field, so it starts 4 bytes before
    // the data and spans 4 bytes more.
    const uLong crc = crc32(0L, &png[idat - 4], static_cast<uInt>(idatLength + 4));
    // The CRC is stored right after the data, highest byte first: the shifts are 24, 16, 8 and 0.
    for (int i = 0; i < 4; ++i) png[idat + idatLength + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    writeBytes(tempDir + "bad-stream.png", png);

    Texture2D* texture = cache()->addImage(tempDir + "bad-stream.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getContentSize(), Size(2, 2));
    // Started only after the texture is made, so the line it finds must come from the first use of
    // the pixels.
    LogCapture capture;
    const uint8_t* pixels = texture->getPixels();
    EXPECT_TRUE(capture.contains("bad-stream.png"));
    for (int i = 0; i < 2 * 2 * 4; ++i) EXPECT_EQ(pixels[i], 0) << i;
    EXPECT_EQ(texture->sample(1, 1, Rect(0, 0, 2, 2)), Color4B(0, 0, 0, 0));
}
