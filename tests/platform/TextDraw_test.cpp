/*
 * Draws labels into images and measures the pixels they leave, so the checks rest on ink, on glyph
 * rasterisation counts and on log lines, not on stored pictures. The fixture destroys the font
 * library before and after each test, which gives each test new faces. Its label helper places a
 * label at the fixture's x and y, render draws it, and inkOf turns the image into a box that can
 * be compared with those coordinates. Faces keep counting through a test, so counts are compared
 * with a value read earlier.
 */
#include "platform/labels/TextDraw.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GraphicsTestSupport.h"
#include "platform/core/Log.h"
#include "platform/labels/FontLibrary.h"
#include "platform/labels/Label.h"
#include "platform/scene/Node.h"

using namespace engine;
using testsupport::pixelUp;

namespace {

const Color4B kInk(40, 20, 90, 255);

// The pixels with any ink, as a box counted from the bottom-left.
struct Ink {
    // These start values form an empty range, so the first pixel with ink sets all four bounds.
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    size_t count = 0;
    // Both bounds are inclusive, hence the added one: rows 6 to 25 make a height of 20. Without
    // ink the bounds still hold their start values, so the count decides.
    int height() const { return count ? maxY - minY + 1 : 0; }
};

// Columns run from x0 up to but not including x1, cut to the image, so the defaults scan its full
// width. A pixel with even the faintest alpha counts as ink.
Ink inkOf(const Image* image, int x0 = 0, int x1 = 1 << 30) {
    Ink ink;
    for (int y = 0; y < image->getHeight(); ++y) {
        for (int x = std::max(0, x0); x < std::min(image->getWidth(), x1); ++x) {
            if (pixelUp(image, x, y).a == 0) continue;
            ++ink.count;
            ink.minX = std::min(ink.minX, x);
            ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y);
            ink.maxY = std::max(ink.maxY, y);
        }
    }
    return ink;
}

}  // namespace

class TextDrawTest : public testsupport::GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        // A library left from before would bring its faces and their counts along, so it goes
        // before the fallback is fetched.
        FontLibrary::destroyInstance();
        fallback = FontLibrary::getInstance()->fallback();
        // A fatal failure in SetUp keeps the test body from running, so the tests use this pointer
        // without checking it.
        ASSERT_NE(fallback, nullptr) << "no font covering Chinese: run scripts/setup (fonts-wqy-microhei)";
    }
    void TearDown() override {
        FontLibrary::destroyInstance();
        GraphicsTest::TearDown();
    }

    // A label with its bottom-left corner at (x, y).
    Label* label(const std::string& text, float size, const std::string& font = "", const Size& box = Size::ZERO,
                 TextHAlignment h = TextHAlignment::LEFT, TextVAlignment v = TextVAlignment::TOP) {
        Label* l = Label::createWithTTF(text, font, size, box, h, v);
        // With the anchor at zero the position is the label's bottom-left corner, the same corner
        // inkOf counts from.
        l->setAnchorPoint(Vec2(0, 0));
        l->setPosition(x, y);
        l->setTextColor(kInk);
        return l;
    }

    FontFace* fallback = nullptr;
    // The gap to the image's edge matters: ink left of or below a label at (0, 0) would be cut off
    // and go unseen. gtest builds a new fixture for each test, so a test may change these.
    float x = 10, y = 6;
};

struct BoxCase {
    const char* text;
    Size box;
    TextHAlignment h;
    TextVAlignment v;
};

