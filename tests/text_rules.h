// The rule every user-visible text of the module keeps: single-byte
// Windows-1252 text of the characters it shares with ISO 8859-1 (so no
// control character but the line break and the tab of a menu accelerator,
// and no UTF-8 sequence), whose further
// languages are segments tagged "|de|", "|fr|", "|it|", "|es|", each after two
// blanks, each at most once and in this order. A few sensor-type rows of the
// description tag their Spanish part "|sp|" ahead of the Italian one; that tag
// is kept as it stands and only needs its two blanks.
#pragma once

#include <cstddef>
#include <iterator>
#include <string>

namespace ddtest {

// What is wrong with the text, or the empty text when nothing is.
inline std::string textFault(const std::string& text) {
    static const char* const kTags[] = {"|de|", "|fr|", "|it|", "|es|"};
    std::size_t nextTag = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const auto c = static_cast<unsigned char>(text[k]);
        const std::string at = " at " + std::to_string(k);
        if ((c < 0x20 && c != '\n' && c != '\t') || (c >= 0x7F && c < 0xA0)) return "byte " + std::to_string(c) + at;
        const auto next = k + 1 < text.size() ? static_cast<unsigned char>(text[k + 1]) : 0;
        if (c >= 0xC2 && c <= 0xF4 && next >= 0x80 && next < 0xC0) return "UTF-8 sequence" + at;
        if (c != '|') continue;
        if (text.compare(k, 4, "|sp|") == 0) {
            if (k < 2 || text.compare(k - 2, 2, "  ") != 0) return "|sp| without two blanks" + at;
            k += 3;
            continue;
        }
        std::size_t tag = 0;
        while (tag < std::size(kTags) && text.compare(k, 4, kTags[tag]) != 0) ++tag;
        if (tag == std::size(kTags)) return "'|' outside a language tag" + at;
        if (tag < nextTag) return std::string(kTags[tag]) + " repeated or out of order" + at;
        if (k < 2 || text.compare(k - 2, 2, "  ") != 0) return std::string(kTags[tag]) + " without two blanks" + at;
        nextTag = tag + 1;
        k += 3;
    }
    return "";
}

}  // namespace ddtest
