/*
 * Works on files by name: tests, lists, copies, renames, deletes, loads and saves them, and
 * changes the current folder. Names first pass through fileSystemName, which turns backslashes
 * into slashes and picks the encoding that fits what is on disk. Masks are then split into folder
 * and pattern, and the folder's entries are matched here. Functions that open, list, rename or
 * delete leave their outcome in the code FERROR returns, setting kFileOk only after the last step
 * that can fail.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <vector>

#include "platform/runtime/detail.h"
#include "platform/runtime/runtime.h"

namespace {

// "*" matches any run of characters, "?" one character; ASCII letters match in either case,
// as the system's masks ("*.DAT", "*.JPG") are written in upper case. "*.*" matches every
// name, also one without a dot.
bool matchesMask(std::string_view name, std::string_view mask) {
    if (mask == "*.*") return true;
    std::size_t n = 0, m = 0;
    // The last "*" passed, and the place in the name where the text after it is currently being
    // tried.
    std::size_t starMask = std::string_view::npos, starName = 0;
    while (n < name.size()) {
        // A "*" in the mask is kept out of the literal comparison, or a name containing "*" would
        // use it up as an ordinary character.
        if (m < mask.size() && mask[m] != '*' &&
            (mask[m] == '?' || detail::upperAscii(mask[m]) == detail::upperAscii(name[n]))) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask[m] == '*') {
            starMask = m++;
            starName = n;
        } else if (starMask != std::string_view::npos) {
            // On a mismatch the last star takes one more character and matching resumes behind it.
            // For "aab" against "*ab", the second "a" fails against "b", the star takes the first
            // "a", and "ab" then matches.
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    // The name is used up; stars left over match nothing, so "abc" fits "abc*".
    while (m < mask.size() && mask[m] == '*')
        ++m;
    return m == mask.size();
}

bool hasWildcards(std::string_view s) {
    return s.find_first_of("*?") != std::string_view::npos;
}

// The folder is never empty, but the pattern is when the path ends in a slash: "a/" gives "a" and
// "".
struct MaskParts {
    std::string folder;
    std::string pattern;
};

// Splits a name as the file system holds it.
MaskParts splitMask(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

struct Entry {
    std::string name;
    struct stat st;
};

// The entries of a folder whose names match `pattern`, sorted by name; "." and ".." never.
// False, with FERROR set, when the folder cannot be read.
bool listFolder(const std::string& folder, std::string_view pattern, std::vector<Entry>& out) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        // The added slash makes folderExists check this folder rather than its parent, so a
        // missing folder gives kPathNotFound.
        detail::failWithErrno(folder + "/");
        return false;
    }
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name == "." || name == ".." || !matchesMask(name, pattern)) continue;
        Entry entry{name, {}};
        // stat follows links, so an entry describes the link's target. One that cannot be
        // examined, such as a dangling link, is left out.
        if (::stat((folder + "/" + name).c_str(), &entry.st) == 0) out.push_back(entry);
    }
    ::closedir(dir);
    // readdir promises no order. The comparison is by bytes, so "B" comes before "a".
    std::sort(out.begin(), out.end(),
              [](const Entry& a, const Entry& b) { return a.name < b.name; });
    detail::setFileError(kFileOk);
    return true;
}

// Appends to the text and records no error. On false, errno still holds the reason, and the caller
// must record it before closing the descriptor.
bool readAll(int fd, std::string& text) {
    char chunk[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        text.append(chunk, static_cast<std::size_t>(got));
    }
}

// write may take only part of the text, so the rest is offered again. As with readAll, recording a
// failure is left to the caller.
bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t put = ::write(fd, text.data(), text.size());
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

// Closes `fd` and says whether everything written reached the file.
bool closeFile(int fd, const std::string& path) {
    // A write error may surface only at close, for example on a network file system. After EINTR
    // the descriptor is not closed again, as Linux has already released it.
    if (::close(fd) == 0 || errno == EINTR) return true;
    detail::failWithErrno(path);
    return false;
}

// Builds one row: name, size, date, time, attributes. A read-only file ".cfg" gets "RHA"; a folder
// gets "D" instead of "A" and size 0.
Array directoryRow(const Entry& e) {
    std::tm t{};
    localtime_r(&e.st.st_mtim.tv_sec, &t);
    const bool folder = S_ISDIR(e.st.st_mode);
    std::string attributes;
    // Only the owner's write bit counts, not whether this process could write the file.
    if ((e.st.st_mode & S_IWUSR) == 0) attributes += 'R';
    if (e.name.front() == '.') attributes += 'H';
    attributes += folder ? 'D' : 'A';
    return Array{e.name, folder ? 0.0 : static_cast<double>(e.st.st_size), detail::dateOf(t),
                 detail::clockText(t), attributes};
}

// lstat does not follow links, so a dangling link counts as present.
bool present(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

std::string fileSystemName(std::string_view name) {
    std::string bytes(name);
    std::replace(bytes.begin(), bytes.end(), '\\', '/');
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; }))
        return bytes;
    // The other reading: a text that reads as UTF-8 may be code page bytes that happen to (č, š
    // and ž as E8 9A 9E); one that does not may be a name written in a one-byte code page.
    const bool utf8 = isValidUtf8(bytes);
    std::string read = utf8 ? bytes : detail::codePageToUtf8(bytes);
    std::string other = utf8 ? detail::codePageToUtf8(bytes) : bytes;
    if (present(read)) return read;
    if (present(other)) return other;
    // Neither name exists, as when a file is about to be created; a folder that exists under only
    // the other reading then decides.
    if (!detail::folderExists(read) && detail::folderExists(other)) return other;
    return read;
}

bool FILEEXISTS(std::string_view name) {
    const std::string path = fileSystemName(name);
    // Wildcards count only in the last part of the path; in the folder part they are ordinary
    // characters.
    const MaskParts parts = splitMask(path);
    if (!hasWildcards(parts.pattern)) {
        struct stat st {};
        if (path.empty()) {
            detail::setFileError(kFileNotFound);
            return false;
        }
        if (::stat(path.c_str(), &st) != 0) {
            detail::failWithErrno(path);
            return false;
        }
        // A folder of that name is reported as not found, the same as in the wildcard search
        // below.
        const bool file = !S_ISDIR(st.st_mode);
        detail::setFileError(file ? kFileOk : kFileNotFound);
        return file;
    }
    std::vector<Entry> entries;
    if (!listFolder(parts.folder, parts.pattern, entries)) return false;
    const bool found = std::any_of(entries.begin(), entries.end(),
                                   [](const Entry& e) { return !S_ISDIR(e.st.st_mode); });
    // listFolder set kFileOk merely for reading the folder, so the code is set again by whether a
    // file matched.
    detail::setFileError(found ? kFileOk : kFileNotFound);
    return found;
}

int FERASE(std::string_view name) {
    const std::string path = fileSystemName(name);
    // unlink removes a link itself, not the file it points to.
    if (::unlink(path.c_str()) != 0) return detail::failWithErrno(path);
    detail::setFileError(kFileOk);
    return 0;
}

int FRENAME(std::string_view from, std::string_view to) {
    const std::string source = fileSystemName(from), target = fileSystemName(to);
    struct stat st {};
    // With the source known to exist, a later ENOENT from rename points to the target's folder,
    // which is why that failure is recorded with the target path.
    if (::lstat(source.c_str(), &st) != 0) return detail::failWithErrno(source);
    // rename would silently replace an existing file, so a target that is present, even as a
    // dangling link, is refused.
    if (::lstat(target.c_str(), &st) == 0) {
        detail::setFileError(kAccessDenied);
        return -1;
    }
    if (::rename(source.c_str(), target.c_str()) != 0) return detail::failWithErrno(target);
    detail::setFileError(kFileOk);
    return 0;
}

// Unlike FRENAME, replaces an existing target. rename swaps it in one step, so the target name
// always leads to the old file or the new one; it cannot cross file systems.
bool replaceFile(std::string_view from, std::string_view to) {
    const std::string source = fileSystemName(from), target = fileSystemName(to);
    struct stat st {};
    // Checked first because rename lets a folder replace an empty folder.
    if (::stat(target.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        detail::setFileError(kAccessDenied);
        return false;
    }
    if (::rename(source.c_str(), target.c_str()) != 0) {
        detail::failWithErrno(source);
        return false;
    }
    detail::setFileError(kFileOk);
    return true;
}

bool COPYFILE(std::string_view from, std::string_view to) {
    const std::string source = fileSystemName(from), target = fileSystemName(to);
    // Opened before the target is touched, so a missing source leaves an existing target as it
    // was.
    const int in = detail::openPath(source, O_RDONLY);
    if (in < 0) return false;
    struct stat sourceStat {
    }, targetStat{};
    // Device and inode numbers identify the file, so two different paths or links to one file are
    // caught too.
    const bool sameFile =
        ::fstat(in, &sourceStat) == 0 && ::stat(target.c_str(), &targetStat) == 0 &&
        sourceStat.st_dev == targetStat.st_dev && sourceStat.st_ino == targetStat.st_ino;
    if (sameFile) {  // emptying the target would destroy the source
        ::close(in);
        detail::setFileError(kAccessDenied);
        return false;
    }
    const int out = detail::openPath(target, O_WRONLY | O_CREAT | O_TRUNC);
    if (out < 0) {
        ::close(in);
        return false;
    }
    bool ok = true;
    char chunk[1 << 16];
    for (;;) {
        const ssize_t got = ::read(in, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        if (!writeAll(out, std::string_view(chunk, static_cast<std::size_t>(got)))) {
            ok = false;
            break;
        }
    }
    // Recorded before the descriptors are closed, since close may change errno.
    if (!ok) detail::failWithErrno(target);
    ::close(in);
    // closeFile stands on the left so that it runs even after a failed copy; the other way round,
    // && would skip it and leak the descriptor.
    ok = closeFile(out, target) && ok;
    if (ok) detail::setFileError(kFileOk);
    return ok;
}

std::string MEMOREAD(std::string_view name) {
    const std::string path = fileSystemName(name);
    const int fd = detail::openPath(path, O_RDONLY);
    if (fd < 0) return {};
    std::string text;
    const bool ok = readAll(fd, text);
    if (!ok) detail::failWithErrno(path);
    ::close(fd);
    // Text read before the error is dropped. An empty result may also be an empty file; FERROR
    // tells which.
    if (!ok) return {};
    detail::setFileError(kFileOk);
    return text;
}

bool MEMOWRIT(std::string_view name, std::string_view text) {
    const std::string path = fileSystemName(name);
    const int fd = detail::openPath(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (fd < 0) return false;
    const bool written = writeAll(fd, text);
    if (!written) detail::failWithErrno(path);
    // Closes first, whether or not the write succeeded, for the same reason as in COPYFILE.
    const bool ok = closeFile(fd, path) && written;
    if (ok) detail::setFileError(kFileOk);
    return ok;
}

Array DIRECTORY(std::string_view mask, std::string_view attributes) {
    MaskParts parts = splitMask(fileSystemName(mask));
    if (parts.pattern.empty()) parts.pattern.assign(1, '*');
    const std::string wanted = detail::upperAscii(attributes);
    // The letters only add to the ordinary files, which are listed in any case: "D" adds folders
    // and "H" names starting with a dot. A folder ".git" needs both.
    const bool folders = wanted.find('D') != std::string::npos;
    const bool hidden = wanted.find('H') != std::string::npos;
    Array rows;
    std::vector<Entry> entries;
    if (!listFolder(parts.folder, parts.pattern, entries)) return rows;
    for (const Entry& e : entries) {
        if (S_ISDIR(e.st.st_mode) && !folders) continue;
        if (e.name.front() == '.' && !hidden) continue;
        rows.push(directoryRow(e));
    }
    return rows;
}

std::string CURDIR() {
    std::error_code error;
    const std::string path = std::filesystem::current_path(error).string();
    if (error) return {};
    // The leading slash is dropped: "/home/x" gives "home/x". The root gives an empty text, as a
    // failure does.
    return path.starts_with('/') ? path.substr(1) : path;
}

bool DIRCHANGE(std::string_view path) {
    const std::string folder = fileSystemName(path);
    if (folder.empty() || ::chdir(folder.c_str()) != 0) {
        // The slash is added for the same reason as in listFolder.
        detail::setFileError(folder.empty() ? kPathNotFound
                                            : detail::fileErrorFromErrno(errno, folder + "/"));
        return false;
    }
    detail::setFileError(kFileOk);
    return true;
}

std::string CURDRIVE() {
    return {};
}

// There are no drive letters here, so only the empty drive that CURDRIVE() reports can be
// selected.
bool CURDRIVE(std::string_view drive) {
    return drive.empty();
}

// Leaves the FERROR code untouched; a link to a folder counts as a folder.
bool ISDIR(std::string_view path) {
    struct stat st {};
    return ::stat(fileSystemName(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
