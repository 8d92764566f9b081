// The current directory, path texts split into folder, name and extension, and the file a name
// written into a field names.
#include <cstdio>
#include <filesystem>

#include "ulk2win/files/files.h"

namespace {

bool isSeparator(char c) {
    return c == '/' || c == '\\';
}

// Position just after the last separator, 0 when there is none.
std::size_t afterLastSeparator(std::string_view path) {
    const std::size_t pos = path.find_last_of("/\\");
    return pos == std::string_view::npos ? 0 : pos + 1;
}

std::string_view textOrEmpty(const Value& v) {
    return v.isText() ? v.text() : std::string_view();
}

// The drive letter part of a path: the text before its first ":" when it holds no separator
// (a colon inside a folder or file name is no drive).
std::string driveOf(std::string_view path) {
    const std::size_t colon = path.find(':');
    if (colon == std::string_view::npos) return {};
    if (path.substr(0, colon).find_first_of("/\\") != std::string_view::npos) return {};
    return fOkleFilC(path);
}

// The last dot of the whole text counts, wherever it stands: "a.b/c" becomes "a", while a text
// without a dot comes back whole. A caller that wants only the extension removed has to pass the
// name without its folder.
std::string cutBeforeLastDot(std::string_view text) {
    const std::size_t dot = text.rfind('.');
    return std::string(dot == std::string_view::npos ? text : text.substr(0, dot));
}

}  // namespace

// Adds the separators on both sides of what CURDIR gives. The empty text is treated apart so that
// the root comes out as "/" and not "//".
std::string fDefDir() {
    const std::string dir = CURDIR();
    return dir.empty() ? "/" : "/" + dir + "/";
}

bool fCurDriDir(std::string_view cCurDri, std::string_view cCurDir) {
    if (cCurDri.find_first_of("/\\") != std::string_view::npos) {  // a network name
        DIRCHANGE(std::string(cCurDri) + std::string(cCurDir));
        return true;
    }
    // When CURDRIVE refuses the drive, the directory stays as it was and the result is still true.
    if (!CURDRIVE(cCurDri)) return true;
    std::string path;
    // The directory is taken from the root even when it is written without a leading separator:
    // "work" becomes "/work", and an empty one becomes "/".
    if (cCurDir.empty() || !isSeparator(cCurDir.front())) path = "/";
    DIRCHANGE(path.append(cCurDir));
    return true;
}

// The result is read back from the system after the change, so it names the directory that is
// current now, which need not be the one asked for.
std::string fSetDefDir(std::string_view cDirec) {
    if (EMPTY(cDirec)) return fDefDir();
    const std::string drive = driveOf(cDirec);
    if (!drive.empty()) {
        // With "d:work" the drive is "D" and the directory "work", which fCurDriDir then takes
        // from the root as "/work".
        fCurDriDir(drive, fOkleFilCd(cDirec));
    } else if (isSeparator(cDirec.front())) {
        fCurDriDir("", cDirec);
    } else {
        DIRCHANGE(cDirec);  // relative to the current directory
    }
    return fDefDir();
}

// A folder that does not exist gives the program's folder as the result, but the current directory
// is not changed then. Otherwise the folder is returned as it was given, not in the form fDefDir
// would give it.
std::string f3DefDirA(std::string_view cDefDir) {
    const std::string programFolder = fGetDir(APPNAME(true));
    const std::string folder = EMPTY(cDefDir) ? programFolder : std::string(cDefDir);
    if (!ISDIR(folder)) return programFolder;
    fSetDefDir(folder);
    return folder;
}

std::string fGetDir(const Value& cNameDir) {
    return FilePath(textOrEmpty(cNameDir));
}

std::string fGetDirExe(const Value& cNameDir) {
    return fGetDir(cNameDir);
}

// Keeps the last separator, so this part and the one from fOkleFilD join into the original path
// again. A bare file name gives an empty text.
std::string FilePath(std::string_view cFile) {
    return std::string(cFile.substr(0, afterLastSeparator(cFile)));
}

std::string fFilePath(const Value& cFile) {
    return FilePath(textOrEmpty(cFile));
}

std::string fOkleFilD(std::string_view cFile) {
    return std::string(cFile.substr(afterLastSeparator(cFile)));
}

// Cuts at the first dot of the name, where fOkleFilE looks for the last: "x/a.tar.gz" gives "a"
// here and "gz" there.
std::string fOkleFil(std::string_view cFile) {
    const std::string name = fOkleFilD(cFile);
    return name.substr(0, name.find('.'));
}

std::string fOkleFilE(const Value& cFile) {
    const std::string name = fOkleFilD(textOrEmpty(cFile));
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string fOkleFilPold(const Value& cFile) {
    return cutBeforeLastDot(textOrEmpty(cFile));
}

// NIL stays NIL; any other value that is no text gives an empty text. Folder and name are split
// before the cut, so a dot in a folder does no harm: "a.b/c" stays whole.
Value fOkleFilP(const Value& cFile) {
    if (cFile.isNil()) return {};
    const std::string_view path = textOrEmpty(cFile);
    return fFilePath(cFile) + cutBeforeLastDot(fOkleFilD(path));
}

// Takes the first colon without looking at separators, which is why driveOf tests for them before
// it calls this.
std::string fOkleFilC(std::string_view cFile) {
    const std::size_t colon = cFile.find(':');
    return colon == std::string_view::npos ? std::string() : UPPER(cFile.substr(0, colon));
}

std::string fOkleFilCd(std::string_view cFile) {
    const std::size_t colon = cFile.find(':');
    return std::string(colon == std::string_view::npos ? cFile : cFile.substr(colon + 1));
}

// Either kind of separator at the end is accepted as it is. An empty folder becomes "/", which is
// the root and not the current directory.
std::string fDirBackSlash(std::string_view cWrkDirP) {
    std::string folder(cWrkDirP);
    if (folder.empty() || !isSeparator(folder.back())) folder += '/';
    return folder;
}

// Characters 4 to 6 of the given name are replaced by a number, and the first name not yet on disk
// is returned: "ABCxxx.TXT" gives "ABC001.TXT", then "ABC002.TXT". With all 999 taken the result
// is empty. The buffer holds three digits and the closing zero, so the loop must not go past 999.
std::string fCreFilN(std::string_view cInpName) {
    const std::string head = SUBSTR(cInpName, 1, 3), tail = SUBSTR(cInpName, 7, 4);
    for (int n = 1; n <= 999; ++n) {
        char digits[4];
        std::snprintf(digits, sizeof digits, "%03d", n);
        std::string name = head + digits + tail;
        if (!FILEEXISTS(name)) return name;
    }
    return {};
}

// Spaces around the name are kept only when a file of exactly that name exists. An error during
// the test counts as no such file, since the error code overload does not throw.
std::string writtenFileName(std::string_view written) {
    std::error_code ec;
    const bool there = std::filesystem::exists(fileSystemName(written), ec);
    return there ? std::string(written) : ALLTRIM(written);
}
