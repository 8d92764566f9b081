// File and array utilities: the line reader over open files, the column data reader and line
// lists, the settings-array file, the current directory, paths and file names, the array
// functions, the file checks and the confirmation box, tones and the wait, and the file
// dialogs.
//
// Text files end their lines in CR LF or LF alike; a last line without a line end is read, and
// a line is read whole whatever its length. Files are written with CR LF.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/gui.h"
#include "platform/runtime/runtime.h"
#include "ulk2win/convert/convert.h"

// ==== Current directory, paths and file names ==============================================
//
// There are no drive letters here: the current drive is "" and a folder text is a full path
// that ends in "/". Every function that splits a path takes "/" and "\" alike as separators.

// The current directory with a trailing "/", "/" for the root.
std::string fDefDir();
// Makes the folder `cDirec` current (a relative one against the current directory; an empty
// text changes nothing) and returns fDefDir() as it is afterwards.
std::string fSetDefDir(std::string_view cDirec);
// Makes a drive and directory pair current, as CURDRIVE() and CURDIR() gave them; with the
// empty drive the directory is taken from the root. A drive letter cannot be made current
// here and changes nothing. Returns true.
bool fCurDriDir(std::string_view cCurDri, std::string_view cCurDir);
// `cDefDir` (the program's folder when it is empty) made current when it is a folder, and
// returned; otherwise the program's folder, and the current directory is left alone.
std::string f3DefDirA(std::string_view cDefDir);

// The folder part, up to and including the last separator; "" when there is none or for NIL.
std::string fGetDir(const Value& cNameDir);
std::string fGetDirExe(const Value& cNameDir);
std::string FilePath(std::string_view cFile);
std::string fFilePath(const Value& cFile);  // also "" for a text of blanks
// The name and extension after the last separator (the whole text without one).
std::string fOkleFilD(std::string_view cFile);
// fOkleFilD cut before its first ".".
std::string fOkleFil(std::string_view cFile);
// The text after the last "." of fOkleFilD; "" without one or for NIL.
std::string fOkleFilE(const Value& cFile);
// The whole text cut before its last ".", wherever it stands; "" for NIL.
std::string fOkleFilPold(const Value& cFile);
// Folder and name without the extension; NIL for NIL.
Value fOkleFilP(const Value& cFile);
// The text before the first ":", upper-cased; "" without one.
std::string fOkleFilC(std::string_view cFile);
// The text after the first ":"; the whole text without one.
std::string fOkleFilCd(std::string_view cFile);
// The text with "/" appended unless it already ends in a separator.
std::string fDirBackSlash(std::string_view cWrkDirP);
// The first of the names made of characters 1 to 3 of `cInpName`, a number 001 to 999 and
// characters 7 to 10, for which no file exists; "" when all 999 exist.
std::string fCreFilN(std::string_view cInpName);
// The file a name written into a field names: the name as written where a file or folder of
// that name is there (a name may end in a blank), else the name without the blanks around it,
// which a name copied from elsewhere often carries; "" for blanks alone.
std::string writtenFileName(std::string_view written);

// ==== Line reader over open files, and line counting =======================================
//
// The functions that take a handle never open or close it; they only move its position. A
// line is the bytes before its line end (CR LF or LF), nothing converted or trimmed. After the
// file's last LF, an end-of-file mark (CHR(26), else CHR(0)) ends a line too, and reading goes
// on at the second byte after the mark.

// The next line from the handle's position, and the position moved past it and its line end;
// empty at the end of the file or for a handle that is not open. `line_len` is the size of the
// first read; a longer line is read whole.
std::optional<std::string> FREADLINE(int handle, int line_len = 512);
// Reads past `nSkip` lines, or to the end of the file (a negative count reads one line; 0
// none); returns `nSkip`.
long fSkipNoOfLinesFile(int nInp, long nSkip);
// The number of lines from the position to the end; the position is then the file's start.
long fNoOfLinesFile(int nInp);
// The number of reads of the file's lines, the one that meets the end included; `cFirst`
// receives the first line ("" for none), `cLast` the last one when there is a second.
long fFileFirstLastLine(std::string_view cFile, std::string& cFirst, std::string& cLast);
// The file's lines; {} when it cannot be opened.
Array ARREAD(std::string_view text_file);
// From the file's start, the first line that begins with `cStr` or, before it, the first
// empty line (blanks only count as empty); empty at the end of the file; "" for an empty
// `cStr`, with nothing read.
std::optional<std::string> fLineFromFile(int nFil, std::string_view cStr);

