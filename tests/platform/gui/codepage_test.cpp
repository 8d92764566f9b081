#include <gtest/gtest.h>

#include "platform/gui/gui.h"

namespace {

struct Shown {
    std::string bytes;
    std::u16string text;
};

TEST(Codepage, TextsShowAsCodePage1250UnlessTheyAreUtf8) {
    const Shown cases[] = {
        {"plain ASCII", u"plain ASCII"},
        {"\x8a\x9a\x8e\x9e\xc8\xe8", u"ŠšŽžČč"},  // code page 1250 carons
        {"caf\xe9 \x80 \xb9", u"café € ą"},       // é, the euro sign, ą
        {"\xc4\x8d\xc5\xa1\xc5\xbe", u"čšž"},     // the same letters as UTF-8
        {"\xc3", u"Ă"},                           // a lone lead byte is not UTF-8
        {"\xe0\x80\x80", u"ŕ€€"},                 // an overlong form is not UTF-8
    };
    for (const Shown& c : cases) {
        EXPECT_EQ(toQString(c.bytes), QString::fromStdU16String(c.text)) << c.bytes;
    }
}

TEST(Codepage, TypedTextGoesBackToCodePage1250WhereItCan) {
    EXPECT_EQ(fromQString(QString::fromStdU16String(u"Čas € ž")),
              "\xc8"
              "as \x80 \x9e");
    // A character outside the code page keeps the whole text as UTF-8: nothing is lost.
    const QString mixed = QString::fromStdU16String(u"č日");
    EXPECT_EQ(fromQString(mixed), mixed.toStdString());
    EXPECT_EQ(toQString(fromQString(mixed)), mixed);
}

// A name picked in a file dialog or typed comes back as the same letters: č, š and ž in code
// page 1250 (E8 9A 9E) would read as UTF-8 for another letter, so such a text stays UTF-8.
TEST(Codepage, WhatComesInShowsAgainAsItWas) {
    const std::u16string texts[] = {u"čšž.dat", u"my data čšž ü.dat", u"数据.dat", u"Čas € ž",
                                    u"ü.dat"};
    for (const std::u16string& text : texts) {
        const QString typed = QString::fromStdU16String(text);
        EXPECT_EQ(toQString(fromQString(typed)), typed) << typed.toStdString();
    }
    EXPECT_EQ(fromQString(QString::fromStdU16String(u"čšž.dat")), "čšž.dat");
    EXPECT_EQ(fromQString(QString::fromStdU16String(u"ü.dat")), "\xfc.dat");
}

TEST(Codepage, EveryCharacterOfTheCodePageRoundTrips) {
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        if (cp1250ToUnicode(static_cast<unsigned char>(byte)) == 0xFFFD) continue;
        EXPECT_EQ(fromQString(toQString(one)), one) << byte;
        EXPECT_EQ(unicodeToCp1250(cp1250ToUnicode(static_cast<unsigned char>(byte))), byte);
    }
    EXPECT_EQ(unicodeToCp1250(U'日'), -1);
}

// A font of the OEM set reads bytes as the console does; every other code page as above.
TEST(Codepage, FontsOfTheOemSetReadCodePage852) {
    const struct {
        std::string bytes;
        int codePage;
        std::u16string text;
    } cases[] = {
        {"\x01\x03\x1f\x7f", kCodePageOem, u"☺♥▼⌂"},  // the console's pictures
        {"\x9f\xac\xa6\xa7", kCodePageOem, u"čČŽž"},  // code page 852 letters
        {"\xc9\xcd\xbb\xdb", kCodePageOem, u"╔═╗█"},  // and its boxes
        {"OEM 255", kCodePageOem, u"OEM 255"},
        {"\xc8\xe8", 238, u"Čč"},  // the Central European set is code page 1250
        {"\xc8\xe8", 0, u"Čč"},
        {"\xc4\x8d", 0, u"č"},  // UTF-8 stays UTF-8 outside the OEM set
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toQString(c.bytes, c.codePage), QString::fromStdU16String(c.text))
            << c.bytes << " " << c.codePage;
    }
}

}  // namespace
