/*
 * Turns values into text, and text back into a value of a wanted type. fType2Char writes out a
 * whole array, while fType2Char0 and fType2CharL show only its first element. All three fill cCom,
 * if given, before fitWidth pads or cuts the text to nMest, so the description is not cut with it.
 */
#include <algorithm>

#include "platform/runtime/runtime.h"
#include "ulk2win/convert/convert.h"

namespace {

// STR pads on the left to a fixed width, so the blanks are taken off here.
std::string numberText(double n) {
    return ALLTRIM(STR(n));
}

// The text of a value that is not an array, without the closing blank.
std::string scalarText(const Value& v) {
    switch (v.type()) {
        case Type::Nil:
            return "NIL";
        case Type::Text:
            return v.str();
        case Type::Number:
            return numberText(v.num());
        case Type::Date:
            return DTOC(v.date());
        case Type::Logical:
            return v.logical() ? ".T." : ".F.";
        default:
            return {};
    }
}

// Each element is followed by a blank, and a nested array adds one more after its own elements, so
// the blanks show where it ends.
void appendValueText(std::string& out, const Value& v) {
    if (!v.isArray()) {
        out += scalarText(v);
        out += ' ';
        return;
    }
    for (const Value& element : v.array())
        appendValueText(out, element);
    out += ' ';
}

// The type description: "Type=", the type letter, ":" and the text (an array also names its
// element count). A code block has none.
void describe(std::string* cCom, const Value& v, std::string_view text) {
    // For a code block *cCom keeps whatever the caller had in it.
    if (!cCom || v.isBlock()) return;
    if (v.isArray()) {
        *cCom = "Type=A of " + std::to_string(v.array().size()) + ":" + std::string(text);
        return;
    }
    *cCom = (v.isNil() ? "Type=NIL:" : "Type=" + VALTYPE(v) + ":") + std::string(text);
}

std::string fitWidth(std::string text, std::optional<int> width) {
    // Pads on the right or cuts the end; a negative width gives an empty text.
    if (width) text.resize(static_cast<std::size_t>(std::max(*width, 0)), ' ');
    return text;
}

// An array stands for its first element, which is expected to be a text; an empty array for
// an empty text.
Value firstElementOf(const Value& v) {
    if (!v.isArray()) return v;
    const Array elements = v.array();
    return elements.empty() ? Value("") : elements[1];
}

}  // namespace

std::string fType2Char(const Value& xIn, const Value&, std::string* cCom,
                       std::optional<int> nMest) {
    std::string text;
    if (xIn.isArray()) {
        for (const Value& element : xIn.array())
            appendValueText(text, element);
    } else {
        text = scalarText(xIn);
    }
    // Described before the closing blank is added, so cCom has the text without it.
    describe(cCom, xIn, text);
    text += ' ';
    return fitWidth(std::move(text), nMest);
}

std::string fType2Char0(const Value& xIn, const Value&, std::string* cCom,
                        std::optional<int> nMest) {
    const Value shown = firstElementOf(xIn);
    // An array as first element is opened again, one level per call: {{5, 6}, 7} gives "5".
    std::string text = shown.isArray() ? fType2Char0(shown) : scalarText(shown);
    // The description is of xIn itself, not of the element shown: {5, 6} gives "Type=A of 2:5".
    describe(cCom, xIn, text);
    return fitWidth(std::move(text), nMest);
}

std::string fType2CharL(const Value& xIn, std::string* cCom, std::optional<int> nMest,
                        std::optional<int> nDec) {
    const Value shown = firstElementOf(xIn);
    std::string text;
    if (shown.isNumber() && nMest) {
        // STR sets the number to the right within nMest. Without nMest the number takes the
        // trimmed form below, and nDec has no effect.
        text = nDec ? STR(shown.num(), *nMest, *nDec) : STR(shown.num(), *nMest);
    } else if (shown.isDate()) {
        // DTOS gives year, month and day as digits, so these texts sort by date and do not depend
        // on the date format, as DTOC does.
        text = DTOS(shown.date());
    } else {
        text = shown.isArray() ? fType2Char0(shown) : scalarText(shown);
    }
    describe(cCom, xIn, text);
    return fitWidth(std::move(text), nMest);
}

// Only the type of xIn matters; its value is not used.
Value fChar2Type(const Value& xIn, std::string_view cIn) {
    switch (xIn.type()) {
        case Type::Text:
            return Value(cIn);
        case Type::Number:
            return VAL(cIn);
        case Type::Date:
            return CTOD(cIn);
        case Type::Logical:
            // True needs ".T." in capitals somewhere in the text; anything else, an empty text
            // too, is false.
            return cIn.find(".T.") != std::string_view::npos;
        case Type::Nil:
            return "NIL";
        default:
            return "";
    }
}
