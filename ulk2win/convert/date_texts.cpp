// Texts of dates and times: checks, month names, conversions between date texts, adding days,
// time stamps, a log file's header and a random file name.
#include <array>
#include <cmath>

#include "ulk2win/convert/convert.h"

namespace {

constexpr std::array<std::string_view, 12> kEnglish = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                       "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr std::array<std::string_view, 12> kEnglishShort = {"ja", "fe", "ma", "ap", "ma", "ju",
                                                            "ju", "au", "se", "oc", "no", "de"};
constexpr std::array<std::string_view, 12> kSlovenian = {"jan", "feb", "mar", "apr", "maj", "jun",
                                                         "jul", "avg", "sep", "okt", "nov", "dec"};

constexpr std::array<int, 12> kMonthDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The error tone of the date check (ErrorBeep's tone: the tones belong to the file
// utilities, which this subsystem does not call).
constexpr double kErrorToneHz = 920;
constexpr double kErrorToneLength = 1;

const char* const kCrLf = "\r\n";

std::string monthName(const std::array<std::string_view, 12>& table, double nMo) {
    if (!(nMo >= 1 && nMo <= 12)) return std::string(table[0].size(), ' ');
    return std::string(table[static_cast<std::size_t>(nMo) - 1]);
}

// A whole number as at least two digits, with a leading zero below 10.
std::string twoDigits(double n) {
    std::string digits = "0";
    digits += ALLTRIM(STR(n));
    return RIGHT(digits, 2);
}

// The number at characters `from` to `from + count - 1`.
double numberAt(std::string_view text, long from, long count) {
    return VAL(SUBSTR(text, from, count));
}

bool asksForTone() {
    return variable("lpbeep").logicalOr(false);
}

std::string ansiToSlovenian(const Value& cDatumIn, bool monthByName) {
    if (!cDatumIn.isText() || EMPTY(cDatumIn)) return std::string(12, ' ');
    const std::string_view date = cDatumIn.text();
    const std::string month = monthByName ? fMonthN2C3(numberAt(date, 5, 2)) : SUBSTR(date, 5, 2);
    return SUBSTR(date, 7, 2) + "." + month + "." + SUBSTR(date, 1, 4);
}

}  // namespace

bool fIsDate(std::string_view cDate) {
    const double n = VAL(cDate);
    return n >= 0 && n <= 21000000;
}

bool fIsNumer(std::string_view cNumeri) {
    for (char c : ALLTRIM(cNumeri)) {
        if ((c < '0' || c > '9') && c != '.') return false;
    }
    return true;
}

bool fIsDateX(std::string_view cDate) {
    const double day = numberAt(cDate, 1, 2);
    const double month = numberAt(cDate, 4, 2);
    const double year = numberAt(cDate, 7, 4);
    const bool valid = day > 0 && day <= 31 && month > 0 && month <= 12 && year > 1900 &&
                       year <= 2050 && SUBSTR(cDate, 3, 1) == "." && SUBSTR(cDate, 6, 1) == ".";
    if (valid) return true;
    if (asksForTone()) TONE(kErrorToneHz, kErrorToneLength);
    fxMsg("Error, date not correct!Date:" + std::string(cDate), "R");
    return false;
}

std::string fMonthN2C(double nMo) {
    return monthName(kEnglish, nMo);
}

std::string fMonthN2C2(double nMo) {
    return monthName(kEnglishShort, nMo);
}

std::string fMonthN2C3(double nMo) {
    return monthName(kSlovenian, nMo);
}

std::string fMonth2NC(std::string_view cMon) {
    for (std::size_t i = 0; i < kSlovenian.size(); ++i) {
        if (kSlovenian[i].starts_with(cMon)) return twoDigits(static_cast<double>(i + 1));
    }
    return "00";
}

std::string fDateSlash2YMD(std::string_view cDateIn) {
    return SUBSTR(cDateIn, 7, 2) + SUBSTR(cDateIn, 4, 2) + SUBSTR(cDateIn, 1, 2);
}

std::string fDatumX(std::string_view cDatumIn) {
    return SUBSTR(cDatumIn, 3, 2) + "." + fMonthN2C3(numberAt(cDatumIn, 1, 2)) + " " +
           SUBSTR(cDatumIn, 5);
}

std::string fDatumAnsi2Slo(const Value& cDatumIn) {
    return ansiToSlovenian(cDatumIn, true);
}

std::string fDatumAnsi2SloMeN(const Value& cDatumIn) {
    return ansiToSlovenian(cDatumIn, false);
}

int fDniNaMes(double nLet, double nMes) {
    if (!(nMes >= 1 && nMes <= 12)) return 0;
    const auto month = static_cast<std::size_t>(nMes);
    const bool leap = nLet == 4 * INT(nLet / 4);
    return month == 2 && leap ? 29 : kMonthDays[month - 1];
}

std::string fPristejDate(std::string_view cDate, double nDni) {
    double year = numberAt(cDate, 1, 4);
    double month = numberAt(cDate, 5, 2);
    double day = numberAt(cDate, 7, 2);
    // Each pass moves to the next month, and a month past 12 starts the next year, so the
    // walk ends for any finite count.
    double count = std::isfinite(nDni) ? nDni : 0;
    while (count > 0) {
        const double rest = fDniNaMes(year, month) - day;
        if (count <= rest) {
            day += count;
            break;
        }
        count -= rest;
        if (month >= 12) {
            month = 1;
            ++year;
        } else {
            ++month;
        }
        day = 0;
    }
    return STR(year, 4) + twoDigits(month) + twoDigits(day);
}

std::string fNum2Datum(double nDan, double nLeto) {
    double before = 0;
    double month = 0;
    for (int m = 1; m <= 12; ++m) {
        const double total = before + fDniNaMes(nLeto, m);
        if (total >= nDan) {
            month = m;
            break;
        }
        before = total;
    }
    // Past the year's last day no month is found: the day text is then the number's own.
    return twoDigits(month == 0 ? nDan : nDan - before) + fMonthN2C3(month);
}

std::string fDate2Sim() {
    const Date today = DATE();
    return STR(DAY(today), 2) + "-" + fMonthN2C(MONTH(today)) + "-" + STR(YEAR(today), 4) + " " +
           TIME();
}

std::string fDateAndTime() {
    return DTOC(DATE()) + " " + TIME();
}

std::string fDateAndTimeN() {
    return fDateAndTime();
}

std::string fDateAndTimeA() {
    std::string stamp = " ";
    stamp += DTOS(DATE());
    return stamp + " " + TIME();
}

int fGlavaLog(int nLog, std::string_view cLog, std::string_view cKom) {
    FWRITE(nLog, " LOG file   :" + std::string(cLog) + kCrLf);
    FWRITE(nLog, " Date &Time :" + fDateAndTimeN() + kCrLf);
    FWRITE(nLog, cKom);
    return nLog;
}

std::string fSlucajIme() {
    std::string name = DTOS(DATE());
    for (int k = 1; k <= 4; ++k) {
        const double seed = INT(SECONDS() * 100 + k);
        // 25 letters, A to Y: a number below 1 never reaches Z.
        name += CHR(65 + static_cast<int>(INT(25 * RAND(seed))));
    }
    return name + ".TXT";
}
