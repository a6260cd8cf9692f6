// The module file as the loader will read it, checked before it is loaded: a
// damaged file must be refused on one line, not crash the loader.
#pragma once

#include <string>

namespace ddhost {

// The name to hand to the loader for the module file at path: a bare file
// name stands for the file in the current folder, not for a search of the
// library path. Throws BadInput when the file cannot be what the loader maps:
// not a regular file; no ELF file of this build's class, byte order and
// machine; program headers or a segment that reach past the file's end;
// loadable segments out of order, overlapping or misaligned; not exactly one
// dynamic segment, or a segment read in place outside the loadable ones; or
// a table that the dynamic section names for the loader outside the loadable
// segments' file bytes, without its size or with sizes that do not fit.
// Code, data and the entries of those tables are not read.
std::string checkedModuleFile(const std::string& path);

}  // namespace ddhost
