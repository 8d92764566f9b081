// Reading text files line by line, and counting the lines of files and texts.
#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/gui/long_work.h"
#include "ulk2win/convert/convert.h"
#include "ulk2win/files/detail.h"
#include "ulk2win/files/files.h"

namespace detail {

const char* findLineEnd(const char* p, const char* end) {
#if defined(__SSE2__)
    // Sixteen bytes at a time: a line of a data file is found in two or three steps.
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; end - p >= 16; p += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int found =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf)));
        if (found != 0) return p + std::countr_zero(static_cast<unsigned>(found));
    }
#endif
    while (p < end && *p != '\n' && *p != '\r')
        ++p;
    return p;
}

std::optional<LineSplit> splitLine(std::string_view text, bool final) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    const char* stop = findLineEnd(begin, end);
    if (stop != end) {
        const auto length = static_cast<std::size_t>(stop - begin);
        if (*stop == '\n') return LineSplit{length, length + 1, true};
        // A CR at the end of what was read may be the first half of a CR LF.
        if (stop + 1 == end && !final) return std::nullopt;
        const bool crLf = stop + 1 != end && stop[1] == '\n';
        return LineSplit{length, length + (crLf ? 2 : 1), true};
    }
    if (!final) return std::nullopt;
    std::size_t mark = text.find('\x1a');
    if (mark == std::string_view::npos) mark = text.find('\0');
    if (mark == std::string_view::npos) return LineSplit{text.size(), text.size(), !text.empty()};
    // A mark is taken for a line end of two bytes, as CR LF is: reading goes on at the second
    // byte after the mark's start.
    return LineSplit{mark, std::min(mark + 2, text.size()), true};
}

LineReader::LineReader(int handle, std::size_t blockSize)
    : handle_(handle), blockSize_(std::max<std::size_t>(blockSize, 1)) {}

std::optional<std::string_view> LineReader::next() {
    for (;;) {
        const std::string_view unread(buffer_.get() + begin_, end_ - begin_);
        if (const std::optional<LineSplit> split = splitLine(unread, atEnd_)) {
            begin_ += split->advance;
            consumed_ += static_cast<long>(split->advance);
            if (!split->isLine) return std::nullopt;
            return unread.substr(0, split->length);
        }
        if (!fill()) atEnd_ = true;
    }
}

bool LineReader::fill() {
    keepWindowsPaintedPerBlock();
    const std::size_t unread = end_ - begin_;
    // A line longer than a block doubles the read, so that it is searched a bounded number
    // of times.
    const std::size_t want = std::max(blockSize_, unread);
    if (unread + want > capacity_) {
        // Room for two reads, so that the next ones, after the part of a line each leaves, take
        // the same buffer and no fresh memory.
        const std::size_t room = 2 * want;
        auto larger = std::make_unique_for_overwrite<char[]>(room);
        if (unread > 0) std::memcpy(larger.get(), buffer_.get() + begin_, unread);
        buffer_ = std::move(larger);
        capacity_ = room;
    } else if (unread > 0) {
        std::memmove(buffer_.get(), buffer_.get() + begin_, unread);
    }
    begin_ = 0;
    end_ = unread;
    const long got = FREAD(handle_, std::span<char>(buffer_.get() + end_, want));
    end_ += static_cast<std::size_t>(std::max(got, 0L));
    return got > 0;
}

std::optional<std::string_view> TextLines::next() {
    const std::optional<LineSplit> split = splitLine(rest_, true);
    const std::string_view line = rest_.substr(0, split->length);
    rest_.remove_prefix(split->advance);
    consumed_ += static_cast<long>(split->advance);
    if (!split->isLine) return std::nullopt;
    return line;
}

}  // namespace detail

namespace {

// The header skip, counting and search read in blocks of this size; the position is set
// after the last line they used.
constexpr std::size_t kScanBlock = 1 << 16;
// The bytes of its end that a file cut for viewing keeps.
constexpr long kBigFileTail = 300;
// The box of a file that opened and then failed to give its bytes.
constexpr std::string_view kReadError = " Error, not possible to read file! ";
// The read window of FREADLINE when the caller names none.
constexpr std::size_t kDefaultWindow = 512;

// Whether the character at `at` ends a line: an LF, or a CR that no LF follows (the CR of a
// CR LF belongs to the line end that the LF closes).
bool endsLine(std::string_view text, std::size_t at) {
    const char c = text[at];
    return c == '\n' || (c == '\r' && (at + 1 == text.size() || text[at + 1] != '\n'));
}

}  // namespace

std::optional<std::string> FREADLINE(int handle, int line_len) {
    const std::size_t window = line_len > 0 ? static_cast<std::size_t>(line_len) : kDefaultWindow;
    return detail::withReader(handle, window, [](detail::LineReader& reader) {
        const std::optional<std::string_view> line = reader.next();
        return line ? std::optional<std::string>(*line) : std::nullopt;
    });
}

long fSkipNoOfLinesFile(int nInp, long nSkip) {
    detail::withReader(nInp, kScanBlock, [nSkip](detail::LineReader& reader) {
        detail::skipLines(reader, nSkip);
        return 0;
    });
    return nSkip;
}

long fNoOfLinesFile(int nInp) {
    detail::LineReader reader(nInp, kScanBlock);
    long count = 0;
    while (reader.next()) {
        ++count;
    }
    FSEEK(nInp, 0, kSeekSet);
    return count;
}

