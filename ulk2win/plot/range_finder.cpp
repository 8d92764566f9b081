// The range finder: the axis ranges and steps of the chosen columns of a converted row table,
// written into the description's scales, with the work log "MinMax.LOG" of how it found them.
#include <charconv>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/gui/long_work.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/plot/plot_internal.h"

using plot_detail::columnIndex;

namespace {

constexpr std::string_view kLogFile = "MinMax.LOG";
// The log is written in pieces of about this size, so that a large table is not held twice.
constexpr std::size_t kLogChunk = 1 << 16;

// The cell of a row at a column number when it holds a number; none for a column beyond the
// row's end, a gap or a text.
std::optional<double> numberCell(const Value& row, const Value& column) {
    if (!row.isArray()) return std::nullopt;
    const Array cells = row.array();
    const std::size_t c = columnIndex(column, cells.size());
    if (c == 0 || !cells[c].isNumber()) return std::nullopt;
    return cells[c].num();
}

// A number equal to its whole part as that whole number (never a negative zero), so that its
// text carries no decimals and no sign.
double wholeWhereWhole(double n) {
    return n == INT(n) ? INT(n) + 0.0 : n;
}

std::string numberText(double n) {
    return ALLTRIM(STR(n));
}

// Right-aligned in `width` characters; a longer text keeps all its characters.
std::string rightAligned(const std::string& text, std::size_t width) {
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

std::string columnText(const Value& column) {
    return rightAligned(numberText(column.numOr(0)), 3);
}

// The columns of a list, their texts for the log, and the numbers found in each.
struct LogColumn {
    Value column;
    std::string text;
    std::size_t counted = 0;
};
std::vector<LogColumn> logColumns(const Array& columns) {
    std::vector<LogColumn> list;
    for (const Value& column : columns)
        list.push_back({column, columnText(column)});
    return list;
}

// The columns of a list in which no row holds a number.
std::vector<double> columnsWithoutNumbers(const std::vector<LogColumn>& columns) {
    std::vector<double> empty;
    for (const LogColumn& c : columns) {
        if (c.counted == 0) empty.push_back(c.column.numOr(0));
    }
    return empty;
}

// The text of a number that a run of log lines repeats, made again only when it changes.
class RepeatedText {
  public:
    const std::string& of(double n) {
        if (!made_ || std::memcmp(&n, &number_, sizeof n) != 0) {
            number_ = n;
            text_ = numberText(n);
            made_ = true;
        }
        return text_;
    }

  private:
    bool made_ = false;
    double number_ = 0;
    std::string text_;
};

// The work log, created (or emptied) when the run starts. A log that cannot be written is
// not reported: the ranges do not depend on it.
class RangeLog {
  public:
    RangeLog() : handle_(FCREATE(kLogFile)) {}
    ~RangeLog() {
        flush();
        if (handle_ >= 0) FCLOSE(handle_);
    }
    RangeLog(const RangeLog&) = delete;
    RangeLog& operator=(const RangeLog&) = delete;

    void line(std::string_view text) {
        pending_.append(text);
        endLine();
    }
    // One counted cell: its row and column (the column's text), the Y maximum and minimum as
    // they stand, its value.
    void cell(std::size_t row, const std::string& column, double maxV, double minV, double value) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, row).ptr;
        const std::size_t length = static_cast<std::size_t>(end - digits);
        if (length < 5) pending_.append(5 - length, ' ');
        pending_.append(digits, length).append(" ").append(column);
        pending_.append(",nMaxV:").append(maxV_.of(maxV)).append(",nMinV:").append(minV_.of(minV));
        pending_.append(" ").append(numberText(value));
        endLine();
    }

  private:
    void endLine() {
        pending_.append("\r\n");
        if (pending_.size() >= kLogChunk) flush();
    }
    void flush() {
        if (handle_ >= 0 && !pending_.empty()) FWRITE(handle_, pending_);
        pending_.clear();
    }

    int handle_;
    std::string pending_;
    RepeatedText maxV_, minV_;
};

// Widens a range by a value; the first value counted starts it.
void widen(double value, std::size_t& counted, double& minimum, double& maximum) {
    if (counted++ == 0) {
        minimum = maximum = value;
        return;
    }
    if (value > maximum) maximum = value;
    if (value < minimum) minimum = value;
}

