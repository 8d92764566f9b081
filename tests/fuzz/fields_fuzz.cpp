// A data line split into fields: at the delimiter its own text suggests, at each delimiter the
// system offers, and at a longer one; empty fields dropped and kept. Every field must be a
// piece of the line, in the line's order, without the blanks that splitting removes. A line
// that the one-pass reading of plain decimals, or of decimals with decimal commas, takes must
// give the split's fields, each read as its text is. A data line's split with quoted fields gives
// fields made of the line's own characters, which joined again split into the same fields.
#include <algorithm>
#include <vector>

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

// The fields of a line read in one pass, by plainDecimalFields or, with `comma`, by
// commaDecimalFields, each read as its text is read alone: a decimal with a decimal comma as
// commaDecimalCell reads it, any other as plainDecimalCell does.
void checkPlainFields(std::string_view line, std::string_view delimiter, bool dropEmpty,
                      bool comma) {
    std::vector<PlainField> numbers;
    const bool read = comma ? commaDecimalFields(line, delimiter, dropEmpty, numbers)
                            : plainDecimalFields(line, delimiter, dropEmpty, numbers);
    if (!read) return;
    DataFields fields;
    splitDataLine(line, delimiter, dropEmpty, fields);
    const std::vector<std::string_view>& texts = fields.texts;
    fuzz::check(numbers.size() == texts.size(), "plain decimals give the split's fields");
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string field(texts[i]);
        fuzz::check(numbers[i].empty == texts[i].empty(), "an empty field stays empty", field);
        if (texts[i].empty()) continue;
        PlainDecimal alone;
        const bool commaCell = comma && field.find(',') != std::string::npos;
        fuzz::check(commaCell ? commaDecimalCell(field, alone) : plainDecimalCell(field, alone),
                    "a plain field's text is a plain decimal", field);
        fuzz::check(numbers[i].number.value() == alone.value() &&
                        numbers[i].number.negative == alone.negative,
                    "a plain field is read as its text is", field);
    }
}

// A data line's split: without a double quote, fLine2Array's fields; with one, fields made of
// no more characters than the line holds, which, joined again, split into the same fields.
void checkDataFields(std::string_view line, std::string_view delimiter, bool dropEmpty) {
    const Array fields = dataLineFields(line, delimiter, dropEmpty);
    if (line.find('"') == std::string_view::npos) {
        fuzz::check(fuzz::show(fields) == fuzz::show(fLine2Array(line, delimiter, dropEmpty)),
                    "a line without a quote is split as fLine2Array splits it", fuzz::show(fields));
        return;
    }
    std::size_t characters = 0;
    for (const Value& field : fields)
        characters += field.text().size();
    fuzz::check(characters <= line.size(), "a field's characters are the line's",
                fuzz::show(fields));
    if (dropEmpty || delimiter.size() != 1) return;
    fuzz::check(fuzz::show(dataLineFields(joinDataFields(fields, delimiter), delimiter)) ==
                    fuzz::show(fields),
                "the fields joined split into the same fields", fuzz::show(fields));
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
        for (const std::string_view delimiter : offered) {
            checkPlainFields(line, delimiter, dropEmpty, false);
            checkPlainFields(line, delimiter, dropEmpty, true);
        }
        checkFields(line, ",", dropEmpty);
        checkFields(line, "\t", dropEmpty);
        checkFields(line, "<>", dropEmpty);
        checkFields(line, "", dropEmpty);
        for (const std::string_view delimiter : offered)
            checkDataFields(line, delimiter, dropEmpty);
    }
    return 0;
}
