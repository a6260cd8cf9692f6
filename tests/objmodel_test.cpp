/*
 * Checks the object model's ownership and value rules through its public calls. LiveCount
 * snapshots CDDPersistent::liveObjects, so a test can prove that setters taking a pointer delete
 * what they replace and that a scope leaves no object behind. List Add copies its argument, and
 * clone copies owned members deeply. CDDCommonVariant compares and computes by number across its
 * kinds, widening to double instead of wrapping. CStrPP and the lookups are driven with null,
 * empty and out-of-range input to pin their defined results.
 */
#include <gtest/gtest.h>

#include "objmodel.h"

namespace {

// delta is the net count of persistent objects made since this snapshot; zero after a scope means
// everything made there was deleted again.
struct LiveCount {
    std::int64_t start = CDDPersistent::liveObjects();
    std::int64_t delta() const { return CDDPersistent::liveObjects() - start; }
};

// Each replacing call leaves the total unchanged at base + 3, which shows the setter deletes the
// object it replaces, including when the new value is null.
TEST(ObjectModel, SetByPointerTakesOverAndDeletesWhatItReplaces) {
    LiveCount live;
    {
        CDDVariable v(CDDDefinition(5, "x", DDO_VARIABLE));
        const auto base = live.delta();
        v.setTypeInfo(new CDDType(DDV_FLOAT));
        EXPECT_EQ(live.delta(), base + 1 + 2);  // type with its two enumerator sets
        v.setTypeInfo(new CDDType(DDV_INTEGER));
        EXPECT_EQ(live.delta(), base + 3);  // the first type is gone
        EXPECT_EQ(v.getTypeInfo()->code(), DDV_INTEGER);
        v.setPostEditActions(new CDDDefinitionList);
        v.setPostEditActions(nullptr);
        EXPECT_EQ(live.delta(), base + 3);
    }
    EXPECT_EQ(live.delta(), 0);
}

TEST(ObjectModel, AddAndInsertCopyTheirArgument) {
    LiveCount live;
    {
        CDDMenuItemList list;
        auto* entry = new CDDMenuItem(CDDDefinition(7, "a", DDO_VARIABLE));
        // The list keeps its own copy, so deleting entry at once still leaves "a" readable.
        list.Add(*entry, -1, -1);
        delete entry;  // the caller deletes its own at once
        ASSERT_EQ(list.items().size(), 1u);
        EXPECT_EQ(list.items()[0].definition().getName(), CStrPP("a"));

        CDDDefinitionList defs;
        defs.Add(CDDDefinition(1, "b", DDO_METHOD), -1, -1);
        defs.Add(CDDDefinition(2, "c", DDO_METHOD), 0, -1);  // inside the list: before
        EXPECT_EQ(defs.items()[0].getID(), 2);
        EXPECT_EQ(defs.items()[1].getID(), 1);
    }
    EXPECT_EQ(live.delta(), 0);
}

// Setting the original's transaction set to null deletes it, yet the copy still holds one
// transaction, so clone copied the set instead of sharing it.
TEST(ObjectModel, CloneIsDeep) {
    CDDCommand cmd(CDDDefinition(2, "read_x", DDO_COMMAND));
    cmd.setTransactionSet(new CDDTransactionSet);
    CDDTransaction t(0);
    t.setReply(new CDDDataItemList);
    cmd.getTransactionSet()->Insert(t);
    std::unique_ptr<CDDObject> copy(cmd.clone());
    cmd.setTransactionSet(nullptr);
    auto* c = dynamic_cast<CDDCommand*>(copy.get());
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->transactions(), nullptr);
    EXPECT_EQ(c->transactions()->items().size(), 1u);
}

struct VariantCase {
    CDDCommonVariant left, right;
    bool eq, gt, lt;
};

