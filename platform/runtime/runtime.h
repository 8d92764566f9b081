// The language run-time: dynamic values, the base functions, files, dates, and the
// evaluator of expression texts. Plain C++, no Qt.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/value.h"

// ---- Types, emptiness, comparison ---------------------------------------------------------

// One-letter type: "U" NIL, "C" text, "N" number, "D" date, "L" logical, "A" array,
// "O" object, "B" code block.
std::string VALTYPE(const Value& v);

// A blank, TAB, CR or LF: what trimming and EMPTY pass over.
inline bool isBlankChar(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// NIL, a text of only blanks, TABs, CRs and LFs, 0, false, an empty array, an empty date.
bool EMPTY(const Value& v);
// Inline: every cell of a data file is asked.
inline bool EMPTY(std::string_view s) {
    for (const char c : s) {
        if (!isBlankChar(c)) return false;
    }
    return true;
}

std::size_t LEN(const Value& v);  // characters of a text, elements of an array, else 0
std::size_t LEN(std::string_view s);

// The run-time switches set with SET(n[, value]); SET returns the switch's old value, NIL for
// an unknown switch. Exact compare (logical, starts false); the date format (text, starts
// "dd.mm.yyyy", letters d, m and y); the epoch (number, starts 1900: a two-digit year read by
// CTOD falls in the hundred years from it); four-digit years (logical, starts true). A NIL new
// value leaves the switch as it is; a value of another type raises RuntimeError.
enum SetSwitch { kSetExact = 1, kSetDateFormat = 4, kSetEpoch = 5, kSetCentury = 100 };
Value SET(int which);
Value SET(int which, const Value& newValue);

// The ordinary comparison `=`: with exact-compare off, a text equals another when it begins
// with it (an empty right-hand text equals every text); with it on, texts equal when they are
// the same once trailing blanks are removed from both. Numbers, logicals, dates and NIL
// compare by value; arrays and objects by identity; code blocks and values of different types
// never equal.
bool isEqual(const Value& a, const Value& b);
bool isEqual(std::string_view a, std::string_view b);
// The strict comparison `==`: whole texts.
bool isExactEqual(const Value& a, const Value& b);

// ---- Numbers ------------------------------------------------------------------------------

// Prefix parse: leading blanks and TABs, sign, digits, decimal point, digits; the rest is
// ignored; no exponent; 0 when the text does not begin with a number.
double VAL(std::string_view s);

// The default number text: a whole number's digits right-aligned in 10 characters (a wider
// one takes more); a fraction with up to 15 significant digits, trailing zeros dropped and no
// exponent, its whole part right-aligned in 10, then "." and the decimals. Infinities and NaN
// give 10 asterisks. VAL reads every such text back.
std::string STR(double n);
// Rounded half away from zero to a whole number, right-aligned in `width`; `width` asterisks
// when it does not fit.
std::string STR(double n, int width);
// With `decimals` decimals, rounded as ROUND does, right-aligned in `width`; `width`
// asterisks when it does not fit.
std::string STR(double n, int width, int decimals);

double INT(double n);  // toward zero
// Half away from zero, of the number's decimal digits (ROUND(2.675, 2) is 2.68).
double ROUND(double n, int decimals);
double LOG10(double n);
double SIN(double radians);
double COS(double radians);
double DTOR(double degrees);
double SQRT(double n);
double RAND(double seed = -1);  // in [0, 1); a seed >= 0 restarts the sequence

// ---- Texts --------------------------------------------------------------------------------

std::string ALLTRIM(std::string_view s);
std::string LTRIM(std::string_view s);  // blanks, and TAB, CR, LF
std::string RTRIM(std::string_view s);
std::string TRIM(std::string_view s);                            // as RTRIM
std::size_t AT(std::string_view needle, std::string_view hay);   // 1-based, 0 when absent
std::size_t RAT(std::string_view needle, std::string_view hay);  // last occurrence
// 1-based start, 0 counting as 1; a start beyond the end gives ""; a negative start counts
// from the end; a count of 0 or less gives "".
std::string SUBSTR(std::string_view s, long start);
std::string SUBSTR(std::string_view s, long start, long count);
// A count beyond the length gives the whole text, one of 0 or less "".
std::string LEFT(std::string_view s, long count);
std::string RIGHT(std::string_view s, long count);
std::string SPACE(long count);
std::string REPLICATE(std::string_view s, long count);
std::string STRTRAN(std::string_view s, std::string_view search, std::string_view replace = "");
std::string UPPER(std::string_view s);  // ASCII and the letters of code page 1250
std::string LOWER(std::string_view s);
int ASC(std::string_view s);       // code of the first byte, 0 for ""
std::string CHR(int code);         // the byte of `code` modulo 256
bool ISDIGIT(std::string_view s);  // the first character
bool ISALPHA(std::string_view s);
// Filled to `width` on the right, the left or both sides; a longer text keeps its first
// `width` characters.
std::string PADR(std::string_view s, long width, char fill = ' ');
std::string PADL(std::string_view s, long width, char fill = ' ');
std::string PADC(std::string_view s, long width, char fill = ' ');
// Hexadecimal digits of every byte, two per byte, upper case.
std::string STRTOHEX(std::string_view s);
// Line `line` (1-based) of a text shown `width` characters wide: lines end at CR LF or LF,
// TABs advance to the next multiple of `tabSize`, a longer line wraps after its last blank
// that fits (or is cut at `width` when it has none), and every line is padded with blanks to
// `width`; "" beyond the last line.
std::string MEMOLINE(std::string_view text, long width = 79, long line = 1, long tabSize = 4);

// ---- Code page 1250 and UTF-8 -------------------------------------------------------------

// Texts are byte strings in code page 1250, as the stored files hold them, or UTF-8 where they
// came in as UTF-8 (from the file system, or with characters the code page lacks). A text that
// is valid UTF-8 reads as UTF-8, any other as code page 1250.

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view s);
// One code page 1250 byte as Unicode; the five bytes without a character give U+FFFD.
char16_t cp1250ToUnicode(unsigned char byte);
// The code page 1250 byte of a character, or -1 when it has none.
int unicodeToCp1250(char32_t ch);
// The characters of a text in UTF-8, read by the rule above.
std::string toUtf8(std::string_view text);
// The code page 1250 bytes of characters given in UTF-8; nothing where a character has no byte
// there or the text is no UTF-8.
std::optional<std::string> utf8ToCodePage(std::string_view utf8);
// The text for characters given in UTF-8: code page 1250 where every character has a byte
// there and those bytes do not read as UTF-8 themselves, else the UTF-8 unchanged, so that
// toUtf8 gives back the same characters.
std::string fromUtf8(std::string_view utf8);

