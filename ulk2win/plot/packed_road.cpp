// The graph run's table read straight from the data file into a packed table: the reading, the
// selection of the columns, the histogram edges, the conversion and the uncertainty bounds made
// line by line, as the road of values makes them table by table, so that the rows of a large
// file are never held as values.
#include <algorithm>
#include <cmath>

#include "ulk2win/convert/convert.h"
#include "ulk2win/files/files.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/plot/plot_internal.h"

using plot_detail::flagAt;

namespace {

using Role = plot_detail::TableColumn;
using plot_detail::CellNumber;

// A column number of the selection as every line is asked for it: the line's field at `index`
// when it has `fields` fields or more (the number's whole part and the whole number at or above
// it, as columnIndex reads it); a number below 1 names no field.
struct ColumnNumber {
    std::size_t index = 0;
    std::size_t fields = std::numeric_limits<std::size_t>::max();

    explicit ColumnNumber(double column) {
        constexpr double kMost = 1e15;
        if (!(column >= 1) || column > kMost) return;
        index = static_cast<std::size_t>(column);
        fields = static_cast<std::size_t>(std::ceil(column));
    }
};

// The fields of a line as texts; a comment's first field starts as the comment does.
struct TextFields {
    const std::vector<std::string_view>& texts;
    std::size_t size() const { return texts.size(); }
    bool comment() const { return !texts.empty() && plot_detail::isComment(texts.front()); }
};
// The fields of a line of plain decimals, read as the line was split: no comment.
struct NumberFields {
    const std::vector<PlainField>& numbers;
    std::size_t size() const { return numbers.size(); }
    static constexpr bool comment() { return false; }
};
// The fields of a line of decimals with decimal commas, read as the line was split, and the
// line, whose first decimal commas are noted.
struct CommaFields : NumberFields {
    std::string_view line;
};
// The fields of a line of plain decimals read where the pass of decimal commas comes first: a
// type of their own, so that the row of the pass that most lines take is made inline there.
struct LaterNumberFields : NumberFields {};

// A bound beyond a double's range is a gap, as in the road of values.
PackedCell finiteOrGap(double n) {
    return std::isfinite(n) ? PackedCell::number(n) : PackedCell::gap();
}

class PackedReading {
  public:
    PackedReading(const Array& aPoda, bool uncertainty)
        : delimiter_(descriptionDelimiter(aPoda)),
          comma_(plot_detail::decimalComma(delimiter_)),
          order_(plot_detail::selectionOf(aPoda).order),
          histogram_(plot_detail::histogramEdges(aPoda)),
          pairs_(flagAt(aPoda, kPlotXYPairs)),
          xAsText_(flagAt(aPoda, kPlotXAsString)),
          logX_(flagAt(aPoda, kPlotLog, 1)),
          logY_(flagAt(aPoda, kPlotLog, 2)),
          bounds_(uncertainty) {
        for (const Value& column : order_)
            columns_.push_back(ColumnNumber(column.numOr(0)));
        selected_.resize(columns_.size());
    }

    // A data line: its fields split and read in one pass when they are plain decimals and
    // the table wants no texts, else split into texts.
    void line(std::string_view text) {
        if (plainFirst_ && plainDecimalFields(text, delimiter_, false, numbers_)) {
            if (!numbers_.empty()) row(NumberFields{numbers_}, text);
            return;
        }
        if (numbersOnly_ && (comma_ || !plainFirst_) && numbersLine(text)) return;
        // Every data line gives a row: it holds more than blanks, and empty fields are kept.
        if (!splitDataLine(text, delimiter_, false, texts_) && openQuoteLines_++ == 0) {
            firstOpenQuote_ = static_cast<long>(rows_) + 1;
        }
        if (!texts_.texts.empty()) row(TextFields{texts_.texts}, text);
    }

