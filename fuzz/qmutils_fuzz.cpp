// Reports from the application side's utility class: any code, type and text (as the JVM hands
// it over, modified UTF-8) gives its events or nothing, never a crash, and the readers of the
// answer texts keep their promises. Input: one byte choosing the type, one the code, then the text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "TessoFramework/CrossPlatformAPI/qmutils/QMAnswers.h"
#include "TessoFramework/CrossPlatformAPI/qmutils/QMUtils.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/jni/JniString.h"

namespace {

constexpr int kTypes[] = {3, 7, 16, 27, 53, 54, 55, 56, 68, 69, 70, 76, 119, 120, 121, 122, 0, -1};

void checkReaders(const std::string& text) {
    if (const auto parts = qmanswers::splitEventText(text)) {
        if (parts->first.empty() || parts->first + "," + parts->second != text) std::abort();
    }
    float x = 1, y = 2;
    qmanswers::parsePosition(text, x, y);
    (void)qmanswers::truncateToInt(x);
    (void)qmanswers::showsRatingButton(text);
    (void)qmanswers::isYes(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogEcho(false);
    if (size < 2) return 0;
    const int type = kTypes[data[0] % (sizeof(kTypes) / sizeof(kTypes[0]))];
    const int code = data[1] % 20;
    const std::string text = engine::jni::fromModifiedUtf8(reinterpret_cast<const char*>(data + 2), size - 2);
    checkReaders(text);

    engine::Director* director = engine::Director::getInstance();
    bool answered = false;
    QMUtils::showMessageYesNo("fuzz", 1, [&answered](int, const char* answer) { answered = answer != nullptr; });
    QMUtils::onJavaCallback(code, text, type);
    // The loop may have been stopped; restart it so every delayed event runs before the next input.
    director->startAnimation();
    director->runFor(0.2);
    QMUtils::clearActionCallback();
    if (director->isEnded()) engine::Director::resetForTesting();
    return 0;
}
