// File utilities: renaming, copying and erasing by name, copying lines, joining keyed files,
// pages of lines, column sums and files side by side.
//
// A function that replaces a file writes the new one beside it first and gives it the name
// only when it is complete: a failed write leaves the old file, and an output may be one of
// its own inputs.
#include <algorithm>

#include "ulk2win/files/detail.h"
#include "ulk2win/files/files.h"

namespace {

// Serves both as the read size of copyBlocks and as the block size of the line readers; it does
// not limit the length of a line.
constexpr long kCopyBlock = 65536;
const char* const kCrLf = "\r\n";
const char* const kMissingText = " Warning, file doesnt exist! ";
const char* const kNotCopiedText = " Warning, file not copied! ";

bool hasName(const Value& name) {
    return name.isText() && !EMPTY(name);
}

// The file's name is the box title and the text its content; with only an OK button the answer
// means nothing and is dropped.
void tell(std::string_view text, std::string_view file) {
    fConfirm(text, file, kIconStop, kButtonsOk);
}

// Hands the rest of an open file to `write` in large blocks; false when a read failed or
// `write` gave false.
template <class Write>
bool copyBlocks(int in, Write&& write) {
    std::string block;
    for (;;) {
        const long got = FREAD(in, block, kCopyBlock);
        // Tested before the count: a failed read that gave no bytes would otherwise pass for the
        // end of the file, and a copy cut short would count as whole.
        if (FERROR() != kFileOk) return false;
        if (got <= 0) return true;
        if (!write(std::string_view(block))) return false;
    }
}

// Copies a file whole; false, with the target as it was, when it cannot.
bool copyWhole(std::string_view from, std::string_view to) {
    // The source is opened before the writer is made, so a missing source ends the copy with the
    // target untouched.
    const int in = FOPEN(from, kOpenRead);
    if (in < 0) return false;
    ReplacingWriter out{std::string(to)};
    const bool copied = copyBlocks(in, [&out](std::string_view block) { return out.write(block); });
    // The source is closed before commit() puts the new file in place, because both names may be
    // the same file.
    FCLOSE(in);
    return out.check(copied) && out.commit();
}

// Keys are compared as texts, so numbers in them sort properly only when they have equal width.
// With width 0 every key is "" and all keys are equal.
std::string keyOf(std::string_view line, long width) {
    return LEFT(line, width);
}

struct FirstLast {
    std::string first, last;
};

// The first and last line of a file, "" for none; a file of one line has it as both.
FirstLast firstAndLast(const Value& file) {
    FirstLast lines;
    if (!file.isText()) return lines;
    // The count includes the read that meets the end: 1 for an empty file, 2 for one line, 3 for
    // two. At 2 no second line was seen, so `last` has to be taken from `first`.
    if (fFileFirstLastLine(file.text(), lines.first, lines.last) == 2) lines.last = lines.first;
    return lines;
}

// The output of a merge. File 1 is copied byte for byte, and its last line may lack a line
// end; whatever follows it starts on a line of its own.
class MergeOutput {
  public:
    explicit MergeOutput(ReplacingWriter& out) : out_(out) {}

    bool write(std::string_view data) {
        // An empty piece must not reach back(), which needs at least one character, and it leaves
        // the line state as it was.
        if (data.empty()) return true;
        // Only the last byte written matters, so each block overwrites the state left by the one
        // before.
        lineOpen_ = data.back() != '\n' && data.back() != '\r';
        return out_.write(data);
    }
    // Ends an unfinished line and does nothing otherwise, so it can be called before every line.
    bool startLine() {
        if (!lineOpen_) return true;
        lineOpen_ = false;
        return out_.write(kCrLf);
    }
    bool appendFile(std::string_view file, bool onNewLine) {
        const int in = FOPEN(file, kOpenRead);
        if (in < 0) return true;  // a file that cannot be opened adds nothing
        bool first = true;
        const bool ok = copyBlocks(in, [&](std::string_view block) {
            // The line end is written only once a first block has arrived, so an empty second file
            // adds nothing, not even a line end after file 1.
            if (first && onNewLine && !startLine()) return false;
            first = false;
            return write(block);
        });
        FCLOSE(in);
        return ok;
    }