    // A data line of numbers that the pass tried first has not read: decimals with decimal
    // commas, split and read in one pass, or plain decimals where the pass of decimal commas
    // comes first; false for any other line. Out of line, so that the step of a line of plain
    // decimals stays as lean.
    [[gnu::noinline]] bool numbersLine(std::string_view text) {
        if (comma_ && commaDecimalFields(text, delimiter_, false, numbers_)) {
            // The lines to come most likely hold decimal commas too: their pass comes first.
            plainFirst_ = false;
            if (!numbers_.empty()) row(CommaFields{{numbers_}, text}, text);
            // The first line with a decimal comma holds the first X and Y cells with one.
            commasNoted_ = cells_.xComma.at.row != 0 || cells_.yComma.at.row != 0;
            return true;
        }
        if (plainFirst_ || !plainDecimalFields(text, delimiter_, false, numbers_)) return false;
        if (!numbers_.empty()) row(LaterNumberFields{{numbers_}}, text);
        return true;
    }

    // Where the road stops, after the boxes of the step that stops it, in the order the road of
    // values shows them. The reading's note names what the boxes refer to, and receives what
    // the conversion noted of the cells.
    plot_detail::PackedOutcome finish(plot_detail::PackedOutcome outcome) {
        ReadingNote& note = outcome.reading;
        note.end.openQuoteLines = openQuoteLines_;
        note.end.firstOpenQuote = openQuoteLines_ == 0 ? 0 : note.header + firstOpenQuote_;
        const plot_detail::ColumnSelection selection{order_, histogram_};
        plot_detail::takeCellNotes(note, cells_, {note.file, note.header, 1}, &selection);
        const auto stop = [&outcome](plot_detail::RoadStop at, plot_detail::RoadPlace place) {
            outcome.stop = at;
            outcome.place = std::move(place.text);
            outcome.reading.stop = std::move(place.what);
        };
        using plot_detail::RoadStop;
        if (rows_ == 0 || firstFields_ < 2) {
            stop(RoadStop::NoRows,
                 plot_detail::rowsPlace(note, rows_, firstFields_, splitLine(note.end.firstLine)));
        } else if (!plot_detail::columnsReachData(order_, longest_)) {
            stop(RoadStop::WrongColumns,
                 plot_detail::columnPlace(note.file, order_,
                                          note.header + static_cast<long>(longestRow_), longest_,
                                          true, splitLine(longestLine_)));
        } else if (barFailed_) {
            stop(RoadStop::Told, plot_detail::columnPlace(note.file, order_,
                                                          note.header + static_cast<long>(barLine_),
                                                          barFields_, false, splitLine(barText_)));
            histogramRowError(outcome.place);
        } else if (!table_ || table_->size() == 0) {
            stop(RoadStop::NoValues, plot_detail::valuesPlace(note, order_, firstFields_,
                                                              splitLine(note.end.firstLine)));
        } else {
            outcome.table = std::make_shared<PackedTable>(std::move(*table_));
            outcome.numbers = hasNumber_;
            note.yNumbers = plot_detail::yColumnsHoldNumbers(pairs_, xAsText_, hasNumber_);
        }
        return outcome;
    }

  private:
    plot_detail::SplitLine splitLine(std::string_view text) const {
        return plot_detail::splitLineOf(delimiter_, dataLineFields(text, delimiter_));
    }

    // The boxes name the first and the longest line as they were split, where they stop.
    template <class Fields>
    void row(const Fields& fields, std::string_view text) {
        if (rows_++ == 0) firstFields_ = fields.size();
        if (fields.size() > longest_) {
            longest_ = fields.size();
            longestRow_ = rows_;
            longestLine_ = text;
        }
        const std::size_t length = select(fields.size());
        if (histogram_) {
            addBars(fields, length, text);
        } else {
            addRow(fields, length);
        }
    }