// The file's text, or, when it is larger than `nAlo` bytes, its first `nAlo` bytes, a line
// "...", and its last 300 bytes from their first line end on, after a warning in the status
// line. "" for a missing file; none, after a box naming the file, for one that is there and
// cannot be opened or read, so that its text is never taken for empty.
std::optional<std::string> fReadBigFile(std::string_view cFile, long nAlo);

// The number of lines of a text (the LFs before its last character, plus one; 0 for a text
// of blanks and line ends); `nLiLe` receives the longest line's length, line end included.
long fNoOfLines(std::string_view cString, long& nLiLe);
// 1 plus the number of line ends (LF) in the text.
long fNoOfLinesS(std::string_view cString);
// " No.of lines=n,Max.line lenght=m,Total characters=t".
std::string fNoOfLinesC(std::string_view cString, const Value& unused = Value());
// The text's lines; {} for a text of blanks and line ends.
Array fNoOfLinesAr(std::string_view cString);

// ==== Column data files and line lists =====================================================
//
// A column data file: header lines (the caller's count), then data lines up to the end of the
// file or the first line of blanks, each split into fields at one delimiter character (TAB,
// ":", ";", "," or blank). A row table holds one array of field texts per data line that gives
// at least one field, in file order; rows may differ in length.
//
// A data line is split as fLine2Array splits it, except that a field whose first character
// (after its blanks) is a double quote is one field whatever the quotes enclose, the delimiter
// included: its text is what they enclose, two quotes in a row standing for one, followed by
// whatever stands between the closing quote and the next delimiter unless that is blanks only.
// A quote anywhere else in a field is a character like any other. A quote that the line does
// not close makes the rest of the line that field's text. A line without a double quote is
// split exactly as fLine2Array splits it.

// The fields of a line. Leading blanks are removed from the line and from every field (TABs
// too, unless TAB is the delimiter); a field keeps its trailing blanks. With the blank as
// delimiter, runs of blanks act as one. `lPoln` true drops empty fields; false keeps them,
// except a last one of blanks only. Only the first character of a longer delimiter is
// stepped over.
Array fLine2Array(std::string_view cLine, std::string_view cChk = " ", bool lPoln = true);

// Where the data lines of a column data file ended: the data lines read and, when a line of
// blanks ended them before the end of the file, its line number (1 for the file's first line)
// and the number of lines after it that hold more than blanks, which were not read.
struct DataEnd {
    // The header lines passed: fewer than were to be skipped where the file ended first.
    long headerLines = 0;
    long dataLines = 0;
    long blankLine = 0;
    long linesAfter = 0;
    // The data lines in which a double quote opens a field that the line does not close (the
    // field then runs to the line's end): how many, and the first one's line number.
    long openQuoteLines = 0;
    long firstOpenQuote = 0;
    // The file held nothing to read from where the reading started: no header line, no line
    // of blanks, no data line.
    bool emptyFile = false;
    // The first data line as it stands in the file, where the fields of its row no longer show
    // the blanks before them or the quotes around them; empty where there was none.
    std::string firstLine;
};

// A header line as the reading of a column data file passes it: its number (1 for the file's
// first line) and its text. A reader that keeps header texts (a title, labels) takes them so,
// and the file is read once: a pipe cannot be read again.
using HeaderLine = std::function<void(long number, std::string_view text)>;

