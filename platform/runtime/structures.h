// Records for the calls of the platform's own libraries, built and read member by member: the
// structure library the program calls as BAINIT, BASTRUCT, BAACCESS and BAEXTRACT.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/value.h"

// The description of a record of 4-byte members, packed in order without gaps, each least
// significant byte first. A number member is a 32-bit integer. A text member is passed by
// reference: the record holds its address, a number that the called function turns back into
// the text with addressedText and may write through; the text stays addressable for as long
// as the description lives.
class BaStruct {
  public:
    explicit BaStruct(std::size_t members);
    ~BaStruct();
    BaStruct(const BaStruct&) = delete;
    BaStruct& operator=(const BaStruct&) = delete;

  private:
    friend void BASTRUCT(BaStruct& aStruct, double number);
    friend void BASTRUCT(BaStruct& aStruct, std::string& text);
    friend std::string BAACCESS(BaStruct& aStruct);
    friend Value BAEXTRACT(BaStruct& aStruct, std::string_view bytes);
    friend Value BAEXTRACT(BaStruct& aStruct);

    struct Member {
        std::uint32_t word = 0;
        bool address = false;
    };
    void append(Member member);
    Value member(std::size_t index) const;  // from the bytes the call left

    std::size_t declared_;
    std::vector<Member> members_;
    std::string bytes_;
    std::size_t next_ = 0;
};

// A new, empty description of a record of `members` members.
BaStruct BAINIT(std::size_t members);
// Appends the next member: a number's whole part as a 32-bit integer (modulo 2^32), or the
// address of a text. Members beyond the declared count are not taken.
void BASTRUCT(BaStruct& aStruct, double number);
void BASTRUCT(BaStruct& aStruct, std::string& text);
// The record's bytes: 4 per declared member, those not appended 0.
std::string BAACCESS(BaStruct& aStruct);
// Takes the record's bytes as the call left them and gives member 1.
Value BAEXTRACT(BaStruct& aStruct, std::string_view bytes);
// The next member of those bytes: a number member as a number, an address member as the text
// it addresses (NIL when it addresses none); NIL beyond the last member.
Value BAEXTRACT(BaStruct& aStruct);

// The text at an address that a living record description gave out; null for any other.
std::string* addressedText(std::uint32_t address);

// A 4-byte integer at `offset` of a record, least significant byte first; 0 beyond its end.
std::uint32_t recordWord(std::string_view record, std::size_t offset);
// Writes a 4-byte integer at `offset`, when the record is long enough.
void setRecordWord(std::string& record, std::size_t offset, std::uint32_t word);