// Values compare by number whatever their kind: 4000000000u stays larger than 1 rather than
// turning negative, 0.5 beats 0 without truncation, and true equals 1. Text and number never
// compare equal, greater or less here.
TEST(ObjectModel, VariantComparesNumericallyAcrossKinds) {
    const std::int32_t ids[] = {1, 2};
    const VariantCase cases[] = {
        {CDDCommonVariant(0), CDDCommonVariant(0), true, false, false},
        {CDDCommonVariant(10u), CDDCommonVariant(10), true, false, false},
        {CDDCommonVariant::fromLong(274), CDDCommonVariant(274), true, false, false},
        {CDDCommonVariant(1.0f), CDDCommonVariant(1), true, false, false},
        {CDDCommonVariant(0.5), CDDCommonVariant(0), false, true, false},
        {CDDCommonVariant(true), CDDCommonVariant(1), true, false, false},
        {CDDCommonVariant(240u), CDDCommonVariant(0), false, true, false},
        {CDDCommonVariant(-1), CDDCommonVariant(0), false, false, true},
        {CDDCommonVariant(4000000000u), CDDCommonVariant(1), false, true, false},
        {CDDCommonVariant("abc"), CDDCommonVariant("abc"), true, false, false},
        {CDDCommonVariant("1"), CDDCommonVariant(1), false, false, false},  // text is no number
        {CDDCommonVariant(), CDDCommonVariant(0), false, false, false},      // empty equals nothing
        {CDDCommonVariant(ids, 2), CDDCommonVariant(ids, 2), true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left.describe() + " vs " + c.right.describe());
        EXPECT_EQ(c.left == c.right, c.eq);
        EXPECT_EQ(c.left != c.right, !c.eq);
        EXPECT_EQ(c.left > c.right, c.gt);
        EXPECT_EQ(c.left < c.right, c.lt);
    }
}

// Integer division stays INT, a double operand gives 3.5, and division by zero or a text operand
// yields EMPTY instead of a number.
TEST(ObjectModel, VariantArithmeticAndArrays) {
    EXPECT_EQ((CDDCommonVariant(7) - CDDCommonVariant(2)).getInt(), 5);
    EXPECT_EQ((CDDCommonVariant(7) / CDDCommonVariant(2)).kind(), CDDCommonVariant::INT);
    EXPECT_DOUBLE_EQ((CDDCommonVariant(7.0) / CDDCommonVariant(2)).getDouble(), 3.5);
    EXPECT_EQ((CDDCommonVariant(7) / CDDCommonVariant(0)).kind(), CDDCommonVariant::EMPTY);
    EXPECT_EQ((CDDCommonVariant("a") - CDDCommonVariant(1)).kind(), CDDCommonVariant::EMPTY);

    const std::int32_t ids[] = {341, 342, 343};
    CDDCommonVariant arr(ids, 3);
    EXPECT_EQ(arr.getArray().size(), 3u);
    EXPECT_EQ(arr.getArray()[2], 343);
    // A null source gives an empty array whatever count is passed.
    EXPECT_EQ(CDDCommonVariant(static_cast<const std::int32_t*>(nullptr), 5).getArray().size(), 0u);
    EXPECT_EQ(CDDCommonVariant(1e300).getInt(), -1);  // saturated then cut to 32 bits, no UB
}

