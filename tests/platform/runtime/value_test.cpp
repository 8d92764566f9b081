#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "tests/support/test_helpers.h"

namespace {

TEST(Value, HoldsEachTypeInSixteenBytes) {
    const Value nil, num(2.5), logical(true), date(Date::fromYmd(2005, 11, 23));
    const Value shortText("fourteen bytes"), longText("a text longer than fourteen bytes");
    EXPECT_EQ(nil.type(), Type::Nil);
    EXPECT_EQ(num.num(), 2.5);
    EXPECT_TRUE(logical.logical());
    EXPECT_EQ(shortText.text(), "fourteen bytes");
    EXPECT_EQ(longText.text(), "a text longer than fourteen bytes");
    int y, m, d;
    date.date().ymd(y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, 20051123);
}

TEST(Value, EnumeratorsAreNumbersAndOnlyBoolIsLogical) {
    enum Colour { kRed = 3 };
    EXPECT_EQ(Value(kRed).num(), 3);
    EXPECT_EQ(Value(kSetExact).type(), Type::Number);
    EXPECT_TRUE(Value(true).logical());
    EXPECT_EQ((Array{kRed, false}[1].num()), 3);
    EXPECT_FALSE((std::is_constructible_v<Value, int*>));
}

TEST(Value, WrongTypeAccessRaisesRuntimeError) {
    EXPECT_THROW(Value("1").num(), RuntimeError);
    EXPECT_THROW(Value(1).text(), RuntimeError);
    EXPECT_THROW(Value().array(), RuntimeError);
}

TEST(Value, CopiesShareArraysAndKeepTexts) {
    Array a{1, "x"};
    Value v = a;
    Value w = v;
    w.array().push(Value(3));
    EXPECT_EQ(a.size(), 3u);
    EXPECT_TRUE(v.array().sameAs(a));

    Value t("a text longer than fourteen bytes");
    Value u = t;
    t = Value(1);
    EXPECT_EQ(u.text(), "a text longer than fourteen bytes");
}

TEST(Array, IsOneBasedAndRejectsIndexesOutside) {
    Array a{10, 20};
    EXPECT_EQ(a[1].num(), 10);
    EXPECT_EQ(a[2].num(), 20);
    EXPECT_THROW(a[0], RuntimeError);
    EXPECT_THROW(a[3], RuntimeError);
    EXPECT_TRUE(a.get(3).isNil());
}

TEST(Array, CloneCopiesNestedArrays) {
    Array inner{1};
    Array outer{inner, "t"};
    Array copy = outer.clone();
    copy[1].array()[1] = Value(2);
    EXPECT_EQ(inner[1].num(), 1);
    EXPECT_FALSE(copy[1].array().sameAs(inner));
}

TEST(Table, EveryRowIsAnElementAlsoForOneRow) {
    const Array row{1, 2};
    const struct {
        const char* name;
        Array table;
        std::string shown;
    } cases[] = {
        {"one row", Table{row}, "{{1, 2}}"},
        {"one empty row", Table{Array{}}, "{{}}"},
        {"rows written as lists", Table{{1, "x"}, {}, {3}}, R"({{1, "x"}, {}, {3}})"},
        {"no rows", Table{}, "{}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(show(c.table), c.shown);
    }
    EXPECT_TRUE(Table{row}[1].array().sameAs(row));
}

TEST(Date, RejectsImpossibleDays) {
    EXPECT_TRUE(Date::fromYmd(2005, 2, 29).empty());
    EXPECT_FALSE(Date::fromYmd(2004, 2, 29).empty());
    EXPECT_TRUE(Date::fromYmd(2005, 13, 1).empty());
    EXPECT_EQ(Date::fromYmd(2005, 1, 2).day - Date::fromYmd(2005, 1, 1).day, 1);
}

}  // namespace
