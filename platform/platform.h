// The few operating-system services the module frame needs: its own file
// name, the stored spelling of a path component, a registry, and the
// load-time start of the application object. The module's algorithms are
// written against these interfaces only; each system supplies one
// implementation (Windows: the real kernel and registry calls; elsewhere a
// directory search and a registry kept as files).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// How a system spells a full file name: the separator between components and
// the length of the root part before the first separator that is searched
// for ("C:" on Windows; nothing on POSIX, where the name starts with "/").
struct PathSyntax {
    char separator;
    std::size_t rootLength;
};

class ModuleFiles {
public:
    virtual ~ModuleFiles() = default;

    virtual PathSyntax pathSyntax() const = 0;

    // The loaded module's full file name, as the system's GetModuleFileNameA
    // gives it: at most size-1 characters and a terminating zero; the result
    // is the number of characters, size when the name was cut (the text may
    // then lack its zero), 0 when the name cannot be had.
    virtual std::uint32_t moduleFileName(char* buffer, std::uint32_t size) = 0;

    // Looks up the last component of path in its directory. True and the
    // component's name as the file system stores it (its long form, its
    // letter case) when there is such an entry.
    virtual bool findStoredName(const std::string& path, std::string& storedName) = 0;
};

class Registry {
public:
    using Key = std::uintptr_t;  // 0 is no key
    enum class [[nodiscard]] Status { ok, notFound, failed };
    enum class ValueType { text, number32 };  // REG_SZ, REG_DWORD

    virtual ~Registry() = default;

    // HKEY_LOCAL_MACHINE of the local machine.
    virtual Status connectLocalMachine(Key& root) = 0;
    // subKey is a path of key names separated by backslashes.
    virtual Status createKey(Key parent, const char* subKey, Key& key) = 0;
    virtual Status openKey(Key parent, const char* subKey, Key& key) = 0;
    virtual Status setValue(Key key, const char* name, ValueType type, const unsigned char* data,
                            std::uint32_t size) = 0;
    // Deletes a key that has no sub keys of its own; notFound when absent.
    virtual Status deleteSubKey(Key key, const char* subKey) = 0;
    virtual void close(Key key) = 0;
};

// The running system's implementations.
ModuleFiles& systemModuleFiles();
Registry& systemRegistry();

// The library's application object. The system calls initInstance once while
// the library is being loaded, after the module-wide state is built and
// before any export can be called; false stops the load.
class Application {
public:
    Application() = default;
    virtual ~Application() = default;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    virtual bool initInstance() { return true; }
};

// Defined right after the application object, as the last piece of the
// module-wide state. Where the system has a load-time entry of its own
// (DllMain), that entry runs the start-up; elsewhere this object's
// construction does.
class LoadTimeStart {
public:
    explicit LoadTimeStart(Application& application);
};

}  // namespace platform
