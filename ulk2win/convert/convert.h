// Conversion and message utilities: the status-line writer and its colour letters, the
// readable text of any value and its reading back, the debug trace, numeric data cells and the
// delimiter guess, fixed-width texts and string cleaners.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/gui/gui.h"

// ---- Status line --------------------------------------------------------------------------

// Shows a text in the status line (the last child of the main window, window 1) in the colour
// of `ColorLetters` (NIL: "B", dark blue), and gives the text it replaced. With cMessage NIL the
// text is the current one followed by cMessageAdd; with all three NIL nothing changes. A text
// longer than one line takes as many as it needs, up to a third of the main window's drawing
// area, the status line growing upward. Without a main window it does nothing and gives "".
std::string fxMsg(const Value& cMessage = {}, const Value& cColor = {},
                  const Value& cMessageAdd = {});

// The palette colour of text-mode colour letters ("N", "B", "G", "BG", "R", "RB", "GR", "W",
// bright with "+"), or nFor when they name none.
int fColorPretvorba(std::string_view cFor, int nFor);

// {foreground, background} of a pair of colour letters "fore/back"; {1, 0} for NIL or blanks,
// -3 and -2 for letters that name no colour.
Array fCli2XbaC(const Value& cCliC);

// Sets the caption of oParent's child named nName to cMessage and gives the caption it had;
// "" when cMessage is NIL or no child has the name.
std::string fxMsg1(const Ref<XbpWindow>& oParent, const Value& nName, const Value& cMessage);

// ---- Value text and reading back ----------------------------------------------------------

// The readable text of any value, ending in one blank: NIL "NIL", a text itself, a number
// its trimmed default text, a date in the date format, a logical ".T." or ".F.", an object
// or a code block nothing, an array the texts of its elements one after another. `cIn` is
// not used. `cCom`, when given, receives the type description ("Type=N:12"); a code block
// leaves it as it was. `nMest` pads with blanks or cuts to that many characters.
std::string fType2Char(const Value& xIn, const Value& cIn = Value(), std::string* cCom = nullptr,
                       std::optional<int> nMest = std::nullopt);
// As fType2Char without the closing blank; an array gives its first element's text and an
// empty array an empty text.
std::string fType2Char0(const Value& xIn, const Value& cIn = Value(), std::string* cCom = nullptr,
                        std::optional<int> nMest = std::nullopt);
// As fType2Char0, with a number right-aligned in `nMest` characters with `nDec` decimals
// (the trimmed default text when no width is given) and a date as "yyyymmdd".
std::string fType2CharL(const Value& xIn, std::string* cCom = nullptr,
                        std::optional<int> nMest = std::nullopt,
                        std::optional<int> nDec = std::nullopt);
// The value that `cIn` stands for, read as the type of the template `xIn`.
Value fChar2Type(const Value& xIn, std::string_view cIn);

// ---- Debug trace --------------------------------------------------------------------------

namespace detail {
inline bool traceOn(const Value& nFlag) {
    return nFlag.isNumber() && nFlag.num() != 0;
}
std::string showTrace(const Value& cStr, std::span<const Value> pairs);
void showShortTrace(const Value& cStr);
}  // namespace detail

// Shows the label and up to twenty name-value pairs in a message box when `nFlag` is a
// number other than 0 and returns the pairs' text (",name=value ..."); with the flag NIL or
// 0 it returns "" at once, looking at nothing else. A pair whose name is NIL is left out.
template <class... P>
std::string fxMsgA(const Value& nFlag = Value(), const Value& cStr = Value(), const P&... pairs) {
    static_assert(sizeof...(P) <= 40, "a trace shows at most twenty name-value pairs");
    if (!detail::traceOn(nFlag)) return {};
    const Value values[] = {Value(pairs)..., Value()};
    return detail::showTrace(cStr, std::span<const Value>(values, sizeof...(P)));
}

// The short trace: shows its own name and then the label alone; the values are not used.
// Returns "".
template <class... P>
std::string fxMsgB(const Value& nFlag = Value(), const Value& cStr = Value(), const P&...) {
    static_assert(sizeof...(P) <= 20, "the short trace takes at most twenty values");
    if (detail::traceOn(nFlag)) detail::showShortTrace(cStr);
    return {};
}

// The readable texts of the array's elements joined in order.
std::string fAra2Str(const Array& aAra);

// Zero, read from a text built from the position of the decimal point in the default number
// text of `xValue`; shows that text in a message box on every call.
double fVal2ValZero(double xValue);

// ---- Numeric data cells and delimiter guess -----------------------------------------------

