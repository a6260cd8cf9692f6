#include "module_file_check.h"

#include "bad_input.h"

#if __has_include(<elf.h>)

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace ddhost {

namespace {

#if UINTPTR_MAX > 0xFFFFFFFFu
using ElfHeader = Elf64_Ehdr;
using ProgramHeader = Elf64_Phdr;
using DynamicEntry = Elf64_Dyn;
using Symbol = Elf64_Sym;
using RelocationA = Elf64_Rela;
using Relocation = Elf64_Rel;
using Address = Elf64_Addr;
using VersionNeed = Elf64_Verneed;
using VersionDefinition = Elf64_Verdef;
constexpr unsigned char kClass = ELFCLASS64;
#else
using ElfHeader = Elf32_Ehdr;
using ProgramHeader = Elf32_Phdr;
using DynamicEntry = Elf32_Dyn;
using Symbol = Elf32_Sym;
using RelocationA = Elf32_Rela;
using Relocation = Elf32_Rel;
using Address = Elf32_Addr;
using VersionNeed = Elf32_Verneed;
using VersionDefinition = Elf32_Verdef;
constexpr unsigned char kClass = ELFCLASS32;
#endif
using HashWord = Elf32_Word;  // the hash tables' words are 32-bit in either class

#ifndef DT_RELR  // older system headers
#define DT_RELRSZ 35
#define DT_RELR 36
#define DT_RELRENT 37
#endif

#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr unsigned char kByteOrder = ELFDATA2LSB;
#else
constexpr unsigned char kByteOrder = ELFDATA2MSB;
#endif

// EM_NONE: a machine this list does not know is left to the loader.
#if defined(__x86_64__)
constexpr std::uint16_t kMachine = EM_X86_64;
#elif defined(__i386__)
constexpr std::uint16_t kMachine = EM_386;
#elif defined(__aarch64__)
constexpr std::uint16_t kMachine = EM_AARCH64;
#elif defined(__arm__)
constexpr std::uint16_t kMachine = EM_ARM;
#else
constexpr std::uint16_t kMachine = EM_NONE;
#endif
// On the machines listed a function's address is its code; elsewhere it may
// be a descriptor in data.
constexpr bool kFunctionsAreCode = kMachine != EM_NONE;

// The open module file, read by offset.
class File {
public:
    explicit File(int fd) : fd_(fd) {}
    bool read(void* into, std::size_t size, std::uint64_t at) const {
        return ::pread(fd_, into, size, static_cast<off_t>(at)) == static_cast<ssize_t>(size);
    }

private:
    int fd_;
};

// Whether size bytes from offset lie inside a file of fileSize bytes, without
// overflowing on damaged values.
bool inside(std::uint64_t offset, std::uint64_t size, std::uint64_t fileSize) {
    return offset <= fileSize && size <= fileSize - offset;
}

// What makes the file unfit to load; the caller reports it as bad input.
class Damaged : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string segmentName(std::size_t k) { return "segment " + std::to_string(k); }

// The loadable segments: in address order, apart in memory, each at an
// address that agrees with its file offset as its alignment says.
void checkLoadableSegments(const std::vector<ProgramHeader>& segments) {
    const ProgramHeader* before = nullptr;
    for (std::size_t k = 0; k < segments.size(); ++k) {
        const ProgramHeader& s = segments[k];
        if (s.p_type != PT_LOAD) continue;
        const std::string which = "damaged program headers: loadable " + segmentName(k);
        if (s.p_filesz > s.p_memsz) throw Damaged(which + " has more bytes in the file than in memory");
        if (s.p_memsz > ~Address{0} - s.p_vaddr) throw Damaged(which + " ends past the address space");
        if (s.p_align > 1 && ((s.p_align & (s.p_align - 1)) != 0 || (s.p_vaddr - s.p_offset) % s.p_align != 0))
            throw Damaged(which + " is not aligned as its alignment says");
        if (before && s.p_vaddr < before->p_vaddr) throw Damaged(which + " comes before the one before it");
        if (before && s.p_vaddr - before->p_vaddr < before->p_memsz)
            throw Damaged(which + " overlaps the one before it");
        before = &s;
    }
    if (!before) throw Damaged("damaged program headers: no loadable segment");
}

// The bytes of a loadable segment in memory. The part made read-only after
// relocation is protected page by page and may run on to the end of the
// segment's last page.
std::uint64_t memoryOf(const ProgramHeader& load, const ProgramHeader& part) {
    const std::uint64_t end = load.p_vaddr + load.p_memsz;
    if (part.p_type != PT_GNU_RELRO || load.p_align <= 1 || end > ~Address{0} - load.p_align) return load.p_memsz;
    return ((end + load.p_align - 1) & ~(std::uint64_t{load.p_align} - 1)) - load.p_vaddr;
}

// The loadable segment that holds part: its memory, and its file bytes at
// the place the addresses say. For thread-local data only the initial image
// is mapped; the rest is allocated per thread.
const ProgramHeader* holding(const std::vector<ProgramHeader>& segments, const ProgramHeader& part) {
    const std::uint64_t extent = part.p_type == PT_TLS ? part.p_filesz : std::max(part.p_memsz, part.p_filesz);
    for (const ProgramHeader& s : segments) {
        if (s.p_type != PT_LOAD || part.p_vaddr < s.p_vaddr) continue;
        const std::uint64_t at = part.p_vaddr - s.p_vaddr, memory = memoryOf(s, part);
        if (at > memory || extent > memory - at) continue;
        if (part.p_filesz == 0) return &s;
        if (part.p_offset - s.p_offset == at && at <= s.p_filesz && part.p_filesz <= s.p_filesz - at) return &s;
    }
    return nullptr;
}

// Segments that the loader or the runtime reads where they are mapped.
bool readInPlace(std::uint32_t type) {
    switch (type) {
    case PT_DYNAMIC:
    case PT_PHDR:
    case PT_NOTE:
    case PT_TLS:
    case PT_GNU_EH_FRAME:
    case PT_GNU_PROPERTY:
    case PT_GNU_RELRO: return true;
    default: return false;
    }
}

// The one dynamic segment. Every segment read in place lies in a loadable
// one; the part made read-only after relocation in a writable one, since the
// relocations are written there first.
const ProgramHeader& checkSegmentsInPlace(const std::vector<ProgramHeader>& segments) {
    const ProgramHeader* dynamic = nullptr;
    std::size_t dynamicCount = 0;
    for (std::size_t k = 0; k < segments.size(); ++k) {
        const ProgramHeader& s = segments[k];
        if (s.p_type == PT_DYNAMIC) {
            dynamic = &s;
            ++dynamicCount;
        }
        if (!readInPlace(s.p_type) || (s.p_memsz == 0 && s.p_filesz == 0)) continue;
        const ProgramHeader* load = holding(segments, s);
        if (!load) throw Damaged("damaged program headers: " + segmentName(k) + " lies outside the loadable segments");
        if (s.p_type == PT_GNU_RELRO && (load->p_flags & PF_W) == 0)
            throw Damaged("damaged program headers: " + segmentName(k) + " lies outside the writable segments");
    }
    if (dynamicCount != 1)
        throw Damaged("damaged program headers: " + std::to_string(dynamicCount) + " dynamic segments, not one");
    return *dynamic;
}

// The module's bytes as the loader sees them through its loadable segments.
class Image {
public:
    Image(const File& file, const std::vector<ProgramHeader>& segments) : file_(file), segments_(segments) {}

    // size bytes at address, from the file bytes of one loadable segment,
    // at an address aligned to alignment; throws Damaged naming what.
    void read(void* into, std::uint64_t size, std::uint64_t address, std::uint64_t alignment,
              const std::string& what) const {
        const ProgramHeader& s = require(size, address, alignment, what);
        if (size > 0 && !file_.read(into, size, s.p_offset + (address - s.p_vaddr)))
            throw Damaged(dynamicDamage(what + " does not read"));
    }
    template <class T>
    std::vector<T> readArray(std::uint64_t count, std::uint64_t address, const std::string& what) const {
        if (count > ~std::uint64_t{0} / sizeof(T)) throw Damaged(dynamicDamage(what + " is too large"));
        require(count * sizeof(T), address, alignof(T), what);
        std::vector<T> items(count);
        read(items.data(), count * sizeof(T), address, alignof(T), what);
        return items;
    }
    // The loadable segment whose file bytes hold the size bytes at address.
    const ProgramHeader& require(std::uint64_t size, std::uint64_t address, std::uint64_t alignment,
                                 const std::string& what) const {
        if (address % alignment != 0) throw Damaged(dynamicDamage(what + " is not aligned"));
        for (const ProgramHeader& s : segments_)
            if (s.p_type == PT_LOAD && address >= s.p_vaddr && address - s.p_vaddr <= s.p_filesz &&
                size <= s.p_filesz - (address - s.p_vaddr))
                return s;
        throw Damaged(dynamicDamage(what + " lies outside the loadable segments"));
    }
    // Code at address: in the file bytes of a loadable segment, an
    // executable one where functions are code.
    void requireCode(std::uint64_t address, const std::string& what) const {
        for (const ProgramHeader& s : segments_)
            if (s.p_type == PT_LOAD && address >= s.p_vaddr && address - s.p_vaddr < s.p_filesz &&
                (!kFunctionsAreCode || (s.p_flags & PF_X) != 0))
                return;
        throw Damaged(dynamicDamage(what + " lies outside the executable segments"));
    }

    static std::string dynamicDamage(const std::string& what) { return "damaged dynamic section: " + what; }

private:
    const File& file_;
    const std::vector<ProgramHeader>& segments_;
};

// A table of the dynamic section that comes with its size in bytes, and the
// size of its entries: fixed, or given by a third entry that must agree.
struct SizedTable {
    std::int64_t address, size, entrySizeTag;
    std::uint64_t entrySize;
    const char* name;
};
constexpr SizedTable kSizedTables[] = {
    {DT_STRTAB, DT_STRSZ, DT_NULL, 1, "the string table"},
    {DT_RELA, DT_RELASZ, DT_RELAENT, sizeof(RelocationA), "the relocation table"},
    {DT_REL, DT_RELSZ, DT_RELENT, sizeof(Relocation), "the relocation table"},
    {DT_RELR, DT_RELRSZ, DT_RELRENT, sizeof(Address), "the relative relocation table"},
    {DT_INIT_ARRAY, DT_INIT_ARRAYSZ, DT_NULL, sizeof(Address), "the init array"},
    {DT_FINI_ARRAY, DT_FINI_ARRAYSZ, DT_NULL, sizeof(Address), "the fini array"},
    {DT_PREINIT_ARRAY, DT_PREINIT_ARRAYSZ, DT_NULL, sizeof(Address), "the preinit array"},
};

// Entries that name a text of the string table.
bool namesAText(std::int64_t tag) {
    return tag == DT_NEEDED || tag == DT_SONAME || tag == DT_RPATH || tag == DT_RUNPATH;
}

// The entries of the dynamic section that the loader uses, as it keeps them:
// the last of each tag, and every name.
class DynamicSection {
public:
    DynamicSection(const Image& image, const ProgramHeader& dynamic) {
        const auto entries = image.readArray<DynamicEntry>(dynamic.p_filesz / sizeof(DynamicEntry), dynamic.p_vaddr,
                                                           "the dynamic section");
        const auto end = std::find_if(entries.begin(), entries.end(),
                                      [](const DynamicEntry& e) { return e.d_tag == DT_NULL; });
        if (end == entries.end()) throw Damaged(Image::dynamicDamage("no end of the entries"));
        for (auto e = entries.begin(); e != end; ++e) {
            values_[e->d_tag] = e->d_un.d_val;
            if (namesAText(e->d_tag)) names_.push_back(e->d_un.d_val);
        }
    }

    bool has(std::int64_t tag) const { return values_.count(tag) != 0; }
    std::uint64_t operator[](std::int64_t tag) const { return has(tag) ? values_.at(tag) : 0; }
    const std::vector<std::uint64_t>& names() const { return names_; }

    // Entries that only make sense together: all of them or none.
    void requireTogether(std::initializer_list<std::int64_t> tags, const std::string& what) const {
        const auto present = std::count_if(tags.begin(), tags.end(), [this](std::int64_t t) { return has(t); });
        if (present != 0 && present != static_cast<std::ptrdiff_t>(tags.size()))
            throw Damaged(Image::dynamicDamage(what + " comes without its size"));
    }

private:
    std::map<std::int64_t, std::uint64_t> values_;
    std::vector<std::uint64_t> names_;
};

// The number of symbols that the hash tables reach, after checking that the
// tables lie in the loadable segments. A GNU hash table gives no count: its
// chains run from the first hashed symbol until an entry marks their end.
std::uint64_t checkHashTables(const Image& image, const DynamicSection& dynamic) {
    std::uint64_t symbols = 0;
    if (dynamic.has(DT_HASH)) {
        const std::uint64_t at = dynamic[DT_HASH];
        const auto head = image.readArray<HashWord>(2, at, "the hash table");
        if (head[0] == 0) throw Damaged(Image::dynamicDamage("the hash table has no buckets"));
        image.require((2 + std::uint64_t{head[0]} + head[1]) * sizeof(HashWord), at, alignof(HashWord),
                      "the hash table");
        symbols = head[1];
    }
    if (dynamic.has(DT_GNU_HASH)) {
        const std::uint64_t at = dynamic[DT_GNU_HASH];
        const std::string what = "the GNU hash table";
        const auto head = image.readArray<HashWord>(4, at, what);
        const std::uint64_t bucketCount = head[0], firstHashed = head[1], bloomWords = head[2];
        if (bucketCount == 0) throw Damaged(Image::dynamicDamage(what + " has no buckets"));
        if (bloomWords == 0 || (bloomWords & (bloomWords - 1)) != 0)
            throw Damaged(Image::dynamicDamage(what + " has a filter of " + std::to_string(bloomWords) + " words"));
        image.require(4 * sizeof(HashWord) + bloomWords * sizeof(Address), at, alignof(Address), what);
        const std::uint64_t bucketsAt = at + 4 * sizeof(HashWord) + bloomWords * sizeof(Address);
        const auto buckets = image.readArray<HashWord>(bucketCount, bucketsAt, what);
        const std::uint64_t chainsAt = bucketsAt + bucketCount * sizeof(HashWord);
        // The chain of the last bucket ends last: an earlier one ends at the
        // first mark from its start, at the latest where that one does.
        std::uint64_t reached = firstHashed;
        if (std::any_of(buckets.begin(), buckets.end(), [&](HashWord b) { return b != 0 && b < firstHashed; }))
            throw Damaged(Image::dynamicDamage(what + " has a bucket before its chains"));
        const HashWord last = *std::max_element(buckets.begin(), buckets.end());
        for (std::uint64_t index = last; last != 0; ++index) {
            HashWord chain = 0;
            image.read(&chain, sizeof chain, chainsAt + (index - firstHashed) * sizeof(HashWord), alignof(HashWord),
                       what);
            reached = index + 1;
            if ((chain & 1) != 0) break;
        }
        symbols = std::max(symbols, reached);
    }
    return symbols;
}

// The tables and texts that the dynamic section points to lie in the
// loadable segments' file bytes, with sizes that fit and the entry sizes of
// this build; tags this check does not know are passed over.
void checkDynamicSection(const Image& image, const ProgramHeader& segment) {
    const DynamicSection dynamic(image, segment);
    const auto damaged = [](const std::string& what) { return Damaged(Image::dynamicDamage(what)); };
    if (!dynamic.has(DT_STRTAB)) throw damaged("no string table");
    if (!dynamic.has(DT_SYMTAB)) throw damaged("no symbol table");
    if (!dynamic.has(DT_HASH) && !dynamic.has(DT_GNU_HASH)) throw damaged("no hash table");

    for (const SizedTable& t : kSizedTables) {
        if (t.entrySizeTag != DT_NULL) dynamic.requireTogether({t.address, t.size, t.entrySizeTag}, t.name);
        else dynamic.requireTogether({t.address, t.size}, t.name);
        if (!dynamic.has(t.address)) continue;
        const std::uint64_t entrySize = t.entrySizeTag != DT_NULL ? dynamic[t.entrySizeTag] : t.entrySize;
        if (entrySize != t.entrySize)
            throw damaged(std::string(t.name) + " has entries of " + std::to_string(entrySize) + " bytes, not " +
                          std::to_string(t.entrySize));
        if (dynamic[t.size] % entrySize != 0)
            throw damaged(std::string(t.name) + "'s size (" + std::to_string(dynamic[t.size]) +
                          " bytes) is not a multiple of its entry size (" + std::to_string(entrySize) + " bytes)");
        image.require(dynamic[t.size], dynamic[t.address], std::min<std::uint64_t>(t.entrySize, alignof(Address)),
                      t.name);
    }
    if (dynamic[DT_RELACOUNT] > dynamic[DT_RELASZ] / sizeof(RelocationA) ||
        dynamic[DT_RELCOUNT] > dynamic[DT_RELSZ] / sizeof(Relocation))
        throw damaged("more relative relocations than the relocation table holds");

    dynamic.requireTogether({DT_JMPREL, DT_PLTRELSZ, DT_PLTREL}, "the procedure linkage relocations");
    if (dynamic.has(DT_JMPREL)) {
        const std::uint64_t kind = dynamic[DT_PLTREL];
        if (kind != DT_RELA && kind != DT_REL)
            throw damaged("procedure linkage relocations of kind " + std::to_string(kind));
        const std::uint64_t entrySize = kind == DT_RELA ? sizeof(RelocationA) : sizeof(Relocation);
        if (dynamic[DT_PLTRELSZ] % entrySize != 0)
            throw damaged("the procedure linkage relocations end inside an entry");
        image.require(dynamic[DT_PLTRELSZ], dynamic[DT_JMPREL], alignof(Address), "the procedure linkage relocations");
    }

    if (dynamic.has(DT_SYMENT) && dynamic[DT_SYMENT] != sizeof(Symbol))
        throw damaged("the symbol table has entries of " + std::to_string(dynamic[DT_SYMENT]) + " bytes, not " +
                      std::to_string(sizeof(Symbol)));
    const std::uint64_t symbols = checkHashTables(image, dynamic);
    image.require(symbols * sizeof(Symbol), dynamic[DT_SYMTAB], alignof(Symbol), "the symbol table");
    if ((dynamic.has(DT_VERNEED) || dynamic.has(DT_VERDEF)) && !dynamic.has(DT_VERSYM))
        throw damaged("versions without the symbol versions");
    if (dynamic.has(DT_VERSYM))
        image.require(symbols * sizeof(Elf32_Half), dynamic[DT_VERSYM], alignof(Elf32_Half), "the symbol versions");
    dynamic.requireTogether({DT_VERNEED, DT_VERNEEDNUM}, "the needed versions");
    if (dynamic.has(DT_VERNEED))
        image.require(sizeof(VersionNeed), dynamic[DT_VERNEED], alignof(VersionNeed), "the needed versions");
    dynamic.requireTogether({DT_VERDEF, DT_VERDEFNUM}, "the version definitions");
    if (dynamic.has(DT_VERDEF))
        image.require(sizeof(VersionDefinition), dynamic[DT_VERDEF], alignof(VersionDefinition),
                      "the version definitions");

    if (dynamic.has(DT_INIT)) image.requireCode(dynamic[DT_INIT], "the init function");
    if (dynamic.has(DT_FINI)) image.requireCode(dynamic[DT_FINI], "the fini function");

    // Every name ends inside the string table.
    std::vector<char> strings(dynamic[DT_STRSZ]);
    image.read(strings.data(), strings.size(), dynamic[DT_STRTAB], 1, "the string table");
    for (const std::uint64_t name : dynamic.names())
        if (name >= strings.size() || std::memchr(strings.data() + name, '\0', strings.size() - name) == nullptr)
            throw damaged("a library name lies outside the string table");
}

// Throws BadInput when the open file at path cannot be what the loader maps.
void checkModuleFile(int fd, const std::string& path) {
    struct stat info {};
    const bool opened = fd >= 0 && ::fstat(fd, &info) == 0;
    const int error = errno;
    const std::string refused = "module '" + path + "' does not load: ";
    if (!opened) throw BadInput(refused + std::strerror(error));
    const File file(fd);
    if (!S_ISREG(info.st_mode)) throw BadInput(refused + "not a regular file");
    const auto size = static_cast<std::uint64_t>(info.st_size);
    const std::string ofSize = " (the file has " + std::to_string(size) + " bytes)";

    ElfHeader header{};
    if (!file.read(&header, sizeof header, 0)) throw BadInput(refused + "too short for an ELF file" + ofSize);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) throw BadInput(refused + "not an ELF file");
    if (header.e_ident[EI_CLASS] != kClass || header.e_ident[EI_DATA] != kByteOrder ||
        (kMachine != EM_NONE && header.e_machine != kMachine))
        throw BadInput(refused + "an ELF file for another machine");
    if (header.e_phentsize != sizeof(ProgramHeader))
        throw BadInput(refused + "damaged program headers (entry size " + std::to_string(header.e_phentsize) + ")");
    if (!inside(header.e_phoff, std::uint64_t{header.e_phnum} * sizeof(ProgramHeader), size))
        throw BadInput(refused + "its program headers reach past its end" + ofSize);

    std::vector<ProgramHeader> segments(header.e_phnum);
    if (!segments.empty() && !file.read(segments.data(), segments.size() * sizeof(ProgramHeader), header.e_phoff))
        throw BadInput(refused + "its program headers do not read");
    for (std::size_t k = 0; k < segments.size(); ++k) {
        const ProgramHeader& segment = segments[k];
        if (!inside(segment.p_offset, segment.p_filesz, size))
            throw BadInput(refused + (segment.p_type == PT_LOAD ? "loadable " : "") + segmentName(k) +
                           " reaches past its end" + ofSize);
    }
    try {
        checkLoadableSegments(segments);
        checkDynamicSection(Image(file, segments), checkSegmentsInPlace(segments));
    } catch (const Damaged& e) {
        throw BadInput(refused + e.what());
    }
}

// The path made absolute against the current folder by its words alone, so
// that a link on the way stays in it; an absolute path is tidied alike. Steps
// "." and doubled slashes go, a leading "//" too (Linux reads it as "/");
// ".." stays, since where it leads depends on the links before it. A path
// that ends in "/" or "/." names a folder, and keeps its last slash so that it
// still does.
std::string absoluteName(const std::string& path) {
    if (path.empty()) return path;
    std::string name = "/";
    if (path[0] != '/') {
        std::error_code error;
        name = std::filesystem::current_path(error).string();
        if (error || name.empty()) return "./" + path;  // the loader reads it against the current folder all the same
    }
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string step = path.substr(start, end - start);
        if (!step.empty() && step != ".") name += (name.back() == '/' ? "" : "/") + step;
        else if (end == path.size() && name.back() != '/') name += '/';
        start = end + 1;
    }
    return name;
}

}  // namespace

// Opened without waiting: a named pipe or a device would otherwise block the
// open until a writer comes, before the file's kind is known.
CheckedModuleFile::CheckedModuleFile(const std::string& path)
    : path_(path),
      loaderName_(absoluteName(path)),
      descriptor_(::open(loaderName_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {
    checkModuleFile(descriptor_.get(), path);
}

int CheckedModuleFile::descriptor() const { return descriptor_.get(); }

bool CheckedModuleFile::stillNamed() const {
    struct stat held {}, named {};
    return ::fstat(descriptor_.get(), &held) == 0 && ::stat(loaderName_.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace ddhost

#else  // no ELF files here: the loader's own checks are all there is

namespace ddhost {

CheckedModuleFile::CheckedModuleFile(const std::string& path)
    : path_(path), loaderName_(path.find_first_of("\\/:") == std::string::npos ? ".\\" + path : path) {}

int CheckedModuleFile::descriptor() const { return -1; }

bool CheckedModuleFile::stillNamed() const { return true; }

}  // namespace ddhost

#endif
