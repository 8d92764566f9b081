// "Select" and "Min,Max": the data file's delimiter and column lists proposed from its first
// data lines, the data read, checked and converted, and the range finder, under the busy popup.
#include "ulk2win/convert/convert.h"
#include "ulk2win/files/files.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/plot/plot_internal.h"
#include "ulk2win/toolkit/toolkit.h"

namespace {

// Select looks at the file's first lines, enough to pass over a block of comments above the
// data.
constexpr long kHeadLines = 64;

Array headLines(const Array& aPoda) {
    return fReadArray1(aPoda.get(kPlotDataFile).strOr(""), kHeadLines);
}

// The column proposal is made from the first line that holds data, as the description's
// delimiter splits it; none for a file without such a line (or one that cannot be read).
std::optional<std::string> proposalLine(const Array& aPoda) {
    const Array lines = headLines(aPoda);
    const std::optional<std::string_view> line =
        plot_detail::firstDataLine(plot_detail::dataLinesOf(lines), descriptionDelimiter(aPoda));
    if (!line) return std::nullopt;
    return std::string(*line);
}

// The busy popup, open while the data are read and the ranges found, and closed on every
// return.
class BusyPopup {
  public:
    explicit BusyPopup(const std::string& file) {
        fWorking1("Working...",
                  Array{"Branje in obdelava podatkov", "s", file, "...", "X,Y", "Min,Max,Korak"});
    }
    ~BusyPopup() { fWorking1(); }
    BusyPopup(const BusyPopup&) = delete;
    BusyPopup& operator=(const BusyPopup&) = delete;
};

// What the box of column lists that do not fit the first data line refers to; where no data
// line came, that.
std::string wrongColumnsPlace(const ReadingNote& note, const Array& table, const Array& xColumns,
                              const Array& yColumns) {
    const plot_detail::SplitLine first = plot_detail::splitLineOf(note.delimiter, table.get(1));
    if (!plot_detail::hasData(table)) return plot_detail::rowsPlace(note, table);
    return plot_detail::columnPlace(note.file, fAraConcatenate(xColumns, yColumns), note.header + 1,
                                    table[1].elements().size(), false, first);
}

}  // namespace

void fSuperPlotDelimiter(Array aPoda) {
    // A blank, or any other character, is a delimiter of its own.
    const Value& delimiter = aPoda.get(kPlotDelimiter);
    if (!delimiter.isNil() && !(delimiter.isText() && delimiter.text().empty())) return;
    // The lines that hold data tell it, not a comment or a header above them; where no
    // candidate splits them, the first of them does as it stands.
    const Array lines = headLines(aPoda);
    const std::vector<std::string_view> data = plot_detail::dataLinesOf(lines);
    if (const std::optional<std::string> guess = plot_detail::guessDelimiter(data)) {
        aPoda[kPlotDelimiter] = *guess;
    } else if (!data.empty()) {
        aPoda[kPlotDelimiter] = fDelimiter(data.front());
    }
}

void fSuperPlotStolpAzur(Array aPoda) {
    const std::optional<std::string> line = proposalLine(aPoda);
    if (!line) return;
    const std::string delimiter = aPoda.get(kPlotDelimiter).strOr("");
    aPoda[kPlotXColumns] = "1" + delimiter;
    const std::size_t fields = dataLineFields(*line, descriptionDelimiter(aPoda), true).size();
    std::string yColumns;
    for (std::size_t k = 2; k <= fields; ++k)
        yColumns += std::to_string(k) + delimiter;
    aPoda[kPlotYColumns] = yColumns;
}

void fSuperPlotIzberi(const Ref<XbpDialog>& oDlg, Array aPoda, Array& aXYval, bool lAzurStol) {
    const Value& file = aPoda.get(kPlotDataFile);
    if (!file.isText() || EMPTY(file)) {
        fConfirm("Empty file!", "Napaka, podatki(I0)!", kIconStop, kButtonsOk);
        return;
    }
    const BusyPopup popup(file.str());
    if (lAzurStol) {
        fSuperPlotDelimiter(aPoda);
        fSuperPlotStolpAzur(aPoda);
    }
    if (!plot_detail::columnTextsHoldNumbers(aPoda)) return;
    ReadingNote note;
    fSuperPlotVnesi(aPoda, aXYval, &note);
    Array xColumns, yColumns;
    fSuperPlotStolpAr(aPoda, xColumns, yColumns);
    if (note.missingFile || !fSuperPlotStolpArCheck(aXYval, xColumns, yColumns)) {
        plot_detail::tellReading(note);
        // A missing file, or one without a row of two fields, has had its box from the
        // reading.
        if (!note.missingFile && plot_detail::hasData(aXYval)) {
            plot_detail::wrongColumnsError(wrongColumnsPlace(note, aXYval, xColumns, yColumns));
        }
        // The set-up may have changed the column lists and the delimiter: the fields show
        // them, or their next key would write the old texts back.
        plot_detail::rebuildForm(oDlg, aPoda);
        return;
    }
    CellNotes cells;
    convertValueTable(aPoda, aXYval, xColumns, yColumns, &cells);
    plot_detail::takeCellNotes(note, cells, {note.file, note.header, 1}, nullptr);
    plot_detail::tellReading(note);
    fSuperPlotMinMaxAzur(aPoda, oDlg, aXYval);
}
