/*
 * Works on texts as strings of single bytes: trimming, searching, cutting, padding, replacing,
 * changing case and wrapping into lines. Positions count from 1, and a search answers 0 for "not
 * found". The case functions and ISALPHA share one pair of tables built at compile time. MEMOLINE
 * sends a line that needs it through expandTabs and wrapLine, in that order, and pads its result
 * with PADR.
 */
#include <algorithm>
#include <array>
#include <climits>
#include <string>
#include <vector>

#include "platform/runtime/detail.h"
#include "platform/runtime/runtime.h"

namespace {

// Letter case in code page 1250: ASCII, the letters with carons and accents of 0x8A..0xBF,
// and 0xC0..0xDE against 0xE0..0xFE (0xD7 and 0xF7 are the multiplication and division signs).
struct CaseTables {
    std::array<unsigned char, 256> upper{};
    std::array<unsigned char, 256> lower{};
};

// Both tables start as the identity, so a byte without a partner maps to itself; each pair then
// changes one entry in either table, as upper['a'] = 'A' and lower['A'] = 'a'.
constexpr CaseTables makeCaseTables() {
    CaseTables t;
    for (int c = 0; c < 256; ++c) {
        t.upper[c] = static_cast<unsigned char>(c);
        t.lower[c] = static_cast<unsigned char>(c);
    }
    auto pair = [&t](int upper, int lower) {
        t.upper[lower] = static_cast<unsigned char>(upper);
        t.lower[upper] = static_cast<unsigned char>(lower);
    };
    for (int c = 'A'; c <= 'Z'; ++c)
        pair(c, c + 32);
    for (int c = 0xC0; c <= 0xDE; ++c) {
        // Leaving out 0xD7 also keeps 0xF7, its would-be partner, unchanged.
        if (c != 0xD7) pair(c, c + 32);
    }
    constexpr int kPairs[][2] = {{0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D}, {0x8E, 0x9E},
                                 {0x8F, 0x9F}, {0xA3, 0xB3}, {0xA5, 0xB9}, {0xAA, 0xBA},
                                 {0xAF, 0xBF}, {0xBC, 0xBE}};
    for (const auto& p : kPairs)
        pair(p[0], p[1]);
    return t;
}

constexpr CaseTables kCase = makeCaseTables();
constexpr unsigned char kSharpS = 0xDF;  // a letter with no upper-case form of its own

std::string mapBytes(std::string_view s, const std::array<unsigned char, 256>& table) {
    std::string out(s);
    // The index goes through unsigned char because char may be signed, and a byte from 0x80 up
    // would then index below the table.
    for (char& c : out)
        c = static_cast<char>(table[static_cast<unsigned char>(c)]);
    return out;
}

std::string expandTabs(std::string_view s, std::size_t tabSize) {
    std::string out;
    for (char c : s) {
        if (c == '\t') {
            // Fills up to the next multiple of the tab size: with 8, a tab after 3 characters adds
            // 5 blanks, and one after 8 characters adds 8. The length of `out` serves as the
            // column, so `s` must be a single line, and `tabSize` must not be 0.
            out.append(tabSize - out.size() % tabSize, ' ');
        } else {
            out += c;
        }
    }
    return out;
}

// Splits one line into the pieces that fit `width`, breaking after the last blank that fits.
std::vector<std::string> wrapLine(std::string line, std::size_t width) {
    std::vector<std::string> pieces;
    while (line.size() > width) {
        // The search includes position `width` itself, the blank right behind a full piece: "abc
        // def" at width 3 breaks at index 3 into "abc" and "def".
        const std::size_t blank = line.find_last_of(' ', width);
        if (blank == std::string::npos || blank == 0) {
            // A word longer than the width is cut hard: "abcdef" at width 4 gives "abcd" and "ef".
            // A blank at index 0 counts as none, since breaking there would give an empty piece.
            // Each round removes `width` bytes, so a width of 0 would never end.
            pieces.push_back(line.substr(0, width));
            line.erase(0, width);
        } else {
            pieces.push_back(line.substr(0, blank));
            line.erase(0, blank + 1);
        }
    }
    // An empty line still yields one empty piece, but a rest used up by the last break yields
    // none: "abc " at width 3 is just "abc".
    if (!line.empty() || pieces.empty()) pieces.push_back(std::move(line));
    return pieces;
}

}  // namespace

std::string LTRIM(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && isBlankChar(s[i]))
        ++i;
    return std::string(s.substr(i));
}

std::string RTRIM(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && isBlankChar(s[n - 1]))
        --n;
    return std::string(s.substr(0, n));
}

std::string ALLTRIM(std::string_view s) {
    return LTRIM(RTRIM(s));
}
std::string TRIM(std::string_view s) {
    return RTRIM(s);
}

std::size_t AT(std::string_view needle, std::string_view hay) {
    // find would report an empty needle at the very start; here it counts as not found.
    if (needle.empty()) return 0;
    const std::size_t pos = hay.find(needle);
    return pos == std::string_view::npos ? 0 : pos + 1;
}

std::size_t RAT(std::string_view needle, std::string_view hay) {
    if (needle.empty()) return 0;
    const std::size_t pos = hay.rfind(needle);
    return pos == std::string_view::npos ? 0 : pos + 1;
}

std::string SUBSTR(std::string_view s, long start) {
    return SUBSTR(s, start, LONG_MAX);
}