class TextDrawBoxes : public TextDrawTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(TextDrawBoxes, InkStaysInsideTheLabelsBox) {
    const BoxCase& c = GetParam();
    Label* l = label(c.text, 20, "", c.box, c.h, c.v);
    const Size size = l->getContentSize();
    auto image = render(l, 240, 120);
    const Ink ink = inkOf(image.get());
    ASSERT_GT(ink.count, 0u);
    EXPECT_GE(ink.minX, x);
    // x + width is the first column outside the box: a width of 200 at x 10 allows columns 10 to
    // 209.
    EXPECT_LT(ink.maxX, x + size.width);
    EXPECT_GE(ink.minY, y);
    EXPECT_LT(ink.maxY, y + size.height);
    // With x 10, width 200 and ink in columns 90 to 129, the left margin is 80 and the right one
    // is 10 + 200 - 1 - 129 = 80.
    if (c.h == TextHAlignment::CENTER && c.v == TextVAlignment::CENTER) {
        // Centred in the box, within a glyph's own side bearings.
        EXPECT_NEAR(ink.minX - x, x + size.width - 1 - ink.maxX, 6);
        EXPECT_NEAR(ink.minY - y, y + size.height - 1 - ink.maxY, 8);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, TextDrawBoxes,
    ::testing::Values(BoxCase{"免费钻石 x50", Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP},
                      // Descenders and wide Latin letters stay in their boxes too.
                      BoxCase{"gyjpqWM@", Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP},
                      BoxCase{"衣橱", Size(200, 100), TextHAlignment::CENTER, TextVAlignment::CENTER},
                      BoxCase{"60/60", Size(200, 100), TextHAlignment::RIGHT, TextVAlignment::BOTTOM},
                      // Wrapped lines each keep to the box.
                      BoxCase{"搭配越贴近关卡要求的风格评分就越高", Size(100, 0), TextHAlignment::LEFT,
                              TextVAlignment::TOP}));

TEST_F(TextDrawTest, DifferentTextsOfOneLengthDrawDifferentPictures) {
    for (auto pair : {std::make_pair("1000", "5000"), std::make_pair("金币", "钻石")}) {
        Label* first = label(pair.first, 24);
        Label* second = label(pair.second, 24);
        // Equal sizes rule out layout as the cause of a difference, which leaves the glyphs.
        ASSERT_EQ(first->getContentSize(), second->getContentSize());
        auto a = render(first, 120, 40);
        auto b = render(second, 120, 40);
        EXPECT_GT(inkOf(a.get()).count, 0u);
        EXPECT_FALSE(std::equal(a->getData(), a->getData() + a->getDataLen(), b->getData()))
            << pair.first << " and " << pair.second << " look the same";
    }
}

TEST_F(TextDrawTest, TwiceTheSizeGivesAboutTwiceTheInkHeight) {
    const int small = inkOf(render(label("衣橱", 20), 240, 120).get()).height();
    const int large = inkOf(render(label("衣橱", 40), 240, 120).get()).height();
    // This also keeps the division below away from zero, the height of an empty picture. With 18
    // rows at size 20, the tolerance accepts 33 to 39 at size 40.
    ASSERT_GT(small, 10);
    EXPECT_NEAR(static_cast<double>(large) / small, 2.0, 0.2);
}

TEST_F(TextDrawTest, GlyphsAreRasterisedAtTheSizeTheyShow) {
    Node* scaled = Node::create();
    scaled->setScale(3);
    scaled->addChild(label("衣", 10));
    const int drawn = inkOf(render(scaled, 120, 120).get()).height();
    // The parent's scale moves its child from (10, 6) to (30, 18) as well, so the label of size 30
    // is put there and both meet the pixel grid alike.
    x *= 3;
    y *= 3;
    const int native = inkOf(render(label("衣", 30), 120, 120).get()).height();
    EXPECT_NEAR(drawn, native, 1) << "a label scaled three times reads as one of three times the size";
}

TEST_F(TextDrawTest, AMixedTextWithoutItsFontDrawsEveryCharacterFromTheFallback) {
    const size_t before = fallback->getRasterisedCount();
    Label* l = label("免费钻石 x50", 20, "ui_public/fangsongya.TTF");
    EXPECT_FALSE(l->isFontFound());
    auto image = render(l, 240, 40);
    // The text has eight characters; the space adds nothing to the count.
    EXPECT_EQ(fallback->getRasterisedCount() - before, 7u) << "免 费 钻 石 x 5 0";
    // Every character has ink in its own box: 20 points for Chinese, 10 for
    // ASCII, the space between them blank.
    const std::vector<std::pair<int, int>> boxes = {{0, 20}, {20, 40}, {40, 60}, {60, 80},
                                                    {90, 100}, {100, 110}, {110, 120}};
    for (auto [from, to] : boxes)
        EXPECT_GT(inkOf(image.get(), int(x) + from, int(x) + to).count, 0u) << "box at " << from;
    // The space takes columns 80 to 89 of the label. The first and last are left out, so a soft
    // edge of a neighbour does no harm.
    EXPECT_EQ(inkOf(image.get(), int(x) + 81, int(x) + 89).count, 0u) << "the space";
}

TEST_F(TextDrawTest, TwoHundredLabelsDrawnTwiceRasteriseEachGlyphOnce) {
    Node* root = Node::create();
    for (int i = 0; i < 200; ++i) {
        Label* l = label("道具" + std::to_string(i % 10), 16);
        // Ten columns 40 apart and twenty rows 20 apart fill the 400 by 400 picture; the last
        // label starts at (360, 380).
        l->setPosition(static_cast<float>(i % 10) * 40, static_cast<float>(i / 10) * 20);
        root->addChild(l);
    }
    // Read after the labels are made: if making a label rasterised its glyphs, the difference
    // below would fall short of 12.
    const size_t before = fallback->getRasterisedCount();
    render(root, 400, 400);
    EXPECT_EQ(fallback->getRasterisedCount() - before, 12u) << "道 具 and ten digits";
    render(root, 400, 400);
    EXPECT_EQ(fallback->getRasterisedCount() - before, 12u) << "the second frame rasterises nothing";
}

TEST_F(TextDrawTest, AFontFileOnTheSearchPathsIsTheOneUsed) {
    // The fallback font's file under another name in the writable folder.
    const std::string own = tempDir + "own-font.ttc";
    ASSERT_EQ(::symlink(fallback->getPath().c_str(), own.c_str()), 0);
    FontFace* face = FontLibrary::getInstance()->faceFor(own);
    ASSERT_NE(face, nullptr);
    // Two paths to one file give two faces, each with its own count, so the counts tell which one
    // drew the text.
    EXPECT_NE(face, fallback);
    EXPECT_EQ(face->getPath(), own);
    const size_t before = face->getRasterisedCount(), fallbackBefore = fallback->getRasterisedCount();
    Label* l = label("钻石", 20, own);
    EXPECT_TRUE(l->isFontFound());
    render(l, 60, 40);
    EXPECT_EQ(face->getRasterisedCount() - before, 2u);
    EXPECT_EQ(fallback->getRasterisedCount(), fallbackBefore);
}

TEST_F(TextDrawTest, CharactersTheFontLacksComeFromTheFallback) {
    const char* latinOnly = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (::access(latinOnly, R_OK) != 0) GTEST_SKIP() << "no " << latinOnly << " to stand for a font without Chinese";
    const std::string own = tempDir + "latin.ttf";
    ASSERT_EQ(::symlink(latinOnly, own.c_str()), 0);
    FontFace* face = FontLibrary::getInstance()->faceFor(own);
    ASSERT_NE(face, nullptr);
    // The test means nothing if this font can draw the character itself, so that is settled first.
    ASSERT_FALSE(face->hasGlyph(U'钻'));
    const size_t before = face->getRasterisedCount(), fallbackBefore = fallback->getRasterisedCount();
    render(label("ab钻", 20, own), 80, 40);
    // The fallback is chosen for each character: a and b stay with the named font, and only the
    // third goes elsewhere.
    EXPECT_EQ(face->getRasterisedCount() - before, 2u);
    EXPECT_EQ(fallback->getRasterisedCount() - fallbackBefore, 1u);
}

TEST_F(TextDrawTest, AFileThatIsNoFontFallsBackWithOneLogLine) {
    LogCapture log;
    const size_t before = fallback->getRasterisedCount();
    Label* l = label("钻石", 20, "graphics/quad2x2.png");
    // The file exists, and that is all this answer speaks of; that it holds no font shows in the
    // log line and the fallback's count.
    EXPECT_TRUE(l->isFontFound());
    render(l, 60, 40);
    render(l, 60, 40);
    EXPECT_EQ(fallback->getRasterisedCount() - before, 2u);
    EXPECT_EQ(log.count("quad2x2.png is not a font"), 1u);
}

TEST_F(TextDrawTest, WithoutAnyFontTextsDrawAsBlocksOfTheSameSize) {
    // Measured while the fallback still works, so it must come before the candidates are replaced.
    const Size withFont = label("中a", 20, "ui_public/fangsongya.TTF")->getContentSize();
    FontLibrary::getInstance()->setFallbackCandidates({tempDir + "no-such-font.ttc"});
    LogCapture log;
    Label* first = label("中a", 20, "ui_public/fangsongya.TTF");
    EXPECT_EQ(first->getContentSize(), withFont);
    auto image = render(first, 80, 40);
    // A second label with a new character would bring out a repeated log line.
    render(label("乙", 20), 80, 40);
    EXPECT_EQ(log.count("no fallback font"), 1u);
    // Each character a block of 0.8 of its box, from the baseline up.
    const Ink chinese = inkOf(image.get(), 0, int(x) + 20), latin = inkOf(image.get(), int(x) + 20);
    // At size 20 a Chinese box is 20 wide and gives a block of 16 by 16; a Latin box is 10 wide
    // and gives 8 by 16.
    EXPECT_EQ(chinese.count, 16u * 16u);
    EXPECT_EQ(latin.count, 8u * 16u);
    EXPECT_EQ(pixelUp(image.get(), int(x) + 10, int(y) + 12), kInk);
}
