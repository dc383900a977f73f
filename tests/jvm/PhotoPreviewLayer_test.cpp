// The photo preview's hand-overs through the real JVM: the saved picture as
// the album holds it, the alert, and share results that come back from a
// Java thread of their own, before and after the preview left.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TessoFramework/CrossPlatformAPI/socialnetwork/RXSocialNetwork.h"
#include "TessoFramework/CrossPlatformAPI/socialnetwork/RXSocialNetworkJNI.h"
#include "TessoFramework/CrossPlatformAPI/systemfunction/android/SystemFunctionManager.h"
#include "Wardrobe/PhotoPreviewLayer.h"
#include "platform/core/Clock.h"
#include "platform/graphics/Image.h"
#include "platform/storage/UserDefault.h"
#include "support/JavaSideFixture.h"
#include "support/ShippedScreenFixture.h"

namespace {

namespace fs = std::filesystem;
namespace service = standin::service;

// As wide as the visible area, so the logo's corner lands 20 points from the right edge.
constexpr int kWidth = 640, kHeight = 400;
// The whole picture has this one colour, so a saved pixel with another red or blue value must come
// from the logo.
const engine::Color4B kBlue(20, 40, 200, 255);

class PhotoPreviewHandOverTest : public jvmtest::WithJavaSide<testsupport::ShippedScreenTest> {
protected:
    void SetUp() override {
        WithJavaSide::SetUp();
        if (HasFatalFailure()) return;
        // These objects outlive a single test, so state and handlers left by an earlier one are
        // dropped before the services are registered and the preview opens.
        SystemFunctionManager::destroy();
        RXSocialNetworkJNI::getInstance()->resetForTesting();
        RXSocialNetwork::getInstance()->setOnSocialNeworkResult(nullptr);
        storage = tempDir() + "storage";
        fs::create_directories(storage);
        // The game asks Java for its storage folder; this answer sends its files to the place
        // where picturesIn() looks.
        side->setAnswer(service::kSystemFunction, "getSdCardPath", storage);
        registerService(service::kSystemFunction);
        registerService(service::kSocialNetwork);
        PhotoPreviewLayer::showPhotoPreviewLayer(scene, engine::Image::createWithSize(kWidth, kHeight, kBlue));
        step(30);  // past "photos_in"
    }
    // The result handler and the bridge state go first, while the Java side still exists; the base
    // takes that side down last.
    void TearDown() override {
        RXSocialNetwork::getInstance()->setOnSocialNeworkResult(nullptr);
        RXSocialNetworkJNI::getInstance()->resetForTesting();
        SystemFunctionManager::destroy();
        WithJavaSide::TearDown();
    }
    // Searches the scene's direct children by type. A null result is how the tests see that the
    // preview has closed, so check it before use where the preview may be gone.
    PhotoPreviewLayer* preview() const {
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<PhotoPreviewLayer*>(child)) return layer;
        return nullptr;
    }
    // The folder is tested first because iterating over a missing directory throws; a folder that
    // was never created counts as empty. The order of the returned paths is unspecified.
    std::vector<std::string> picturesIn(const std::string& folder) const {
        std::vector<std::string> files;
        if (fs::is_directory(storage + "/" + folder))
            for (const auto& entry : fs::directory_iterator(storage + "/" + folder)) files.push_back(entry.path());
        return files;
    }
    // Counts only alerts with exactly the success text and an empty second argument, so an alert
    // with another text would not be noticed here.
    size_t alerts() const {
        size_t n = 0;
        for (const auto& call : side->calls(service::kSystemFunction))
            if (call.method == "popAlertDialog" && call.args == std::vector<std::string>{"保存成功!", ""}) ++n;
        return n;
    }
    static bool sharedFlag() { return engine::UserDefault::getInstance()->getBoolForKey("sharePhoto", false); }

    std::string storage;
};

