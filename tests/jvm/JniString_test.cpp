// Text across JNI: UTF-8 game text against the JVM's modified UTF-8, checked byte for byte, against
// the JVM's own UTF-16, and through the stand-in Java code and back.
#include <gtest/gtest.h>

#include <vector>

#include "java/host/JavaSide.h"
#include "platform/jni/JniMethod.h"
#include "platform/jni/JniString.h"
#include "support/JavaSideFixture.h"

namespace {

namespace service = standin::service;

// The table holds each text in three forms: the game's UTF-8, JNI's modified UTF-8 and the UTF-16
// units of a Java string. The plain conversion tests compare the first two without a JVM, while
// the fixture tests take the first and third through real Java strings. A last test sends text
// into Java code and reads a scripted reply. The three forms of a row must be changed together.
struct TextCase {
    const char* name;
    std::string utf8;
    std::string modified;
    std::vector<jchar> utf16;
};

// Every kind of character: one to three bytes, four bytes (outside the BMP), and the zero character.
const std::vector<TextCase>& textCases() {
    // For the emoji U+1F600, subtracting 0x10000 leaves 0xF600. Its top ten bits, 0x3D, give the
    // unit 0xD83D and its low ten, 0x200, give 0xDE00. Modified UTF-8 writes each unit in three
    // bytes, so four bytes become six. The "zero" row needs the explicit length 3, or the string
    // would end at the zero, and its literal is split so that b is not read as another hex digit.
    static const std::vector<TextCase> cases = {
        {"ascii", "coins,5", "coins,5", {'c', 'o', 'i', 'n', 's', ',', '5'}},
        {"empty", "", "", {}},
        {"chinese", "保存成功!", "保存成功!", {0x4FDD, 0x5B58, 0x6210, 0x529F, '!'}},
        {"two byte", "é", "é", {0x00E9}},
        {"emoji", "\xF0\x9F\x98\x80", "\xED\xA0\xBD\xED\xB8\x80", {0xD83D, 0xDE00}},
        {"rare han", "\xF0\xA0\x80\x80好", "\xED\xA1\x80\xED\xB0\x80好", {0xD840, 0xDC00, 0x597D}},
        {"highest", "\xF4\x8F\xBF\xBF", "\xED\xAF\xBF\xED\xBF\xBF", {0xDBFF, 0xDFFF}},
        {"zero", std::string("a\0b", 3), "a\xC0\x80" "b", {'a', 0, 'b'}},
    };
    return cases;
}

TEST(JniStringConversion, UsesModifiedUtf8BothWays) {
    for (const TextCase& c : textCases()) {
        EXPECT_EQ(engine::jni::toModifiedUtf8(c.utf8), c.modified) << c.name;
        EXPECT_EQ(engine::jni::fromModifiedUtf8(c.modified.data(), c.modified.size()), c.utf8) << c.name;
    }
}

TEST(JniStringConversion, MalformedInputBecomesReplacementCharacters) {
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    // A cut-off but so far valid sequence becomes one replacement: E4 B8 gives one, and a
    // following z survives. Bytes that cannot belong together are replaced singly, so C0 AF gives
    // two and ED A0 80 three.
    const struct {
        const char* name;
        std::string utf8;
        std::string modified;
    } cases[] = {
        {"stray continuation", "a\x80z", "a" + r + "z"},
        {"truncated at the end", "a\xE4\xB8", "a" + r},
        {"truncated before ascii", "\xE4\xB8z", r + "z"},
        {"overlong slash", "\xC0\xAF", r + r},
        {"encoded surrogate", "\xED\xA0\x80", r + r + r},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r},
        {"invalid lead", "\xFF", r},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::jni::toModifiedUtf8(c.utf8), c.modified) << c.name;

    // In this direction a lone surrogate's three bytes give one replacement, but the truncated E5
    // A5 gives two, one per byte. A four-byte sequence, which modified UTF-8 does not have, passes
    // unchanged.
    const struct {
        const char* name;
        std::string modified;
        std::string utf8;
    } back[] = {
        {"lone high surrogate", "\xED\xA0\xBDz", r + "z"},
        {"lone low surrogate", "\xED\xB8\x80", r},
        {"high then high", "\xED\xA0\xBD\xED\xA0\xBD", r + r},
        {"truncated", "\xE5\xA5", r + r},
        {"plain four-byte sequence", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    };
    for (const auto& c : back) {
        EXPECT_EQ(engine::jni::fromModifiedUtf8(c.modified.data(), c.modified.size()), c.utf8) << c.name;
    }
    // A null pointer gives the empty text even with a non-zero length.
    EXPECT_EQ(engine::jni::fromModifiedUtf8(nullptr, 3), "");
}

using JniStringTest = jvmtest::WithJavaSide<>;

TEST_F(JniStringTest, JavaStringsHoldTheRightCharacters) {
    JNIEnv* env = side->env();
    for (const TextCase& c : textCases()) {
        jstring made = engine::jni::newString(env, c.utf8);
        ASSERT_NE(made, nullptr) << c.name;
        // The length counts UTF-16 units, not characters: "rare han" has two characters and three
        // units.
        const jsize length = env->GetStringLength(made);
        std::vector<jchar> units(static_cast<size_t>(length));
        env->GetStringRegion(made, 0, length, units.data());
        EXPECT_EQ(units, c.utf16) << c.name;
        env->DeleteLocalRef(made);

        // Building this string straight from the units tests toStdString without relying on
        // newString.
        jstring fromUnits = env->NewString(c.utf16.data(), static_cast<jsize>(c.utf16.size()));
        EXPECT_EQ(engine::jni::toStdString(env, fromUnits), c.utf8) << c.name;
        env->DeleteLocalRef(fromUnits);
    }
    EXPECT_EQ(engine::jni::toStdString(env, nullptr), "");
    EXPECT_EQ(engine::jni::newString(nullptr, "x"), nullptr);
}

TEST_F(JniStringTest, ChineseTextRoundTripsThroughJavaCode) {
    const std::string sent = "分享😀|第𠀀章";
    const std::string answer = "保存成功!🎉";
    side->setAnswer(service::kQMUtils, "cpp_action_retstring#106", answer);

    engine::jni::MethodInfo info;
    ASSERT_TRUE(engine::jni::getStaticMethodInfo(info, "qm/utils/QMUtils", "cpp_action_retstring",
                                                 "(ILjava/lang/String;)Ljava/lang/String;"));
    jstring text = engine::jni::newString(info.env, sent);
    auto reply = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID, 106, text));
    ASSERT_FALSE(engine::jni::clearException(info.env, "cpp_action_retstring"));
    EXPECT_EQ(engine::jni::toStdString(info.env, reply), answer);
    info.env->DeleteLocalRef(reply);
    info.env->DeleteLocalRef(text);
    info.env->DeleteLocalRef(info.classID);

    const auto calls = side->calls(service::kQMUtils);
    ASSERT_EQ(calls.size(), 1u);
    // The recorded argument checks the way into Java, and the reply above checks the way out.
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"106", sent}));
}

}  // namespace