// The row table of a column data file after `nSkip` header lines; with `lConvert` every field
// is the number VAL reads from it. A missing or unreadable file gives {} after a box. `end`,
// when given, receives where the data lines ended; `header`, when given, each header line.
Array fReadFile2ArrayM(std::string_view cFile, long nSkip = 0, std::string_view cChk = " ",
                       bool lConvert = false, bool lPoln = true, DataEnd* end = nullptr,
                       const HeaderLine& header = {});
// As fReadFile2ArrayM, the file read whole at once.
Array fReadFile2ArrayMemo(std::string_view cFile, long nSkip = 0, std::string_view cChk = " ",
                          bool lConvert = false, bool lPoln = true);
// As fReadFile2ArrayM, from the position of a handle the caller opened: no check, no open and
// no close; the handle is left after the line that ended the data (with `end`, at the end of
// the file, whose lines after the data were counted). A pipe, which has no position, is read
// from where it stands.
Array fReadFile2ArrayM_Open(int nOpen, long nSkip = 0, std::string_view cChk = " ",
                            bool lConvert = false, bool lPoln = true, DataEnd* end = nullptr,
                            const HeaderLine& header = {});
// The data lines of a column data file read as fReadFile2ArrayM reads them (the file check and
// its box, `nSkip` header lines, the data up to the first line of blanks), each handed to
// `line` as it stands instead of kept in a table. False when the file check failed. `end`,
// when given, receives where the data lines ended (nothing of their quotes: they are not split
// here); `header`, when given, each header line.
bool readDataLines(std::string_view cFile, long nSkip,
                   const std::function<void(std::string_view)>& line, DataEnd* end = nullptr,
                   const HeaderLine& header = {});
// The fields of a data line: texts in the line, or, for a field in double quotes, in
// `unquoted`, which the next line with such a field made into the same DataFields reuses.
struct DataFields {
    std::vector<std::string_view> texts;
    std::string unquoted;
};
// Splits a data line into `fields`; false when a double quote opened a field that the line
// does not close.
bool splitDataLine(std::string_view line, std::string_view delimiter, bool dropEmpty,
                   DataFields& fields);
// The fields of a data line as texts of their own.
Array dataLineFields(std::string_view line, std::string_view delimiter, bool dropEmpty = false);
// The text that a text in double quotes and nothing else (blanks around them aside) stands for,
// as a data line's field reads it; none for any other text.
std::optional<std::string> quotedText(std::string_view text);
// A data line that splits into these fields (empty ones kept): the fields joined at the
// delimiter, one that holds the delimiter or a double quote, starts with a blank, or is empty
// where an empty field would not be split off, in double quotes.
std::string joinDataFields(const Array& fields, std::string_view delimiter);
// A field of a data line that is a plain decimal, or that is empty.
struct PlainField {
    bool empty = false;
    PlainDecimal number;
};
// The fields of a data line as splitDataLine splits it, every one read as a plain decimal on
// the way, into `fields`: most lines of a data file are such, and they are split and read in one
// pass. False (`fields` then holds nothing of use) for a line with a field of anything else,
// or for a delimiter that a number's text could hold; such a line takes the general road.
bool plainDecimalFields(std::string_view line, std::string_view delimiter, bool dropEmpty,
                        std::vector<PlainField>& fields);
// plainDecimalFields for a line whose numbers are written with a decimal comma between two
// digits ("1;0,41;19,1"), every field read by readCommaDecimal; false also for the comma as the
// delimiter.
bool commaDecimalFields(std::string_view line, std::string_view delimiter, bool dropEmpty,
                        std::vector<PlainField>& fields);
// Appends a deep copy of the row `aPom` to the table when the row is not empty.
Array faAd8(Array aAraVal, const Array& aPom);

// The file's lines, at most `nMaxLin` of them (at least one); a line that is CHR(26) alone
// ends the list. With `lNumLines`, each line is a count and the entry is the next that many
// lines joined with CR LF. {} without a message when the file cannot be read.
Array fReadArray1(std::string_view cFile, std::optional<long> nMaxLin = std::nullopt,
                  bool lNumLines = false);
