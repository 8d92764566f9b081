// A data line split into fields: at the delimiter its own text suggests, at each delimiter the
// system offers, and at a longer one; empty fields dropped and kept. Every field must be a
// piece of the line, in the line's order, without the blanks that splitting removes.
#include <algorithm>

#include "tests/fuzz/fuzz_support.h"
#include "ulk2win/convert/convert.h"
#include "ulk2win/files/files.h"

namespace {

void checkFields(std::string_view line, std::string_view delimiter, bool dropEmpty) {
    const Array fields = fLine2Array(line, delimiter, dropEmpty);
    const bool tabs = !delimiter.empty() && delimiter.front() == '\t';
    std::size_t at = 0;
    for (const Value& field : fields) {
        fuzz::check(field.isText(), "a field is a text", fuzz::show(fields));
        const std::string_view text = field.text();
        fuzz::check(!(dropEmpty && text.empty()), "no empty field is kept when they are dropped",
                    fuzz::show(fields));
        if (text.empty()) continue;
        fuzz::check(std::string_view(tabs ? " \r\n" : " \t\r\n").find(text.front()) ==
                        std::string_view::npos,
                    "a field starts after its blanks", fuzz::show(fields));
        const std::size_t found = line.find(text, at);
        fuzz::check(found != std::string_view::npos, "a field is a piece of the line, in order",
                    fuzz::show(fields));
        at = found + text.size();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line = fuzz::text(data, size);
    const std::string guessed = fDelimiter(line);
    const std::string_view offered[] = {"\t", ":", ";", ",", " "};
    fuzz::check(std::find(std::begin(offered), std::end(offered), guessed) != std::end(offered),
                "the delimiter guess is one of the delimiters offered", guessed);
    for (const std::string_view delimiter : offered) {
        if (line.find(delimiter) != std::string_view::npos) {
            fuzz::check(std::find(std::begin(offered), std::end(offered), guessed) <=
                            std::find(std::begin(offered), std::end(offered), delimiter),
                        "the guess is the first offered delimiter the line holds", guessed);
        }
    }
    for (const bool dropEmpty : {true, false}) {
        checkFields(line, guessed, dropEmpty);
        checkFields(line, ",", dropEmpty);
        checkFields(line, "\t", dropEmpty);
        checkFields(line, "<>", dropEmpty);
        checkFields(line, "", dropEmpty);
    }
    return 0;
}
