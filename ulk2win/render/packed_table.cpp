// Packed value tables: the rows of a large data file's graph in blocks of 8-byte cells.
#include "ulk2win/render/render.h"

namespace {

// Cells a block holds: 512 KiB, a few hundred blocks for a table of millions of rows, while a
// small table's block is touched only where it has rows.
constexpr std::size_t kBlockCells = std::size_t(1) << 16;

}  // namespace

PackedTable::PackedTable(std::size_t width)
    : width_(std::max<std::size_t>(width, 1)),
      rowsPerBlock_(std::max(kBlockCells / width_, std::size_t(1))) {}

std::span<PackedCell> PackedTable::addRow() {
    const std::size_t at = rows_ % rowsPerBlock_;
    if (at == 0)
        blocks_.push_back(std::make_unique_for_overwrite<PackedCell[]>(rowsPerBlock_ * width_));
    ++rows_;
    const std::span<PackedCell> row(blocks_.back().get() + at * width_, width_);
    std::fill(row.begin(), row.end(), PackedCell::gap());
    return row;
}

std::uint32_t PackedTable::addText(std::string_view text) {
    texts_.emplace_back(text);
    return static_cast<std::uint32_t>(texts_.size() - 1);
}

Array PackedTable::values() const {
    Array table;
    table.reserve(rows_);
    forEachRow([&](std::span<const PackedCell> cells) {
        Array row(width_);
        for (std::size_t c = 0; c < width_; ++c) {
            const PackedCell cell = cells[c];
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
