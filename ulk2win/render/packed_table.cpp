// Packed value tables: the rows of a large data file's graph in blocks, their columns of
// decimal numbers in 4 bytes a cell. Every page of a graph's table is memory the process touches
// for the first time, which costs more than anything done with it afterwards.
#include <cstdlib>

#include "ulk2win/render/render.h"

namespace {

// Cells a block holds: a few hundred blocks for a table of millions of rows, while a small
// table's block is touched only where it has rows.
constexpr std::size_t kBlockCells = std::size_t(1) << 16;

std::int64_t power(int decimals) {
    return static_cast<std::int64_t>(kDecimalPowers[static_cast<std::size_t>(decimals)]);
}

}  // namespace

PackedCell PackedTable::Block::cell(std::size_t c, std::size_t row) const {
    const Column& column = columns[c];
    if (!column.scaled) return cells(c)[row];
    const std::int32_t d = digits(c)[row];
    return d == kGapDigits ? PackedCell::gap() : PackedCell::decimal(d, column.decimals);
}

PackedTable::PackedTable(std::size_t width)
    : width_(std::max<std::size_t>(width, 1)),
      rowsPerBlock_(std::max(kBlockCells / width_, std::size_t(1))) {}

void PackedTable::addRow(std::span<const PackedCell> cells) {
    if (blocks_.empty() || blocks_.back().rows == rowsPerBlock_) {
        Block& block = blocks_.emplace_back();
        block.storage = std::make_unique_for_overwrite<std::uint64_t[]>(rowsPerBlock_ * width_);
        block.columns.resize(width_);
        block.capacity = rowsPerBlock_;
    }
    Block& block = blocks_.back();
    for (std::size_t c = 0; c < width_; ++c) {
        const PackedCell cell = c < cells.size() ? cells[c] : PackedCell::gap();
        Column& column = block.columns[c];
        // Most cells are decimals of the decimals of the cells before them.
        if (column.scaled && cell.isDecimal() && cell.decimals() == column.decimals) {
            const std::int32_t digits = cell.digits();
            block.digits(c)[block.rows] = digits;
            column.largest = std::max(column.largest, std::abs(std::int64_t(digits)));
        } else {
            put(block, c, cell);
        }
    }
    ++block.rows;
    ++rows_;
}

void PackedTable::put(Block& block, std::size_t c, PackedCell cell) {
    if (block.columns[c].scaled) {
        if (putScaled(block, c, cell)) return;
        widen(block, c);
    }
    block.cells(c)[block.rows] = cell;
}

// A gap or a decimal cell into a column of digits, whose decimals grow to the cell's when the
// digits it holds still fit; false for any other cell.
bool PackedTable::putScaled(Block& block, std::size_t c, PackedCell cell) {
    Column& column = block.columns[c];
    std::int32_t* digits = block.digits(c);
    if (cell.isGap()) {
        digits[block.rows] = kGapDigits;
        return true;
    }
    if (!cell.isDecimal()) return false;
    std::int64_t d = cell.digits();
    if (cell.decimals() > column.decimals) {
        const std::int64_t factor = power(cell.decimals() - column.decimals);
        if (column.largest > PackedCell::kMostDigits / factor) return false;
        for (std::size_t r = 0; r < block.rows; ++r) {
            if (digits[r] != kGapDigits) digits[r] = static_cast<std::int32_t>(digits[r] * factor);
        }
        column.largest *= factor;
        column.decimals = cell.decimals();
    } else {
        const std::int64_t factor = power(column.decimals - cell.decimals());
        if ((d < 0 ? -d : d) > PackedCell::kMostDigits / factor) return false;
        d *= factor;
    }
    digits[block.rows] = static_cast<std::int32_t>(d);
    column.largest = std::max(column.largest, d < 0 ? -d : d);
    return true;
}

// The column's digits become cells, in place: from the last, whose cell takes the room of its
// own digits and those after them, already moved.
void PackedTable::widen(Block& block, std::size_t c) {
    for (std::size_t r = block.rows; r-- > 0;) {
        const PackedCell cell = block.cell(c, r);
        block.cells(c)[r] = cell;
    }
    block.columns[c].scaled = false;
}

std::uint32_t PackedTable::addText(std::string_view text) {
    texts_.emplace_back(text);
    return static_cast<std::uint32_t>(texts_.size() - 1);
}

Array PackedTable::values() const {
    Array table;
    table.reserve(rows_);
    forEachRow([&](const Block& block, std::size_t r) {
        Array row(width_);
        for (std::size_t c = 0; c < width_; ++c) {
            const PackedCell cell = block.cell(c, r);
            if (cell.isNumber()) {
                row[c + 1] = cell.num();
            } else if (cell.isText()) {
                row[c + 1] = text(cell.textIndex());
            }
        }
        table.push(row);
    });
    return table;
}
