// The owner of one open POSIX file descriptor: the module's registry, ddhost's
// checked module file and the tests hold every descriptor they open in one,
// so that none is left open on any path. Descriptor 0 is a descriptor like any
// other: a process started with standard input closed gets it from its first
// open.
#pragma once

#if !defined(_WIN32)

#include <unistd.h>

#include <utility>

namespace platform {

class Descriptor {
public:
    Descriptor() = default;
    // Takes fd, which may be -1 for the failed open that gave it.
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) reset(std::exchange(other.fd_, -1));
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { reset(); }

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

    // Gives up ownership: the caller closes what it gets.
    int release() { return std::exchange(fd_, -1); }

    // Closes the descriptor held, if any, and takes fd.
    void reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_ = -1;
};

}  // namespace platform

#endif
