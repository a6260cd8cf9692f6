// Stand-ins for the operating system's files and registry, so that the
// module's start-up and self-registration can be driven through every case:
// short names, letter case, missing directories, names the system cannot
// report or cuts, and a refusal at any registry step.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform.h"

namespace fake {

inline std::string folded(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A Windows-style file system: stored files (long names, their own letter
// case) and the short names of components.
class ModuleFiles final : public platform::ModuleFiles {
public:
    std::string reported;           // what the system gives as the module's name
    bool reportable = true;         // false: the system cannot give the name
    std::vector<std::string> searches;

    // Adds a stored file and all its directories.
    void addFile(const std::string& path) {
        for (std::size_t cut = path.find('\\', 3); ; cut = path.find('\\', cut + 1)) {
            const std::string prefix = path.substr(0, cut);
            stored[folded(prefix)] = prefix.substr(prefix.rfind('\\') + 1);
            if (cut == std::string::npos) break;
        }
    }
    void addShortName(const std::string& shortName, const std::string& longName) {
        shortNames[folded(shortName)] = longName;
    }

    platform::PathSyntax pathSyntax() const override { return {'\\', 2}; }

    // As the system does it: a name too long for the buffer fills it
    // completely, without a terminating zero, and the result is the size.
    std::uint32_t moduleFileName(char* buffer, std::uint32_t size) override {
        if (!reportable) return 0;
        if (reported.size() >= size) {
            std::memcpy(buffer, reported.data(), size);
            return size;
        }
        std::memcpy(buffer, reported.c_str(), reported.size() + 1);
        return static_cast<std::uint32_t>(reported.size());
    }

    bool findStoredName(const std::string& path, std::string& storedName) override {
        searches.push_back(path);
        // Each component by its long name, then the whole path regardless of case.
        std::string canonical = path.substr(0, 2);
        for (std::size_t start = 3; start <= path.size();) {
            std::size_t end = path.find('\\', start);
            if (end == std::string::npos) end = path.size();
            const std::string component = path.substr(start, end - start);
            const auto alias = shortNames.find(folded(component));
            canonical += "\\" + (alias == shortNames.end() ? component : alias->second);
            start = end + 1;
        }
        const auto found = stored.find(folded(canonical));
        if (found == stored.end()) return false;
        storedName = found->second;
        return true;
    }

private:
    std::map<std::string, std::string> stored;      // folded full path -> stored last component
    std::map<std::string, std::string> shortNames;  // folded short name -> long name
};

// A registry of keys by full path ("" is the root), each with its values in
// the order first written. Any one call of an operation can be made to fail.
class Registry final : public platform::Registry {
public:
    struct Value {
        std::string name;
        ValueType type;
        std::vector<unsigned char> bytes;
        bool operator==(const Value& o) const { return name == o.name && type == o.type && bytes == o.bytes; }
    };

    std::map<std::string, std::vector<Value>> keys{{"", {}}};
    std::vector<Value> writes;  // every value written, in order

    // Fails the at-th call (1-based) of operation op with the given status.
    void failOn(const std::string& op, int at, Status status = Status::failed) {
        failOp = op;
        failAt = at;
        failWith = status;
    }
    std::size_t openHandles() const { return open.size(); }

    Status connectLocalMachine(Key& root) override {
        if (fails("connect")) return failWith;
        root = remember("");
        return Status::ok;
    }

    Status createKey(Key parent, const char* subKey, Key& key) override {
        if (fails("create")) return failWith;
        std::string path = open.at(parent);
        std::string rest = subKey;
        for (std::size_t cut = 0; cut != std::string::npos;) {
            cut = rest.find('\\');
            path = child(path, rest.substr(0, cut));
            keys[path];
            rest = cut == std::string::npos ? "" : rest.substr(cut + 1);
        }
        key = remember(path);
        return Status::ok;
    }

    Status openKey(Key parent, const char* subKey, Key& key) override {
        if (fails("open")) return failWith;
        const std::string path = child(open.at(parent), subKey);
        if (!keys.count(path)) return Status::notFound;
        key = remember(path);
        return Status::ok;
    }

    Status setValue(Key key, const char* name, ValueType type, const unsigned char* data,
                    std::uint32_t size) override {
        Value value{name, type, std::vector<unsigned char>(data, data + size)};
        writes.push_back(value);
        if (fails("set")) return failWith;
        auto& values = keys.at(open.at(key));
        const auto same = std::find_if(values.begin(), values.end(), [&](const Value& v) { return v.name == name; });
        if (same != values.end()) *same = value; else values.push_back(value);
        return Status::ok;
    }

    Status deleteSubKey(Key key, const char* subKey) override {
        if (fails("delete")) return failWith;
        const std::string path = child(open.at(key), subKey);
        if (!keys.count(path)) return Status::notFound;
        keys.erase(path);
        return Status::ok;
    }

    void close(Key key) override { open.erase(key); }

private:
    static std::string child(const std::string& path, const std::string& name) {
        return path.empty() ? name : path + "\\" + name;
    }
    Key remember(const std::string& path) {
        open[next] = path;
        return next++;
    }
    bool fails(const std::string& op) { return op == failOp && ++calls[op] == failAt; }

    std::map<Key, std::string> open;
    Key next = 1;
    std::map<std::string, int> calls;
    std::string failOp;
    int failAt = 0;
    Status failWith = Status::failed;
};

}  // namespace fake
