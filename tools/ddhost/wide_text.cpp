/*
 * Converts between UTF-16 wide strings and UTF-8 using the Win32 conversion calls. Each direction
 * calls twice: once with no buffer to measure the length, then again to fill a string of that
 * length.
 */
#include "wide_text.h"

#if defined(_WIN32)

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace ddhost {

std::string utf8(const std::wstring& wide) {
    if (wide.empty()) return std::string();
    const int wideLength = static_cast<int>(wide.size());
    // Passing an explicit length rather than -1 means no terminator is counted or written.
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, out.data(), length, nullptr, nullptr);
    return out;
}

std::wstring wide(const std::string& utf8) {
    if (utf8.empty()) return std::wstring();
    const int utf8Length = static_cast<int>(utf8.size());
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), utf8Length, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), utf8Length, out.data(), length);
    return out;
}

}  // namespace ddhost

#endif