    // The fields at the selected columns, 1-based (0 for a column the line lacks); gives the
    // length of the selected row: up to the last column the line has.
    std::size_t select(std::size_t fields) {
        std::size_t length = 0;
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            const ColumnNumber& c = columns_[i];
            const bool has = c.fields <= fields;
            selected_[i] = has ? c.index : 0;
            if (has) length = i + 1;
        }
        return length;
    }

    // The table, as wide as its first row; a first row of fewer than two values makes none.
    void start(std::size_t width) {
        started_ = true;
        if (width < 2) return;
        table_.emplace(width);
        row_.resize(width);
        for (std::size_t c = 1; c <= width; ++c)
            roles_.push_back(plot_detail::tableColumnRole(pairs_, xAsText_, c, width));
        numbersOnly_ = std::find(roles_.begin(), roles_.end(), Role::Text) == roles_.end();
        plainFirst_ = numbersOnly_;
        rowsCounted_ = !pairs_;
        xNumbers_ = roles_[0] == Role::X;
        cells_.xColumn = 1;
        // Texts are no numbers to look for.
        for (const Role role : roles_)
            hasNumber_.push_back(role == Role::Text);
        numberless_ =
            static_cast<std::size_t>(std::count(hasNumber_.begin(), hasNumber_.end(), false));
    }

    // A gap in the row at hand, which the count of rows without a number then looks at.
    PackedCell gap() {
        gapInRow_ = true;
        return PackedCell::gap();
    }

    // The cell of a table column from field `field` (1-based, 0 for none) of a line.
    PackedCell cell(std::size_t column, const TextFields& fields, std::size_t field) {
        if (field == 0) return gap();
        const std::string_view text = fields.texts[field - 1];
        const Role role = roles_[column];
        if (role == Role::Text) return PackedCell::text(table_->addText(text));
        const bool log = role == Role::X ? logX_ : logY_;
        PlainDecimal plain;
        if (plainDecimalCell(text, plain)) return numberCell(plain, log);
        return textCell(column, text, role, log);
    }
    PackedCell cell(std::size_t column, const NumberFields& fields, std::size_t field) {
        if (field == 0 || fields.numbers[field - 1].empty) return gap();
        return numberCell(fields.numbers[field - 1].number,
                          roles_[column] == Role::X ? logX_ : logY_);
    }
    PackedCell cell(std::size_t column, const CommaFields& fields, std::size_t field) {
        const PackedCell read = cell(column, static_cast<const NumberFields&>(fields), field);
        if (!commasNoted_ && read.isNumber() && fields.numbers[field - 1].number.decimals > 0)
            noteCommaField(column, fields.line, field);
        return read;
    }

    // The cell of a table column whose decimal comma was read: the first X and Y cells are
    // noted.
    void noteComma(std::size_t column, std::string_view text) {
        CellNotes::FirstCell& first = roles_[column] == Role::X ? cells_.xComma : cells_.yComma;
        first.add({rows_, column, column + 1}, text);
    }
    // The same of field `field` of a line read as CommaFields, whose text the line split gives.
    [[gnu::noinline]] void noteCommaField(std::size_t column, std::string_view line,
                                          std::size_t field) {
        splitDataLine(line, delimiter_, false, texts_);
        noteComma(column, texts_.texts[field - 1]);
    }

    // A cell that is no plain decimal, and what the notes tell of it: out of line, so that the
    // loop over a line's cells, most of them plain decimals, stays as lean. Once the notes of
    // the X cells, or those of the Y cells, are settled, a cell is read for its number alone,
    // and a decimal comma still noted.
    [[gnu::noinline]] PackedCell textCell(std::size_t column, std::string_view text, Role role,
                                          bool log) {
        if (comma_) {
            PlainDecimal plain;
            if (commaDecimalCell(text, plain)) return commaCell(column, text, plain, log);
        }
        double number = 0;
        const bool noted = role == Role::X ? !cells_.xSettled : cells_.yFirstDigits.at.row == 0;
        const CellNumber read = noted ? plot_detail::notedCellNumber(text, log, comma_, number)
                                      : plot_detail::unnotedCellNumber(text, log, comma_, number);
        if (read != CellNumber::Number && (noted || read == CellNumber::DecimalComma))
            plot_detail::noteCell(cells_, read, role == Role::X, {rows_, column, column + 1}, text);
        switch (read) {
            case CellNumber::Number:
            case CellNumber::DateStart:
            case CellNumber::CodeStart:
            case CellNumber::ExponentCode:
            case CellNumber::DecimalComma:
            case CellNumber::GroupedStart:
                return PackedCell::number(number);
            case CellNumber::Beyond:
                cells_.addFar(rows_);
                farRow_ = rows_;
                break;
            case CellNumber::Gap:
                break;
        }
        return gap();
    }

