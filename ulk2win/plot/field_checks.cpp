// The form's fields that a graph is drawn from, looked at before anything is read or drawn: a
// scale that holds no number or cannot span an axis, a font without a size or one larger than a
// page holds a graph in, a skip count, a colour number or a picture size that holds letters
// would otherwise give a graph of what the user never typed. An empty field keeps the default
// it always stood for.
#include <algorithm>
#include <cmath>

#include "ulk2win/files/files.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/plot/plot_internal.h"

using plot_detail::memberAt;
using plot_detail::trimmed;

namespace {

constexpr std::string_view kFontField = "Font(Title;Numer.)";

// What the axes read whole: "5abc" would be read as 5, and an exponent only after E or e.
bool isScaleNumber(std::string_view text) {
    return plot_detail::numberField(text, "Ee");
}

// Appended piece by piece, which g++ 12 at -O3 does not take for an oversized copy.
std::string quoted(std::string_view text) {
    std::string q(1, '"');
    q += text;
    q += '"';
    return q;
}

// One value of a scale as the graph takes it, and the form's field it comes from.
struct ScaleValue {
    std::string field;  // "X From", "Y Increment"
    std::string text;   // the field's text, all of it
    std::string part;   // what of it the value is read from, trimmed
    bool empty = false;
    bool number = false;
    double value = 0;
};

ScaleValue scaleValueOf(std::string field, const Value& member, std::string_view part) {
    ScaleValue v{std::move(field), member.isText() ? member.str() : std::string(),
                 std::string(trimmed(part))};
    if (member.isNumber()) {
        v.number = std::isfinite(member.num());
        v.value = member.num();
        v.part = ALLTRIM(STR(v.value));
        return v;
    }
    v.empty = v.part.empty();
    if (v.empty) return v;
    v.value = scaleValue(v.part);
    v.number = isScaleNumber(v.part) && std::isfinite(v.value);
    return v;
}

// The values of one axis, and how the boxes name it.
struct AxisValues {
    std::string axis;  // "the X", "the Y", "the upper graph's Y", "the lower graph's Y"
    std::vector<ScaleValue> values;
    bool half = false;  // the Y axis of one graph of a double graph
};

constexpr std::pair<PlotDescriptionPos, const char*> kScaleFields[] = {
    {kPlotScaleFrom, "From"}, {kPlotScaleTo, "To"}, {kPlotScaleStep, "Increment"}};
// What the lower graph's axis takes from a field that gives it no part of its own.
constexpr double kLowerDefaults[] = {0, 1, 1};

// The three values of axis `member` (1 X, 2 Y): `part` 0 takes each field whole, 1 and 2 the
// parts of a double graph's Y text "upper;lower" (empty parts left out, as the graph splits
// it); a field without two parts gives the upper graph what it holds and the lower graph its
// default, which is looked at with the parts the user typed: "5;-5" beside a To of 5 leaves the
// lower graph an axis from -5 to 1.
AxisValues axisValues(const Array& aPoda, std::size_t member, std::size_t part) {
    const std::string name = member == 1 ? "X" : "Y";
    constexpr const char* kGraphs[] = {"the ", "the upper graph's ", "the lower graph's "};
    AxisValues axis{kGraphs[part] + name, {}, part != 0};
    for (std::size_t k = 0; k < std::size(kScaleFields); ++k) {
        const Value& field = memberAt(aPoda, kScaleFields[k].first, member);
        std::string caption = name + " " + kScaleFields[k].second;
        const Array parts = part != 0 ? fLine2Array(field.strOr(""), ";") : Array();
        if (part == 2 && parts.size() < 2) {
            axis.values.push_back(scaleValueOf(std::move(caption), kLowerDefaults[k], ""));
            continue;
        }
        const std::string text = parts.empty() ? field.strOr("") : parts[part].str();
        axis.values.push_back(scaleValueOf(std::move(caption), field, text));
    }
    return axis;
}

void addOnce(std::vector<std::string>& list, std::string item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(std::move(item));
}

std::string joined(const std::vector<std::string>& sentences) {
    std::string text;
    for (const std::string& sentence : sentences)
        text += (text.empty() ? "" : " ") + sentence;
    return text;
}

// "The Scale field X From" or "The Scale fields X From and Y To", after the box the fields
// stand in, and the verb that follows.
std::string fieldsSentence(std::string_view box, const std::vector<std::string>& fields,
                           std::string_view one, std::string_view many) {
    const bool several = fields.size() > 1;
    return "The " + std::string(box) + (several ? " fields " : " field ") +
           plot_detail::listText(fields) + std::string(several ? many : one);
}

// The fields of one box that hold no number, or one beyond a double's range, each named with
// what it holds.
struct UnreadFields {
    std::vector<std::string> notNumbers;  // X From ("abc")
    std::vector<std::string> beyond;

