// Files written whole before they take the place of the old ones.
#include <sys/stat.h>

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

// A name beside `target` that nothing holds; "" when every one is taken.
std::string freeNameBeside(const std::string& target) {
    for (int n = 0; n < kTemporaryNames; ++n) {
        std::string name = target + ".~" + std::to_string(n);
        if (!taken(name)) return name;
    }
    return {};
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
    if (handle_ >= 0) return;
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

void ReplacingWriter::fail() {
    if (error_ != kFileOk) return;
    error_ = FERROR() != kFileOk ? FERROR() : kFileError;
}
