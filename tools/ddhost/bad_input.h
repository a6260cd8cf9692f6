// What the command line got wrong: reported on one line, exit status 2.
#pragma once

#include <stdexcept>
#include <string>

namespace ddhost {

// A report is one line, safe to show on a terminal: the line ends a text
// from the system may carry are dropped, and control characters (C0, DEL,
// C1) and bytes that are not UTF-8, as the user's input may hold, are shown
// as \xHH.
std::string oneLine(std::string s);

class BadInput : public std::runtime_error {
public:
    explicit BadInput(const std::string& what) : std::runtime_error(oneLine(what)) {}
};

}  // namespace ddhost
