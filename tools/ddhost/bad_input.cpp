/*
 * Reduces a message to one line that is safe to print: trailing spaces and line ends are dropped,
 * the rest is decoded as UTF-8, printable characters are copied as they are, and every other byte
 * becomes \xHH.
 */
#include "bad_input.h"

#include <cstdio>

#include "reference_host.h"

namespace ddhost {

std::string oneLine(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\n' || s.back() == '\r')) s.pop_back();
    std::string out;
    out.reserve(s.size());
    for (std::size_t at = 0; at < s.size();) {
        const std::size_t start = at;
        char32_t c = 0;
        if (!refhost::nextUtf8(s, at, c)) {
            // Skipping one byte lets decoding resume at the next byte.
            at = start + 1;  // a byte that is not UTF-8
        } else if (c >= 0x20 && c != 0x7F && (c < 0x80 || c >= 0xA0)) {
            out.append(s, start, at - start);
            continue;
        }
        for (std::size_t k = start; k < at; ++k) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(s[k]));
            out += escaped;
        }
    }
    return out;
}

}  // namespace ddhost