// Every element of `aAra` receives the file's next line, " " for a missing or empty one;
// `aAra` unchanged when the file cannot be read.
Array fReadArray(std::string_view cFile, Array aAra);
// Writes the texts of `aAra`, each followed by CR LF, as the whole file; true when written.
bool fSaveArray(std::string_view cFile, const Array& aAra);
// Reads lines from the handle's position until one holds `cString` at the column after
// `nSkip`; `cLineOut` then receives it and the handle stays after it.
bool fSearchFileString(int nOpen, std::string_view cString, long nSkip, std::string& cLineOut);
// `nLen` sections of two fixed-width columns of `nSir` characters, each a title line (added
// to `aCom1`), `nSkip` - 1 skipped lines and data lines up to an empty line; a section
// without data stays NIL. Writes the work log "ReadArr.LOG" into the current directory.
Array fReadFile2ArrayM2S(std::string_view cFile, long nSkip, long nSir, long nLen, Array aCom1);

// ==== Array functions ======================================================================
//
// A list is an array of values, a table an array of rows (arrays of cells). A new array holds
// the argument's element values, so nested arrays are shared with the argument unless a
// function says it copies them.

// The histogram staircase of a table of rows {xFrom, xTo, y1, ...}: the rows {xFrom, y1, ...}
// and {xTo, y1, ...} for each. `aXYstol` is the column list that gave the rows (only its
// length counts). A row shorter than the column list, or without an edge (NIL), gives {} after
// a data-error box.
Array fAraHistogram(const Array& aXYval, const Array& aXYstol);
// The data-error box of a histogram row without its edges, followed by what it refers to.
void histogramRowError(std::string_view place = {});
// The position of the first widest text (trimmed; NIL counts as "") in the current font of
// `oPs`, 0 when none is wider than 0; `nLenX` and `nLenY` receive its width and height.
std::size_t fAraMaxLenGra(XbpPresSpace& oPs, const Array& aAra, double& nLenX, double& nLenY);

// A deep copy of `aAra1` followed by the elements of `aAra2`.
Array fAraConcatenate(const Array& aAra1, const Array& aAra2);
// For each element of `aAra2`, the element of `aAra1` at the same position (its last one when
// it is shorter) and then that element.
Array fAraConcatePare(const Array& aAra1, const Array& aAra2);
// True when `aAra` is an array of at least `nLen` elements.
bool fIsArray(const Value& aAra, long nLen = 0);
// True for an odd whole number.
bool fLiha(double nNum);
// The position of the first text with the most characters once trimmed; the last position
// when every text trims to "", 0 for an empty list.
std::size_t fAraMaxLen(const Array& aAra);
// The element-wise sums of `aAra1` and the first elements of `aAra2`.
Array fAraAddInt(const Array& aAra1, const Array& aAra2);
// The position of the first element that equals `cPartA` by the ordinary comparison with the
// exact-compare switch set to `lExactIn` for the search; 0 when none does.
std::size_t fArrayPart(const Value& cPartA, const Array& aArray, bool lExactIn = true);
// The largest and the smallest value of a non-empty list.
Value fAraMaxVal(const Array& aAra);
Value fAraMinVal(const Array& aAra);
// The bounds of column `indA` of a table, moved out to multiples of `nFak`.
void fMinMax(const Array& aVal, double nFak, double& nMin, double& nMax, std::size_t indA = 2);
// Positions, 0 when none: of the first element strictly equal to `nXpos`; of the point
// {x, y} in a list of points; of the first row whose cell `ind` is strictly equal to `cStr`.
std::size_t fArrayPart1(const Value& nXpos, const Array& aXpos);
std::size_t fArrayPart2(const Array& aAxy, const Array& aWhere);
std::size_t fArrayPart3(const Value& cStr, const Array& aAra, std::size_t ind);
// Element `iPart` itself when it is an array, otherwise a new empty array.
Array fArrayAssign(const Array& aAxy, long iPart);
// In every row, the number in cell `ind` replaced by its default number text, or multiplied by
// `nFak`; the same table is returned.
Array fConvAraNum2Str(Array aPom, std::size_t ind);
Array fMultiAra(Array aPom, std::size_t ind, double nFak);
// The elements that are not empty, in their order.
Array fClearArrayBlank(const Array& aAra);
// A copy of one level.
Array fAra2New(const Array& aOld);
// `nLen` empty texts.
Array fIniAra(long nLen);
// Moves the elements after `iWhat` one place forward; the length stays.
void fShiftArray2(Array aSimInpV2, std::size_t iWhat);
// Removes element `iWhat` (the last one when `iWhat` is beyond it); the same array.
Array fDeleteArrayItem(Array aAra, std::size_t iWhat);
// A size {width, height} whose height is above 25 gets the height 25; the same array.
Array fMaxButtonV(Array aButSiz);

