/*
 * Opens, reads, writes, seeks and closes files through integer handles that are the POSIX
 * descriptors themselves. Each opened descriptor is entered in one process-wide set, and the read,
 * write, seek and close calls look there before they touch the system. Outcomes go into a single
 * shared error code, which FERROR returns until a later operation overwrites it. The functions in
 * detail open paths and turn errno into those codes, for name-based operations as well as for
 * handles.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <set>

#include "platform/runtime/detail.h"
#include "platform/runtime/runtime.h"

namespace {

// One code for the whole process, not one per handle. Success overwrites it too, and reading it
// through FERROR does not clear it.
int lastError = kFileOk;

// The handles this run-time opened; any other number is a bad handle, so that a stray
// number never reaches a descriptor the program did not open.
std::set<int>& openHandles() {
    static std::set<int> handles;
    return handles;
}

// Records the error itself, so a caller only returns its own failure value, such as 0 from FREAD
// or -1 from FSEEK.
bool checkHandle(int handle) {
    if (openHandles().contains(handle)) return true;
    detail::setFileError(kInvalidHandle);
    return false;
}

int openFile(const std::string& path, int flags, mode_t permissions) {
    // A pipe opens at once instead of waiting for its other end (one that no one writes into
    // reads as empty); reading then waits for its data as from any file.
    const int fd = detail::openPath(path, flags | O_NONBLOCK, permissions);
    if (fd < 0) return -1;
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {  // a folder opens for reading here
        ::close(fd);
        // Opening a folder for writing fails earlier with EISDIR, which maps to this same code, so
        // both directions give one answer.
        detail::setFileError(kAccessDenied);
        return -1;
    }
    openHandles().insert(fd);
    detail::setFileError(kFileOk);
    return fd;
}

}  // namespace

namespace detail {

// Looks at the part before the last slash: "a/b.txt" checks "a" and "/b.txt" checks "/". A bare
// name lies in the current folder and passes. To ask about a folder itself, append a slash: "a/b/"
// checks "a/b".
bool folderExists(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return true;
    const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
    struct stat st {};
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Records a failure but leaves the code alone on success, since the caller may still fail later
// and sets kFileOk itself.
int openPath(const std::string& path, int flags, unsigned permissions) {
    int fd = -1;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC, static_cast<mode_t>(permissions));
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) failWithErrno(path);
    return fd;
}

void setFileError(int code) {
    lastError = code;
}

int fileErrorFromErrno(int err, const std::string& path) {
    switch (err) {
        case ENOENT:
            // The system reports ENOENT for a missing file and a missing folder alike; a second
            // look at the path separates them. An empty path counts as a missing file.
            return folderExists(path) ? kFileNotFound : kPathNotFound;
        case ENOTDIR:
            return kPathNotFound;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY:
        case EEXIST:
        case EBADF:  // a handle of ours used against its mode, e.g. a write to a read-only one
            return kAccessDenied;
        case EMFILE:
        case ENFILE:
            return kTooManyFiles;
        default:
            return kFileError;
    }
}

int failWithErrno(const std::string& path) {
    // errno is passed by value before folderExists can change it through stat. Call this right
    // after the failure, before a close or another system call.
    setFileError(fileErrorFromErrno(errno, path));
    return -1;
}

}  // namespace detail

int FOPEN(std::string_view name, int mode) {
    static constexpr int kFlags[] = {O_RDONLY, O_WRONLY, O_RDWR};
    // The low two bits choose the access and higher bits are ignored: 66 is 64 + 2, so it opens
    // for reading and writing.
    const int access = mode & 3;
    if (mode < 0 || access == 3) {
        detail::setFileError(kInvalidAccess);
        return -1;
    }
    return openFile(fileSystemName(name), kFlags[access], 0);
}

int FCREATE(std::string_view name, int attribute) {
    // These permissions, less the umask, apply only to a newly created file and to later opens;
    // the handle returned here can write even with 0444.
    const mode_t permissions = (attribute & 1) != 0 ? 0444 : 0666;
    return openFile(fileSystemName(name), O_RDWR | O_CREAT | O_TRUNC, permissions);
}

namespace {

// Reads until `into` is full, the file ends or an error (recorded) stops it.
std::size_t readInto(int handle, std::span<char> into) {
    std::size_t done = 0;
    while (done < into.size()) {
        const ssize_t got = ::read(handle, into.data() + done, into.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) detail::failWithErrno({});
        // At the end of the file the caller's kFileOk stays; after an error the code has just been
        // replaced, so FERROR tells the two short counts apart.
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

}  // namespace

long FREAD(int handle, std::string& buffer, long count) {
    buffer.clear();
    if (!checkHandle(handle)) return 0;
    detail::setFileError(kFileOk);
    constexpr long kChunk = 1 << 16;  // grow as data arrives, not by the count asked for
    while (static_cast<long>(buffer.size()) < count) {
        const std::size_t had = buffer.size();
        // A count of 100000 asks for 65536 bytes, then 34464. A zero or negative count never gets
        // here and leaves the buffer empty.
        const auto want = static_cast<std::size_t>(std::min(kChunk, count - long(had)));
        buffer.resize(had + want);
        const std::size_t got = readInto(handle, {buffer.data() + had, want});
        buffer.resize(had + got);
        if (got < want) break;
    }
    return static_cast<long>(buffer.size());
}

long FREAD(int handle, std::span<char> into) {
    if (!checkHandle(handle)) return 0;
    detail::setFileError(kFileOk);
    return static_cast<long>(readInto(handle, into));
}

std::string FREADSTR(int handle, long count) {
    std::string buffer;
    FREAD(handle, buffer, count);
    // The position must end just past the NUL: if 10 bytes arrive with the NUL at index 3, the
    // seek is 4 - 10 = -6.
    const std::size_t nul = buffer.find('\0');
    if (nul == std::string::npos) return buffer;
    ::lseek(handle, static_cast<off_t>(nul + 1) - static_cast<off_t>(buffer.size()), SEEK_CUR);
    buffer.resize(nul);
    return buffer;
}

long FWRITE(int handle, std::string_view data) {
    return FWRITE(handle, data, static_cast<long>(data.size()));
}

long FWRITE(int handle, std::string_view data, long count) {
    if (!checkHandle(handle)) return 0;
    detail::setFileError(kFileOk);
    // Negative counts become 0 before the cast; -1 cast directly would turn into the largest size
    // and write all the data.
    const std::size_t total = std::min(data.size(), static_cast<std::size_t>(std::max(count, 0L)));
    std::size_t done = 0;
    while (done < total) {
        const ssize_t put = ::write(handle, data.data() + done, total - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            detail::failWithErrno({});
            break;
        }
        done += static_cast<std::size_t>(put);
    }
    return static_cast<long>(done);
}

long FSEEK(int handle, long offset, int origin) {
    static constexpr int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    if (!checkHandle(handle)) return -1;
    // The origin indexes kWhence below, so it must be in range first.
    if (origin < kSeekSet || origin > kSeekEnd) {
        detail::setFileError(kFileError);
        return -1;
    }
    const off_t at = ::lseek(handle, offset, kWhence[origin]);
    if (at < 0) return detail::failWithErrno({});
    detail::setFileError(kFileOk);
    return static_cast<long>(at);
}

bool FCLOSE(int handle) {
    if (!checkHandle(handle)) return false;
    // Forgotten before closing, whatever close returns, because the system may give the same
    // number to another file.
    openHandles().erase(handle);
    if (::close(handle) != 0 && errno != EINTR) {
        detail::failWithErrno({});
        return false;
    }
    detail::setFileError(kFileOk);
    return true;
}

int FERROR() {
    return lastError;
}