// ---- Arrays -------------------------------------------------------------------------------

void AADD(Array& a, Value v);
void ASIZE(Array& a, std::size_t n);
Array ACLONE(const Array& a);
void AFILL(Array& a, const Value& v, std::size_t start = 1, std::size_t count = SIZE_MAX);
// Position of the first element from `start` that equals `v` by the ordinary comparison;
// 0 when none.
std::size_t ASCAN(const Array& a, const Value& v, std::size_t start = 1);
// Position of the first element for which `test` is true; 0 when none.
std::size_t ASCAN(const Array& a, const std::function<bool(const Value&)>& test,
                  std::size_t start = 1);
// ADEL removes element n and puts NIL at the end; AINS puts NIL at n and the last element
// falls off. The size stays; a position outside the array changes nothing.
void ADEL(Array& a, std::size_t n);
void AINS(Array& a, std::size_t n);
Value ATAIL(const Array& a);

// ---- Dates and times ----------------------------------------------------------------------

Date DATE();                    // today
std::string DTOC(Date d);       // in the date format, "dd.mm.yyyy" by default
Date CTOD(std::string_view s);  // empty date when not a valid date
std::string DTOS(Date d);       // "yyyymmdd"; eight blanks for the empty date
std::string TIME();             // "hh:mm:ss"
double SECONDS();               // since midnight, with hundredths
int DAY(Date d);
int MONTH(Date d);
int YEAR(Date d);
int DOW(Date d);  // 1 Sunday to 7 Saturday, 0 for the empty date

// ---- Files by handle ----------------------------------------------------------------------