// ==== Settings-array file ==================================================================
//
// A nested array stored as its leaves (the non-array values, depth-first), one value cell per
// line ending in CR LF, and read back by position into an array of the same shape. A cell is
// "NIL", ".T." or ".F." padded with blanks to 10 characters, a number right-aligned in 10, or
// a text as it is (its CRs and LFs written as blanks).

// Reads the file `cPomFile` into the leaves of `aPolje` (`lBeri` true) or writes them to it
// (false). Returns `cPomFile`, or `cFilSave` when `cPomFile` is NIL or blank and nothing is
// done. A missing or unreadable file leaves the array as it is. The file is written to a
// temporary file that then replaces it; a failed write is reported in red in the status line.
// `lNumLines` selects the counted form; `lMess` reports success in the status line.
Value fSuperGumbBeriShraniA(const Value& cPomFile, const Value& cFilSave, Array aPolje, bool lBeri,
                            bool lNumLines = false, bool lMess = false);
// Whether a file has the shape of a settings-array file of an array shaped as `aPolje`: it
// reaches the array's first logical leaf, and each of its lines that falls on a logical leaf
// holds ".T.", ".F." or "NIL". Only the file's head is read (a megabyte at most), so that a
// large data file picked by mistake is not read whole. `lines` are the lines looked at; where
// the shape does not fit, `line` is the first line that holds something else on a logical leaf
// (its text in `text`), or 0 when the file ends before the first one. A file that cannot be
// read fits, for the reading then changes nothing either.
struct SettingsArrayFit {
    bool fits = true;
    std::size_t line = 0;
    std::string text;
    std::size_t lines = 0;
};
SettingsArrayFit settingsArrayFit(std::string_view cFile, const Array& aPolje);
// Reads the file into the leaves of `aPolje`, as fSuperGumbBeriShraniA does, without a
// message. `read` is false for a missing or unreadable file, which changes nothing; `lines`
// are the cells the file held, `leaves` those of the array: a file cut short leaves the
// leaves past its end as they were. A line that reads as UTF-8 is read as UTF-8, any other as
// code page 1250; a text is held in code page 1250 where that gives the same letters, as a
// typed one is.
struct SettingsArrayRead {
    bool read = false;
    std::size_t lines = 0;
    std::size_t leaves = 0;
};
SettingsArrayRead readSettingsArrayFile(std::string_view file, Array aPolje,
                                        bool lNumLines = false);