    // A decimal with a decimal comma keeps its digits as a plain one does, and is noted.
    PackedCell commaCell(std::size_t column, std::string_view text, const PlainDecimal& plain,
                         bool log) {
        const PackedCell cell = numberCell(plain, log);
        if (cell.isNumber()) noteComma(column, text);
        return cell;
    }

    // A plain decimal keeps its digits, the table's smallest form of its number.
    static PackedCell numberCell(const PlainDecimal& plain, bool log) {
        if (!log && plain.digits <= std::uint64_t{PackedCell::kMostDigits}) {
            const auto digits = static_cast<std::int32_t>(plain.digits);
            return PackedCell::decimal(plain.negative ? -digits : digits, plain.decimals);
        }
        double number = 0;
        return plot_detail::plainCellNumber(plain, log, number) ? PackedCell::number(number)
                                                                : PackedCell::gap();
    }

    template <class Fields>
    void addRow(const Fields& fields, std::size_t length) {
        if (!started_) start(length);
        if (!table_) return;
        const std::size_t cells = std::min(length, row_.size());
        for (std::size_t c = 0; c < row_.size(); ++c)
            row_[c] = c < cells ? cell(c, fields, selected_[c]) : gap();
        if (numberless_ != 0) markNumbers(row_);
        if (gapInRow_) countRow(row_, fields);
        addBounds(row_);
        table_->addRow(row_);
    }

    // A row with a gap, of which no point may be drawn, as its cells read before the bounds:
    // its X holds no number (a text X draws every row), or none of its Y cells does; a row
    // with a cell beyond a double's range is told as such, and a comment's as one. A row without
    // a gap, as most are, is never looked at.
    template <class Fields>
    void countRow(const std::vector<PackedCell>& row, const Fields& fields) {
        gapInRow_ = logarithmic_;
        if (!rowsCounted_ || farRow_ == rows_) return;
        const bool x = !xNumbers_ || row[0].isNumber();
        bool y = false;
        for (std::size_t c = 1; c < row.size() && !y; ++c)
            y = row[c].isNumber();
        if ((!x || !y) && fields.comment()) {
            cells_.addComment(rows_);
        } else {
            cells_.addRow(rows_, x, y);
        }
    }