void findXRange(const Array& aPoda, const Array& table, const Array& columns, PlotRanges& r,
                RangeLog& log) {
    const Value& first = columns.get(1);
    const bool text = plot_detail::flagAt(aPoda, kPlotXAsString);
    if (text) {
        r.minX = 1;
        r.maxX = static_cast<double>(table.size());
    } else {
        std::vector<LogColumn> logged = logColumns(columns);
        for (std::size_t row = 1; row <= table.size(); ++row) {
            keepWindowsPainted();
            for (LogColumn& c : logged) {
                const std::optional<double> x = numberCell(table[row], c.column);
                if (!x) continue;
                ++c.counted;
                widen(*x, r.xCells, r.minX, r.maxX);
                log.cell(row, c.text, r.maxY, r.minY, *x);
            }
        }
        r.xWithoutNumbers = columnsWithoutNumbers(logged);
    }
    r.minX = wholeWhereWhole(r.minX);
    r.maxX = wholeWhereWhole(r.maxX);
    r.stepX = r.maxX - r.minX < 10 ? 1 : (r.maxX - r.minX) / 10;
    if (text) r.stepX = INT(r.stepX);
    const Value& summaryColumn = text ? first : columns.get(columns.size());
    log.line(columnText(summaryColumn) + ",nMaxX:" + numberText(r.maxX) +
             ",nMinX:" + numberText(r.minX));
}

void findYRange(const Array& table, const Array& columns, PlotRanges& r, RangeLog& log) {
    std::vector<LogColumn> logged = logColumns(columns);
    for (std::size_t row = 1; row <= table.size(); ++row) {
        keepWindowsPainted();
        for (LogColumn& c : logged) {
            const std::optional<double> y = numberCell(table[row], c.column);
            if (!y) continue;
            ++c.counted;
            widen(*y, r.yCells, r.minY, r.maxY);
            log.cell(row, c.text, r.maxY, r.minY, *y);
        }
    }
    r.yWithoutNumbers = columnsWithoutNumbers(logged);
    r.stepY = (r.maxY - r.minY) / 10;
    log.line(",nMaxV:" + numberText(r.maxY) + ",nMinV:" + numberText(r.minY) +
             "(nMaxV-nMinV)/10.0" + STR((r.maxY - r.minY) / 10) + " (nMaxV-nMinV)" +
             STR(r.maxY - r.minY));
}

std::string stepLine(const PlotRanges& r) {
    return "nStepY:" + numberText(r.stepY) + ",nStepX:" + numberText(r.stepX);
}

// Member `member` of the pair at `pos` takes the text; a position that is no pair becomes one.
void setMember(Array& aPoda, std::size_t pos, std::size_t member, const std::string& text) {
    if (!aPoda[pos].isArray() || aPoda[pos].array().size() < 2) aPoda[pos] = Array{"", ""};
    aPoda[pos].array()[member] = text;
}

void setScale(Array& aPoda, std::size_t member, const RoundScale& scale) {
    setMember(aPoda, kPlotScaleFrom, member, scale.from);
    setMember(aPoda, kPlotScaleTo, member, scale.to);
    setMember(aPoda, kPlotScaleStep, member, scale.step);
}

// "column 2" or "columns 2, 3".
std::string columnsText(const std::vector<double>& columns) {
    std::string text = columns.size() == 1 ? "column " : "columns ";
    for (std::size_t i = 0; i < columns.size(); ++i)
        text += (i == 0 ? "" : ", ") + numberText(columns[i]);
    return text;
}

// One axis found in a table: its columns and its range.
struct FoundAxis {
    std::size_t member;
    std::vector<double> columns;
    std::size_t counted;
    double minimum, maximum;
    bool logarithmic;
};

std::vector<double> columnNumbers(const Array& columns) {
    std::vector<double> numbers;
    for (const Value& column : columns)
        numbers.push_back(column.numOr(0));
    return numbers;
}

// Writes the round scale of an axis with numbers; gives what the user is told of numbers too
// far apart for a scale, whose axis keeps the scale it had.
std::string writeAxisScale(Array& aPoda, const FoundAxis& axis, const std::string& file) {
    if (axis.counted == 0) return {};
    const std::optional<RoundScale> scale =
        roundScale(axis.minimum, axis.maximum, axis.logarithmic);
    if (scale) {
        setScale(aPoda, axis.member, *scale);
        return {};
    }
    return "The numbers of " + columnsText(axis.columns) + " of " + file + ", from " +
           plot_detail::scaleFieldText(axis.minimum) + " to " +
           plot_detail::scaleFieldText(axis.maximum) +
           ", reach beyond the largest number a scale can hold! ";
}