  private:
    ReplacingWriter& out_;
    bool lineOpen_ = false;
};

// The lines of file 2 from the first key at or after the key of file 1's last line, without
// that line again.
bool appendAfterOverlap(std::string_view file, const std::string& last1, long width,
                        MergeOutput& to) {
    const int in = FOPEN(file, kOpenRead);
    if (in < 0) return true;
    const std::string lastKey = keyOf(last1, width);
    detail::LineReader reader(in, kCopyBlock);
    bool ok = true;
    while (ok) {
        const std::optional<std::string_view> line = reader.next();
        if (!line) break;
        // With width 4 and the last line "1005 b", the lines "1003 x" and "1005 b" are passed
        // over, while "1005 c" and "1006 d" are written. The test runs on every line, so it relies
        // on file 2 being sorted by key.
        if (keyOf(*line, width) < lastKey || *line == last1) continue;
        // The lines are rebuilt with CR LF here, whereas appendFile keeps the bytes of the file.
        // startLine() can only add something before the first of them.
        ok = to.startLine() && to.write(std::string(*line) + kCrLf);
    }
    FCLOSE(in);
    return ok;
}

}  // namespace

// ---- Files by name ------------------------------------------------------------------------

bool fRenaFile(std::string_view cFrom, std::string_view cTo) {
    // The busy check runs without tone or box, so the caller learns of a refusal only from the
    // result. A target that does not exist is not busy.
    if (!FILEEXISTS(cFrom) || fFileBusy(cTo, false, false)) return false;
    return replaceFile(cFrom, cTo);
}

bool fCopyFile(const Value& cFrom, const Value& cTo) {
    if (!hasName(cFrom) || !hasName(cTo)) return false;
    return copyWhole(cFrom.text(), cTo.text());
}

bool fCopyFileNe(std::string_view cFrom, std::string_view cTo) {
    return copyWhole(cFrom, cTo);
}

bool fCopyFileCo(const Value& cFrom, const Value& cTo) {
    if (!hasName(cFrom) || !hasName(cTo)) return false;
    // The source is checked first, so the user is not asked to give up the target for a copy that
    // cannot be made.
    if (!fFileExist(cFrom) || !fFileOver(cTo)) return false;
    return copyWhole(cFrom.text(), cTo.text());
}

bool fFErase(std::string_view cFile) {
    return FILEEXISTS(cFile) && FERASE(cFile) == 0;
}

bool fChCoFile(std::string_view cExeDir, std::string_view cFile) {
    if (FILEEXISTS(cFile)) return true;
    const std::string inProgramFolder = std::string(cExeDir) + std::string(cFile);
    if (!FILEEXISTS(inProgramFolder)) {
        tell(kMissingText, cFile);
        return false;
    }
    if (copyWhole(inProgramFolder, cFile)) return true;
    tell(kNotCopiedText, cFile);
    return false;
}

bool fCheckPrintFile(std::string_view cFile) {
    const int handle = FOPEN(cFile, kOpenReadWrite);
    // Read before FCLOSE(), so that the code is the one FOPEN left.
    const int error = FERROR();
    if (handle >= 0) FCLOSE(handle);
    // A file that is not there yet is no obstacle to printing into it.
    if (error == kFileOk || error == kFileNotFound) return true;
    tell("ERROR, file not free. Release or delete file!" + STR(error), cFile);
    return false;
}

// ---- Lines of files -----------------------------------------------------------------------

long fCopyFileLines(int nInp, int nOut) {
    // The reader reads ahead in blocks; withReader afterwards sets `nInp` behind the last line
    // taken. A line whose write falls short has been taken but is not counted, so the position is
    // then one line past the count.
    return detail::withReader(nInp, kCopyBlock, [nOut](detail::LineReader& reader) {
        long copied = 0;
        while (const std::optional<std::string_view> line = reader.next()) {
            const std::string text = std::string(*line) + kCrLf;
            if (FWRITE(nOut, text) != static_cast<long>(text.size())) break;
            ++copied;
        }
        return copied;
    });
}

long fCopyFileLinesNE(std::string_view cInp, std::string_view cOut) {
    // This function only replaces the content of a file that exists; it does not create one.
    if (!FILEEXISTS(cOut)) return 0;
    const int in = FOPEN(cInp, kOpenRead);
    if (in < 0) return 0;
    ReplacingWriter out{std::string(cOut)};
    detail::LineReader reader(in, kCopyBlock);
    long copied = 0;
    while (const std::optional<std::string_view> line = reader.next()) {
        if (EMPTY(*line)) continue;
        // A failed write ends the loop, and commit() then gives false, so the partial count is not
        // returned.
        if (!out.write(std::string(*line) + kCrLf)) break;
        ++copied;
    }
    FCLOSE(in);
    return out.commit() ? copied : 0;
}

