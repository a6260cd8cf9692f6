// Test names for table-driven cases: the letters and digits of a row's label;
// rows print as their label.
#pragma once

#include <cctype>
#include <ostream>
#include <string>

struct CaseName {
    template <class Info>
    std::string operator()(const Info& info) const {
        std::string name;
        for (const char* p = info.param.label; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    }
};

#define DD_PRINT_CASE_AS_LABEL(Row) \
    inline void PrintTo(const Row& row, std::ostream* os) { *os << row.label; }
