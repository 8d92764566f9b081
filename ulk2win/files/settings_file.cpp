// The settings-array file: a nested array's leaves stored one value cell per line.
#include <algorithm>
#include <optional>
#include <vector>

#include "ulk2win/convert/convert.h"
#include "ulk2win/files/detail.h"
#include "ulk2win/files/files.h"

namespace {

constexpr int kCellWidth = 10;

std::string rightAligned(std::string text, int width) {
    if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
    return text;
}

std::string withoutLineEnds(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c != '\r' && c != '\n') out += c;
    }
    return out;
}

void appendCells(const Array& aArra, bool lTrim, bool lNumLines, std::string& out) {
    for (const Value& v : aArra) {
        if (v.isArray()) {
            appendCells(v.array(), lTrim, lNumLines, out);
            continue;
        }
        // A leaf without a cell still takes its line, so the leaves after it keep their places.
        const Value cell = fNumOrNil(v, kCellWidth);
        std::string text = cell.isText() ? cell.str() : std::string();
        // A line end inside a text would split it over two leaves when read back.
        if (!lNumLines)
            std::replace_if(
                text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
        if (lTrim) text = ALLTRIM(text);
        if (lNumLines) out.append(ALLTRIM(STR(fNoOfLinesS(text)))).append("\r\n");
        out.append(text).append("\r\n");
    }
}

void readCells(Array& entries, Array& aArra, std::size_t& position, bool lReplace) {
    for (Value& leaf : aArra) {
        if (leaf.isArray()) {
            Array nested = leaf.array();
            readCells(entries, nested, position, lReplace);
            continue;
        }
        if (++position > entries.size()) continue;
        Value& entry = entries[position];
        if (lReplace && entry.isText()) entry = withoutLineEnds(entry.text());
        const std::string_view text = entry.isText() ? entry.text() : std::string_view();
        if (leaf.isText()) {
            leaf = text;
        } else if (leaf.isNumber()) {
            leaf = VAL(text);
        } else if (leaf.isLogical()) {
            leaf = text.find(".T.") != std::string_view::npos;
        }
    }
}

void putEntries(const Array& entries, Array& aArra, std::size_t& position) {
    for (Value& leaf : aArra) {
        if (leaf.isArray()) {
            Array nested = leaf.array();
            putEntries(entries, nested, position);
        } else if (++position <= entries.size()) {
            leaf = entries[position];
        }
    }
}

// The positions (counted from 1, depth-first) of the array's logical leaves, after `position`.
void logicalLeaves(const Array& aArra, std::size_t& position, std::vector<std::size_t>& found) {
    for (const Value& leaf : aArra) {
        if (leaf.isArray()) {
            logicalLeaves(leaf.array(), position, found);
            continue;
        }
        ++position;
        if (leaf.isLogical()) found.push_back(position);
    }
}

// The cell a logical leaf is written as, or one left without a value.
bool logicalCell(std::string_view line) {
    const std::string cell = ALLTRIM(line);
    return cell == ".T." || cell == ".F." || cell == "NIL";
}

// Turns every text leaf of the array in place; false, part-way, when one cannot be turned.
template <class Turn>
bool turnTexts(Array& aArra, const Turn& turn) {
    for (Value& leaf : aArra) {
        if (leaf.isArray()) {
            Array nested = leaf.array();
            if (!turnTexts(nested, turn)) return false;
        } else if (leaf.isText()) {
            std::optional<std::string> turned = turn(leaf.text());
            if (!turned) return false;
            leaf = std::move(*turned);
        }
    }
    return true;
}

// A text in code page 1250 that reads back as its letters: bytes that are no UTF-8 are code
// page 1250 already; letters given in UTF-8 turned into it, unless the code page lacks one or
// its bytes would read as UTF-8 again (č, š and ž as E8 9A 9E).
std::optional<std::string> inCodePage(std::string_view text) {
    if (!isValidUtf8(text)) return std::string(text);
    std::optional<std::string> bytes = utf8ToCodePage(text);
    if (bytes && *bytes != text && isValidUtf8(*bytes)) return std::nullopt;
    return bytes;
}

// A text in UTF-8; but one that holds a byte without a character in code page 1250 has no
// letters to write, so it keeps its bytes, which a reader takes back as they were, for a line
// that is no UTF-8 reads as code page 1250.
std::optional<std::string> inUtf8(std::string_view text) {
    const auto withoutCharacter = [](char c) {
        return cp1250ToUnicode(static_cast<unsigned char>(c)) == u'\uFFFD';
    };
    if (!isValidUtf8(text) && std::ranges::any_of(text, withoutCharacter)) return std::string(text);
    return toUtf8(text);
}

// The file text of the array in one encoding, for the texts come in either (names from the
// system and titles of UTF-8 data files in UTF-8, what is typed in code page 1250 where it
// fits): the whole file in code page 1250 where every text fits, as the files have always been,
// else the whole file in UTF-8. A reader that takes each line that reads as UTF-8 as UTF-8 and
// any other as code page 1250 gets the same letters back.
std::string settingsFileText(const Array& aPolje, bool lNumLines) {
    Array texts = aPolje.clone();
    if (!turnTexts(texts, inCodePage)) {
        texts = aPolje.clone();
        turnTexts(texts, inUtf8);
    }
    return fArray2StrN(texts, false, lNumLines);
}

// The head of a file that the test of its shape reads: far more than the texts before the
// logical leaves of any description take, and never the whole of a large data file.
constexpr long kHeadBytes = 1 << 20;

}  // namespace

