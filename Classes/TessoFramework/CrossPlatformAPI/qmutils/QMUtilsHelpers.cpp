// The bridge's own helpers: design-to-screen conversion, click debounce, time, strings and folders.
#include <cstdlib>
#include <ctime>
#include <string>

#include "TessoFramework/CrossPlatformAPI/qmutils/QMAnswers.h"
#include "TessoFramework/CrossPlatformAPI/qmutils/QMUtils.h"
#include "TessoFramework/CrossPlatformAPI/qmutils/QMUtilsState.h"
#include "TessoFramework/CrossPlatformAPI/qmutils/QMUtilsTimer.h"
#include "platform/core/Clock.h"
#include "platform/core/Director.h"
#include "platform/core/GLView.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"

namespace {

// The view's viewport and scale; without a view, design units are pixels.
struct ViewMapping {
    engine::Vec2 origin;
    float scaleX = 1;
    float scaleY = 1;
};

// Read afresh for each conversion, so a change of the view's size or scale takes effect at once.
ViewMapping viewMapping() {
    ViewMapping m;
    const engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (!view) return m;
    m.origin = view->getViewPortRect().origin;
    m.scaleX = view->getScaleX();
    m.scaleY = view->getScaleY();
    return m;
}

// x * scale + origin, then alignment 2 adds the origin once more and 1 takes it away.
int design2Runtime(float value, float scale, float origin, QMAlignment alignment) {
    // With value 100, scale 2 and origin 30, alignment 2 gives 260, alignment 1 gives 200 and
    // other values give 230.
    double pixels = static_cast<double>(value) * scale + origin;
    if (alignment == 2) pixels += origin;
    if (alignment == 1) pixels -= origin;
    return qmanswers::truncateToInt(pixels);
}

// Guards against a view whose scale is 0; otherwise 300 at scale 1.5 gives 200.
float divideOrZero(float value, float scale) { return scale != 0 ? value / scale : 0.0f; }

bool hasPrefix(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

bool hasSuffix(const std::string& text, const std::string& suffix) {
    // The size test must come first: with a longer suffix the unsigned subtraction would wrap
    // round and compare would throw.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Widths beyond this come from no caller; the cap keeps a wild width from building a huge text.
constexpr int kMaxDigits = 64;

// The part of a sub-path a folder may be made from: no "..", no empty part, not absolute.
bool isSafeSubPath(const std::string& sub) {
    // Expects non-empty text; getWritableFolderPath handles null and "" before it asks.
    if (sub[0] == '/') return false;
    size_t start = 0;
    while (start < sub.size()) {
        size_t end = sub.find('/', start);
        if (end == std::string::npos) end = sub.size();
        const std::string part = sub.substr(start, end - start);
        // One slash at the end passes: "a/b/" yields "a" and "b", then start reaches the size and
        // the loop ends. "a//b" fails on its empty middle part, while a name such as "a..b" is
        // allowed.
        if (part.empty() || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string localDateText(bool withTime) {
    // The clock is read once, so date and time belong to the same instant.
    const std::tm t = engine::wallclock::localTime(engine::wallclock::nowSeconds());
    // tm counts years from 1900 and months from 0, so tm_year 99 and tm_mon 0 print as "199901".
    // The zero padding keeps the fields at fixed places.
    if (!withTime) return engine::formatString("%04d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    return engine::formatString("%04d%02d%02d%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                                t.tm_min, t.tm_sec);
}

}  // namespace

int QMUtils::design2RuntimeX(float x, QMAlignment alignment) {
    const ViewMapping m = viewMapping();
    return design2Runtime(x, m.scaleX, m.origin.x, alignment);
}

int QMUtils::design2RuntimeY(float y, QMAlignment alignment) {
    const ViewMapping m = viewMapping();
    return design2Runtime(y, m.scaleY, m.origin.y, alignment);
}

// Lengths are scaled only; the viewport origin matters for positions alone.
int QMUtils::design2RuntimeW(float w) { return qmanswers::truncateToInt(static_cast<double>(w) * viewMapping().scaleX); }

int QMUtils::design2RuntimeH(float h) { return qmanswers::truncateToInt(static_cast<double>(h) * viewMapping().scaleY); }

// Unlike the way to the screen, the way back keeps its fraction.
float QMUtils::runtime2DesignW(float w) { return divideOrZero(w, viewMapping().scaleX); }

float QMUtils::runtime2DesignH(float h) { return divideOrZero(h, viewMapping().scaleY); }

void QMUtils::delayExecute(float seconds, const DelayCallback& callback) { QMUtilsTimer::delayExecute(seconds, callback); }

// The first click of a key is accepted, and each key has its own time in the shared state.
bool QMUtils::canClick(const std::string& key, long ms) {
    const int64_t now = millisecond();
    auto& map = qmutils::state().canClickLastTimeMap;
    const auto found = map.find(key);
    if (found == map.end()) {
        map.emplace(key, now);
        return true;
    }
    // The gap must be longer than ms, not equal: with 500 ms and a click accepted at 1000, one at
    // 1500 is refused and one at 1501 accepted. Refused clicks leave the stored time alone, so
    // rapid tapping does not prolong the wait.
    if (now - found->second > static_cast<int64_t>(ms)) {
        found->second = now;
        return true;
    }
    return false;
}

int64_t QMUtils::millisecond() { return engine::wallclock::nowMillis(); }

// Seeds the process-wide generator that randomInt draws from. The seed is in whole seconds, so two
// calls within one second start the same sequence.
void QMUtils::randomize() { srand48(static_cast<long>(engine::wallclock::nowSeconds())); }

// Gives 0 to n - 1 for a positive n; the test for 0 avoids a division by zero.
int QMUtils::randomInt(int n) { return n == 0 ? 0 : static_cast<int>(lrand48() % n); }

std::string QMUtils::getSystemYMDHMS() { return localDateText(true); }

std::string QMUtils::getSystemYMD() { return localDateText(false); }

bool QMUtils::equals(const std::string& a, const char* b) { return b && a == b; }

// Null equals nothing, not even another null.
bool QMUtils::equals(const char* a, const char* b) { return a && b && std::string(a) == b; }

// A null prefix never matches, an empty one always does.
bool QMUtils::startWith(const std::string& text, const char* prefix) { return prefix && hasPrefix(text, prefix); }

bool QMUtils::startWith(const char* text, const char* prefix) { return text && startWith(std::string(text), prefix); }

bool QMUtils::endWith(const std::string& text, const char* suffix) { return suffix && hasSuffix(text, suffix); }

bool QMUtils::endWith(const char* text, const char* suffix) { return text && endWith(std::string(text), suffix); }

std::string QMUtils::stringAddInt(const char* text, int value, int width) {
    std::string out = text ? text : "";
    stringAddInt(out, value, width);
    return out;
}

void QMUtils::stringAddInt(std::string& text, int value, int width) {
    if (width > kMaxDigits) width = kMaxDigits;
    // The width is a minimum that includes the sign: at width 3, 7 gives "007", -7 gives "-07" and
    // 1234 stays whole. A width of 0 or less adds the plain number.
    text += width > 0 ? engine::formatString("%0*d", width, value) : std::to_string(value);
}

void QMUtils::parsePositionCString(const char* text, float& x, float& y) {
    if (text) qmanswers::parsePosition(text, x, y);
}

void QMUtils::parsePositionString(const std::string& text, float& x, float& y) { qmanswers::parsePosition(text, x, y); }

std::string QMUtils::getWritableFolderPath(const char* sub) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Sub-paths are appended with no separator added, so the writable path must already end in a
    // slash.
    std::string result = files->getWritablePath();
    if (!sub || !*sub) return result;
    std::string path = sub;
    if (!isSafeSubPath(path)) {
        engine::log("QMUtils: refused the folder \"%s\" (absolute, empty or \"..\" part)", sub);
        return std::string();
    }
    // The loop below makes a folder at each slash, so without this one the last part would be left
    // out.
    if (path.back() != '/') path += '/';
    size_t start = 0;
    for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', start)) {
        // Parents come before children: "a/b/" first makes "a/", then "a/b/". If a later step
        // fails, "" is returned but the folders already made remain.
        result += path.substr(start, slash + 1 - start);
        start = slash + 1;
        if (!files->isDirectoryExist(result) && !files->createDirectory(result)) {
            engine::log("QMUtils: cannot make the folder %s", result.c_str());
            return std::string();
        }
    }
    return result;
}
