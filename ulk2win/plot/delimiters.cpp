// The delimiter of a data file as the form and the boxes name it, and what the one that Select
// guesses for the file would make of a line that the description's splits wrongly.
#include "ulk2win/files/files.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/plot/plot_internal.h"

namespace {

// Names that the Delimiter field shows for the characters that cannot be seen or typed there,
// and reads back, in any case; "Space" is read too.
constexpr std::string_view kTabName = "TAB";
constexpr std::string_view kBlankName = "Blank";

// The delimiter that Select guesses for the file; empty where its head tells none.
std::string guessedDelimiter(std::string_view file) {
    plot_detail::ShapeRules rules;
    rules.textX = true;
    return plot_detail::fileShapeOf(file, rules).delimiter;
}

}  // namespace

namespace plot_detail {

std::string shownDelimiter(std::string_view delimiter) {
    if (delimiter == "\t") return std::string(kTabName);
    if (delimiter == " ") return std::string(kBlankName);
    return std::string(delimiter);
}

std::string typedDelimiter(std::string_view typed) {
    // A blank typed alone is the blank itself; blanks around a name are not part of it.
    const std::string name = UPPER(ALLTRIM(typed));
    if (name == UPPER(kTabName)) return "\t";
    if (name == UPPER(kBlankName) || name == "SPACE") return " ";
    return std::string(typed);
}

std::string splitAt(std::string_view delimiter) {
    if (delimiter == "\t") return "split at TABs";
    if (delimiter == " ") return "split at blanks";
    return "split at \"" + std::string(delimiter) + "\"";
}

std::string otherDelimiterNote(std::string_view file, const SplitLine& line, std::size_t fields) {
    const std::string other = guessedDelimiter(file);
    if (other.empty() || other == line.delimiter) return {};
    const std::size_t otherFields = dataLineFields(line.text, other).size();
    if (otherFields <= fields) return {};
    return "; " + splitAt(other) + " it has " + std::to_string(otherFields) +
           " fields, and Select on the file guesses the delimiter";
}

bool fileTellsOtherDelimiter(std::string_view file, std::string_view delimiter) {
    const std::string other = guessedDelimiter(file);
    return !other.empty() && other != delimiter;
}

}  // namespace plot_detail