    bool none() const { return notNumbers.empty() && beyond.empty(); }

    // Whether `v` is empty or a number; else it is named.
    bool take(const ScaleValue& v) {
        if (v.empty || v.number) return true;
        addOnce(isScaleNumber(v.part) ? beyond : notNumbers, v.field + " (" + quoted(v.text) + ")");
        return false;
    }

    // `form` shows how the box's numbers are written, `holder` what holds them.
    void tell(std::vector<std::string>& told, std::string_view box, std::string_view form,
              std::string_view holder) const {
        if (!notNumbers.empty()) {
            told.push_back(
                fieldsSentence(box, notNumbers, " holds no number!", " hold no numbers!") + " " +
                std::string(form));
        }
        if (!beyond.empty()) {
            told.push_back(fieldsSentence(box, beyond, " holds a number", " hold numbers") +
                           " beyond the largest number " + std::string(holder) + " can hold!");
        }
    }
};

// What is wrong with the scales, each kind in the words of the form.
struct ScaleFaults {
    UnreadFields unread;
    std::vector<std::string> empty;  // X From
    // The renderer cannot span an axis of equal ends or of a zero step: "X From and X To both
    // hold 5: the X axis has no length", "Y Increment holds 0: the Y axis has no step".
    std::vector<std::string> flat;
    bool equalEnds = false;  // one of them has no length
    // The axes among them that both graphs share, and the halves of a double graph.
    int flatAxes = 0;
    int flatHalves = 0;
    // An axis runs from From up to To by steps of its Increment; a reversed scale or a
    // negative step drew a mirrored axis of one tick, or a line where the step was fine.
    std::vector<std::string> backward;

    // The fields that hold no number come first: the ends and the step are looked at only
    // where the axis has all three.
    void look(const AxisValues& axis) {
        bool readable = true;
        for (const ScaleValue& v : axis.values)
            readable = unread.take(v) && readable;
        if (!readable) return;
        const std::size_t flatBefore = flat.size();
        lookAtEnds(axis.axis, axis.values[0], axis.values[1]);
        lookAtStep(axis.axis, axis.values[2]);
        if (flat.size() > flatBefore) ++(axis.half ? flatHalves : flatAxes);
    }

    void lookAtEnds(const std::string& axis, const ScaleValue& from, const ScaleValue& to) {
        if (from.value < to.value) return;
        // An empty field is read as 0: it is the one to fill.
        if (from.empty || to.empty) {
            if (from.empty) addOnce(empty, from.field);
            if (to.empty) addOnce(empty, to.field);
        } else if (from.value == to.value) {
            equalEnds = true;
            flat.push_back(from.field + " and " + to.field + " both hold " + from.part + ": " +
                           axis + " axis has no length!");
        } else {
            backward.push_back(from.field + " (" + from.part + ") lies above " + to.field + " (" +
                               to.part + "): " + axis + " axis runs from From up to To!");
        }
    }

    void lookAtStep(const std::string& axis, const ScaleValue& step) {
        if (step.value > 0) return;
        if (step.empty) {
            addOnce(empty, step.field);
        } else if (step.value == 0) {
            flat.push_back(step.field + " holds " + step.part + ": " + axis + " axis has no step!");
        } else {
            backward.push_back(step.field + " holds " + step.part +
                               ": the increment is the distance between ticks, above 0!");
        }
    }

    // Whether the one half of a double graph that cannot be spanned is all that is wrong: the
    // other half is drawn without it, as the graph window always drew it.
    bool leaveOneHalf() const {
        return flatHalves == 1 && flatAxes == 0 && unread.none() && empty.empty() &&
               backward.empty();
    }

