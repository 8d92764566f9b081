// The name-value settings file: for each name of a list, the name on a line of its own and then
// the value's text, which may span lines and ends where the line of a name listed after it
// begins.
//
// The names are those of the program's named variables; a name that no variable holds is
// neither written nor assigned, and a name is never evaluated as an expression.
#include "ulk2win/convert/convert.h"
#include "ulk2win/files/detail.h"
#include "ulk2win/files/files.h"

namespace {

const char* const kCrLf = "\r\n";

bool isSetting(const Value& name) {
    return name.isText() && !name.text().empty() && hasVariable(name.text());
}

// The types whose text fChar2Type reads back. An array is stored as its first element alone,
// so reading it back would lose the rest; NIL, objects and code blocks have no text to read.
bool readsBack(const Value& v) {
    return v.isText() || v.isNumber() || v.isDate() || v.isLogical();
}

struct NameLine {
    std::size_t start = 0;       // where the name begins
    std::size_t valueStart = 0;  // after the name's line end
};

// The first line from `from` on that is exactly `name` (ending in CR LF, LF or the text's end).
std::optional<NameLine> findNameLine(std::string_view text, std::string_view name,
                                     std::size_t from) {
    for (std::size_t at = text.find(name, from); at != std::string_view::npos;
         at = text.find(name, at + 1)) {
        if (at > 0 && text[at - 1] != '\n') continue;
        const std::string_view rest = text.substr(at + name.size());
        if (rest.empty()) return NameLine{at, text.size()};
        if (rest.starts_with(kCrLf)) return NameLine{at, at + name.size() + 2};
        if (rest.front() == '\n') return NameLine{at, at + name.size() + 1};
    }
    return std::nullopt;
}

// The text without the one line end that closes it.
std::string_view withoutLineEnd(std::string_view text) {
    if (text.ends_with(kCrLf)) return text.substr(0, text.size() - 2);
    if (text.ends_with('\n')) return text.substr(0, text.size() - 1);
    return text;
}

// The value text of name `index` of the list: from its line to the first line after it that
// holds a name listed after it (the writer's order), or to the end of the text.
std::optional<std::string_view> valueOf(std::string_view text, const Array& names,
                                        std::size_t index) {
    const std::optional<NameLine> line = findNameLine(text, names[index].text(), 0);
    if (!line) return std::nullopt;
    std::size_t end = text.size();
    for (std::size_t later = index + 1; later <= names.size(); ++later) {
        const Value& name = names[later];
        if (!name.isText() || name.text().empty()) continue;
        const std::optional<NameLine> next = findNameLine(text, name.text(), line->valueStart);
        if (next && next->start < end) end = next->start;
    }
    return withoutLineEnd(text.substr(line->valueStart, end - line->valueStart));
}

}  // namespace

Value fSuperGumbBeriShrani(const Value& cPomFile, const Value& cFilSave, const Array& aPolje,
                           bool lBeri, bool lMess) {
    if (!cPomFile.isText() || EMPTY(cPomFile)) return cFilSave;
    const std::string name = cPomFile.str();
    if (lBeri) {
        const bool read = !fSuperBeriPolje(name, aPolje).isNil();
        if (!read) {
            fxMsg(" Error, nothing read from file! " + name, "R");
        } else if (lMess) {
            detail::tellSettingsRead(name);
        }
        return cPomFile;
    }
    detail::tellSettingsWritten(fSuperShraniPolje(name, aPolje), name, lMess);
    return cPomFile;
}

bool fSuperShraniPolje(std::string_view cFile, const Array& aAra) {
    std::string text;
    for (const Value& name : aAra) {
        if (!isSetting(name)) continue;
        text += name.str() + kCrLf + fType2Char0(variable(name.text())) + kCrLf;
    }
    ReplacingWriter out{std::string(cFile)};
    return out.write(text) && out.commit();
}

Value fSuperBeriPolje(std::string_view cFile, const Array& aAra) {
    if (!fFileExist(std::string(cFile))) return {};
    const std::string text = MEMOREAD(cFile);
    bool found = false;
    for (std::size_t i = 1; i <= aAra.size(); ++i) {
        if (!isSetting(aAra[i])) continue;
        const std::string name = aAra[i].str();
        const std::optional<std::string_view> value = valueOf(text, aAra, i);
        if (!value) continue;
        found = true;
        const Value current = variable(name);
        if (readsBack(current)) setVariable(name, fChar2Type(current, *value));
    }
    return found ? Value(aAra) : Value();
}
