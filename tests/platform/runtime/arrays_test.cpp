/*
 * Checks the array functions of the runtime, which count elements from 1. Most steps change a
 * small array and compare it as one text through shape(). ASCAN runs under both settings of the
 * exact comparison, each held by a SwitchGuard for one block.
 */
#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "tests/platform/runtime/test_support.h"

namespace {

// The elements as one text, for short comparisons: numbers as digits, NIL as "-".
std::string shape(const Array& a) {
    std::string out;
    for (const Value& v : a) {
        if (!out.empty()) out += ",";
        out += v.isNil() ? "-" : v.isNumber() ? ALLTRIM(STR(v.num())) : v.str();
    }
    return out;
}

TEST(Arrays, DeleteAndInsertKeepTheSize) {
    struct Case {
        bool insert;
        std::size_t at;
        const char* result;
    };
    // Deleting at 1 moves 2 and 3 down and leaves NIL at the end; inserting at 1 moves 1 and 2 up
    // and drops the 3. Positions 0 and 4 lie outside the three elements and change nothing.
    const Case cases[] = {
        {false, 1, "2,3,-"}, {false, 3, "1,2,-"}, {false, 4, "1,2,3"}, {false, 0, "1,2,3"},
        {true, 1, "-,1,2"},  {true, 3, "1,2,-"},  {true, 4, "1,2,3"},  {true, 0, "1,2,3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        Array a{1, 2, 3};
        if (c.insert) {
            AINS(a, c.at);
        } else {
            ADEL(a, c.at);
        }
        EXPECT_EQ(shape(a), c.result);
    }
}

TEST(Arrays, GrowFillAndCopy) {
    Array a;
    AADD(a, 1);
    AADD(a, "x");
    EXPECT_EQ(shape(a), "1,x");
    ASIZE(a, 4);
    EXPECT_EQ(shape(a), "1,x,-,-");
    AFILL(a, 0, 3);
    EXPECT_EQ(shape(a), "1,x,0,0");
    // Value, start, count: one element at 2 is filled. Without a count, filling runs to the end,
    // and a start past the end, as with 9 below, neither writes nor grows the array.
    AFILL(a, 7, 2, 1);
    EXPECT_EQ(shape(a), "1,7,0,0");
    AFILL(a, 9, 9);
    EXPECT_EQ(shape(a), "1,7,0,0");
    ASIZE(a, 1);
    EXPECT_EQ(shape(a), "1");
    EXPECT_EQ(ATAIL(a).num(), 1);
    EXPECT_TRUE(ATAIL(Array{}).isNil());

    Array nested{Array{1}, 2};
    Array copy = ACLONE(nested);
    // With a shallow copy this write would show in nested as well.
    copy[1].array()[1] = 5;
    EXPECT_EQ(nested[1].array()[1].num(), 1);
}

TEST(Arrays, ScanUsesTheOrdinaryComparison) {
    const Array a{"xab", "abc", 3, Value(), "ab"};
    {
        const SwitchGuard exactOff(kSetExact, false);
        EXPECT_EQ(ASCAN(a, "ab"), 2u);  // "abc" begins with "ab"
        EXPECT_EQ(ASCAN(a, ""), 1u);
        // The search starts at 3, but the result still counts from the start of the array.
        EXPECT_EQ(ASCAN(a, "ab", 3), 5u);
        EXPECT_EQ(ASCAN(a, 3), 3u);
        EXPECT_EQ(ASCAN(a, Value()), 4u);
        EXPECT_EQ(ASCAN(a, "q"), 0u);
    }
    {
        const SwitchGuard exactOn(kSetExact, true);
        EXPECT_EQ(ASCAN(a, "ab"), 5u);
        EXPECT_EQ(ASCAN(a, "abc  "), 2u);
    }
    EXPECT_EQ(ASCAN(a, [](const Value& v) { return v.isNumber(); }), 3u);
    // Starting at 4 passes the only number, at 3, and 0 means not found.
    EXPECT_EQ(ASCAN(
                  a, [](const Value& v) { return v.isNumber(); }, 4),
              0u);
}

}  // namespace