// Writes the leaves of `aPolje` to the file, as fSuperGumbBeriShraniA does, without a message:
// false when the file could not be written, which then stays as it was. The file is in one
// encoding: code page 1250 where every text fits there, else UTF-8; either reads back as the
// same letters.
bool writeSettingsArrayFile(std::string_view file, const Array& aPolje, bool lNumLines = false);
// The file text of the array's leaves. `lTrim` removes the blanks around every cell;
// `lNumLines` writes the counted form, every cell preceded by its number of lines, in which a
// text keeps its line ends.
std::string fArray2StrN(const Array& aArra, bool lTrim = false, bool lNumLines = false);
// The value cell of `xVal` for the width `nMest`; NIL for a date, an object or a code block.
// A number that is not whole, or wider than the width, keeps all its digits.
Value fNumOrNil(const Value& xVal, int nMest);
// Reads the cell texts `aAr1`, from the one after the first `nInd`, into the leaves of `aArra`
// by each leaf's type: a text takes the entry, a number its VAL, a logical whether it holds
// ".T."; other leaves use an entry up without change. Leaves beyond the last entry keep their
// values. With `lReplace` the entries lose their CRs and LFs (in `aAr1` too).
Array fEno2ArrayVec(Array aAr1, Array aArra, std::size_t nInd = 0, bool lReplace = true);
// The pieces of `cString` between occurrences of `cCR`; a text ending in `cCR` gives a last
// empty piece; {} for NIL or a text of blanks and line ends.
Array fCrLfStr2Array(const Value& cString, std::string_view cCR);
// Every leaf set to `cVal`; the same array.
Array fSetArray(Array aArra, const Value& cVal);
// The texts of all leaves, each followed by CR LF; every leaf must be a text.
std::string fArray2Str(const Array& aArra);
// The entries of `aAr1` after the first `nInd` put unchanged into the leaves of `aArra`.
Array fStr2Array(const Array& aAr1, Array aArra, std::size_t nInd = 0);
// The number of leaves.
std::size_t fArrayTotLen(const Array& aArra);
// The leaves of `aPri` filled with the file's lines in order; unchanged, after the file
// check's box, when the file cannot be read.
Array fReadArrayM(std::string_view cFile, Array aPri);
// As fNumOrNil, a text trimmed and between double quotes.
Value fNumOrNilOrStr(const Value& xVal, int nMest);
// The value a cell text stands for: NIL when it holds "NIL", a logical when it holds ".T." or
// ".F.", otherwise its VAL.
Value fNumOrNilI(std::string_view cStr);

// ==== File checks and the confirmation box =================================================
//
// The box codes: icon 16 stop, 32 question; buttons 0 OK, 4 Yes and No; only the answer Yes
// confirms.

// Shows the box and gives true only when the user answers Yes.
bool fConfirm(std::string_view cContent, std::string_view cTitle, int cZnak, int cZnakYesNo);
// Why a file could not be written under the name, as a sentence that names it: a folder of
// that name, a folder that is not there, a file without the rights to write it, else the rights
// to its folder or a full disk.
std::string whyNotWritten(const std::string& name);
// True when the file exists and can be read; otherwise false, after the tone (`lBeep`) and the
// box " File doesnt exist! " (" This is a folder, not a file! " for a folder's name) or " File
// may be busy! " (`lMess`). NIL or blank names give false without either.
bool fFileExist(const Value& cFile, bool lBeep = false, bool lMess = true);
// True when the file exists; otherwise the tone (`lBeep`) and the box of fFileExist.
bool fFileExistE(const Value& cFile, bool lBeep = false);
// True when the file exists and cannot be opened for writing, after the box (`lMess`, with the
// tone when `lBeep`).
bool fFileBusy(std::string_view cFile, bool lBeep = false, bool lMess = true);
// True when the file may be written: no name, no file, or the user's Yes to destroying it; a
// file that cannot be written gives false after the busy box.
bool fFileFree(const Value& cFile, const Value& unused = Value());
// True when the file may be written: a name, not busy (else the box), and either no file or
// the user's Yes to overwriting it.
bool fFileOver(const Value& cFile, bool lBeep = false);

// ==== Tones, waits and key handling ========================================================

// Waits `nTimeWait` seconds while every event (but mouse motion, which is dropped) goes to its
// window; returns at once for 0 or less.
void fWaitSec(double nTimeWait = 0);
// The message tone, the error tones and the done tones.
bool MessBeep();
bool ErrorBeep();
bool ErrorBeep1();
void DoneBeep();
// Shows `string` in a message box titled "Warning"; true when it is closed.
bool fxMMesxyW(std::string_view string, const Value& xv = Value(), const Value& yv = Value(),
               const Value& colosc = Value(), const Value& lWait = Value(),
               const Value& lBris = Value());