SettingsArrayFit settingsArrayFit(std::string_view cFile, const Array& aPolje) {
    std::vector<std::size_t> logicals;
    std::size_t position = 0;
    logicalLeaves(aPolje, position, logicals);
    SettingsArrayFit fit;
    const int handle = FOPEN(cFile, kOpenRead);
    if (logicals.empty() || handle < 0) return fit;
    std::string head;
    FREAD(handle, head, kHeadBytes);
    FCLOSE(handle);
    detail::TextLines lines(head);
    auto next = logicals.begin();
    while (next != logicals.end()) {
        const std::optional<std::string_view> line = lines.next();
        if (!line) break;
        if (++fit.lines != *next) continue;
        if (!logicalCell(*line)) {
            fit.fits = false;
            fit.line = fit.lines;
            fit.text = *line;
            return fit;
        }
        ++next;
    }
    fit.fits = fit.lines >= logicals.front();
    return fit;
}

void detail::tellSettingsRead(const std::string& file) {
    fxMsg("Branje podatkov iz datoteke, narejeno! " + file);
}

void detail::tellSettingsWritten(bool written, const std::string& file, bool tellSuccess) {
    if (!written) {
        fxMsg(" Error, not possible to write file! " + file, "R");
    } else if (tellSuccess) {
        fxMsg("Shranjevanje podatkov v datoteke, narejeno! " + file);
    }
}

Value fSuperGumbBeriShraniA(const Value& cPomFile, const Value& cFilSave, Array aPolje, bool lBeri,
                            bool lNumLines, bool lMess) {
    if (!cPomFile.isText() || EMPTY(cPomFile)) return cFilSave;
    const std::string name = cPomFile.str();
    if (lBeri) {
        if (readSettingsArrayFile(name, aPolje, lNumLines).read && lMess)
            detail::tellSettingsRead(name);
        return cPomFile;
    }
    detail::tellSettingsWritten(writeSettingsArrayFile(name, aPolje, lNumLines), name, lMess);
    return cPomFile;
}

SettingsArrayRead readSettingsArrayFile(std::string_view file, Array aPolje, bool lNumLines) {
    SettingsArrayRead result;
    result.leaves = fArrayTotLen(aPolje);
    if (!fFileExist(file, false, false)) return result;
    Array entries = lNumLines ? fReadArray1(file, std::nullopt, true) : ARREAD(file);
    // A text comes as the program holds what is typed: in code page 1250 where that gives its
    // letters back, so that a description read equals one typed in.
    for (Value& entry : entries) {
        if (entry.isText()) entry = fromUtf8(entry.text());
    }
    fEno2ArrayVec(entries, aPolje, 0, !lNumLines);
    result.read = true;
    result.lines = entries.size();
    return result;
}

bool writeSettingsArrayFile(std::string_view file, const Array& aPolje, bool lNumLines) {
    ReplacingWriter out{std::string(file)};
    return out.write(settingsFileText(aPolje, lNumLines)) && out.commit();
}

std::string fArray2StrN(const Array& aArra, bool lTrim, bool lNumLines) {
    std::string out;
    appendCells(aArra, lTrim, lNumLines, out);
    return out;
}

Value fNumOrNil(const Value& xVal, int nMest) {
    switch (xVal.type()) {
        case Type::Nil:
            return PADR("NIL", nMest);
        case Type::Logical:
            return PADR(xVal.logical() ? ".T." : ".F.", nMest);
        case Type::Number:
            return rightAligned(ALLTRIM(STR(xVal.num())), nMest);
        case Type::Text:
            return xVal;
        default:
            return {};
    }
}

Array fEno2ArrayVec(Array aAr1, Array aArra, std::size_t nInd, bool lReplace) {
    readCells(aAr1, aArra, nInd, lReplace);
    return aArra;
}

Array fCrLfStr2Array(const Value& cString, std::string_view cCR) {
    Array pieces;
    if (EMPTY(cString)) return pieces;
    std::string_view rest = cString.text();
    for (;;) {
        const std::size_t at = cCR.empty() ? std::string_view::npos : rest.find(cCR);
        if (at == std::string_view::npos) {
            pieces.push(rest);
            return pieces;
        }
        pieces.push(rest.substr(0, at));
        rest.remove_prefix(at + cCR.size());
    }
}

Array fSetArray(Array aArra, const Value& cVal) {
    for (Value& v : aArra) {
        if (v.isArray()) {
            fSetArray(v.array(), cVal);
        } else {
            v = cVal;
        }
    }
    return aArra;
}

std::string fArray2Str(const Array& aArra) {
    std::string out;
    for (const Value& v : aArra) {
        if (v.isArray()) {
            out += fArray2Str(v.array());
        } else {
            out.append(v.text()).append("\r\n");
        }
    }
    return out;
}

Array fStr2Array(const Array& aAr1, Array aArra, std::size_t nInd) {
    putEntries(aAr1, aArra, nInd);
    return aArra;
}

std::size_t fArrayTotLen(const Array& aArra) {
    std::size_t leaves = 0;
    for (const Value& v : aArra) {
        leaves += v.isArray() ? fArrayTotLen(v.array()) : 1;
    }
    return leaves;
}

Array fReadArrayM(std::string_view cFile, Array aPri) {
    if (!fFileExist(cFile)) return aPri;
    return fStr2Array(fReadArray(cFile, Array(fArrayTotLen(aPri))), aPri);
}

Value fNumOrNilOrStr(const Value& xVal, int nMest) {
    if (xVal.isText()) return ALLTRIM(xVal.text()).insert(0, 1, '"') + '"';
    return fNumOrNil(xVal, nMest);
}

Value fNumOrNilI(std::string_view cStr) {
    const auto holds = [cStr](std::string_view part) {
        return cStr.find(part) != std::string_view::npos;
    };
    if (holds("NIL")) return {};
    if (holds(".T.") || holds(".F.")) return holds(".T.");
    return VAL(cStr);
}
