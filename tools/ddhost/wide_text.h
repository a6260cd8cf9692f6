// On Windows ddhost holds its texts (arguments, paths, the system's
// messages) in UTF-8, as on every other system, and speaks to the system in
// its wide (UTF-16) texts, which the ANSI code page cannot always hold.
#pragma once

#if defined(_WIN32)

#include <string>

namespace ddhost {

// Unpaired surrogates become U+FFFD.
std::string utf8(const std::wstring& wide);
// Bytes that are not UTF-8 become U+FFFD.
std::wstring wide(const std::string& utf8);

}  // namespace ddhost

#endif
