// "Select" and "Min,Max": the data file's delimiter and column lists proposed from its first
// lines, the data read, checked and converted, and the range finder, under the busy popup.
#include "ulk2win/convert/convert.h"
#include "ulk2win/files/files.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/plot/plot_internal.h"
#include "ulk2win/toolkit/toolkit.h"

namespace {

// The delimiter is guessed from the file's first lines, enough to pass over a block of
// comments above the data.
constexpr long kGuessLines = 64;

// The column proposal looks at the file's third line, or its last one when it has fewer; none
// for a file without lines (or one that cannot be read).
std::optional<std::string> proposalLine(const Array& aPoda) {
    const Array lines = fReadArray1(aPoda.get(kPlotDataFile).strOr(""), 3);
    if (lines.empty()) return std::nullopt;
    return lines[lines.size()].str();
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
std::string wrongColumnsPlace(const Array& aPoda, const Array& table, const Array& xColumns,
                              const Array& yColumns) {
    const std::string file = aPoda.get(kPlotDataFile).strOr("");
    const long header = plot_detail::headerLineCount(aPoda);
    const plot_detail::SplitLine first =
        plot_detail::splitLineOf(descriptionDelimiter(aPoda), table.get(1));
    if (!plot_detail::hasData(table)) {
        return plot_detail::rowsPlace(file, header, table.size(),
                                      table.empty() ? 0 : table[1].elements().size(), first);
    }
    return plot_detail::columnPlace(file, fAraConcatenate(xColumns, yColumns), header + 1,
                                    table[1].elements().size(), false, first);
}

}  // namespace

void fSuperPlotDelimiter(Array aPoda) {
    // A blank, or any other character, is a delimiter of its own.
    const Value& delimiter = aPoda.get(kPlotDelimiter);
    if (!delimiter.isNil() && !(delimiter.isText() && delimiter.text().empty())) return;
    // The lines that hold data tell it, not a comment or a header above them; a file whose
    // lines no candidate splits keeps the guess from its third line.
    const Array lines = fReadArray1(aPoda.get(kPlotDataFile).strOr(""), kGuessLines);
    if (const std::optional<std::string> guess =
            plot_detail::guessDelimiter(plot_detail::dataLinesOf(lines))) {
        aPoda[kPlotDelimiter] = *guess;
    } else if (const std::optional<std::string> line = proposalLine(aPoda)) {
        aPoda[kPlotDelimiter] = fDelimiter(*line);
    }
}

void fSuperPlotStolpAzur(Array aPoda) {
    const std::optional<std::string> line = proposalLine(aPoda);
    if (!line) return;
    const std::string delimiter = aPoda.get(kPlotDelimiter).strOr("");
    aPoda[kPlotXColumns] = "1" + delimiter;
    const std::size_t fields = fLine2Array(*line, descriptionDelimiter(aPoda)).size();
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
    DataEnd end;
    fSuperPlotVnesi(aPoda, aXYval, &end);
    Array xColumns, yColumns;
    fSuperPlotStolpAr(aPoda, xColumns, yColumns);
    if (!fSuperPlotStolpArCheck(aXYval, xColumns, yColumns)) {
        plot_detail::wrongColumnsError(wrongColumnsPlace(aPoda, aXYval, xColumns, yColumns));
        // The set-up and the reading may have changed the column lists, the delimiter, the
        // title and the labels: the fields show them, or their next key would write the old
        // texts back.
        plot_detail::rebuildForm(oDlg, aPoda);
        return;
    }
    convertValueTable(aPoda, aXYval, xColumns, yColumns);
    fSuperPlotMinMaxAzur(aPoda, oDlg, aXYval);
    plot_detail::tellReading(file.str(), end);
}
