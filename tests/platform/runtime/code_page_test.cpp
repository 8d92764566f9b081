#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"

namespace {

struct Reading {
    std::string text;  // as the program holds it
    std::string utf8;  // its characters
};

TEST(CodePage, ATextReadsAsUtf8WhereItIsElseAsCodePage1250) {
    const Reading cases[] = {
        {"plain ASCII", "plain ASCII"},
        {"my data \xe8\x9a\x9e \xfc.dat", "my data čšž ü.dat"},  // code page 1250
        {"my data čšž ü.dat", "my data čšž ü.dat"},              // UTF-8 as it is
        {"数据.dat", "数据.dat"},
        {"\x80 \xb9", "€ ą"},
        {"\x81", "\xef\xbf\xbd"},  // a byte without a character
        {"\xc3", "Ă"},             // a lone lead byte is not UTF-8
        {"\xe0\x80\x80", "ŕ€€"},   // nor an overlong form
    };
    for (const Reading& c : cases) {
        EXPECT_EQ(toUtf8(c.text), c.utf8) << c.text;
    }
}

TEST(CodePage, CharactersComeInAsCodePage1250WhereThatReadsBackAsThem) {
    const Reading cases[] = {
        {"ASCII", "ASCII"},
        {"\xc8"
         "as \x80 \x9e",
         "Čas € ž"},
        {"\xfc.dat", "ü.dat"},
        // In code page 1250 these would be E8 9A 9E, which reads as UTF-8 for another letter.
        {"čšž.dat", "čšž.dat"},
        {"my data \xe8\x9a\x9e \xfc.dat", "my data čšž ü.dat"},  // with ü they do not
        {"数据 č.dat", "数据 č.dat"},  // a character outside the code page keeps UTF-8
    };
    for (const Reading& c : cases) {
        EXPECT_EQ(fromUtf8(c.utf8), c.text) << c.utf8;
        EXPECT_EQ(toUtf8(fromUtf8(c.utf8)), c.utf8) << c.utf8;
    }
}

// The code page's bytes of a text, also where they would read as UTF-8; none where a character
// has no byte there or the text is no UTF-8.
TEST(CodePage, CharactersTurnIntoCodePage1250OnlyWhereEveryOneHasAByte) {
    EXPECT_EQ(utf8ToCodePage("čšž.dat"), "\xe8\x9a\x9e.dat");
    EXPECT_EQ(utf8ToCodePage("ASCII"), "ASCII");
    EXPECT_EQ(utf8ToCodePage(""), "");
    EXPECT_EQ(utf8ToCodePage("数据 č.dat"), std::nullopt);
    EXPECT_EQ(utf8ToCodePage("\xfc.dat"), std::nullopt);
}

// Alone, every byte that has a character is code page 1250, and comes back as itself.
TEST(CodePage, EveryByteOfTheCodePageComesBack) {
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        if (toUtf8(one) == "\xef\xbf\xbd") continue;
        EXPECT_EQ(fromUtf8(toUtf8(one)), one) << byte;
    }
}

}  // namespace
