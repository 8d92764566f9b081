// Files written whole before they take the place of the old ones.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "platform/runtime/detail.h"
#include "platform/runtime/runtime.h"

namespace {

constexpr int kTemporaryNames = 1000;

// Whether anything holds the name; unlike FILEEXISTS, "*" and "?" are characters of the name.
bool taken(const std::string& name) {
    struct stat st {};
    return ::stat(fileSystemName(name).c_str(), &st) == 0;
}

// The temporary names beside `target`, numbered from 0.
std::string temporaryName(const std::string& target, int n) {
    return target + ".~" + std::to_string(n);
}

// A name beside `target` that nothing holds; "" when every one is taken.
std::string freeNameBeside(const std::string& target) {
    for (int n = 0; n < kTemporaryNames; ++n) {
        std::string name = temporaryName(target, n);
        if (!taken(name)) return name;
    }
    return {};
}

// Erases the file of a temporary name that no running writer holds: a folder, a link or
// anything else of that name stays.
bool eraseUnheld(const std::string& name) {
    const std::string path = fileSystemName(name);
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return false;
    const bool unheld =
        ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    const bool erased = unheld && ::unlink(path.c_str()) == 0;
    ::close(fd);
    return erased;
}

// Why `target` may not be replaced, 0 when it may: a folder, or a file that does not open for
// reading and writing.
int replaceRefusal(const std::string& target) {
    if (target.empty() || ISDIR(target)) return kAccessDenied;
    if (!taken(target)) return kFileOk;
    const int handle = FOPEN(target, kOpenReadWrite);
    if (handle < 0) return FERROR() != kFileOk ? FERROR() : kAccessDenied;
    FCLOSE(handle);
    return kFileOk;
}

}  // namespace

ReplacingWriter::ReplacingWriter(std::string target) : target_(std::move(target)) {
    error_ = replaceRefusal(target_);
    if (error_ != kFileOk) return;
    temporary_ = freeNameBeside(target_);
    if (temporary_.empty()) {
        error_ = kTooManyFiles;
        return;
    }
    handle_ = FCREATE(temporary_);
    if (handle_ >= 0) {
        // Held until the file goes or takes the target's name: a temporary file that no
        // writer holds is one that a writer killed on its way left behind.
        ::flock(handle_, LOCK_EX | LOCK_NB);
        return;
    }
    fail();
    temporary_.clear();
}

ReplacingWriter::~ReplacingWriter() {
    if (handle_ >= 0) FCLOSE(handle_);
    if (!temporary_.empty()) FERASE(temporary_);
}

bool ReplacingWriter::write(std::string_view data) {
    if (handle_ < 0 || error_ != kFileOk) return false;
    return check(FWRITE(handle_, data) == static_cast<long>(data.size()));
}

bool ReplacingWriter::check(bool ok) {
    if (!ok) fail();
    return error_ == kFileOk;
}

bool ReplacingWriter::commit() {
    if (handle_ < 0) return false;
    const bool closed = FCLOSE(handle_);
    handle_ = -1;
    if (!check(closed)) return false;
    if (!check(replaceFile(temporary_, target_))) return false;
    temporary_.clear();
    return true;
}

int ReplacingWriter::eraseLeftovers(const std::string& target) {
    int erased = 0;
    for (int n = 0; n < kTemporaryNames; ++n) {
        if (eraseUnheld(temporaryName(target, n))) ++erased;
    }
    return erased;
}

void ReplacingWriter::fail() {
    if (error_ != kFileOk) return;
    error_ = FERROR() != kFileOk ? FERROR() : kFileError;
}