std::string SUBSTR(std::string_view s, long start, long count) {
    const long length = static_cast<long>(s.size());
    if (count <= 0) return {};
    // A negative start counts from the end: for 5 bytes, -2 becomes 4, the last two. One that
    // reaches before the text becomes 1.
    if (start < 0) start = std::max(1L, length + start + 1);
    if (start == 0) start = 1;
    if (start > length) return {};
    const auto from = static_cast<std::size_t>(start - 1);
    // Taking the smaller of `count` and the rest avoids adding to `count`, which is LONG_MAX when
    // the caller gave none.
    return std::string(
        s.substr(from, static_cast<std::size_t>(std::min(count, length - start + 1))));
}

std::string LEFT(std::string_view s, long count) {
    if (count <= 0) return {};
    return std::string(s.substr(0, static_cast<std::size_t>(count)));
}

std::string RIGHT(std::string_view s, long count) {
    if (count <= 0) return {};
    const auto n = std::min(s.size(), static_cast<std::size_t>(count));
    return std::string(s.substr(s.size() - n));
}

std::string SPACE(long count) {
    return std::string(count > 0 ? count : 0, ' ');
}

std::string REPLICATE(std::string_view s, long count) {
    std::string out;
    if (count <= 0) return out;
    out.reserve(s.size() * static_cast<std::size_t>(count));
    for (long i = 0; i < count; ++i)
        out += s;
    return out;
}

std::string STRTRAN(std::string_view s, std::string_view search, std::string_view replace) {
    if (search.empty()) return std::string(s);
    std::string out;
    std::size_t from = 0;
    // The search goes on behind each match in the source, so replaced text is not searched again:
    // "aaa" with "aa" replaced by "b" gives "ba".
    for (std::size_t at = s.find(search); at != std::string_view::npos; at = s.find(search, from)) {
        out.append(s.substr(from, at - from));
        out.append(replace);
        from = at + search.size();
    }
    out.append(s.substr(from));
    return out;
}

std::string UPPER(std::string_view s) {
    return mapBytes(s, kCase.upper);
}
std::string LOWER(std::string_view s) {
    return mapBytes(s, kCase.lower);
}

int ASC(std::string_view s) {
    return s.empty() ? 0 : static_cast<unsigned char>(s[0]);
}

std::string CHR(int code) {
    // Codes outside 0..255 wrap to their low byte: 256 gives byte 0, and -1 gives 0xFF.
    return std::string(1, static_cast<char>(code & 0xFF));
}

bool ISDIGIT(std::string_view s) {
    return !s.empty() && detail::isDigit(s[0]);
}

bool ISALPHA(std::string_view s) {
    if (s.empty()) return false;
    const auto c = static_cast<unsigned char>(s[0]);
    // A byte is a letter when either table changes it; the sharp s has no partner and needs its
    // own test.
    return kCase.upper[c] != c || kCase.lower[c] != c || c == kSharpS;
}

std::string PADR(std::string_view s, long width, char fill) {
    if (width <= 0) return {};
    std::string out(s.substr(0, static_cast<std::size_t>(width)));
    out.append(static_cast<std::size_t>(width) - out.size(), fill);
    return out;
}

std::string PADL(std::string_view s, long width, char fill) {
    if (width <= 0) return {};
    // A text that is too long keeps its left part here as well: "12345" at width 3 gives "123".
    std::string out(s.substr(0, static_cast<std::size_t>(width)));
    out.insert(0, static_cast<std::size_t>(width) - out.size(), fill);
    return out;
}

std::string PADC(std::string_view s, long width, char fill) {
    if (width <= 0) return {};
    std::string out(s.substr(0, static_cast<std::size_t>(width)));
    const std::size_t missing = static_cast<std::size_t>(width) - out.size();
    // An odd gap puts the extra fill character on the right: "ab" at width 5 gets one before and
    // two after.
    out.insert(0, missing / 2, fill);
    out.append(missing - missing / 2, fill);
    return out;
}

std::string STRTOHEX(std::string_view s) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(s.size() * 2);
    for (char c : s) {
        // Shifting a negative char would give a negative index into the digits.
        const auto b = static_cast<unsigned char>(c);
        out += kDigits[b >> 4];
        out += kDigits[b & 0x0F];
    }
    return out;
}

// Counts wrapped lines from the start of the text on each call and stops at the wanted one. An
// empty line comes back as `width` blanks, a line number past the end as an empty string. A line
// feed that ends the text opens no further line.
std::string MEMOLINE(std::string_view text, long width, long line, long tabSize) {
    if (line < 1) return {};
    const auto columns = static_cast<std::size_t>(std::max(width, 1L));
    const auto tab = static_cast<std::size_t>(std::max(tabSize, 1L));
    long current = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t lf = text.find('\n', pos);
        std::size_t end = lf == std::string_view::npos ? text.size() : lf;
        const std::size_t next = lf == std::string_view::npos ? text.size() : lf + 1;
        // A carriage return is dropped only right before a line feed; elsewhere it stays in the
        // line.
        if (lf != std::string_view::npos && end > pos && text[end - 1] == '\r') --end;
        const std::string_view hard = text.substr(pos, end - pos);
        pos = next;
        // Most lines need no wrapping: count them without copying.
        if (hard.size() <= columns && hard.find('\t') == std::string_view::npos) {
            if (++current == line) return PADR(hard, static_cast<long>(columns));
            continue;
        }
        for (const std::string& piece : wrapLine(expandTabs(hard, tab), columns)) {
            if (++current == line) return PADR(piece, static_cast<long>(columns));
        }
    }
    return {};
}

namespace detail {

// The result points into the caller's bytes and is valid only as long as they are.
std::string_view withoutTrailingBlanks(std::string_view s) {
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// Leaves bytes from 0x80 up alone, unlike UPPER.
char upperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

std::string upperAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = upperAscii(c);
    return out;
}

}  // namespace detail
