/*
 * Shows values in message boxes for tracing, and joins the elements of an array into one text.
 * Both trace functions build their heading in traceHeading, and showTrace also returns the part
 * after the heading, so a caller can use the same text that was shown.
 */
#include "platform/gui/gui.h"
#include "platform/runtime/runtime.h"
#include "ulk2win/convert/convert.h"

namespace {

std::string traceHeading(const Value& cStr) {
    return "fxMsgA():" + fType2Char(cStr) + ":";
}

}  // namespace

namespace detail {

std::string showTrace(const Value& cStr, std::span<const Value> pairs) {
    std::string shown;
    // Names stand at even positions, each followed by its value. A Nil name drops its value too,
    // and a last name without a value gets a default Value() instead of a read past the span.
    for (std::size_t k = 0; k < pairs.size(); k += 2) {
        const Value& name = pairs[k];
        if (name.isNil()) continue;
        shown += ',';
        shown += fType2Char0(name);
        shown += '=';
        shown += fType2Char(k + 1 < pairs.size() ? pairs[k + 1] : Value());
    }
    MsgBox(traceHeading(cStr) + shown);
    return shown;
}

void showShortTrace(const Value& cStr) {
    MsgBox("FXMSGB");
    MsgBox(traceHeading(cStr));
}

}  // namespace detail

std::string fAra2Str(const Array& aAra) {
    std::string joined;
    for (const Value& element : aAra)
        joined += fType2Char(element);
    return joined;
}

// A trace of the decimal places of a number's default text, kept with the other traces.
double fVal2ValZero(double xValue) {
    const std::string numberText = STR(xValue);
    const std::size_t point = RAT(".", numberText);
    const std::string zero = "0." + std::string(point > 2 ? point - 2 : 0, '0');
    MsgBox("fVal2ValZero(xValue),nDeci,xValue,yValue=" + STR(static_cast<double>(point)) +
           fType2Char(xValue) + fType2Char(zero));
    return VAL(zero);
}