    // Whether Min,Max mends what is wrong with the scales: it writes them from the data.
    bool minMaxMends() const { return !empty.empty() || !flat.empty() || !backward.empty(); }

    std::string text() const {
        std::vector<std::string> told;
        unread.tell(told, "Scale", "A scale is written in numbers, as 10, -2.5 or 1E3.", "a scale");
        if (!empty.empty())
            told.push_back(fieldsSentence("Scale", empty, " is empty!", " are empty!"));
        // The box the graph window used to show of equal ends, followed by where they are.
        if (equalEnds) told.emplace_back("xMin=xMax OR yMin=yMax!");
        told.insert(told.end(), flat.begin(), flat.end());
        told.insert(told.end(), backward.begin(), backward.end());
        if (minMaxMends()) told.emplace_back("Min,Max fills the scales from the data.");
        return joined(told);
    }
};

ScaleFaults scaleFaults(const Array& aPoda) {
    ScaleFaults faults;
    const bool doubleGraph = plot_detail::flagAt(aPoda, kPlotDoubleGraph);
    faults.look(axisValues(aPoda, 1, 0));
    faults.look(axisValues(aPoda, 2, doubleGraph ? 1 : 0));
    if (doubleGraph) faults.look(axisValues(aPoda, 2, 2));
    return faults;
}

// The largest size of a graph's fonts, in points. Around its plot a graph stands four lines of
// text, the title, the X labels and the X title, with the Y labels and the Y title beside it:
// in fonts of 100 points an A4 page keeps a plot 74 by 153 mm upright and 161 by 66 mm across
// (a Letter page much the same); at 144 points one 3 mm high across, and from 160 points none.
constexpr double kLargestGraphPoints = 100;

// A font the graph can draw with: a size above 0 in whole points, a point, a face.
bool isFontName(std::string_view font) {
    const std::size_t dot = font.find('.');
    if (dot == std::string_view::npos) return false;
    const std::string_view size = trimmed(font.substr(0, dot));
    if (size.empty() || !std::all_of(size.begin(), size.end(), plot_detail::isDigit)) return false;
    return plot_detail::fontPoints(font) > 0 && !trimmed(font.substr(dot + 1)).empty();
}

// The fonts as the graph splits the field; its default stands in for an empty one. Their sizes
// are looked at where all of them are fonts.
std::string fontFaults(const Array& aPoda) {
    const Value& field = aPoda.get(kPlotFonts);
    if (!field.isText() || EMPTY(field)) return {};
    const Array fonts = fLine2Array(field.text(), ";");
    std::vector<std::string> wrong;
    std::vector<std::string> large;
    for (const Value& font : fonts) {
        if (!isFontName(font.text())) {
            addOnce(wrong, quoted(TRIM(font.text())));
        } else if (plot_detail::fontPoints(font.text()) > kLargestGraphPoints) {
            addOnce(large, quoted(TRIM(font.text())));
        }
    }
    // Appended piece by piece, as quoted() is.
    std::string held = "The field ";
    held += kFontField;
    held += " holds ";
    held += quoted(field.text());
    held += ", ";
    if (fonts.empty() || !wrong.empty()) {
        const std::string what = wrong.empty()
                                     ? "no font"
                                     : "and " + plot_detail::listText(wrong) +
                                           (wrong.size() == 1 ? " is no font" : " are no fonts");
        return held + what + "! A font is its size, a point and its face, as \"10.Arial\".";
    }
    if (large.empty()) return {};
    const std::string largest = ALLTRIM(STR(kLargestGraphPoints));
    return held + "and " + plot_detail::listText(large) + (large.size() == 1 ? " is" : " are") +
           " beyond the largest size, " + largest +
           " points! A page holds a graph with fonts of "
           "1 to " +
           largest + " points, as \"10.Arial\".";
}

bool isWhole(double value) {
    return value == std::floor(value);
}

// The header lines are counted in whole lines from 0 up: letters, a fraction or a negative
// count were read as a count the user never typed, and a count beyond the largest as none.
std::string skipFaults(const Array& aPoda) {
    const Value& field = aPoda.get(kPlotSkipLines);
    const ScaleValue v = scaleValueOf("Skip lines", field, field.strOr(""));
    if (v.empty) return {};
    const std::string held =
        "The field Skip lines holds " + quoted(field.isText() ? v.text : v.part);
    // 1E400 is a number too, read as one beyond every double.
    if (isScaleNumber(v.part) && v.value > plot_detail::kMostSkippedLines) {
        return held + ", beyond the largest count of lines, " +
               ALLTRIM(STR(plot_detail::kMostSkippedLines)) + "!";
    }
    if (v.number && v.value >= 0 && isWhole(v.value)) return {};
    return held +
           ", no count of lines! Skip lines counts the lines above the data in whole numbers, "
           "as 0 or 3.";
}

// A curve's colour field names an entry of the palette beside it.
constexpr std::size_t kColorFields = 15;
constexpr double kPaletteEntries = 16;

std::string colorFaults(const Array& aPoda) {
    const Value& list = aPoda.get(kPlotCurveColors);
    if (!list.isArray()) return {};
    std::vector<std::string> wrong;
    for (std::size_t k = 1; k <= kColorFields; ++k) {
        const Value& field = list.array().get(k);
        if (!field.isText()) continue;
        const ScaleValue v = scaleValueOf(std::to_string(k) + ".", field, field.text());
        if (v.empty || (v.number && isWhole(v.value) && v.value >= 1 && v.value <= kPaletteEntries))
            continue;
        wrong.push_back(v.field + " (" + quoted(v.text) + ")");
    }
    if (wrong.empty()) return {};
    return fieldsSentence("Colors/Curve", wrong, " holds no color number!",
                          " hold no color numbers!") +
           " A curve's color is the number of an entry of the list beside it, from 1 to 16.";
}

// The rows of the Advanced dialog's Picture box, and what each of their numbers is.
struct PictureRow {
    PlotDescriptionPos pos;
    const char* caption;
    double least;      // the smallest number the row takes
    const char* rule;  // why, after "X Size holds 0: "
};
constexpr PictureRow kPictureRows[] = {
    {kPlotPictureSize, "Size", 1, "a picture's width and height are 1 or more!"},
    {kPlotOffset, "Offset", 0,
     "the offset from the lower left corner of the picture is 0 or more!"},
    {kPlotAxesOffset, "Axes", 0, "the room for the tick labels and titles is 0 or more!"},
};

std::string pictureFaults(const Array& aPoda) {
    UnreadFields unread;
    std::vector<std::string> below;
    for (const PictureRow& row : kPictureRows) {
        for (std::size_t member = 1; member <= 2; ++member) {
            const Value& field = memberAt(aPoda, row.pos, member);
            const ScaleValue v = scaleValueOf(std::string(member == 1 ? "X " : "Y ") + row.caption,
                                              field, field.strOr(""));
            if (!unread.take(v) || v.empty || v.value >= row.least) continue;
            below.push_back("The Picture field " + v.field + " holds " + v.part + ": " + row.rule);
        }
    }
    std::vector<std::string> told;
    unread.tell(told, "Picture", "A picture is measured in pixels, as 600 or 30.",
                "a picture field");
    told.insert(told.end(), below.begin(), below.end());
    return joined(told);
}

}  // namespace

double plot_detail::fontPoints(std::string_view font) {
    return VAL(trimmed(font.substr(0, font.find('.'))));
}

// In the order of the form and then of its Advanced dialog.
plot_detail::FieldJudgement plot_detail::judgeFields(const Array& aPoda, JudgedFields which) {
    std::string skip = skipFaults(aPoda);
    if (which == JudgedFields::Reading) return {skip, !skip.empty()};
    const ScaleFaults scales = scaleFaults(aPoda);
    const bool readable = skip.empty();
    std::vector<std::string> told;
    for (std::string text : {std::move(skip), scales.text(), fontFaults(aPoda), colorFaults(aPoda),
                             pictureFaults(aPoda)}) {
        if (!text.empty()) told.push_back(std::move(text));
    }
    const bool oneHalf = told.size() == 1 && scales.leaveOneHalf();
    const bool refused = !told.empty() && !oneHalf;
    return {joined(told), refused, refused && readable && scales.minMaxMends()};
}

bool plot_detail::fieldsRefused(const Array& aPoda, std::string_view tag, JudgedFields which) {
    const FieldJudgement judged = judgeFields(aPoda, which);
    judged.tell(tag);
    return judged.refused;
}