// True when `nTimBreak` seconds have passed since the gate last opened (one gate for the whole
// run); `nTimIn` is the caller's current time in seconds since midnight.
bool fBreak(double nTimIn, double nTimBreak);
// False for Esc (`lOk` false) and Enter (`lOk` true), which end a key loop; true otherwise.
bool fKeyHandler(int nKey, const Value& oSLE, bool& lOk);

// ==== File dialogs =========================================================================
//
// The dialogs start in the folder of the proposed file (or the program's folder) and leave the
// current directory as it was before, whether the user chose a file or cancelled.

// The file chosen to open, "" on cancel. The filters are `cExt` and all files; with
// `lReadFile` and an array `aRead`, the array is filled with the file's lines.
std::string fxSuperOpen(const Value& aRead, const Value& cFileO, std::string_view cExt,
                        std::string_view cOpenComm = "Project, Open file", bool lReadFile = true);
// The name chosen to save under, NIL on cancel or when `cSave` is not a text with characters
// (then no dialog is shown). With `lSaveFile`, `cSave` is written to that file and the status
// line tells where, or, in red, that the write failed.
Value fxSuperSave(const Value& cSave, const Value& cFileW, std::string_view cExt,
                  std::string_view cSaveComm = "Project, Save file", bool lSaveFile = true);
// The platform's file dialog for opening (the name, "" on cancel) and for saving (the name,
// NIL on cancel), taken out of `oPare`'s children when closed.
std::string GetFilename(const Ref<XbpWindow>& oPare, std::string_view cTitle,
                        std::string_view cOpenF, const Value& nLogoC, const Value& aFileFil);
Value SaveFilename(const Ref<XbpWindow>& oPare, std::string_view cTitle, std::string_view cOpenF,
                   const Value& nLogoC, const Value& aFileFil);
// `cFileIn` when it is a text with characters, else `cFileOut`.
Value fFileName(const Value& cFileIn, const Value& cFileOut);

// ==== File copy, merge, paging and report utilities ========================================
//
// A function that writes a file by name writes the new content beside it and gives it the
// name only once it is complete: a failed write leaves the old file as it was, an output may
// be one of the inputs, and a file that exists but cannot be written is not replaced. A source
// is looked at before its target is touched. The functions on handles (fCopyFileLines,
// fSumAraFil) neither open nor close them.

// `cFrom` takes the name `cTo`, replacing a file of that name; true when done. Nothing happens
// when `cFrom` does not exist or `cTo` cannot be written.
bool fRenaFile(std::string_view cFrom, std::string_view cTo);
// Copies `cFrom` to `cTo` when both are names with characters; true when done.
bool fCopyFile(const Value& cFrom, const Value& cTo);
// Copies `cFrom` to `cTo`; true when done.
bool fCopyFileNe(std::string_view cFrom, std::string_view cTo);
// As fCopyFile, only when `cFrom` can be read (else the file check's box) and `cTo` may be
// written (asking before it is overwritten).
bool fCopyFileCo(const Value& cFrom, const Value& cTo);
// Erases the file when it exists; true when erased.
bool fFErase(std::string_view cFile);
// True when `cFile` is in the current directory, after copying it there from the folder
// `cExeDir` (a folder text ending in a separator) when it is only there; false after a box
// when it is in neither place or the copy failed.
bool fChCoFile(std::string_view cExeDir, std::string_view cFile);
// True when `cFile` does not exist or opens for reading and writing; false after the box
// "ERROR, file not free. Release or delete file!" with the error code.
bool fCheckPrintFile(std::string_view cFile);

