/*
 * Checks the run-time's values and containers: what a Value holds and refuses, how Arrays are
 * shared, cloned and resized, how a Table nests its rows, and which dates are valid. The thread
 * through the tests is ownership. Copying a Value or an Array gives another handle to the same
 * elements, only clone separates them, and a text must outlive the value it was copied from. The
 * longest test runs an Array beside a plain list of texts and compares both after each group of
 * changes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"
#include "tests/support/test_helpers.h"

namespace {

TEST(Value, HoldsEachTypeInSixteenBytes) {
    const Value nil, num(2.5), logical(true), date(Date::fromYmd(2005, 11, 23));
    // The first text has exactly 14 bytes and the second 33, so lengths at and beyond that mark
    // are both read back.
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
    // The additional parentheses keep the commas in the braces, and in the template arguments
    // below, from splitting the macro's arguments.
    EXPECT_EQ((Array{kRed, false}[1].num()), 3);
    // A pointer converts to bool by itself, so a plain bool constructor would silently turn it
    // into a logical.
    EXPECT_FALSE((std::is_constructible_v<Value, int*>));
}

TEST(Value, TextsOfEveryLengthAreKeptWhole) {
    const std::string longest(14, 's'), longer(15, 'l');
    // A default string_view has a null data pointer, unlike "", and both must give an empty text.
    // The views point into the strings above, which therefore have to outlive the loop.
    std::vector<std::string_view> texts = {std::string_view(), "", "a", longest, longer};
    // Every length amid other bytes, which must neither come along nor be lost.
    const std::string_view bytes = "abcdefghijklmnopqrstuvwxyz";
    // The slices start at d and have no terminator of their own, so code that looked for one would
    // run on into the following letters.
    for (std::size_t n = 0; n <= 16; ++n)
        texts.push_back(bytes.substr(3, n));
    for (const std::string_view text : texts) {
        SCOPED_TRACE(text.size());
        const Value v(text);
        EXPECT_TRUE(v.isText());
        EXPECT_EQ(v.text(), text);
        EXPECT_EQ(Value(v).text(), text);
    }
}

TEST(Value, WrongTypeAccessRaisesRuntimeError) {
    // Nothing is converted on access: the text "1" is not read as a number.
    EXPECT_THROW(Value("1").num(), RuntimeError);
    EXPECT_THROW(Value(1).text(), RuntimeError);
    EXPECT_THROW(Value().array(), RuntimeError);
}

TEST(Value, CopiesShareArraysAndKeepTexts) {
    Array a{1, "x"};
    Value v = a;
    Value w = v;
    w.array().push(Value(3));
    // The push through w shows in a, as v and w are handles to its elements and not copies.
    EXPECT_EQ(a.size(), 3u);
    EXPECT_TRUE(v.array().sameAs(a));

    Value t("a text longer than fourteen bytes");
    Value u = t;
    // Overwriting t gives up its hold on the text, which u must still be able to read.
    t = Value(1);
    EXPECT_EQ(u.text(), "a text longer than fourteen bytes");
}

TEST(Array, IsOneBasedAndRejectsIndexesOutside) {
    Array a{10, 20};
    EXPECT_EQ(a[1].num(), 10);
    EXPECT_EQ(a[2].num(), 20);
    EXPECT_THROW(a[0], RuntimeError);
    EXPECT_THROW(a[3], RuntimeError);
    // Where the index operator throws, get answers with NIL.
    EXPECT_TRUE(a.get(3).isNil());
}

TEST(Array, CloneCopiesNestedArrays) {
    Array inner{1};
    Array outer{inner, "t"};
    Array copy = outer.clone();
    // Writes through the clone into its nested array; a copy of the outer level only would change
    // inner as well.
    copy[1].array()[1] = Value(2);
    EXPECT_EQ(inner[1].num(), 1);
    EXPECT_FALSE(copy[1].array().sameAs(inner));
}

TEST(Table, EveryRowIsAnElementAlsoForOneRow) {
    const Array row{1, 2};
    // With a single row the braces could be mistaken for a copy of that row, which would show as
    // {1, 2} instead of {{1, 2}}.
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

// The elements as texts, compared with a plain list after every change.
std::vector<std::string> textsOf(const Array& a) {
    std::vector<std::string> texts;
    // A value of any other type adds no text, which the size check in the storage test would
    // notice.
    for (const Value& v : a) {
        if (v.isText()) texts.push_back(v.str());
        if (v.isNumber()) texts.push_back(std::to_string(int(v.num())));
        // Only the first element stands for a nested array, so it must not be empty.
        if (v.isArray()) texts.push_back("{" + textsOf(v.array()).front() + "}");
        if (v.isNil()) texts.push_back("NIL");
    }
    return texts;
}

TEST(Array, KeepsItsElementsThroughEveryChangeOfStorage) {
    // Long texts are shared references: a lost or doubled one shows as a wrong text (and to
    // the address sanitizer as a leak or a use after free).
    const auto text = [](int i) { return "element number " + std::to_string(i) + " of the array"; };
    struct Start {
        const char* name;
        std::function<Array()> make;
    };
    const Start starts[] = {
        {"empty", [] { return Array(); }},
        {"of a count", [] { return Array(std::size_t(3)); }},
        {"of a list",
         [&] {
             return Array{text(0), text(1)};
         }},
        {"of a span",
         [&] {
             // The vector is gone once the lambda returns, so the array has to hold the elements
             // itself.
             return Array::of(std::vector<Value>{text(0), 7});
         }},
        {"a clone",
         [&] {
             return Array{text(0), Array{text(1)}}.clone();
         }},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.name);
        Array a = start.make();
        std::vector<std::string> model = textsOf(a);
        ASSERT_EQ(model.size(), a.size());
        // A second handle to the same array: when the storage moves, it must see the new elements
        // too.
        const Array alias = a;
        const auto check = [&](const char* step) {
            SCOPED_TRACE(step);
            // A failed ASSERT leaves only this lambda; the steps after the check still run.
            ASSERT_EQ(textsOf(a), model);
            ASSERT_EQ(textsOf(alias), model);
        };
        for (int i = 0; i < 20; ++i) {
            a.push(text(i));
            model.push_back(text(i));
        }
        check("pushed past the room");
        // Array positions count from 1, so 1 matches begin() and, further down, erase(2) matches
        // begin() + 1.
        a.insert(1, text(100));
        model.insert(model.begin(), text(100));
        // One past the last position is allowed and appends.
        a.insert(a.size() + 1, 5);
        model.push_back("5");
        check("inserted");
        a.erase(2);
        model.erase(model.begin() + 1);
        check("erased");
        a.resize(2);
        model.resize(2);
        a.shrinkToFit();
        check("shrunk back");
        // Reserving adds no elements; the resize to 4 then adds two NILs to the two that were
        // left.
        a.reserve(50);
        a.resize(4);
        model.resize(4, "NIL");
        check("grown with NILs");
        a.clear();
        model.clear();
        // Gives the room back while empty, so the next push has to start from nothing.
        a.shrinkToFit();
        check("cleared");
        a.push(text(9));
        model.push_back(text(9));
        check("pushed again");
    }
}

TEST(Array, AnArrayAloneInItsHandleIsUnshared) {
    Array a{1, 2};
    EXPECT_TRUE(a.unshared());
    Value held = a;
    EXPECT_FALSE(a.unshared());
    // Overwriting the second handle releases it, and a is alone again.
    held = Value();
    EXPECT_TRUE(a.unshared());
    const Array copy = a;
    EXPECT_FALSE(a.unshared());
}

TEST(Date, RejectsImpossibleDays) {
    EXPECT_TRUE(Date::fromYmd(2005, 2, 29).empty());
    EXPECT_FALSE(Date::fromYmd(2004, 2, 29).empty());
    EXPECT_TRUE(Date::fromYmd(2005, 13, 1).empty());
    // The day field is a running day number, so neighbouring dates differ by 1.
    EXPECT_EQ(Date::fromYmd(2005, 1, 2).day - Date::fromYmd(2005, 1, 1).day, 1);
}

}  // namespace