// A data cell read as a number: a decimal mantissa, optionally an exponent after the marker
// d, D, e or E (chosen by letter in that order, not by position). Without `lLog` a text that
// is no number reads as 0; with `lLog` the result is the signed base-10 logarithm and NIL
// (nullopt) stands for every cell whose value is zero. `nRound` rounds to that many decimals.
std::optional<double> fNumStrExp2ValA(std::string_view cStr,
                                      std::optional<int> nRound = std::nullopt, bool lLog = false);
// A graph's data cell read as fNumStrExp2ValA reads it without rounding, into `number`; false
// for a gap: a text that holds no number (no digit after its blanks and sign, before or after
// the decimal point: "abc", "n/a", ".", "-"), and under the logarithm a value of zero. A text
// that starts with a number keeps that number ("12abc" is 12).
bool dataCellNumber(std::string_view text, bool lLog, double& number);
// The number of a plain decimal cell: its digits as one whole number, and its decimals.
struct PlainDecimal {
    std::uint64_t digits = 0;
    int decimals = 0;
    bool negative = false;
    // The number as fNumStrExp2ValA reads the cell: the exact quotient of the digits by
    // 10^decimals.
    double value() const;
};
// A cell that is a plain decimal (blanks, a sign, at most 15 digits with a decimal point
// among them, blanks), read in one pass; false for every other text, which the general readers
// take. Most cells of a data file are such.
bool plainDecimalCell(std::string_view text, PlainDecimal& decimal);
// The plain decimal with a decimal comma at the start of [p, end), as readPlainDecimal reads one
// with a point, its comma between two digits where it has one; the position after it, or null.
const char* readCommaDecimal(const char* p, const char* end, PlainDecimal& decimal);
// A plain decimal written with a decimal comma between two digits ("0,41", " -19,1 "), read as
// plainDecimalCell reads the same text with a point in place of the comma; false for every
// other text (also "5," and ",5").
bool commaDecimalCell(std::string_view text, PlainDecimal& decimal);
// The plain decimal at the start of [p, end) (a sign, digits with a decimal point among them,
// at least one and at most 15), nothing skipped before it; the position after it, or null when
// the text does not start with one.
const char* readPlainDecimal(const char* p, const char* end, PlainDecimal& decimal);
// A fixed-width cell of `nSir` characters whose last `nExpLen` characters hold the exponent.
double fNumStrExp2Val(std::string_view cStr, int nSir, int nExpLen,
                      std::optional<int> nRound = std::nullopt);
// The field delimiter of a data line: TAB over ":" over ";" over "," over the blank.
std::string fDelimiter(std::string_view cLine);

// ---- Fixed-width text ---------------------------------------------------------------------

// Trimmed, then padded with blanks on the right or cut to its first `nCar` characters.
std::string fLeft(std::string_view cNamIn, int nCar);
// Trimmed, then padded with blanks on the left or cut to its last `nCar` characters.
std::string fRight(std::string_view cNamIn, int nCar);
// Not trimmed; padded with blanks on the right or cut to its first `nLen` characters.
std::string fArranLength(std::string_view cIn, int nLen);
// The first `nLen` characters blanked (a shorter text becomes `nLen` blanks).
std::string fLeftEmptyString(std::string_view cString, int nLen);
// Cut before its first digit and padded with blanks to its own length.
std::string fOklestN(std::string_view xSifrant);
// The fields of a fixed-width line whose flag in `aCheck` is true, joined in order; the
// widths are in `aFieldL`. An empty `aCheck` gives the whole line.
std::string fSubStr(std::string_view cLine, const Array& aCheck, const Array& aFieldL);

// ---- String cleaners ----------------------------------------------------------------------

std::string fxStrTrTild(std::string_view cIn);   // removes "~" and blanks
std::string fxStrTrTildA(std::string_view cIn);  // removes "~"
std::string fOklS(std::string_view cIn);         // removes the digits 1 to 9 and "."
// These return a value that is not a text unchanged.
Value fClearStringCD(const Value& xValue);       // removes "," and "."
Value fClearCrLf(const Value& xValue);           // removes codes 10, 13, 236
Value fClearMemoString(const Value& xValue);     // removes codes 26, 141, 143, 236
Value fClearMemoStringA13(const Value& xValue);  // removes codes 26, 141, 143, 236
Value fClearMemoStringA(const Value& xValue);    // removes codes 10, 13, 26, 141, 143, 236

// `cStrIn` with `cDodaj` appended when it does not already end with it.
std::string fDodajSlash(std::string_view cStrIn, std::string_view cDodaj);

// ---- Array fillers ------------------------------------------------------------------------