// Floating operands are computed in double, so large floats give a finite
// result; integral operands are taken exactly and a result outside the int
// range comes as a double rather than wrapped around.
TEST(ObjectModel, VariantArithmeticNeitherOverflowsNorWraps) {
    struct Case {
        CDDCommonVariant left, right;
        char op;
        const char* result;
    };
    // 2000000000 - (-2000000000) is 4e9 and INT32_MIN / -1 is 2147483648, both past INT32_MAX, so
    // they come as doubles. 2000000000 - (-147483647) lands exactly on 2147483647 and stays int,
    // and -5 - 3u gives -8 rather than an unsigned wrap.
    const Case cases[] = {
        {CDDCommonVariant(3e38f), CDDCommonVariant(-3e38f), '-', "double:6.0000000109955115e+38"},
        {CDDCommonVariant(6e38), CDDCommonVariant(100), '/', "double:6e+36"},
        {CDDCommonVariant(3.4e38f), CDDCommonVariant(0.1f), '/', "double:3.3999999014804175e+39"},
        {CDDCommonVariant(2000000000), CDDCommonVariant(-2000000000), '-', "double:4e+09"},
        {CDDCommonVariant(INT32_MIN), CDDCommonVariant(-1), '/', "double:2147483648"},
        {CDDCommonVariant(4000000000u), CDDCommonVariant(1), '-', "double:3999999999"},
        {CDDCommonVariant(4000000000u), CDDCommonVariant(2u), '/', "int:2000000000"},
        {CDDCommonVariant(-5), CDDCommonVariant(3u), '-', "int:-8"},
        {CDDCommonVariant(2000000000), CDDCommonVariant(-147483647), '-', "int:2147483647"},
    };
    for (const Case& c : cases) {
        const CDDCommonVariant r = c.op == '-' ? c.left - c.right : c.left / c.right;
        EXPECT_EQ(r.describe(), c.result) << c.left.describe() << c.op << c.right.describe();
    }
    EXPECT_DOUBLE_EQ(((CDDCommonVariant(3e38) - CDDCommonVariant(-3e38)) / CDDCommonVariant(100)).getDouble(), 6e36);
}

// A journal tells two numbers apart: the short form while it holds the
// value, every digit where it would not.
TEST(ObjectModel, VariantDescriptionKeepsEveryDigitItNeeds) {
    // 1.0000001f needs nine digits, 1.00000012, to tell it from its neighbours, while 0.5 and
    // 100000.0 print short.
    const std::pair<CDDCommonVariant, const char*> cases[] = {
        {CDDCommonVariant(0.5), "double:0.5"},
        {CDDCommonVariant(1.0 / 6), "double:0.16666666666666666"},
        {CDDCommonVariant(3.4e38f), "float:3.4e+38"},
        {CDDCommonVariant(1.0000001f), "float:1.00000012"},
        {CDDCommonVariant(100000.0), "double:100000"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(value.describe(), text);
}

// A null text acts as empty throughout. Left clamps its count between 0 and the length, and
// FindLast gives the index of the last match, 3 in "a.b.c", or -1 when the text is absent or null.
TEST(ObjectModel, TextOperationsHaveDefinedResultsAtTheEdges) {
    CStrPP t(static_cast<const char*>(nullptr));
    EXPECT_EQ(t.Length(), 0);
    t.AddStr(static_cast<const char*>(nullptr));
    t.AddStr("abc");
    EXPECT_EQ(t.Left(-1).Length(), 0);
    EXPECT_EQ(t.Left(99), CStrPP("abc"));
    EXPECT_EQ(t.Left(2), CStrPP("ab"));
    EXPECT_EQ(t.FindLast("x"), -1);
    EXPECT_EQ(t.FindLast(static_cast<const char*>(nullptr)), -1);
    EXPECT_EQ(CStrPP("a.b.c").FindLast("."), 3);
    EXPECT_EQ(CStrPP::strCompare(nullptr, ""), 0);
    t.assignText(nullptr);
    EXPECT_EQ(t.Length(), 0);
}

// A default definition still has a named-parameter list, empty with a null begin; an unknown
// member name and a transaction without a request give null.
TEST(ObjectModel, EmptyListsAndMissingMembersGiveNull) {
    CDDDefinition d;
    EXPECT_EQ(d.getNamedParameters()->getBegin(), nullptr);
    CDDMemberSet members;
    EXPECT_EQ(members.getItem("std_V0H0"), nullptr);
    CDDTransaction t(0);
    EXPECT_EQ(t.getRequest(), nullptr);
}

}  // namespace
