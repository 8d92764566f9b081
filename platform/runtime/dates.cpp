/*
 * Turns dates into text and back, and reads the local clock. DTOC and CTOD both follow
 * detail::dateFormat(), so a change of that setting changes what one writes and the other accepts,
 * while DTOS keeps a fixed layout with the year first. DATE, TIME and SECONDS each read the clock
 * anew, so two calls in a row can fall on either side of midnight.
 */
#include <chrono>
#include <ctime>

#include "platform/runtime/detail.h"
#include "platform/runtime/runtime.h"

namespace {

char lowerLetter(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

bool isDateField(char c) {
    return c == 'd' || c == 'm' || c == 'y';
}

// Pads with zeros or keeps only the last digits: at width 2, 7 gives "07" and 2024 gives "24".
void appendNumber(std::string& out, int n, std::size_t width) {
    std::string digits = std::to_string(n);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    out += digits.substr(digits.size() - width);
}

// The seconds and the nanoseconds come from one reading of the clock, so they belong together.
std::tm localNow(long& nanoseconds) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    nanoseconds = now.tv_nsec;
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    return local;
}

// The fields of a date text in the order of the date format, e.g. "dmy".
std::string fieldOrder() {
    std::string order;
    for (char c : detail::dateFormat()) {
        c = lowerLetter(c);
        // A letter counts where it first appears, so "dd.mm.yyyy" gives "dmy".
        if (isDateField(c) && order.find(c) == std::string::npos) order += c;
    }
    return order;
}

// A year written with one or two digits lies in the hundred years from the epoch.
int fullYear(int year, std::size_t digits) {
    if (digits > 2) return year;
    const int epoch = detail::epoch();
    // With an epoch of 1930, 30 gives 1930, but 29 gives 1929, which lies before the epoch and
    // becomes 2029.
    int full = epoch / 100 * 100 + year;
    if (full < epoch) full += 100;
    return full;
}

}  // namespace

Date detail::dateOf(const std::tm& t) {
    // std::tm counts years from 1900 and months from 0.
    return Date::fromYmd(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
}

std::string detail::clockText(const std::tm& t) {
    std::string out;
    appendNumber(out, t.tm_hour, 2);
    out += ':';
    appendNumber(out, t.tm_min, 2);
    out += ':';
    appendNumber(out, t.tm_sec, 2);
    return out;
}

Date DATE() {
    long ns = 0;
    return detail::dateOf(localNow(ns));
}

std::string DTOC(Date d) {
    int year = 0, month = 0, day = 0;
    d.ymd(year, month, day);
    const std::string& format = detail::dateFormat();
    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        const char field = lowerLetter(format[i]);
        if (!isDateField(field)) {
            out += format[i++];
            continue;
        }
        // A run of one letter is a single field whatever its length; the century switch, not the
        // run, decides whether a year takes two or four digits.
        while (i < format.size() && lowerLetter(format[i]) == field)
            ++i;
        const std::size_t width = field == 'y' && detail::century() ? 4 : 2;
        if (d.empty()) {
            // An empty date keeps the separators and the width of a real one, with blanks for
            // digits.
            out.append(width, ' ');
        } else {
            appendNumber(out, field == 'd' ? day : field == 'm' ? month : year, width);
        }
    }
    return out;
}

// Reads three groups of digits in the order of the date format; blanks may stand around the
// date and any other characters between the groups.
Date CTOD(std::string_view s) {
    const std::string order = fieldOrder();
    // A format that lacks one of the three fields lets no text be read.
    if (order.size() != 3) return {};
    int values[3] = {0, 0, 0};
    std::size_t digits[3] = {0, 0, 0};
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    for (int field = 0; field < 3; ++field) {
        if (field > 0) {
            while (i < s.size() && !detail::isDigit(s[i]))
                ++i;
        }
        const std::size_t start = i;
        // Stopping after four digits keeps the value small; a day or month of more than two digits
        // is refused below.
        while (i < s.size() && detail::isDigit(s[i]) && i - start < 4) {
            values[field] = values[field] * 10 + (s[i++] - '0');
        }
        digits[field] = i - start;
        if (digits[field] == 0 || (order[field] != 'y' && digits[field] > 2)) return {};
    }
    while (i < s.size() && s[i] == ' ')
        ++i;
    // Anything but blanks after the third group refuses the whole text.
    if (i != s.size()) return {};
    int year = 0, month = 0, day = 0;
    for (int field = 0; field < 3; ++field) {
        if (order[field] == 'd') day = values[field];
        if (order[field] == 'm') month = values[field];
        // The count of digits is passed along because the value alone cannot tell "24", which gets
        // a century, from "0024", which stays the year 24.
        if (order[field] == 'y') year = fullYear(values[field], digits[field]);
    }
    return Date::fromYmd(year, month, day);
}

std::string DTOS(Date d) {
    // Eight blanks match the length of a written date and sort before any digit.
    if (d.empty()) return std::string(8, ' ');
    int year = 0, month = 0, day = 0;
    d.ymd(year, month, day);
    std::string out;
    appendNumber(out, year, 4);
    appendNumber(out, month, 2);
    appendNumber(out, day, 2);
    return out;
}

std::string TIME() {
    long ns = 0;
    return detail::clockText(localNow(ns));
}

double SECONDS() {
    long ns = 0;
    const std::tm t = localNow(ns);
    // Whole hundredths are counted first and the rest is cut off: 01:00:00.259 gives 360025, hence
    // 3600.25.
    const long hundredths = (t.tm_hour * 3600L + t.tm_min * 60L + t.tm_sec) * 100 + ns / 10'000'000;
    return static_cast<double>(hundredths) / 100.0;
}

int DAY(Date d) {
    int year = 0, month = 0, day = 0;
    d.ymd(year, month, day);
    return day;
}

int MONTH(Date d) {
    int year = 0, month = 0, day = 0;
    d.ymd(year, month, day);
    return month;
}

int YEAR(Date d) {
    int year = 0, month = 0, day = 0;
    d.ymd(year, month, day);
    return year;
}

// 1 is Sunday and 7 is Saturday; an empty date gives 0.
int DOW(Date d) {
    if (d.empty()) return 0;
    // 1970-01-01, a Thursday (5), is the day number that Date::fromYmd gives it.
    const std::int32_t thursday = Date::fromYmd(1970, 1, 1).day;
    const int offset = static_cast<int>((d.day - thursday) % 7);
    // Before 1970 the remainder is negative or zero, so 7 is added: 1969-12-31 has offset -1, and
    // (-1 + 4 + 7) % 7 + 1 = 4, a Wednesday.
    return (offset + 4 + 7) % 7 + 1;
}
