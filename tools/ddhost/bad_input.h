// What the command line got wrong: reported on one line, exit status 2.
#pragma once

#include <stdexcept>
#include <string>

namespace ddhost {

// Texts from the system and from the parser may span lines; a report is one.
inline std::string oneLine(std::string s) {
    for (char& c : s)
        if (c == '\n' || c == '\r') c = ' ';
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

class BadInput : public std::runtime_error {
public:
    explicit BadInput(const std::string& what) : std::runtime_error(oneLine(what)) {}
};

}  // namespace ddhost
