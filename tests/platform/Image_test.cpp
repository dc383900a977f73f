/*
 * Decodes small PNG fixtures, and files the tests have just written, and compares size, alpha flag
 * and pixels with known values; loads and saves that must fail are checked for a false result and
 * a log line. Fixtures are named relative to the resource root, while saved files go under tempDir
 * by full path. Row 0 of getPixel is the top row here, unlike the y-up helper of the shared
 * header.
 */
#include "platform/graphics/Image.h"

#include <gtest/gtest.h>

#include "GraphicsTestSupport.h"
#include "platform/core/Log.h"

using namespace engine;
using testsupport::GraphicsTest;

namespace {
const Color4B kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255);
}

class ImageFiles : public GraphicsTest {};

TEST_F(ImageFiles, DecodesAnRgbaPngRowsFromTheTop) {
    Image image;
    ASSERT_TRUE(image.initWithImageFile("graphics/quad2x2.png"));
    EXPECT_EQ(image.getWidth(), 2);
    EXPECT_EQ(image.getHeight(), 2);
    EXPECT_TRUE(image.hasAlpha());
    EXPECT_EQ(image.getPixel(0, 0), kRed);
    EXPECT_EQ(image.getPixel(1, 0), kGreen);
    EXPECT_EQ(image.getPixel(0, 1), kBlue);
    EXPECT_EQ(image.getPixel(1, 1), Color4B(255, 255, 255, 128));
}

TEST_F(ImageFiles, AnRgbPngHasNoAlphaAndReadsOpaque) {
    Image image;
    ASSERT_TRUE(image.initWithImageFile("graphics/rgb3x1.png"));
    EXPECT_FALSE(image.hasAlpha());
    EXPECT_EQ(image.getPixel(2, 0), Color4B(70, 80, 90, 255));
}

class ImageSave : public GraphicsTest, public ::testing::WithParamInterface<bool> {};

// Without alpha the colours must come back unscaled and opaque: (200, 100, 50, 77) is expected as
// (200, 100, 50, 255), and the fully clear (1, 2, 3, 0) as (1, 2, 3, 255).
TEST_P(ImageSave, RoundTripsWithOrWithoutAlpha) {
    const bool withAlpha = GetParam();
    Image* image = Image::createWithSize(3, 2);
    image->setPixel(0, 0, Color4B(1, 2, 3, 0));
    image->setPixel(1, 0, Color4B(200, 100, 50, 77));
    image->setPixel(2, 1, kBlue);
    const std::string path = tempDir + "saved.png";
    ASSERT_TRUE(image->saveToFile(path, withAlpha));
    Image back;
    ASSERT_TRUE(back.initWithImageFile(path));
    EXPECT_EQ(back.hasAlpha(), withAlpha);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            Color4B want = image->getPixel(x, y);
            if (!withAlpha) want.a = 255;
            // With alpha 0 the colour of a pixel does not matter to the encoder.
            if (withAlpha && want.a == 0) {
                EXPECT_EQ(back.getPixel(x, y).a, 0) << x << "," << y;
                continue;
            }
            EXPECT_EQ(back.getPixel(x, y), want) << x << "," << y;
        }
    }
    // A temporary file named after the target and this process must not stay behind once the save
    // has succeeded.
    EXPECT_FALSE(fileExists(path + ".tmp" + std::to_string(::getpid())));
}

INSTANTIATE_TEST_SUITE_P(Alpha, ImageSave, ::testing::Bool());

TEST_F(ImageFiles, UnreadableNamesFailWithALogLine) {
    // The third name leads back to a fixture that another test loads, so it must fail for its
    // "../" and not because the file is absent.
    const char* names[] = {"graphics/broken.png", "graphics/absent.png", "../fixtures/graphics/quad2x2.png", ""};
    for (const char* name : names) {
        // A fresh capture for each name keeps the line of one failure from satisfying the check of
        // the next.
        LogCapture capture;
        Image image;
        EXPECT_FALSE(image.initWithImageFile(name)) << name;
        EXPECT_TRUE(image.isEmpty()) << name;
        EXPECT_GE(capture.lines().size(), 1u) << name;
    }
}

TEST_F(ImageFiles, SavingIntoAMissingFolderFails) {
    LogCapture capture;
    Image* image = Image::createWithSize(1, 1, kRed);
    EXPECT_FALSE(image->saveToFile(tempDir + "no/such/folder/x.png"));
    EXPECT_TRUE(capture.contains("cannot write"));
}
