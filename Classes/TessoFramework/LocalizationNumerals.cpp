// Chinese numerals for Localization: writing a number and reading it back.
#include "TessoFramework/Localization.h"

#include <cstddef>

namespace tessoFramework {

namespace {

const char* const chnNumChar[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
const char* const chnUnitChar[] = {"", "十", "百", "千"};
const char* const chnUnitSection[] = {"", "万", "亿", "万亿"};

struct ChnValuePair {
    const char* name;
    int value;
    bool sectionUnit;
};
const ChnValuePair chnValuePair[] = {
    {"十", 10, false}, {"百", 100, false}, {"千", 1000, false}, {"万", 10000, true}, {"亿", 100000000, true}};

// Bytes of the UTF-8 character that starts with `lead`; a stray byte counts as one.
size_t utf8Length(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

void Localization::SectionToChinese(unsigned section, std::string& out) {
    out.clear();
    int position = 0;
    bool zero = true;
    while (section > 0) {
        const unsigned digit = section % 10;
        if (digit == 0) {
            // Trailing zeros write nothing; a run of inner zeros writes one 零.
            if (!zero) {
                zero = true;
                out.insert(0, chnNumChar[0]);
            }
        } else {
            zero = false;
            out.insert(0, std::string(chnNumChar[digit]) + chnUnitChar[position]);
        }
        ++position;
        section /= 10;
    }
}

void Localization::numARtoZH(unsigned value, std::string& out) {
    out.clear();
    if (value == 0) {
        out = chnNumChar[0];
        return;
    }
    int position = 0;
    bool needZero = false;
    std::string part;
    while (value > 0) {
        const unsigned section = value % 10000;
        if (needZero) out.insert(0, chnNumChar[0]);
        SectionToChinese(section, part);
        if (section != 0) part += chnUnitSection[position];
        out.insert(0, part);
        // A lower section below 1000 needs a 零 before it once a higher section is written.
        needZero = section > 0 && section < 1000;
        value /= 10000;
        ++position;
    }
}

int Localization::ChineseToValue(const std::string& ch) {
    for (int d = 0; d < 10; ++d)
        if (ch == chnNumChar[d]) return d;
    return -1;
}

int Localization::ChineseToUnit(const std::string& ch, bool& isSectionUnit) {
    for (const ChnValuePair& pair : chnValuePair) {
        if (ch == pair.name) {
            isSectionUnit = pair.sectionUnit;
            return pair.value;
        }
    }
    return 1;
}

unsigned Localization::numZHtoAR(const std::string& text) {
    // Unsigned arithmetic: text beyond the 32-bit range wraps instead of overflowing.
    unsigned result = 0;
    unsigned section = 0;
    unsigned number = 0;
    bool digitBefore = false;
    bool sectionUnit = false;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t length = utf8Length(static_cast<unsigned char>(text[pos]));
        const std::string ch = text.substr(pos, length);
        pos += length;
        const bool last = pos >= text.size();

        const int digit = ChineseToValue(ch);
        if (digit >= 0) {
            number = static_cast<unsigned>(digit);
            digitBefore = true;
            if (last) {
                section += number;
                result += section;
            }
            continue;
        }
        const unsigned unit = static_cast<unsigned>(ChineseToUnit(ch, sectionUnit));
        if (sectionUnit) {
            section = (section + number) * unit;
            result += section;
            section = 0;
        } else {
            // 十五 is one ten and five: a counting unit without its digit counts once.
            if (!digitBefore && unit >= 10) number = 1;
            section += number * unit;
        }
        number = 0;
        digitBefore = false;
        if (last) result += section;
    }
    return result;
}

}  // namespace tessoFramework
