/*
 * Dumps values with fZapisiLogC into a log on disk and compares the bytes read back. The helper
 * creates the log, writes an optional prefix through the same handle, dumps, closes, reads and
 * erases, so one case does not see the text of another. The other cases use a handle directly to
 * check the write position and an invalid handle.
 */
#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"
#include "ulk2win/render/render.h"

namespace {

// The test programs' cases run in parallel: each process dumps into a folder of its own.
const TempFolder kFolder;
const std::string kDumpFile = kFolder / "value_table_dump_test.log";

// What the dump of a value leaves in a new file after `before`.
std::string dumped(const Value& v, std::string_view before = "") {
    const int handle = FCREATE(kDumpFile);
    EXPECT_GE(handle, 0);
    // The prefix goes through the handle the dump gets, so the dump has to start where this write
    // stopped.
    FWRITE(handle, before);
    fZapisiLogC(handle, v);
    FCLOSE(handle);
    std::string text = MEMOREAD(kDumpFile);
    FERASE(kDumpFile);
    return text;
}

struct DumpCase {
    const char* what;
    Value value;
    std::string text;
};

TEST(ValueTableDump, EveryElementFollowedByACommaAndALineEndAfterEachArray) {
    const Value nil;
    // An array adds its own line end after its elements: the row {1, 2, nil} gives "1 ,2 , ," and
    // CR LF, and the outer array adds one more CR LF once both rows are out.
    const DumpCase cases[] = {
        {"a value table", Array{Array{1, 2, nil}, Array{3, "x", 4}},
         "1 ,2 , ,\r\n3 ,x ,4 ,\r\n\r\n"},
        {"an empty array", Array(), "\r\n"},
        {"an empty array inside a row breaks its line", Table{Array{1, Array(), 2}},
         "1 ,\r\n2 ,\r\n\r\n"},
        {"a logical leaves no trace", Array{1, true, 2}, "1 ,2 ,\r\n"},
        {"a number alone", 5, "5 ,"},
        {"fractions and negative numbers", Array{2.5, -0.125}, "2.5 ,-0.125 ,\r\n"},
        {"NIL alone", nil, " ,"},
        {"texts go out as they are", Array{"a,b\r\nc", "  "}, "a,b\r\nc ,   ,\r\n"},
        {"a date writes nothing", Array{Date::fromYmd(2005, 11, 23)}, "\r\n"},
    };
    for (const DumpCase& c : cases)
        EXPECT_EQ(dumped(c.value), c.text) << c.what;
}

TEST(ValueTableDump, WritesAtTheHandlesPositionAndLeavesItOpen) {
    EXPECT_EQ(dumped(Table{Array{1}}, "head\r\n"), "head\r\n1 ,\r\n\r\n");
    const int handle = FCREATE(kDumpFile);
    fZapisiLogC(handle, 1);
    EXPECT_EQ(FWRITE(handle, "more"), 4);
    FCLOSE(handle);
    EXPECT_EQ(MEMOREAD(kDumpFile), "1 ,more");
    FERASE(kDumpFile);
}

TEST(ValueTableDump, ALargeTableComesOutWhole) {
    Array table;
    std::string expected;
    for (int i = 0; i < 50000; ++i) {
        table.push(Array{i, i * 2});
        expected += std::to_string(i) + " ," + std::to_string(i * 2) + " ,\r\n";
    }
    // The outer array's own line end, after the 50000 row ends.
    expected += "\r\n";
    EXPECT_EQ(dumped(table), expected);
}

TEST(ValueTableDump, AHandleThatCannotBeWrittenIsNoError) {
    EXPECT_NO_THROW(fZapisiLogC(-1, Table{Array{1, 2}}));
}

}  // namespace
