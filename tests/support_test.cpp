/*
 * Checks the support routines in isolation. TempObjectPool deletes what it keeps, newest first,
 * skips null and still deletes when an exception unwinds its scope. The reset routines clear their
 * class codes and handlings in a fixed order, which the ddtrace journal records. concat joins any
 * mix of CStrPP and literal operands without changing them. hostcall::compare answers false for
 * every operator when there is no current value. Tracked objects log their number when destroyed,
 * so the log's order is the pool's order of deletion.
 */
#include <gtest/gtest.h>

#include <new>

#include "support.h"

namespace {

// Appends its own number to the shared log when destroyed, so each deletion and its order can be
// checked afterwards.
struct Tracked : CDDPersistent {
    Tracked(std::vector<int>& log, int n) : log_(log), n_(n) {}
    ~Tracked() override { log_.push_back(n_); }
    std::vector<int>& log_;
    int n_;
};

TEST(TempObjectPool, DeletesMostRecentFirstAndSkipsNull) {
    std::vector<int> log;
    {
        TempObjectPool pool;
        auto* a = new Tracked(log, 1);
        EXPECT_EQ(pool.keep(a), a);
        // A null pointer may be kept; it adds nothing to the log, so the pool never deletes it.
        pool.keep(static_cast<Tracked*>(nullptr));
        pool.keep(new Tracked(log, 2));
        pool.keep(new Tracked(log, 3));
    }
    // The pool deletes at the end of its scope in reverse order of keeping: kept 1, 2, 3, logged
    // 3, 2, 1.
    EXPECT_EQ(log, (std::vector<int>{3, 2, 1}));
    { TempObjectPool empty; }
}

TEST(TempObjectPool, ReleasesOnTheWayOutOfAnException) {
    std::vector<int> log;
    try {
        TempObjectPool pool;
        pool.keep(new Tracked(log, 1));
        pool.keep(new Tracked(log, 2));
        // Unwinding destroys the pool before the handler runs, so both objects are already
        // deleted, newest first.
        throw 0;
    } catch (int) {
    }
    EXPECT_EQ(log, (std::vector<int>{2, 1}));
}

TEST(SupportRoutines, ResetsClearTheirTenCodesInOrder) {
    CDDVariableClass classes;
    // All nineteen codes 0 to 18 are set, so the reset's effect shows as exactly the codes that
    // remain.
    for (int k = 0; k < 19; ++k) classes.putClassInfo(k, true);
    ddtrace::Scope scope;
    resetVariableClass(&classes);
    std::vector<std::string> calls;
    for (const auto& e : ddtrace::entries()) calls.push_back(e.args);
    EXPECT_EQ(calls, (std::vector<std::string>{"2,false", "15,false", "14,false", "9,false", "10,false",
                                               "11,false", "16,false", "13,false", "18,false", "12,false"}));
    // The nine untouched codes remain after the ten cleared ones are gone.
    EXPECT_EQ(classes.setCodes(), (std::vector<std::int32_t>{0, 1, 3, 4, 5, 6, 7, 8, 17}));

    CDDMethodClass methodClasses;
    methodClasses.putClassInfo(14, true);
    resetMethodClass(&methodClasses);
    EXPECT_TRUE(methodClasses.setCodes().empty());

    CDDVariable v(CDDDefinition(1, "v", DDO_VARIABLE));
    v.putHandling(DDH_READ, true);
    v.putHandling(DDH_WRITE, true);
    // Clearing the journal here makes entries 0 and 1 the two calls of resetHandling alone.
    ddtrace::clear();
    resetHandling(&v);
    EXPECT_EQ(ddtrace::entries()[0].text(), "CDDVariable::putHandling(0,false)");
    EXPECT_EQ(ddtrace::entries()[1].text(), "CDDVariable::putHandling(1,false)");
    // After the reset the variable reports itself not readable.
    EXPECT_FALSE(*v.readable());
}

TEST(SupportRoutines, ConcatJoinsWithoutChangingItsOperands) {
    const CStrPP abc("abc"), de("de");
    EXPECT_EQ(concat(abc, de), CStrPP("abcde"));
    EXPECT_EQ(concat(abc, "de"), CStrPP("abcde"));
    EXPECT_EQ(concat("abc", de), CStrPP("abcde"));
    EXPECT_EQ(concat(CStrPP(), CStrPP()).Length(), 0);
    // The operand keeps its text after being joined.
    EXPECT_EQ(abc, CStrPP("abc"));
}

TEST(SupportRoutines, MissingCurrentValueComparesFalse) {
    using hostcall::Compare;
    for (Compare op : {Compare::Equal, Compare::NotEqual, Compare::Greater, Compare::Less})
        EXPECT_FALSE(hostcall::compare(nullptr, op, 0));
    CDDCommonVariant ten(10u);
    EXPECT_TRUE(hostcall::compare(&ten, Compare::Greater, 0));
    EXPECT_TRUE(hostcall::compare(&ten, Compare::NotEqual, 0));
    EXPECT_FALSE(hostcall::compare(&ten, Compare::Less, 10));
    // With no variant, sink gives null.
    EXPECT_EQ(hostcall::sink(nullptr), nullptr);
}

}  // namespace
