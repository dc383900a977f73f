// The property-list reader: any bytes give a dictionary (maybe empty) and a
// log line, never a crash; only an ok status comes with a non-empty
// dictionary; what is written reads back the same, and ok, and what cannot
// be written is refused with a line.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogEcho(false);
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::PlistReadStatus status = engine::PlistReadStatus::Ok;
    const engine::ValueMap map = engine::FileUtils::valueMapFromXml(text, "fuzz input", &status);
    if (status != engine::PlistReadStatus::Ok && !map.empty()) std::abort();
    if (map != engine::FileUtils::valueMapFromXml(text, "fuzz input")) std::abort();
    engine::LogCapture capture;
    const std::string written = engine::FileUtils::valueMapToXml(map);
    // A text XML cannot carry is refused by the writer, with a line; nothing else may be.
    if (written.empty()) {
        if (!capture.contains("not written")) std::abort();
        return 0;
    }
    engine::PlistReadStatus againStatus = engine::PlistReadStatus::Missing;
    const engine::ValueMap again = engine::FileUtils::valueMapFromXml(written, "round trip", &againStatus);
    if (again != map || againStatus != engine::PlistReadStatus::Ok) std::abort();
    return 0;
}
