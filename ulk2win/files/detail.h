// Helpers that several sources of the file utilities share; not part of the public interface.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/runtime.h"
#include "ulk2win/files/files.h"

namespace detail {

// The first CR or LF of [p, end), or `end` when there is none.
const char* findLineEnd(const char* p, const char* end);

// Where the line at the start of a text ends. A line ends at LF, at CR LF or at a lone CR.
// When nothing follows the text, its last line needs no line end; such a line stops at an
// end-of-file mark (CHR(26), else CHR(0)), the next line starts two bytes after the mark's
// start, and a mark with nothing before it ends an empty line.
struct LineSplit {
    std::size_t length = 0;   // the line's text, without its line end
    std::size_t advance = 0;  // where the next line starts
    bool isLine = false;      // false: the text held no further line
};
// Empty when `final` is false and the text holds no line end yet, or ends in a CR that an LF
// may follow: more of the file is needed.
std::optional<LineSplit> splitLine(std::string_view text, bool final);

// The lines of an open file from its current position, read in blocks of at least `blockSize`
// bytes; a line longer than a block is read whole.
class LineReader {
  public:
    LineReader(int handle, std::size_t blockSize);
    // The next line without its line end, valid until the next call; empty at the end.
    std::optional<std::string_view> next();
    // Bytes from the start position through the last line read, its line end included.
    long consumed() const { return consumed_; }

  private:
    bool fill();

    int handle_;
    std::size_t blockSize_;
    // The bytes read and not yet given as lines are buffer_[begin_, end_); each read goes
    // straight into the buffer behind them.
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    long consumed_ = 0;
    bool atEnd_ = false;
};

// The lines of a text in memory, by the same rules.
class TextLines {
  public:
    explicit TextLines(std::string_view text) : rest_(text) {}
    std::optional<std::string_view> next();
    long consumed() const { return consumed_; }

  private:
    std::string_view rest_;
    long consumed_ = 0;
};

// Whether the handle is open for reading: a file, or a pipe, which has no position.
inline bool readable(int handle) {
    return FSEEK(handle, 0, kSeekCur) >= 0 || FERROR() != kInvalidHandle;
}

// Runs `use` on a reader over the handle from its position, then sets the handle's position
// after the last line the reader gave: a handle that is not open gives no lines. A pipe is read
// from where it stands, and what the reader took past its last line is gone with it.
template <class Use>
auto withReader(int handle, std::size_t blockSize, Use use) {
    const long start = FSEEK(handle, 0, kSeekCur);
    LineReader reader(readable(handle) ? handle : -1, blockSize);
    auto result = use(reader);
    if (start >= 0) FSEEK(handle, start + reader.consumed(), kSeekSet);
    return result;
}

// Reads past header lines, each given to `header` when there is one: none for 0, otherwise
// lines until `count` are read or the lines end; the count is tested after each line, so a
// negative count reads one line. Gives the lines read.
template <class Lines>
long skipLines(Lines& lines, long count, const HeaderLine& header = {}) {
    if (count == 0) return 0;
    long read = 0;
    while (const std::optional<std::string_view> line = lines.next()) {
        ++read;
        if (header) header(read, *line);
        if (read >= count) break;
    }
    return read;
}

// What both settings files tell in the status line: that one was read; that one was written
// (only with `tellSuccess`) or, always and in red, that it could not be.
void tellSettingsRead(const std::string& file);
void tellSettingsWritten(bool written, const std::string& file, bool tellSuccess);

// The end of a wait of `seconds` that began at `startSeconds` (seconds since midnight) on the
// day numbered `startDay` (yyyymmdd read as a number); it keeps counting across midnight.
class WaitClock {
  public:
    WaitClock(double seconds, double startSeconds, double startDay);
    bool passed(double nowSeconds, double today);

  private:
    double seconds_, start_, day_;
};

}  // namespace detail