long fCopyFileLiOdZad(std::string_view cFrom, std::string_view cTo, long nFromEnd) {
    // Zero stands for the whole file, copied byte for byte, and the result is 0 whether or not the
    // copy succeeded.
    if (nFromEnd == 0) {
        copyWhole(cFrom, cTo);
        return 0;
    }
    const int in = FOPEN(cFrom, kOpenRead);
    if (in < 0) return 0;
    ReplacingWriter out{std::string(cTo)};
    // Counting leaves the position at the file's start, which is where the skipping and copying
    // below must begin.
    const long count = fNoOfLinesFile(in);
    // A negative count skips past every line: nothing is copied.
    const long skip = count - nFromEnd;
    // With 10 lines, `nFromEnd` 3 skips 7 and wants 3, while 12 gives a skip of -2 and wants all
    // 10. The guard is needed because fSkipNoOfLinesFile reads one line past for a negative count.
    // For `nFromEnd` -2 the skip is 12, and `wanted` is held at 0 instead of -2.
    if (skip > 0) fSkipNoOfLinesFile(in, skip);
    const long wanted = skip > 0 ? std::max(count - skip, 0L) : count;
    const long copied = fCopyFileLines(in, out.handle());
    FCLOSE(in);
    // fCopyFileLines writes to the raw handle, past out.write(), so a write cut short shows only
    // in the count. The comparison passes it on to the writer before commit().
    out.check(copied == wanted);
    return out.commit() ? copied : 0;
}

int FCopyA(const Value& cSourceFile1, const Value& cSourceFile2, std::string_view cTargetFile,
           long nDupl) {
    ReplacingWriter out{std::string(cTargetFile)};
    // The end lines are read before anything is merged. A NIL source leaves both texts "".
    const FirstLast file1 = firstAndLast(cSourceFile1);
    const FirstLast file2 = firstAndLast(cSourceFile2);
    MergeOutput to(out);
    bool ok = out.handle() >= 0;
    if (ok && cSourceFile1.isText()) ok = to.appendFile(cSourceFile1.text(), false);
    if (ok && cSourceFile2.isText()) {
        // Last key "1005" against first key "1003" is an overlap; against "1006" it is not, and
        // file 2 is added whole. An absent file 1 has the key "", which sorts below any other, so
        // file 2 is also added whole.
        const bool overlap = keyOf(file1.last, nDupl) >= keyOf(file2.first, nDupl);
        ok = overlap ? appendAfterOverlap(cSourceFile2.text(), file1.last, nDupl, to)
                     : to.appendFile(cSourceFile2.text(), true);
    }
    out.check(ok);
    out.commit();
    // Asked after commit(), so that a failure in putting the file in place is reported too.
    return out.error();
}

// ---- Files and lists ----------------------------------------------------------------------

std::string fReadFiles(const Value& aFiles) {
    // A single name is wrapped in an array so that one loop serves both forms.
    const Array names = aFiles.isArray() ? aFiles.array() : Array{aFiles};
    std::string text;
    for (const Value& name : names) {
        // Nothing is put between the files: the text of one without a last line end runs straight
        // into the next.
        if (name.isText() && FILEEXISTS(name.text())) text += MEMOREAD(name.text());
    }
    return text;
}

Array fGetDirAra(const Array& aDirFil) {
    Array folders;
    for (const Value& path : aDirFil) {
        const std::string folder = fGetDir(path);
        const bool listed = ASCAN(folders, [&folder](const Value& v) {
                                return isExactEqual(v, Value(folder));
                            }) != 0;
        if (!listed) folders.push(folder);
    }
    return folders;
}

bool fSaveFile(const Value& cFile, const Array& aCombo, std::string_view cFilter) {
    if (!hasName(cFile)) return false;
    std::string text;
    for (const Value& line : aCombo)
        text += line.strOr("") + kCrLf;
    // The filter comes last and gets no line end of its own.
    text += cFilter;
    return MEMOWRIT(cFile.text(), text);
}

