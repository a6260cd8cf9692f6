// Files for a test: a fresh directory, removed afterwards; the whole text of
// a file; what a directory holds; an environment variable set for one test;
// and standard input closed for one test.
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "registry_root.h"

class TempDirectory {
public:
    TempDirectory() : TempDirectory(std::filesystem::temp_directory_path()) {}
    explicit TempDirectory(const std::filesystem::path& parent) {
        std::string pattern = (parent / "dd-test-XXXXXX").string();
        path_ = std::filesystem::canonical(::mkdtemp(pattern.data())).string();
    }
    ~TempDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The file's bytes; empty when it cannot be read.
inline std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every entry below directory with what it holds: a file's bytes, a link's
// target, "/" for a directory; none when there is no directory. A registry's
// lock file shows as "lock": its bytes are the writers' marks of their turns,
// new with each change, and belong to no key.
inline std::map<std::string, std::string> tree(const std::string& directory) {
    std::map<std::string, std::string> found;
    std::error_code none;
    if (!std::filesystem::exists(directory, none)) return found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
        const std::string& path = entry.path().string();
        const bool lock = entry.path().filename() == platform::kRegistryLockName;
        found[path] = entry.is_symlink()     ? std::filesystem::read_symlink(path).string()
                      : entry.is_directory() ? "/"
                      : lock                 ? "lock"
                                             : fileText(path);
    }
    return found;
}

// The names of the registry layout's own entries (temporaries, keys being
// deleted) anywhere below directory.
inline std::set<std::string> hiddenEntries(const std::string& directory) {
    std::set<std::string> hidden;
    for (const auto& [path, held] : tree(directory))
        if (std::filesystem::path(path).filename().string()[0] == '.') hidden.insert(path);
    return hidden;
}

class ScopedEnvironment {
public:
    // Sets name to value, or unsets it when value is null.
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = ::getenv(name)) old_ = old;
        if (value) ::setenv(name, value, 1); else ::unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (old_) ::setenv(name_.c_str(), old_->c_str(), 1); else ::unsetenv(name_.c_str());
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

// Standard input closed while the object lives, so that the next open gets
// descriptor 0, as in a process started without it; restored afterwards,
// whatever the test did meanwhile.
class StandardInputClosed {
public:
    StandardInputClosed() : saved_(::fcntl(0, F_DUPFD_CLOEXEC, 3)) { ::close(0); }
    ~StandardInputClosed() {
        if (saved_ < 0) return;
        ::dup2(saved_, 0);
        ::close(saved_);
    }
    StandardInputClosed(const StandardInputClosed&) = delete;
    StandardInputClosed& operator=(const StandardInputClosed&) = delete;

    // Whether descriptor 0 is free now.
    static bool zeroFree() { return ::fcntl(0, F_GETFD) == -1; }

private:
    int saved_;
};