long fFileFirstLastLine(std::string_view cFile, std::string& cFirst, std::string& cLast) {
    const int handle = FOPEN(cFile, kOpenRead);
    detail::LineReader reader(handle, kScanBlock);
    long reads = 1;
    std::optional<std::string_view> line = reader.next();
    cFirst = line ? std::string(*line) : std::string();
    while (line) {
        ++reads;
        line = reader.next();
        if (line) cLast = *line;
    }
    FCLOSE(handle);
    return reads;
}

Array ARREAD(std::string_view text_file) {
    Array lines;
    const int handle = FOPEN(text_file, kOpenRead);
    if (handle < 0) return lines;
    detail::LineReader reader(handle, kScanBlock);
    while (const std::optional<std::string_view> line = reader.next()) {
        lines.push(*line);
    }
    FCLOSE(handle);
    return lines;
}

std::optional<std::string> fLineFromFile(int nFil, std::string_view cStr) {
    if (EMPTY(cStr)) return std::string();
    FSEEK(nFil, 0, kSeekSet);
    return detail::withReader(nFil, kScanBlock, [cStr](detail::LineReader& reader) {
        while (const std::optional<std::string_view> line = reader.next()) {
            if (line->starts_with(cStr) || EMPTY(*line)) return std::optional<std::string>(*line);
        }
        return std::optional<std::string>();
    });
}

namespace {

bool continues(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The length of a text without the character of UTF-8 that its last bytes begin but do not end.
std::size_t withoutBrokenEnd(std::string_view text) {
    std::size_t start = text.size();
    while (start > 0 && text.size() - start < 3 && continues(text[start - 1]))
        --start;
    if (start == 0) return text.size();
    const auto lead = static_cast<unsigned char>(text[start - 1]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return text.size() - start + 1 < length ? start - 1 : text.size();
}

// A cut that falls inside a character of a UTF-8 file would make its whole text read as code
// page 1250: the head loses the character it ends in, the tail the bytes it starts inside one.
void keepWholeCharacters(std::string& head, std::string& tail) {
    const std::string_view wholeHead(head.data(), withoutBrokenEnd(head));
    std::size_t tailStart = 0;
    while (tailStart < tail.size() && tailStart < 3 && continues(tail[tailStart]))
        ++tailStart;
    const std::string_view wholeTail = std::string_view(tail).substr(tailStart);
    if (!isValidUtf8(wholeHead) || !isValidUtf8(wholeTail)) return;
    head.resize(wholeHead.size());
    tail.erase(0, tailStart);
}

// Tells that the file is there and was not read, so that no one takes it for empty. The text
// names the file as well as the title, which no title bar shows without a window manager.
std::nullopt_t tellUnread(std::string_view cFile, std::string_view what) {
    fConfirm(std::string(what) + std::string(cFile), cFile, kIconStop, kButtonsOk);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> fReadBigFile(std::string_view cFile, long nAlo) {
    if (!FILEEXISTS(cFile)) return std::string();
    const int handle = FOPEN(cFile, kOpenRead);
    if (handle < 0) return tellUnread(cFile, " Error, not possible to open file! ");
    const long size = FSEEK(handle, 0, kSeekEnd);
    FSEEK(handle, 0, kSeekSet);
    if (size <= nAlo) {
        FCLOSE(handle);
        std::string text = MEMOREAD(cFile);
        if (FERROR() != kFileOk) return tellUnread(cFile, kReadError);
        return text;
    }
    std::string head, tail;
    FREAD(handle, head, nAlo);
    bool read = FERROR() == kFileOk;
    FSEEK(handle, std::max(size - kBigFileTail, 0L), kSeekSet);
    FREAD(handle, tail, kBigFileTail);
    read = read && FERROR() == kFileOk;
    FCLOSE(handle);
    if (!read) return tellUnread(cFile, kReadError);
    fxMsg(" Warning, file to big! " + std::string(cFile) + STR(size) + " > " + STR(nAlo));
    // The tail starts at a line end, so that it shows whole lines.
    const std::size_t lineEnd = tail.find_first_of("\r\n");
    if (lineEnd != std::string::npos) tail.erase(0, lineEnd);
    keepWholeCharacters(head, tail);
    return head + "\r\n...\r\n" + tail;
}

long fNoOfLines(std::string_view cString, long& nLiLe) {
    nLiLe = 0;
    if (EMPTY(cString)) return 0;
    long lines = 0;
    std::size_t lastEnd = 0;  // 1-based position of the last line end seen
    for (std::size_t i = 1; i <= cString.size(); ++i) {
        const bool last = i == cString.size();
        if (!last && !endsLine(cString, i - 1)) continue;
        nLiLe = std::max(nLiLe, static_cast<long>(i - lastEnd));
        lastEnd = i;
        ++lines;
    }
    return lines;
}

// Every text counts its line ends, also one of blanks and line ends only: the counted settings
// file writes this number before a text and reads that many lines back.
long fNoOfLinesS(std::string_view cString) {
    long lines = 1;
    for (std::size_t i = 0; i < cString.size(); ++i)
        lines += endsLine(cString, i) ? 1 : 0;
    return lines;
}

std::string fNoOfLinesC(std::string_view cString, const Value&) {
    long longest = 0;
    const long lines = fNoOfLines(cString, longest);
    return " No.of lines=" + ALLTRIM(STR(lines)) + ",Max.line lenght=" + ALLTRIM(STR(longest)) +
           ",Total characters=" + ALLTRIM(STR(static_cast<double>(cString.size())));
}

Array fNoOfLinesAr(std::string_view cString) {
    Array lines;
    if (EMPTY(cString)) return lines;
    detail::TextLines text(cString);
    while (const std::optional<std::string_view> line = text.next()) {
        lines.push(*line);
    }
    return lines;
}
