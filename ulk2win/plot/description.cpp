// The graph description's default sets: start-up, Clear, fill-up and plot time; a description
// file read over the start-up set.
#include <algorithm>

#include "ulk2win/convert/convert.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/plot/plot_internal.h"

namespace {

constexpr std::string_view kDefaultFonts = "6.Tahoma;10.Tahoma";
constexpr std::size_t kCurveColorCount = 15;

Array pair(const Value& x, const Value& y) {
    return Array{x, y};
}

// A member of a pair position that is empty takes its default.
void defaultMember(Array& aPoda, std::size_t pos, std::size_t member, std::string_view value) {
    const Value& pairValue = aPoda.get(pos);
    if (!pairValue.isArray()) return;
    Array members = pairValue.array();
    if (members.size() >= member && EMPTY(members[member])) members[member] = value;
}

// Puts the values of `from` into `to` position by position, nested ones into the arrays `to`
// holds, so that the pairs the form's fields edit stay the ones they edit.
void copyInPlace(const Array& from, Array to) {
    const std::size_t n = std::min(from.size(), to.size());
    for (std::size_t pos = 1; pos <= n; ++pos) {
        if (from[pos].isArray() && to[pos].isArray()) {
            copyInPlace(from[pos].array(), to[pos].array());
        } else {
            to[pos] = from[pos];
        }
    }
}

// A line as a box quotes it: its head, and its control characters as "?", so that the bytes
// of a file that holds no text neither cut the box's text nor move its lines.
std::string quotedLine(std::string_view line) {
    constexpr std::size_t kShown = 40;
    std::string text = LEFT(line, static_cast<long>(kShown));
    std::replace_if(
        text.begin(), text.end(),
        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7f'; }, '?');
    return text + (line.size() > kShown ? "..." : "");
}

}  // namespace

Array fSuperPlotDefaultColors() {
    Array colors;
    colors.reserve(kCurveColorCount + 1);
    for (std::size_t k = 1; k <= kCurveColorCount; ++k)
        colors.push(std::to_string(k));
    colors.push(0);
    return colors;
}

// The blank texts of the scales and axis titles are part of the set: their lengths are what
// the form's fields start with.
Array fSuperPlotStartUp() {
    Array pod(kPlotDescriptionSize);
    pod[kPlotDataFile] = "";
    pod[kPlotXColumns] = "1";
    pod[kPlotYColumns] = "2";
    pod[kPlotSkipLines] = "0";
    pod[kPlotDelimiter] = ",";
    pod[kPlotPictureSize] = pair("600", "500");
    pod[kPlotOffset] = pair("0", "0");
    pod[kPlotAxesOffset] = pair("30", "30");
    pod[kPlotScaleFrom] = pair(" ", " ");
    pod[kPlotScaleTo] = pair("  ", "   ");
    pod[kPlotScaleStep] = pair(" ", "  ");
    pod[kPlotLog] = pair(false, false);
    pod[kPlotAxisTitles] = pair("   ", "    ");
    pod[kPlotGraphTitle] = "";
    pod[kPlotCurveLabels] = "";
    pod[kPlotFonts] = kDefaultFonts;
    pod[kPlotCaptureFile] = "Graf.JPG";
    pod[kPlotConnectPoints] = true;
    pod[kPlotCapturePicture] = true;
    pod[kPlotMarkers] = true;
    pod[kPlotXAsString] = false;
    pod[kPlotGridLines] = true;
    pod[kPlotReadFromFile] = pair(false, true);
    pod[kPlotPrintCurvesSeparately] = false;
    pod[kPlotSpline] = true;
    pod[kPlotClipboard] = true;
    pod[kPlotHistogram] = false;
    pod[kPlotUncertainty] = false;
    pod[kPlotDoubleGraph] = false;
    pod[kPlotLinearInterpolation] = false;
    pod[kPlotCurveColors] = fSuperPlotDefaultColors();
    pod[kPlotThickLine] = false;
    pod[kPlotPrintPictureSize] = false;
    pod[kPlotOneLineType] = false;
    pod[kPlotSelectPoints] = false;
    pod[kPlotXYPairs] = false;
    return pod;
}

Array fSuperPlotClear(Array aPoda) {
    Array clear = fSuperPlotStartUp();
    clear[kPlotXColumns] = "";
    clear[kPlotYColumns] = "";
    clear[kPlotDelimiter] = "";
    clear[kPlotAxesOffset] = pair("30", "25");
    clear[kPlotMarkers] = false;
    clear[kPlotGridLines] = false;
    clear[kPlotReadFromFile] = pair(true, true);
    clear[kPlotSpline] = false;
    const std::size_t n = std::min(aPoda.size(), kPlotDescriptionSize);
    for (std::size_t pos = 1; pos <= n; ++pos)
        aPoda[pos] = clear[pos];
    return aPoda;
}

// The system never makes a description of fewer than 28 positions; should one come, the
// positions before 29 take their start-up values, so that every position has its type.
Array fSuperPlotFillUp(Array aPoda) {
    const Array startUp = fSuperPlotStartUp();
    for (std::size_t pos = aPoda.size() + 1; pos <= kPlotDescriptionSize; ++pos) {
        if (pos < kPlotDoubleGraph) {
            aPoda.push(startUp[pos]);
        } else if (pos == kPlotCurveColors) {
            aPoda.push(fSuperPlotDefaultColors());
        } else {
            aPoda.push(pos == kPlotPrintPictureSize);
        }
    }
    return aPoda;
}

bool readDescriptionFile(const std::string& file, Array aPoda, bool tellRead) {
    Array read = fSuperPlotStartUp();
    const SettingsArrayRead got = readSettingsArrayFile(file, read);
    if (!got.read) return false;
    copyInPlace(read, aPoda);
    if (got.lines < got.leaves) {
        fxMsg(" Warning, " + file + " holds " + std::to_string(got.lines) + " of the " +
                  std::to_string(got.leaves) + " lines of a graph description, the other " +
                  std::to_string(got.leaves - got.lines) + " take their defaults! ",
              "R");
    } else if (tellRead) {
        fxMsg("Graph description read from " + file);
    }
    return true;
}

std::optional<std::string> whyNoDescription(const std::string& file, const Array& aPoda) {
    const SettingsArrayFit fit = settingsArrayFit(file, aPoda);
    if (fit.fits) return std::nullopt;
    if (fit.line == 0) {
        return file + " has " + std::to_string(fit.lines) + (fit.lines == 1 ? " line" : " lines") +
               ", a description has more";
    }
    return "Line " + std::to_string(fit.line) + " of " + file + " holds \"" + quotedLine(fit.text) +
           "\" where a description holds .T. or .F.";
}

Array fSuperPlotPlotDefault(Array aPoda) {
    defaultMember(aPoda, kPlotPictureSize, 1, "600");
    defaultMember(aPoda, kPlotPictureSize, 2, "500");
    defaultMember(aPoda, kPlotOffset, 1, "0");
    defaultMember(aPoda, kPlotOffset, 2, "3");
    defaultMember(aPoda, kPlotAxesOffset, 1, "30");
    defaultMember(aPoda, kPlotAxesOffset, 2, "25");
    // Tested by length: a blank or a TAB is a delimiter of its own.
    if (LEN(aPoda[kPlotDelimiter]) == 0) aPoda[kPlotDelimiter] = " ";
    if (EMPTY(aPoda[kPlotFonts])) aPoda[kPlotFonts] = kDefaultFonts;
    return aPoda;
}

Array plot_detail::graphFonts(const Array& aPoda) {
    const Value& fonts = aPoda.get(kPlotFonts);
    return fLine2Array(EMPTY(fonts) ? std::string(kDefaultFonts) : fonts.strOr(""), ";");
}

std::string descriptionDelimiter(const Array& aPoda) {
    const Value& delimiter = aPoda.get(kPlotDelimiter);
    return delimiter.isText() && !delimiter.text().empty() ? delimiter.str() : " ";
}

namespace plot_detail {

double numberValue(const Value& v) {
    if (v.isText()) return VAL(v.text());
    return v.numOr(0);
}

bool flagAt(const Array& aPoda, std::size_t pos, std::size_t member) {
    const Value& v = member == 0 ? aPoda.get(pos) : memberAt(aPoda, pos, member);
    return v.logicalOr(false);
}

const Value& memberAt(const Array& aPoda, std::size_t pos, std::size_t member) {
    static const Value kNil;
    const Value& v = aPoda.get(pos);
    return v.isArray() ? v.array().get(member) : kNil;
}

std::string fileNameAt(const Array& aPoda, std::size_t pos) {
    return writtenFileName(aPoda.get(pos).strOr(""));
}

}  // namespace plot_detail