// Copies the lines from the position of `nInp` to `nOut`, each ending in CR LF; the number
// of lines written, stopping at the first write that fails.
long fCopyFileLines(int nInp, int nOut);
// Replaces the content of the existing file `cOut` by the lines of `cInp` that are not empty
// (blanks count as empty); the number of lines written, 0 when `cOut` does not exist or
// nothing could be written.
long fCopyFileLinesNE(std::string_view cInp, std::string_view cOut);
// Writes the last `nFromEnd` lines of `cFrom` (all of them when it has fewer, none for a
// negative count) as `cTo`, and returns their number; with 0 copies the file whole and returns
// 0. When `cFrom` cannot be read, or the write fails, `cTo` stays as it was and 0 is returned.
long fCopyFileLiOdZad(std::string_view cFrom, std::string_view cTo, long nFromEnd);
// Joins two files whose lines begin with a key of `nDupl` characters that sorts in file
// order: file 1 whole, then, when file 2's first key is not above the key of file 1's last
// line, the lines of file 2 from that key on without file 1's last line again, otherwise file
// 2 whole. A NIL or unreadable source adds nothing. Returns 0, or the file error code of the
// failure, in which case `cTargetFile` stays as it was.
int FCopyA(const Value& cSourceFile1, const Value& cSourceFile2, std::string_view cTargetFile,
           long nDupl);

// The content of every existing file of a name or an array of names, in order, joined.
std::string fReadFiles(const Value& aFiles);
// The folder of each path, each folder once (names compared exactly), in order of appearance.
Array fGetDirAra(const Array& aDirFil);
// Writes every text of `aCombo` followed by CR LF, then `cFilter`, as the whole file; false
// when `cFile` is not a name with characters or the write failed. Unlike the other functions
// here that write a file by name, it writes in place (MEMOWRIT), so it also works in a folder
// it cannot add to, and a failed write may leave the file cut short.
bool fSaveFile(const Value& cFile, const Array& aCombo, std::string_view cFilter);
// The file's lines in pages of INT(nLiPp) lines; {} for no name, and after a box for a file
// that does not exist.
Array fReadFilePage(const Value& cFile, double nLiPp);
// The elements in pages of INT(nLipp), the last page holding the rest; one page for an
// INT(nLipp) below 1; {} for no elements.
Array fArr2Pages(const Array& aArr, double nLipp);
// The elements of each array element, one level flattened; an element that is no array is
// kept as it is.
Array fArr2OneDim(const Array& aArr);
// The sums of the columns `aCol` (1-based fields split at blanks, each read with VAL) over the
// lines from the position of `nFilI`; a column a line lacks adds nothing. With `nLog` every
// line, a line of 34 "-", "Sestevek po zahtevanih stolpcih" and one line "column sum" per
// column are written to that handle.
Array fSumAraFil(int nFilI, std::optional<int> nLog, const Array& aCol);
// Writes `cFileTo` with, for each line of `cFile1`, its first `nSir` characters (a number, or
// a text read with VAL), a blank and the first `nSir` characters of the same line of
// `cFile2`, or `cDod2` (NIL: "") when `cFile2` has no such line; true when written.
bool fZdruziFiles2(std::string_view cFile1, std::string_view cFile2, std::string_view cFileTo,
                   const Value& nSir, const Value& cDod2 = Value());

// ==== Name-value settings file =============================================================
//
// For each name of a list, in order, the name on a line and then the text of the named
// variable's value (fType2Char0: an array as its first element), each line ending in CR LF; a
// value text may span lines and ends where the line of a name listed after it begins. The
// names are those of the program's named variables (setGlobal, Binding): a name that no
// variable holds is neither written nor read, and no name is evaluated.

// Reads (`lBeri` true) or writes the file `cPomFile` for the names of `aPolje`, and reports in
// the status line: success only with `lMess`, failure always, in red. Returns `cPomFile`, or
// `cFilSave` when `cPomFile` is NIL or blank and nothing is done.
Value fSuperGumbBeriShrani(const Value& cPomFile, const Value& cFilSave, const Array& aPolje,
                           bool lBeri, bool lMess = true);
// Writes the file for the names of `aAra`; false when it could not be written, in which case
// the old file stays as it was.
bool fSuperShraniPolje(std::string_view cFile, const Array& aAra);
// Assigns to each named variable the value text found after its name, read by the type the
// variable holds; a variable that holds no text, number, date or logical keeps its value.
// Returns `aAra`, or NIL when nothing was found: the file is missing (after the file check's
// box), empty, or holds none of the names.
Value fSuperBeriPolje(std::string_view cFile, const Array& aAra);
