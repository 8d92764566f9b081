#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/support/test_helpers.h"
#include "ulk2win/render/render.h"

namespace {

// What a cell stands for in a table of values.
Value valueOf(const PackedTable& table, PackedCell cell) {
    if (cell.isNumber()) return cell.num();
    if (cell.isText()) return table.text(cell.textIndex());
    return Value();
}

// Rows of cells added to a table, and the table of values they stand for, side by side.
struct Filled {
    PackedTable table;
    Array expected;

    explicit Filled(std::size_t width) : table(width) {}
    void add(std::initializer_list<PackedCell> cells) {
        table.addRow(std::vector<PackedCell>(cells));
        Array row(table.width());
        std::size_t c = 0;
        for (const PackedCell cell : cells)
            row[++c] = valueOf(table, cell);
        expected.push(row);
    }
};

PackedCell decimal(std::int32_t digits, int decimals) {
    return PackedCell::decimal(digits, decimals);
}

TEST(PackedTable, EveryCellStandsForItsValue) {
    const struct {
        PackedCell cell;
        std::string value;
    } cells[] = {
        {PackedCell::gap(), "NIL"},
        {PackedCell::number(2.5), "2.5"},
        {PackedCell::number(-0.0), "-0"},
        {PackedCell::number(std::numeric_limits<double>::quiet_NaN()), "nan"},
        {PackedCell::number(-std::numeric_limits<double>::infinity()), "-inf"},
        {decimal(222746, 6), "0.222746"},
        {decimal(-5, 1), "-0.5"},
        {decimal(0, 3), "0"},
        {decimal(std::numeric_limits<std::int32_t>::max(), 15), "2.147483647e-06"},
    };
    for (const auto& c : cells) {
        Filled filled(1);
        filled.add({c.cell});
        EXPECT_EQ(show(filled.table.values()), "{{" + c.value + "}}") << c.value;
        EXPECT_EQ(c.cell.isNumber(), c.value != "NIL");
        EXPECT_FALSE(c.cell.isText());
    }
    // A NaN that a number reads as is a number, never a gap or a text.
    const double odd = std::bit_cast<double>(std::uint64_t(0xFFFA000000000000u));
    EXPECT_TRUE(PackedCell::number(odd).isNumber());
    EXPECT_EQ(decimal(222746, 6).num(), 222746 / 1e6);
}

// A column holds its decimal cells as digits while it can: their decimals grow, gaps come
// between, and a cell of another kind, or digits that no longer fit, turn the column into cells
// of 8 bytes; the values stay what the cells stood for, across blocks.
TEST(PackedTable, ColumnsKeepTheirValuesWhateverTheyBecome) {
    Filled filled(4);
    for (int i = 0; i < 70000; ++i) {
        const int kind = i % 9;
        filled.add({decimal(i, 0),
                    i % 5000 == 7 ? PackedCell::number(i / 3.0) : decimal(-i * 7, 3 + i % 4),
                    kind == 0 ? PackedCell::gap() : decimal(2000000000 - i, kind == 8 ? 0 : 1),
                    i == 40000 ? PackedCell::text(filled.table.addText(std::to_string(i)))
                               : decimal(i % 11, 15)});
    }
    EXPECT_EQ(filled.table.size(), 70000u);
    const Array values = filled.table.values();
    ASSERT_EQ(values.size(), filled.expected.size());
    for (std::size_t r = 1; r <= values.size(); ++r) {
        ASSERT_EQ(show(values[r]), show(filled.expected[r])) << "row " << r;
    }
}

TEST(PackedTable, ARowWithoutItsLastCellsHasGapsThere) {
    PackedTable table(3);
    const PackedCell one[] = {decimal(1, 0)};
    table.addRow(one);
    EXPECT_EQ(show(table.values()), "{{1, NIL, NIL}}");
}

}  // namespace