// File error codes FERROR reports.
enum FileErrorCode {
    kFileOk = 0,
    kFileNotFound = 2,
    kPathNotFound = 3,
    kTooManyFiles = 4,
    kAccessDenied = 5,
    kInvalidHandle = 6,
    kInvalidAccess = 12,
    kFileError = 29
};
enum FileOpenMode { kOpenRead = 0, kOpenWrite = 1, kOpenReadWrite = 2 };
enum FileSeekOrigin { kSeekSet = 0, kSeekCur = 1, kSeekEnd = 2 };

// Opens an existing file; the access is the mode's lowest two bits (3 is refused with
// kInvalidAccess), higher (sharing) bits are ignored. -1 on failure.
int FOPEN(std::string_view name, int mode = kOpenRead);
// Creates a file, or empties an existing one, open for reading and writing; attribute 1 makes
// a new file read-only. -1 on failure.
int FCREATE(std::string_view name, int attribute = 0);
// Reads up to `count` bytes into `buffer` (resized to what was read); returns that count.
long FREAD(int handle, std::string& buffer, long count);
// Reads up to `into.size()` bytes into the caller's memory; returns the count read, less only
// at the end of the file or after an error.
long FREAD(int handle, std::span<char> into);
// Up to `count` bytes, ending before the first NUL byte; the position moves past that NUL.
std::string FREADSTR(int handle, long count);
long FWRITE(int handle, std::string_view data);
long FWRITE(int handle, std::string_view data, long count);
long FSEEK(int handle, long offset, int origin = kSeekSet);  // the new position, -1 on failure
bool FCLOSE(int handle);
int FERROR();

// ---- Files by name ------------------------------------------------------------------------

// These functions, except CURDIR, CURDRIVE and ISDIR, set the code that FERROR reports, 0 on
// success. Names take "/" and "\" alike; "*" and "?" match without regard to the case of
// ASCII letters. Every name reaches the file system through fileSystemName, and the names
// that come from it (DIRECTORY, CURDIR) are its bytes, which fileSystemName leaves as they are.

// The name the file system holds for a file name text: "\" becomes "/", and the text's
// characters are given in UTF-8 (toUtf8). Where that name is not there and the text's other
// reading is (code page 1250 bytes that happen to read as UTF-8, or a name the file system
// holds byte for byte in a one-byte code page), or only the other reading's folder is, the
// other reading. ASCII names are taken as they are.
std::string fileSystemName(std::string_view name);

// Existence of a file, not a folder (the run-time's FILE(), renamed as C already has a FILE);
// "*" and "?" in the last part of the name match any file of that folder.
bool FILEEXISTS(std::string_view name);
int FERASE(std::string_view name);  // 0 done, -1 failed
// 0 done, -1 failed; an existing file of the new name is never replaced.
int FRENAME(std::string_view from, std::string_view to);
// Renames a file, replacing a file of the new name in one step, so that the name always
// holds either the old or the new file; false when it cannot (a folder of the new name, or
// another file system).
bool replaceFile(std::string_view from, std::string_view to);
// Copies a file's content, replacing an existing target; false when it cannot.
bool COPYFILE(std::string_view from, std::string_view to);
std::string MEMOREAD(std::string_view name);  // "" when it cannot be read
bool MEMOWRIT(std::string_view name, std::string_view text);

// A file written through a temporary file beside it, which takes the file's name only when
// everything was written: a failed write leaves the old file as it was, and the new content
// may be made from the old file itself. A file that exists and cannot be written (busy) is not
// replaced.
class ReplacingWriter {
  public:
    explicit ReplacingWriter(std::string target);
    ~ReplacingWriter();  // a temporary file that did not take the name is erased
    ReplacingWriter(const ReplacingWriter&) = delete;
    ReplacingWriter& operator=(const ReplacingWriter&) = delete;

    // The temporary file's handle, negative when it could not be made.
    int handle() const { return handle_; }
    // False after any failure; later writes are then ignored.
    bool write(std::string_view data);
    // Records a failure of a write made through handle() when `ok` is false.
    bool check(bool ok);
    // Closes the temporary file and gives it the target's name; false, with the target
    // untouched, when anything failed.
    bool commit();
    // The file error code of the first failure, 0 when none.
    int error() const { return error_; }
    // Erases the temporary files beside `target` that writers ended on their way (killed) left
    // behind: files of the names they take that no running writer holds. Nothing else beside
    // the target is touched. The number erased.
    static int eraseLeftovers(const std::string& target);