Array fReadFilePage(const Value& cFile, double nLiPp) {
    if (!hasName(cFile)) return {};
    if (!FILEEXISTS(cFile.text())) {
        tell(kMissingText, cFile.text());
        return {};
    }
    return fArr2Pages(ARREAD(cFile.text()), nLiPp);
}

Array fArr2Pages(const Array& aArr, double nLipp) {
    const double perPage = INT(nLipp);
    Array pages, page;
    double counter = 0;
    for (std::size_t i = 1; i <= aArr.size(); ++i) {
        page.push(aArr[i]);
        ++counter;
        // Five elements with `nLipp` 2.9 give pages of 2, 2 and 1. For a page size below 1 the
        // counter, which is at least 1 here, never matches, so only the last element closes a page
        // and everything lands on one.
        if (counter == perPage || i == aArr.size()) {
            pages.push(page);
            // A new array is made rather than the old one emptied, because arrays are shared and
            // `pages` now holds the old one.
            page = Array();
            counter = 0;
        }
    }
    return pages;
}

Array fArr2OneDim(const Array& aArr) {
    Array flat;
    // Only one level is opened: {{1, 2}, 3, {4, {5}}} becomes {1, 2, 3, 4, {5}}.
    for (const Value& item : aArr) {
        if (!item.isArray()) {
            flat.push(item);  // kept as it is rather than lost
            continue;
        }
        for (const Value& inner : item.array())
            flat.push(inner);
    }
    return flat;
}

Array fSumAraFil(int nFilI, std::optional<int> nLog, const Array& aCol) {
    // Every sum starts as the number 0, so num() below has a number to read and a column without
    // data reports 0.
    Array sums = fSetArray(Array(aCol.size()), 0);
    detail::withReader(nFilI, kCopyBlock, [&](detail::LineReader& reader) {
        while (const std::optional<std::string_view> line = reader.next()) {
            if (nLog) FWRITE(*nLog, std::string(*line) + kCrLf);
            // Runs of blanks act as one delimiter, so columns are counted as words: in "a  2 3.5"
            // column 3 is 3.5.
            const Array fields = fLine2Array(*line, " ");
            for (std::size_t i = 1; i <= aCol.size(); ++i) {
                const double column = aCol[i].numOr(0);
                // An entry of `aCol` that is no number becomes 0 and is passed over here, as is a
                // column beyond the end of a short line. The cast below drops a fraction, so 2.7
                // reads field 2.
                if (column < 1 || column > static_cast<double>(fields.size())) continue;
                const Value& field = fields[static_cast<std::size_t>(column)];
                sums[i] = sums[i].num() + VAL(field.strOr(""));
            }
        }
        // withReader keeps the callback's result in a variable, so the callback must return
        // something; the value itself is not used.
        return 0;
    });
    if (!nLog) return sums;
    FWRITE(*nLog, std::string(34, '-') + kCrLf);
    FWRITE(*nLog, std::string("Sestevek po zahtevanih stolpcih") + kCrLf);
    for (std::size_t i = 1; i <= aCol.size(); ++i) {
        FWRITE(*nLog, ALLTRIM(STR(aCol[i].numOr(0))) + " " + STR(sums[i].num()) + kCrLf);
    }
    return sums;
}

bool fZdruziFiles2(std::string_view cFile1, std::string_view cFile2, std::string_view cFileTo,
                   const Value& nSir, const Value& cDod2) {
    // Both inputs are in memory before the writer is made, so the target may be either of them.
    const Array left = ARREAD(cFile1);
    const Array right = ARREAD(cFile2);
    const long width = static_cast<long>(nSir.isText() ? VAL(nSir.text()) : nSir.numOr(0));
    const std::string filler = cDod2.strOr("");
    ReplacingWriter out{std::string(cFileTo)};
    for (std::size_t i = 1; i <= left.size(); ++i) {
        // File 1 decides the number of lines, and further lines of file 2 are left out. Nothing is
        // padded: with width 5, "ab" and "cdefgh" give "ab cdefg". The filler goes in at its full
        // length, not cut to the width.
        const std::string rightPart =
            i <= right.size() ? SUBSTR(right[i].text(), 1, width) : filler;
        if (!out.write(SUBSTR(left[i].text(), 1, width) + " " + rightPart + kCrLf)) break;
    }
    return out.commit();
}