// Sets every element to `cSpace`; returns the same array.
Array fInitArr1(Array aNameLoc, const Value& cSpace);
// Sets every NIL element of a two-dimensional array to `cSpace`, over the columns of the
// first row; returns the same array.
Array fInitArr2(Array NameLoc, const Value& cSpace);

// ---- Hexadecimal digits and character scramble --------------------------------------------

// The value 0 to 15 of the hexadecimal digit that begins cHex ("0" to "9", "A" to "F", upper
// case only); any other character gives 0.
int fcHex2Dec1(std::string_view cHex);
// The whole number whose bytes, lowest first, are the character codes of cHex; 0 for "".
double fcHex2Dec(std::string_view cHex);
// The trimmed text's letters (A to Z, a to z), digits, "." and "_", in reverse order, each
// as the character of code (code + 4) * 2; every other character is dropped. "" for NIL.
std::string ENCODE(const Value& in_string);
// The text that ENCODE scrambled into the trimmed in_string; a character that ENCODE cannot
// have made is dropped. "" for NIL.
std::string DECODE(const Value& in_string);

// ---- Code-page letter tables --------------------------------------------------------------
//
// The ten national letters (Z, S, C with caron, C with acute, D with stroke, capital and
// small) between code page 1250 and the 7-bit national code, in which @ [ ^ ] \ ` { ~ } |
// stand for them.

// A text with the national letters of code page 1250 replaced by their 7-bit characters; an
// array converted in place at every depth and returned; any other value unchanged.
Value f1250Cp2Cp7Bit(const Value& cIn);
// The same in the other direction.
Value f7Bit2Cp1250(const Value& cIn);
// A 7-bit text with each national letter written as its base letter and a mark code: 250
// (caron, stroke) or 251 (acute).
std::string Nasi_not3(std::string_view kaj);

// ---- Date and time texts ------------------------------------------------------------------
//
// A compact date text is "yyyymmdd" (DTOS); the functions that take one read its parts by
// position and check nothing else. The time text is TIME's "hh:mm:ss".

// True when the number read from cDate lies from 0 to 21000000.
bool fIsDate(std::string_view cDate);
// True when the trimmed text holds only digits and "." (also when it is empty).
bool fIsNumer(std::string_view cNumeri);
// True for a "dd.mm.yyyy" text with day 1 to 31, month 1 to 12 and year 1901 to 2050.
// Otherwise "Error, date not correct!Date:" and the text go red to the status line, after the
// error tone when the variable `lpbeep` holds true (a missing one counts as false).
bool fIsDateX(std::string_view cDate);
// The month's name: "JAN" to "DEC", "ja" to "de" (two letters), "jan" to "dec" (Slovenian);
// blanks of the same width for a number outside 1 to 12.
std::string fMonthN2C(double nMo);
std::string fMonthN2C2(double nMo);
std::string fMonthN2C3(double nMo);
// "01" to "12" for the first Slovenian month name that begins with cMon ("" gives "01"),
// "00" when none does.
std::string fMonth2NC(std::string_view cMon);
// "yymmdd" from "dd/mm/yy": characters 7-8, 4-5 and 1-2.
std::string fDateSlash2YMD(std::string_view cDateIn);
// From month (characters 1-2), day (3-4) and a rest: day "." Slovenian month name " " rest.
std::string fDatumX(std::string_view cDatumIn);
// A compact date text as "24.nov.2005", or as "24.11.2005"; 12 blanks for NIL or an empty text.
std::string fDatumAnsi2Slo(const Value& cDatumIn);
std::string fDatumAnsi2SloMeN(const Value& cDatumIn);
// The days of month nMes (1 to 12) of year nLet; February has 29 in every year divisible by
// 4. 0 for a month outside 1 to 12.
int fDniNaMes(double nLet, double nMes);
// The compact date text nDni days after cDate; a count of 0 or less rebuilds cDate.
std::string fPristejDate(std::string_view cDate, double nDni);
// Day nDan of year nLeto as the two-digit day of the month and the Slovenian month name.
std::string fNum2Datum(double nDan, double nLeto);
// Now: " 5-NOV-2005 14:03:22".
std::string fDate2Sim();
// Now: the date in the date format, a blank and the time text.
std::string fDateAndTime();
std::string fDateAndTimeN();
// Now: a blank, the compact date text, a blank and the time text.
std::string fDateAndTimeA();
// Writes a log file's header through the open handle: " LOG file   :" cLog, " Date &Time :"
// and the time stamp, each line ending in CR LF, then cKom as it is. Returns nLog.
int fGlavaLog(int nLog, std::string_view cLog, std::string_view cKom);
// A file name of today's compact date text, four random capital letters A to Y and ".TXT".
std::string fSlucajIme();
