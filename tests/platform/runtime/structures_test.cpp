/*
 * Checks how numbers and texts are packed into a record of four-byte members and read out again.
 * BAINIT fixes the number of members, BASTRUCT fills the next free one, BAACCESS gives the bytes,
 * and BAEXTRACT walks the members in order. A text goes in as an address, which leads to it while
 * the record lives.
 */
#include "platform/runtime/structures.h"

#include <gtest/gtest.h>

namespace {

std::string bytesOf(std::initializer_list<int> bytes) {
    std::string out;
    for (int b : bytes)
        out += static_cast<char>(b);
    return out;
}

TEST(Structures, NumbersArePackedAsFourBytesLeastSignificantFirst) {
    // A number is cut to a whole one and its low 32 bits are kept, so 4294967296 + 5 is stored as
    // 5 and 7.9 as 7.
    const struct {
        double number;
        std::string bytes;
    } cases[] = {
        {36, bytesOf({36, 0, 0, 0})},
        {16777471, bytesOf({0xff, 0x00, 0x00, 0x01})},
        {0x12345678, bytesOf({0x78, 0x56, 0x34, 0x12})},
        {-1, bytesOf({0xff, 0xff, 0xff, 0xff})},
        {4294967296.0 + 5, bytesOf({5, 0, 0, 0})},
        {7.9, bytesOf({7, 0, 0, 0})},
    };
    for (const auto& c : cases) {
        BaStruct record = BAINIT(1);
        BASTRUCT(record, c.number);
        EXPECT_EQ(BAACCESS(record), c.bytes) << c.number;
    }
}

TEST(Structures, ARecordHoldsItsMembersInOrderAndOnlyTheDeclaredOnes) {
    BaStruct record = BAINIT(3);
    EXPECT_EQ(BAACCESS(record), std::string(12, '\0')) << "members not given are 0";
    BASTRUCT(record, 1);
    BASTRUCT(record, 2);
    BASTRUCT(record, 3);
    BASTRUCT(record, 4);
    EXPECT_EQ(BAACCESS(record), bytesOf({1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0}));
}

TEST(Structures, ATextIsPassedByItsAddressWhileTheRecordLives) {
    std::string block = "abcd";
    std::uint32_t address = 0;
    {
        BaStruct record = BAINIT(2);
        BASTRUCT(record, 9);
        BASTRUCT(record, block);
        const std::string bytes = BAACCESS(record);
        ASSERT_EQ(bytes.size(), 8u);
        address = recordWord(bytes, 4);
        ASSERT_NE(address, 0u);
        // The address leads to block itself and not to a copy, so the change below reaches the
        // caller's text.
        ASSERT_EQ(addressedText(address), &block);
        addressedText(address)->replace(0, 2, "XY");  // the called function writes through it

        std::string left = bytes;
        setRecordWord(left, 0, 77);
        // Passing the bytes starts the walk at member 1; the calls without them go on to the next.
        EXPECT_EQ(BAEXTRACT(record, left).num(), 77) << "member 1 of the bytes the call left";
        EXPECT_EQ(BAEXTRACT(record).text(), "XYcd") << "the text at the address, whole";
        EXPECT_TRUE(BAEXTRACT(record).isNil()) << "beyond the last member";
    }
    EXPECT_EQ(block, "XYcd");
    EXPECT_EQ(addressedText(address), nullptr) << "gone with its record";
    EXPECT_EQ(addressedText(0), nullptr);
}

TEST(Structures, WordsOutsideARecordAreNotReadOrWritten) {
    std::string record = bytesOf({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(recordWord(record, 0), 0x04030201u);
    // Six bytes hold one whole word. The one at 4 would need bytes 4 to 7, so it reads as 0 and
    // writing it changes nothing.
    EXPECT_EQ(recordWord(record, 4), 0u);
    setRecordWord(record, 4, 0xffffffff);
    EXPECT_EQ(record, bytesOf({1, 2, 3, 4, 5, 6}));
}

}  // namespace
