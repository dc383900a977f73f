#include "platform/labels/Label.h"

#include <gtest/gtest.h>

#include "GraphicsTestSupport.h"
#include "platform/core/Log.h"

using namespace engine;

class LabelTest : public testsupport::GraphicsTest {};

TEST_F(LabelTest, AMissingFontIsLoggedOncePerNameAndTheLabelStillWorks) {
    LogCapture log;
    Label* found = Label::createWithTTF("ok", "graphics/quad2x2.png", 20);
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->isFontFound());
    EXPECT_EQ(log.count("not found"), 0u);

    Label* first = Label::createWithTTF("甲", "fonts/label-test-missing.ttf", 20);
    Label* second = Label::createWithTTF("乙", "fonts/label-test-missing.ttf", 20);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(first->isFontFound());
    EXPECT_FALSE(second->isFontFound());
    EXPECT_EQ(log.count("'fonts/label-test-missing.ttf' not found"), 1u);
    second->setString("乙丙");
    EXPECT_EQ(second->getString(), "乙丙");
    EXPECT_EQ(second->getContentSize(), Size(40, 24));
}

struct SizeCase {
    const char* text;
    float width;  // the label's dimensions width: 0 sizes to the text
    int outline;
    size_t characters;
    Size size;
};

class LabelSizes : public testsupport::GraphicsTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(LabelSizes, SizeFollowsCharactersWrappingAndOutline) {
    const SizeCase& c = GetParam();
    Label* label = Label::createWithTTF(c.text, "", 20, Size(c.width, 0));
    ASSERT_NE(label, nullptr);
    if (c.outline > 0) label->enableOutline(Color4B::BLACK, c.outline);
    EXPECT_EQ(label->getStringLength(), c.characters);
    EXPECT_EQ(label->getContentSize(), c.size);
}

// ASCII advances half the font size, other characters the full size; a line is 1.2 sizes high.
INSTANTIATE_TEST_SUITE_P(Texts, LabelSizes,
                         ::testing::Values(SizeCase{"ab中文", 0, 0, 4, Size(60, 24)},
                                           // Wraps between CJK characters at the width.
                                           SizeCase{"中文中文", 50, 0, 4, Size(50, 48)},
                                           SizeCase{"a\nbc", 0, 0, 4, Size(20, 48)},
                                           // The outline widens each side.
                                           SizeCase{"中", 0, 3, 1, Size(26, 30)},
                                           // A cut sequence counts as one replacement character.
                                           SizeCase{"a\xe4\xb8", 0, 0, 3, Size(50, 24)}));
