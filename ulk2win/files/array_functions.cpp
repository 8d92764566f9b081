// Small functions over lists and tables.
#include <algorithm>

#include "ulk2win/files/files.h"

namespace {

// The ordering of fAraMaxVal and fAraMinVal: numbers, dates and texts (byte by byte) among
// their own type; values of other or mixed types are never greater.
bool greater(const Value& a, const Value& b) {
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case Type::Number:
            return a.num() > b.num();
        case Type::Date:
            return a.date() > b.date();
        case Type::Text:
            return a.text() > b.text();
        default:
            return false;
    }
}

// Sets the exact-compare switch for the lifetime of the guard.
class ExactCompare {
  public:
    // SET hands back the setting it replaces, so old_ holds what the destructor must restore on
    // whichever path the scope is left.
    explicit ExactCompare(bool on) : old_(SET(kSetExact, on)) {}
    ~ExactCompare() { SET(kSetExact, old_); }
    // A copy would restore the setting a second time, possibly after other code had changed it.
    ExactCompare(const ExactCompare&) = delete;
    ExactCompare& operator=(const ExactCompare&) = delete;

  private:
    Value old_;
};

}  // namespace

void histogramRowError(std::string_view place) {
    const std::string text = "Histogram, napacne vrednosti stolpcev!";
    fConfirm(place.empty() ? text : text + " " + std::string(place), "Napaka, podatki!", kIconStop,
             kButtonsOk);
}

// Turns each bar into two points, one per edge, carrying the same remaining columns: with three
// columns, {0, 10, 5} becomes {0, 5} and {10, 5}. Only the size of aXYstol is used, and it must be
// at least 2. One wrong row discards the whole result.
Array fAraHistogram(const Array& aXYval, const Array& aXYstol) {
    const std::size_t columns = aXYstol.size();
    Array steps;
    steps.reserve(2 * aXYval.size());
    for (const Value& v : aXYval) {
        const Array row = v.array();
        // A bar needs both edges: a row that lacks one (a gap left by the selection) is as
        // wrong as a short one.
        if (row.size() < columns || row[1].isNil() || row[2].isNil()) {
            histogramRowError();
            return Array();
        }
        // The two edges share one position in the new rows, so these are one shorter and column c
        // lands at c - 1.
        Array from(columns - 1), to(columns - 1);
        from[1] = row[1];
        to[1] = row[2];
        for (std::size_t c = 3; c <= columns; ++c) {
            from[c - 1] = row[c];
            to[c - 1] = row[c];
        }
        steps.push(from);
        steps.push(to);
    }
    return steps;
}

Array fAraConcatenate(const Array& aAra1, const Array& aAra2) {
    // Pushing onto a clone leaves aAra1 as the caller had it.
    Array joined = aAra1.clone();
    joined.reserve(aAra1.size() + aAra2.size());
    for (const Value& v : aAra2) {
        joined.push(v);
    }
    return joined;
}

// The length of aAra2 decides: a shorter aAra1 repeats its last element, and a longer one loses
// its rest. {a, b} with {1, 2, 3} gives a, 1, b, 2, b, 3. aAra1 may be empty only if aAra2 is.
Array fAraConcatePare(const Array& aAra1, const Array& aAra2) {
    Array pairs;
    pairs.reserve(2 * aAra2.size());
    for (std::size_t i = 1; i <= aAra2.size(); ++i) {
        pairs.push(aAra1[std::min(i, aAra1.size())]);
        pairs.push(aAra2[i]);
    }
    return pairs;
}

bool fIsArray(const Value& aAra, long nLen) {
    // The size is compared as a signed number, so a negative nLen accepts every array instead of
    // wrapping to a huge length.
    return aAra.isArray() && static_cast<long>(aAra.array().size()) >= nLen;
}

// True for odd whole numbers: 5 gives INT(2) * 2 = 4, equal to 5 - 1, while 4 gives INT(1.5) * 2 =
// 2, not 3. Fractions fail too.
bool fLiha(double nNum) {
    return INT((nNum - 1) / 2) * 2 == nNum - 1;
}

std::size_t fAraMaxLen(const Array& aAra) {
    // When every text is blank, the last index is returned; for an empty array, 0.
    std::size_t found = aAra.size(), longest = 0;
    for (std::size_t i = 1; i <= aAra.size(); ++i) {
        const std::size_t length = ALLTRIM(aAra[i].text()).size();
        if (length > longest) {
            longest = length;
            found = i;
        }
    }
    return found;
}

// nLenY is the height of the widest text, not the greatest height. The result stays 0 when nothing
// has a width above 0.
std::size_t fAraMaxLenGra(XbpPresSpace& oPs, const Array& aAra, double& nLenX, double& nLenY) {
    nLenX = 0;
    nLenY = 0;
    std::size_t found = 0;
    for (std::size_t i = 1; i <= aAra.size(); ++i) {
        const std::string text = aAra[i].isNil() ? std::string() : ALLTRIM(aAra[i].text());
        const GraTextBox box = GraQueryTextBox(oPs, text);
        if (box.width() > nLenX) {
            nLenX = box.width();
            nLenY = box.height();
            found = i;
        }
    }
    return found;
}

