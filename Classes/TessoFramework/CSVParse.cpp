#include "TessoFramework/CSVParse.h"

#include <cstring>
#include <limits>

#include "TessoFramework/SecretUtility.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"

namespace tessoFramework {

namespace {

constexpr char kSeparators[] = ",";
const char kEmpty[] = "";

inline bool isRecordEnd(uint8_t c) { return c == '\r' || c == '\n'; }

// Bytes that stop a plain field: the separator and the record ends.
struct StopTable {
    bool stop[256] = {};
    StopTable() {
        stop[static_cast<uint8_t>(',')] = true;
        stop[static_cast<uint8_t>('\r')] = true;
        stop[static_cast<uint8_t>('\n')] = true;
    }
};
const StopTable kPlainStops;

uint64_t gLoads = 0;

}  // namespace

CSVParse* CSVParse::create(const char* path, bool encrypted) {
    auto* parser = new CSVParse();
    if (!parser->loadFile(path, encrypted)) {
        delete parser;
        return nullptr;
    }
    parser->autorelease();
    return parser;
}

void CSVParse::clear() {
    _text.clear();
    _fieldStart.clear();
    _recordFirst.clear();
    _headerIndex.clear();
    _path.clear();
    _serial = ++gLoads;
}

bool CSVParse::loadFile(const char* path, bool encrypted) {
    clear();
    if (!path || !*path) {
        engine::log("CSVParse: cannot load a table without a file name");
        return false;
    }
    _path = path;
    // The file layer logs the line naming a file it cannot find or read.
    _text = encrypted ? SecretUtility::decryptFile(path) : engine::FileUtils::getInstance()->getDataFromFile(path);
    if (_text.empty()) {
        if (engine::FileUtils::getInstance()->isFileExist(path)) engine::log("CSVParse: table %s is empty", path);
        return false;
    }
    if (_text.size() >= std::numeric_limits<uint32_t>::max()) {
        engine::log("CSVParse: table %s is too large (%zu bytes)", path, _text.size());
        clear();
        return false;
    }
    // A last field that runs to the end of the file needs a terminator of its
    // own; a file ending in a line end already has one to overwrite.
    const size_t size = _text.size();
    if (!isRecordEnd(_text.back())) _text.push_back('\0');
    parse(size);
    return true;
}

void CSVParse::parse(size_t n) {
    uint8_t* s = _text.data();
    _fieldStart.reserve(n / 6 + 16);
    std::vector<uint32_t> headerLengths;

    size_t pos = 0;
    while (pos < n) {
        if (isRecordEnd(s[pos])) {  // an empty record
            pos += (s[pos] == '\r' && pos + 1 < n && s[pos + 1] == '\n') ? 2 : 1;
            continue;
        }
        const bool header = _recordFirst.empty();
        _recordFirst.push_back(static_cast<uint32_t>(_fieldStart.size()));
        auto emit = [&](size_t begin, size_t end) {
            _fieldStart.push_back(static_cast<uint32_t>(begin));
            if (header) headerLengths.push_back(static_cast<uint32_t>(end - begin));
        };

        size_t i = pos;
        size_t recordEnd;
        for (;;) {
            size_t j;  // where the field stopped: a separator, a record end or n
            if (i < n && s[i] == '"') {
                size_t q = i + 1;
                while (q < n && s[q] != '"' && !isRecordEnd(s[q])) ++q;
                if (q < n && s[q] == '"') {
                    emit(i + 1, q);
                    s[q] = '\0';
                    j = q + 1;  // the byte after the closing quote counts as the separator
                } else {
                    // Unclosed: an empty field, and the text after the quote is read on.
                    emit(i, i);
                    s[i] = '\0';
                    j = i;
                }
            } else {
                size_t k = i;
                while (k < n && !kPlainStops.stop[s[k]]) ++k;
                emit(i, k);
                j = k;
            }
            if (j >= n || isRecordEnd(s[j])) {
                recordEnd = j;
                break;
            }
            s[j] = '\0';  // ends a plain field; after a quoted field it is already consumed
            i = j + 1;
        }

        // The record end byte may be a plain field's terminator: note it before overwriting.
        if (recordEnd >= n) {
            pos = n;  // s[n] is the added terminator
        } else {
            const bool crlf = s[recordEnd] == '\r' && recordEnd + 1 < n && s[recordEnd + 1] == '\n';
            s[recordEnd] = '\0';
            pos = recordEnd + (crlf ? 2 : 1);
        }
    }
    _recordFirst.push_back(static_cast<uint32_t>(_fieldStart.size()));
    indexHeader(headerLengths);
}

void CSVParse::indexHeader(const std::vector<uint32_t>& headerLengths) {
    if (getRows() == 0) return;
    const char* text = reinterpret_cast<const char*>(_text.data());
    _headerIndex.reserve(headerLengths.size());
    for (size_t c = 0; c < headerLengths.size(); ++c) {
        // emplace keeps the first column of a repeated name.
        _headerIndex.emplace(std::string_view(text + _fieldStart[c], headerLengths[c]), static_cast<unsigned>(c));
    }
}

unsigned CSVParse::findColsData(unsigned row, const char* name) const {
    if (!name || row >= getRows()) return kNoColumn;
    const auto it = _headerIndex.find(std::string_view(name));
    if (it == _headerIndex.end()) return kNoColumn;
    const unsigned fields = _recordFirst[row + 1] - _recordFirst[row];
    return it->second < fields ? it->second : kNoColumn;
}

const char* CSVParse::getData(unsigned row, unsigned col) const {
    if (row >= getRows()) return kEmpty;
    const uint32_t first = _recordFirst[row];
    if (col >= _recordFirst[row + 1] - first) return kEmpty;
    return reinterpret_cast<const char*>(_text.data()) + _fieldStart[first + col];
}

void CSVParse::split(std::vector<std::string>* fields, std::string record) {
    if (!fields) return;
    fields->clear();
    if (record.empty()) return;
    const long length = static_cast<long>(record.size());
    std::string field;
    long i = 0;
    long j;
    do {
        if (i < length && record[i] == '"')
            j = advquoted(record, &field, i + 1);
        else
            j = advplain(record, &field, i);
        fields->push_back(field);
        i = j + 1;
    } while (j < length);
}

long CSVParse::advquoted(const std::string& s, std::string* field, long start) {
    if (start < 0) start = 0;
    if (field) field->clear();
    const size_t quote = s.find('"', static_cast<size_t>(start));
    if (quote == std::string::npos) return start - 1;  // back to the opening quote
    if (field) field->assign(s, static_cast<size_t>(start), quote - static_cast<size_t>(start));
    return static_cast<long>(quote) + 1;
}

long CSVParse::advplain(const std::string& s, std::string* field, long start) {
    if (start < 0) start = 0;
    const size_t from = static_cast<size_t>(start);
    size_t j = from < s.size() ? s.find_first_of(kSeparators, from) : std::string::npos;
    if (j == std::string::npos) j = s.size();
    if (field) {
        if (from < j)
            field->assign(s, from, j - from);
        else
            field->clear();
    }
    return static_cast<long>(j);
}

}  // namespace tessoFramework