  private:
    void fail();

    std::string target_, temporary_;
    int handle_ = -1;
    int error_ = 0;
};

// Positions of a DIRECTORY() row.
enum DirectoryField { kDirName = 1, kDirSize, kDirDate, kDirTime, kDirAttr };
// One row {name, size, date, time "hh:mm:ss", attributes} per entry matching the mask ("*"
// and "?"; "*.*" matches every name), sorted by name. The attribute text holds "R" for a file
// without write permission, "H" for a hidden (dot) name, "D" for a folder and "A" for a file.
// Folders are listed when `attributes` holds "D", hidden names when it holds "H"; "." and ".."
// never.
Array DIRECTORY(std::string_view mask = "*", std::string_view attributes = "");

// The current directory without the leading "/" (there are no drive letters here).
std::string CURDIR();
// Makes `path` the current directory; false when it cannot.
bool DIRCHANGE(std::string_view path);
std::string CURDRIVE();                 // always ""
bool CURDRIVE(std::string_view drive);  // accepts "" only
bool ISDIR(std::string_view path);

// ---- Program and platform -----------------------------------------------------------------

// The program file's full path (`full` true) or its name.
std::string APPNAME(bool full = false);
// Sets the program file's path (a relative one is taken against the current directory);
// without it, or after "", the running program's file as the system reports it.
void setAppPath(std::string_view fullPath);
// The operating-system version text, "Linux" and the kernel release; tests may set another.
std::string OS();
void setOsText(std::string_view text);  // "" goes back to the real one
// The run-time's national message texts by number: font names for 110 to 129, "" for others.
std::string NATIONMSG(int number);

// The program ends (the run-time's QUIT): thrown from inside any callback or evaluation and
// let through by every handler up to where the program started, so that windows are taken
// down in order.
struct ProgramEnd {
    int exitCode = 0;
};

// ---- The evaluator of expression texts ----------------------------------------------------

// A function callable from expression texts. It receives the arguments the call wrote (one
// left out between commas as NIL); argAt gives NIL for those the call did not pass.
using RtFunction = std::function<Value(std::span<const Value> args)>;
// Argument n (1-based) of a call; NIL when the call passed fewer.
const Value& argAt(std::span<const Value> args, std::size_t n);

// Registers a function under a name; names are case-insensitive. A later registration of
// the same name replaces the earlier one; an empty function removes the name.
void registerFunction(std::string_view name, RtFunction fn);
bool isFunction(std::string_view name);

// Named variables. A lookup finds the innermost binding of the name first, then the global
// variable of that name.
bool hasVariable(std::string_view name);
Value variable(std::string_view name);  // NIL when there is none
// Assigns to the innermost binding of the name, or else to the global variable.
void setVariable(std::string_view name, const Value& v);
void setGlobal(std::string_view name, const Value& v);
Value global(std::string_view name);  // NIL when there is none
void clearGlobals();

// Binds a variable for the lifetime of this object: the name and the value are visible to
// every function called meanwhile (dynamic scope). Bindings nest and end in the reverse order
// of their making, as local objects do.
class Binding {
  public:
    Binding(std::string_view name, Value v);
    ~Binding();
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

  private:
    std::size_t depth_;  // the number of bindings below this one
};

// Evaluates an expression text: calls of registered functions with arguments that are
// variables, number and text literals ("..." or '...'), .T., .F., NIL, nested calls,
// parentheses, unary minus and + and -. Numbers add and subtract; texts join with +, and with
// - the left text's trailing blanks move to the end of the result. An argument left out
// between commas is NIL.
// A text that does not parse, an unknown function or variable, operands of the wrong types,
// or an error raised by a called function goes to the error handler; the result is then NIL.
Value evaluate(std::string_view text);
// As evaluate, but an error is thrown as RuntimeError instead of reaching the handler.
Value evaluateOrThrow(std::string_view text);

// The one error handler; by default it writes the message to standard error. The GUI layer
// installs one that shows a message box.
using ErrorHandler = std::function<void(const std::string& message)>;
ErrorHandler setErrorHandler(ErrorHandler handler);  // returns the previous one
void reportError(const std::string& message);