TEST_F(PhotoPreviewHandOverTest, SavingTwiceSavesThePictureWithTheFullSizeLogoTwiceAndStays) {
    ASSERT_TRUE(tap("btn_save"));
    // Moves the wall clock between the taps so that the two saves happen at different times; they
    // must leave two files, not one overwritten.
    engine::wallclock::advanceMillis(5);
    ASSERT_TRUE(tap("btn_save"));
    EXPECT_EQ(picturesIn("default").size(), 2u);
    EXPECT_EQ(alerts(), 2u);
    EXPECT_NE(preview(), nullptr);

    engine::Image* saved = engine::Image::create();
    // The path of the saved picture is read from the user defaults, so this also checks that the
    // save stored a path that can be loaded.
    ASSERT_TRUE(saved->initWithImageFile(engine::UserDefault::getInstance()->getStringForKey("ShareAndroid")));
    EXPECT_EQ(saved->getWidth(), kWidth);
    EXPECT_EQ(saved->getHeight(), kHeight);
    // The 200 x 80 logo: bottom-right corner at (620, 50), rows counted from the top.
    const int logoBottom = kHeight - 50, logoTop = logoBottom - 80;
    // With a height of 400 the logo covers rows 270 to 350 and columns 420 to 620, and the row
    // used for its inside is 310. The point at x = 440 tells the sizes apart: a logo of half the
    // width, set at the same corner, would only begin at x = 520.
    const struct {
        int x, y;
        bool logo;
    } points[] = {{440, (logoTop + logoBottom) / 2, true},   // near its left end: full size, not half
                  {600, (logoTop + logoBottom) / 2, true},   // near its right end
                  {630, (logoTop + logoBottom) / 2, false},  // the 20 points right of it
                  {520, logoBottom + 10, false},             // below it
                  {520, logoTop - 10, false},                // above it
                  {100, 100, false}};
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << "(" << p.x << ", " << p.y << ")");
        const engine::Color4B pixel = saved->getPixel(p.x, p.y);
        // Outside the logo both red and blue must match the fill; inside, at least one must
        // differ. Green and alpha are not compared.
        EXPECT_EQ(pixel.b == kBlue.b && pixel.r == kBlue.r, !p.logo);
    }
}

TEST_F(PhotoPreviewHandOverTest, AFailedSaveShowsNoAlert) {
    // Replaces the folder given in SetUp with an empty path, which makes the save fail after the
    // preview is already open.
    side->setAnswer(service::kSystemFunction, "getSdCardPath", "");
    ASSERT_TRUE(tap("btn_save"));
    EXPECT_EQ(alerts(), 0u);
    EXPECT_NE(preview(), nullptr);
}

TEST_F(PhotoPreviewHandOverTest, AShareResultFromAJavaThreadClosesThePreview) {
    side->setAnswer(service::kSocialNetwork, "shareResult", "0");
    ASSERT_TRUE(tap("btn_share"));
    const std::vector<std::string> shared = picturesIn("share");
    // Must be an assertion that stops the test, since shared[0] is read next.
    ASSERT_EQ(shared.size(), 1u);
    engine::Image* picture = engine::Image::create();
    ASSERT_TRUE(picture->initWithImageFile(shared[0]));
    EXPECT_EQ(picture->getWidth(), kWidth);
    EXPECT_EQ(picture->getHeight(), kHeight);

    // The result is held back until this call, which leaves time to check the shared picture
    // first. The following step lets the game thread handle the report, and 30 more frames cover
    // the preview's closing.
    ASSERT_EQ(side->deliverPendingReports(), 1);
    step();
    EXPECT_TRUE(sharedFlag());
    step(30);
    EXPECT_EQ(preview(), nullptr);
}

TEST_F(PhotoPreviewHandOverTest, AShareResultAfterThePreviewLeftReachesNothing) {
    side->setAnswer(service::kSocialNetwork, "shareResult", "1");
    ASSERT_TRUE(tap("btn_share"));
    // The preview leaves while its share is still unanswered, so the report arrives with no
    // preview to receive it.
    preview()->removeFromParent();
    step();  // the preview is freed
    // The report itself must still be delivered, otherwise the checks below would pass without
    // testing anything.
    ASSERT_EQ(side->deliverPendingReports(), 1);
    step();
    EXPECT_FALSE(sharedFlag());
    EXPECT_EQ(preview(), nullptr);
}

}  // namespace
