// State and helpers that several run-time sources share; not part of the public interface.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "platform/runtime/value.h"

namespace detail {

// The run-time switches of SET.
bool exactCompare();
const std::string& dateFormat();
int epoch();
bool century();

// The date and the "hh:mm:ss" text of a broken-down local time.
Date dateOf(const std::tm& t);
std::string clockText(const std::tm& t);

// Every byte read as code page 1250, in UTF-8.
std::string codePageToUtf8(std::string_view text);
// Whether the folder of a name as the file system holds it is there; true for a bare name.
bool folderExists(const std::string& path);
// Opens a file, again when a signal interrupts; the descriptor, or -1 with FERROR's code set.
int openPath(const std::string& path, int flags, unsigned permissions = 0666);
// Records the code that FERROR reports.
void setFileError(int code);
// The FERROR code for a failed call with `err` as errno on the file `path`.
int fileErrorFromErrno(int err, const std::string& path);
// Records the error of the last failed call on `path` and returns -1.
int failWithErrno(const std::string& path);

// A decimal digit.
inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The text without its trailing blanks (only " ").
std::string_view withoutTrailingBlanks(std::string_view s);

// ASCII upper case, for names that compare without regard to case.
std::string upperAscii(std::string_view s);
char upperAscii(char c);

}  // namespace detail
