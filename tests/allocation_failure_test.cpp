// Allocation failure inside the pool: the object being kept must not be lost.
// The test binary's operator new can be told to fail once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "support.h"

namespace {
bool g_failNextAllocation = false;
}

void* operator new(std::size_t size) {
    if (g_failNextAllocation) {
        g_failNextAllocation = false;
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The replacement pair allocates with malloc and frees with free; the
// compiler cannot see that they match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

struct Tracked : CDDPersistent {
    explicit Tracked(std::vector<int>& log, int n) : log_(log), n_(n) {}
    ~Tracked() override { log_.push_back(n_); }
    std::vector<int>& log_;
    int n_;
};

TEST(TempObjectPool, AnObjectKeptWhenNoNodeCanBeHadIsDeletedNotLost) {
    std::vector<int> log;
    log.reserve(8);
    {
        TempObjectPool pool;
        pool.keep(new Tracked(log, 1));  // the head holds it: no node needed
        auto* second = new Tracked(log, 2);
        g_failNextAllocation = true;
        EXPECT_THROW(pool.keep(second), std::bad_alloc);
        EXPECT_EQ(log, std::vector<int>{2});  // freed before the failure passed on
    }
    EXPECT_EQ(log, (std::vector<int>{2, 1}));  // the pool still released the first
}

}  // namespace