// The columns in which no row of the table holds a number.
plot_detail::NumberlessColumns numberlessOf(const Array& aPoda, const PlotRanges& r) {
    plot_detail::NumberlessColumns numberless;
    numberless.yNumbers = r.yCells > 0;
    for (const double column : r.xWithoutNumbers)
        numberless.add(column, plot_detail::flagAt(aPoda, kPlotLog, 1), true);
    for (const double column : r.yWithoutNumbers)
        numberless.add(column, plot_detail::flagAt(aPoda, kPlotLog, 2));
    return numberless;
}

// Those columns told in one sentence for each kind of axis with the data lines they were
// looked for in; an axis without a number keeps its scale.
std::string numberlessTold(const Array& aPoda, const plot_detail::NumberlessColumns& numberless,
                           const Array& aXYval, const ReadingNote* reading) {
    if (numberless.empty()) return {};
    return plot_detail::numberlessText(numberless, plot_detail::fileNameAt(aPoda, kPlotDataFile),
                                       plot_detail::headerLineCount(aPoda),
                                       static_cast<long>(aXYval.size()), reading) +
           " ";
}

// Columns without a number beside columns that have them are left out of the graph that Plot
// draws: the status line keeps in red what the box tells, as Plot's does. Where nothing is left
// to draw, the rows without a number tell it.
void tellUndrawn(const Array& aPoda, const plot_detail::NumberlessColumns& numberless,
                 const PlotRanges& r, const ReadingNote* reading) {
    const bool xDrawn = plot_detail::flagAt(aPoda, kPlotXAsString) || r.xCells > 0;
    if (!reading || numberless.empty() || !xDrawn || r.yCells == 0) return;
    ReadingNote note = *reading;
    note.undrawnColumns = plot_detail::undrawnColumnsText(numberless);
    plot_detail::tellReading(note);
}

}  // namespace

PlotRanges fSuperPlotMinMax(const Array& aPoda, const Array& aArIn) {
    Array xColumns, yColumns;
    fSuperPlotStolpAr(aPoda, xColumns, yColumns);
    PlotRanges r;
    RangeLog log;
    findXRange(aPoda, aArIn, xColumns, r, log);
    findYRange(aArIn, yColumns, r, log);
    log.line(stepLine(r));
    r.minY = wholeWhereWhole(r.minY);
    r.maxY = wholeWhereWhole(r.maxY);
    r.stepY = wholeWhereWhole(r.stepY);
    r.stepX = wholeWhereWhole(r.stepX);
    log.line(stepLine(r));
    return r;
}

void fSuperPlotMinMaxAzur(Array aPoda, const Ref<XbpDialog>& oDlg, const Array& aXYval,
                          const ReadingNote* reading) {
    const PlotRanges r = fSuperPlotMinMax(aPoda, aXYval);
    Array xColumns, yColumns;
    fSuperPlotStolpAr(aPoda, xColumns, yColumns);
    const std::string file = plot_detail::fileNameAt(aPoda, kPlotDataFile);
    const plot_detail::NumberlessColumns numberless = numberlessOf(aPoda, r);
    tellUndrawn(aPoda, numberless, r, reading);
    std::string told = numberlessTold(aPoda, numberless, aXYval, reading);
    if (plot_detail::flagAt(aPoda, kPlotXAsString)) {
        // The row numbers, as they were found: there is nothing to round.
        setScale(aPoda, 1, {numberText(r.minX), numberText(r.maxX), numberText(r.stepX)});
    } else {
        told += writeAxisScale(aPoda,
                               {1, columnNumbers(xColumns), r.xCells, r.minX, r.maxX,
                                plot_detail::flagAt(aPoda, kPlotLog, 1)},
                               file);
    }
    told += writeAxisScale(aPoda,
                           {2, columnNumbers(yColumns), r.yCells, r.minY, r.maxY,
                            plot_detail::flagAt(aPoda, kPlotLog, 2)},
                           file);
    const Value& fonts = aPoda[kPlotFonts];
    if (fonts.isText())
        aPoda[kPlotFonts] = STRTRAN(fonts.text(), ",", aPoda[kPlotDelimiter].strOr(""));
    plot_detail::rebuildForm(oDlg, aPoda);
    if (!told.empty()) plot_detail::dataError(TRIM(told), "(MinMax)");
}