// aAra2 needs at least as many elements as aAra1; further ones are ignored.
Array fAraAddInt(const Array& aAra1, const Array& aAra2) {
    Array sums;
    sums.reserve(aAra1.size());
    for (std::size_t i = 1; i <= aAra1.size(); ++i) {
        sums.push(aAra1[i].num() + aAra2[i].num());
    }
    return sums;
}

std::size_t fArrayPart(const Value& cPartA, const Array& aArray, bool lExactIn) {
    // The guard needs a name: a temporary would restore the setting before ASCAN runs.
    const ExactCompare exact(lExactIn);
    return ASCAN(aArray, [&](const Value& v) { return isEqual(v, cPartA); });
}

Value fAraMaxVal(const Array& aAra) {
    // The array must not be empty. The first element also fixes the type compared, so {nil, 5}
    // yields nil.
    Value kept = aAra[1];
    for (const Value& v : aAra) {
        if (greater(v, kept)) kept = v;
    }
    return kept;
}

Value fAraMinVal(const Array& aAra) {
    Value kept = aAra[1];
    for (const Value& v : aAra) {
        if (greater(kept, v)) kept = v;
    }
    return kept;
}

void fMinMax(const Array& aVal, double nFak, double& nMin, double& nMax, std::size_t indA) {
    Array column;
    column.reserve(aVal.size());
    for (const Value& row : aVal) {
        column.push(row.array()[indA]);
    }
    const double low = fAraMinVal(column).num(), high = fAraMaxVal(column).num();
    // Rounds outwards to multiples of nFak, which must not be 0. INT cuts towards zero, hence the
    // extra step below it: with nFak 10, -13 gives -20 and a high of 27 gives 30. A high of
    // exactly 30 still moves on to 40.
    nMin = (INT(low / nFak) - (low < 0 ? 1 : 0)) * nFak;
    nMax = (INT(high / nFak) + 1) * nFak;
}

std::size_t fArrayPart1(const Value& nXpos, const Array& aXpos) {
    return ASCAN(aXpos, [&](const Value& v) { return isExactEqual(nXpos, v); });
}

std::size_t fArrayPart2(const Array& aAxy, const Array& aWhere) {
    return ASCAN(aWhere, [&](const Value& point) {
        const Array p = point.array();
        return isEqual(aAxy[1], p[1]) && isEqual(aAxy[2], p[2]);
    });
}

std::size_t fArrayPart3(const Value& cStr, const Array& aAra, std::size_t ind) {
    return ASCAN(aAra, [&](const Value& row) { return isExactEqual(cStr, row.array()[ind]); });
}

Array fArrayAssign(const Array& aAxy, long iPart) {
    // The sign is tested before the cast, so a search result of 0 or a negative index ends in an
    // empty array.
    if (iPart > 0 && static_cast<std::size_t>(iPart) <= aAxy.size() &&
        aAxy[static_cast<std::size_t>(iPart)].isArray()) {
        return aAxy[static_cast<std::size_t>(iPart)].array();
    }
    return Array();
}

Array fConvAraNum2Str(Array aPom, std::size_t ind) {
    for (Value& row : aPom) {
        // A reference into the row: the cell is overwritten where it stands, with no clone made
        // first.
        Value& cell = row.array()[ind];
        cell = STR(cell.num());
    }
    return aPom;
}

Array fMultiAra(Array aPom, std::size_t ind, double nFak) {
    for (Value& row : aPom) {
        Value& cell = row.array()[ind];
        cell = cell.num() * nFak;
    }
    return aPom;
}

Array fClearArrayBlank(const Array& aAra) {
    Array kept;
    for (const Value& v : aAra) {
        // EMPTY also holds for the number 0, so zeros are dropped along with nil and blank texts.
        if (!EMPTY(v)) kept.push(v);
    }
    return kept;
}

Array fAra2New(const Array& aOld) {
    return Array::of(aOld.items());
}

Array fIniAra(long nLen) {
    Array texts;
    for (long i = 0; i < nLen; ++i) {
        texts.push("");
    }
    return texts;
}

// The size stays the same and the last element ends up doubled: {a, b, c, d} with 2 becomes {a, c,
// d, d}. An iWhat of 0 counts as 1.
void fShiftArray2(Array aSimInpV2, std::size_t iWhat) {
    for (std::size_t j = std::max<std::size_t>(iWhat, 1); j < aSimInpV2.size(); ++j) {
        aSimInpV2[j] = aSimInpV2[j + 1];
    }
}

Array fDeleteArrayItem(Array aAra, std::size_t iWhat) {
    // Without this, size() - 1 would wrap round.
    if (aAra.empty()) return aAra;
    // Relies on an Array passed by value sharing its elements. An iWhat past the end shifts
    // nothing, so the last element is the one removed.
    fShiftArray2(aAra, iWhat);
    ASIZE(aAra, aAra.size() - 1);
    return aAra;
}

Array fMaxButtonV(Array aButSiz) {
    if (aButSiz[2].num() > 25) aButSiz[2] = 25;
    return aButSiz;
}
