// File and array utilities: the line reader over open files, the column data reader and line
// lists, the settings-array file, the current directory, paths and file names, and the array
// functions.
//
// Text files end their lines in CR LF or LF alike; a last line without a line end is read, and
// a line is read whole whatever its length. Files are written with CR LF.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/runtime.h"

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

// ==== Line reader over open files, and line counting =======================================
//
// The functions that take a handle never open or close it; they only move its position. A
// line is the bytes before its line end (CR LF or LF), nothing converted or trimmed.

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

// The number of lines of a text (the LFs before its last character, plus one; 0 for a text
// of blanks and line ends); `nLiLe` receives the longest line's length, line end included.
long fNoOfLines(std::string_view cString, long& nLiLe);
// 1 plus the number of line ends (LF) in the text.
long fNoOfLinesS(std::string_view cString);
// " No.of lines=n,Max.line lenght=m,Total characters=t".
std::string fNoOfLinesC(std::string_view cString, const Value& unused = Value());
// The text's lines; {} for a text of blanks and line ends.
Array fNoOfLinesAr(std::string_view cString);