    // The columns of the table that hold a number in the row as its cells read, before the
    // bounds: a bound beyond a double's range leaves a gap, yet its column holds the number it
    // was made from. After the first rows of most files every column holds one, and no row is
    // looked at any more.
    void markNumbers(const std::vector<PackedCell>& row) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (hasNumber_[c] || !row[c].isNumber()) continue;
            hasNumber_[c] = true;
            --numberless_;
        }
    }

    // A histogram line gives two rows, {xFrom, y1, ...} and {xTo, y1, ...}; a line without both
    // edges empties the table.
    template <class Fields>
    void addBars(const Fields& fields, std::size_t length, std::string_view text) {
        if (barFailed_) return;
        if (length < columns_.size() || selected_[0] == 0 || selected_[1] == 0) {
            barFailed_ = true;
            barLine_ = rows_;
            barFields_ = fields.size();
            barText_ = text;
            table_.reset();
            return;
        }
        if (!started_) start(columns_.size() - 1);
        if (!table_) return;
        row_[0] = cell(0, fields, selected_[0]);
        for (std::size_t c = 1; c < row_.size(); ++c)
            row_[c] = cell(c, fields, selected_[c + 1]);
        bar_ = row_;
        bar_[0] = cell(0, fields, selected_[1]);
        if (numberless_ != 0) {
            markNumbers(row_);
            markNumbers(bar_);
        }
        addBounds(row_);
        addBounds(bar_);
        table_->addRow(row_);
        table_->addRow(bar_);
    }

    // The uncertainty triples after X become value, upper bound and lower bound, where all
    // three are numbers.
    void addBounds(std::vector<PackedCell>& row) const {
        if (!bounds_) return;
        for (std::size_t v = 1; v + 2 < row.size(); v += 3) {
            if (!row[v].isNumber() || !row[v + 1].isNumber() || !row[v + 2].isNumber()) continue;
            const double value = row[v].num();
            row[v + 1] = finiteOrGap(value + row[v + 1].num());
            row[v + 2] = finiteOrGap(value - row[v + 2].num());
        }
    }

    std::string delimiter_;
    bool comma_;  // a comma between digits is the decimal sign
    Array order_;
    std::vector<ColumnNumber> columns_;
    bool histogram_, pairs_, xAsText_, logX_, logY_, bounds_;
    std::vector<std::size_t> selected_;
    // The fields of the line at hand, and whether a line of plain decimals may be read as
    // numbers: once the first line has set the table's columns, when no column keeps texts.
    DataFields texts_;
    std::vector<PlainField> numbers_;
    bool numbersOnly_ = false;
    // Whether the pass of plain decimals is tried first: where numbers may be read so, until a
    // line with decimal commas is met.
    bool plainFirst_ = false;
    bool commasNoted_ = false;  // no cell of a line read as CommaFields is to be noted
    std::size_t rows_ = 0, firstFields_ = 0, longest_ = 0, longestRow_ = 0;
    // The data lines with a double quote that the line does not close, and the first one.
    long openQuoteLines_ = 0, firstOpenQuote_ = 0;
    std::string longestLine_;
    bool started_ = false;
    // Whether the rows without a number are counted (a table without X-Y pairs), and whether
    // its X column is to hold numbers (no X as text).
    bool rowsCounted_ = false, xNumbers_ = false;
    bool barFailed_ = false;
    // The first line without both edges of its bar.
    std::size_t barLine_ = 0, barFields_ = 0;
    std::string barText_;
    CellNotes cells_;
    std::size_t farRow_ = 0;  // the last row with a cell beyond a double's range
    // Whether a cell of the row at hand may be a gap: one was made, or a zero on a logarithmic
    // axis may have been.
    bool logarithmic_ = logX_ || logY_;
    bool gapInRow_ = logarithmic_;
    std::vector<bool> hasNumber_;  // whether each column of the table holds a number yet
    std::size_t numberless_ = 0;   // the columns that hold none yet
    std::vector<Role> roles_;
    std::optional<PackedTable> table_;
    std::vector<PackedCell> row_;  // the row being made, as wide as the table
    std::vector<PackedCell> bar_;  // a histogram bar's second row
};

}  // namespace

plot_detail::PackedOutcome plot_detail::readPackedTable(Array aPoda, bool uncertainty) {
    PackedOutcome outcome;
    ReadingNote& note = outcome.reading;
    HeaderTexts header(aPoda, note);
    PackedReading reading(aPoda, uncertainty);
    if (!EMPTY(std::string_view(note.file))) {
        note.missingFile = !readDataLines(
            note.file, note.header, [&reading](std::string_view line) { reading.line(line); },
            &note.end, header.taker());
    }
    header.noteInto(aPoda, note);
    plot_detail::noteCommentAbove(aPoda, note);
    return reading.finish(std::move(outcome));
}
