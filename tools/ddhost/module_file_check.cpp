#include "module_file_check.h"

#include "bad_input.h"

#if __has_include(<elf.h>)

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace ddhost {

namespace {

#if UINTPTR_MAX > 0xFFFFFFFFu
using ElfHeader = Elf64_Ehdr;
using ProgramHeader = Elf64_Phdr;
constexpr unsigned char kClass = ELFCLASS64;
#else
using ElfHeader = Elf32_Ehdr;
using ProgramHeader = Elf32_Phdr;
constexpr unsigned char kClass = ELFCLASS32;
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

// Opened without waiting: a named pipe or a device would otherwise block the
// open until a writer comes, before the file's kind is known.
class File {
public:
    explicit File(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}
    ~File() {
        if (fd_ >= 0) ::close(fd_);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    int fd() const { return fd_; }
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

}  // namespace

std::string checkedModuleFile(const std::string& path) {
    const std::string refused = "module '" + path + "' does not load: ";
    const File file(path);
    struct stat info {};
    if (file.fd() < 0 || ::fstat(file.fd(), &info) != 0) throw BadInput(refused + std::strerror(errno));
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

    for (std::uint16_t k = 0; k < header.e_phnum; ++k) {
        ProgramHeader segment{};
        if (!file.read(&segment, sizeof segment, header.e_phoff + std::uint64_t{k} * sizeof segment))
            throw BadInput(refused + "its program headers do not read");
        if (!inside(segment.p_offset, segment.p_filesz, size))
            throw BadInput(refused + (segment.p_type == PT_LOAD ? "loadable segment " : "segment ") +
                           std::to_string(k) + " reaches past its end" + ofSize);
    }
    return path.find('/') == std::string::npos ? "./" + path : path;
}

}  // namespace ddhost

#else  // no ELF files here: the loader's own checks are all there is

namespace ddhost {

std::string checkedModuleFile(const std::string& path) {
    return path.find_first_of("\\/:") == std::string::npos ? ".\\" + path : path;
}

}  // namespace ddhost

#endif
