/*
 * Packs numbers and text references into records of 32-bit words and reads them back in order.
 * Texts are entered in one process-wide table under invented numbers, which stand in the record as
 * addresses. BAACCESS lays out the words, and the bytes then go to BAEXTRACT, first with them and
 * afterwards without.
 */
#include "platform/runtime/structures.h"

#include <cmath>
#include <unordered_map>

namespace {

constexpr std::size_t kWordSize = 4;

// The texts that record descriptions have handed out by address.
struct Addresses {
    std::unordered_map<std::uint32_t, std::string*> texts;
    // Starting above 0 keeps a zeroed word from matching a text.
    std::uint32_t next = 0x10000;
};

Addresses& addresses() {
    static Addresses table;
    return table;
}

std::uint32_t wordOf(double number) {
    // The bound lies just below 2^63, beyond which the cast to 64 bits is undefined.
    if (!std::isfinite(number) || std::abs(number) >= 9.2e18) return 0;
    // Through the signed type -1 becomes 0xFFFFFFFF, and 4294967297 becomes 1.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(number));
}

}  // namespace

BaStruct::BaStruct(std::size_t members) : declared_(members) {}

BaStruct::~BaStruct() {
    for (const Member& m : members_) {
        // The table holds bare pointers to the callers' strings, so entries must end with the
        // description.
        if (m.address) addresses().texts.erase(m.word);
    }
}

void BaStruct::append(Member member) {
    if (members_.size() < declared_) members_.push_back(member);
}

Value BaStruct::member(std::size_t index) const {
    if (index >= members_.size()) return {};
    const std::uint32_t word = recordWord(bytes_, index * kWordSize);
    // Numbers come back unsigned: an appended -1 reads as 4294967295.
    if (!members_[index].address) return static_cast<double>(word);
    const std::string* text = addressedText(word);
    return text ? Value(*text) : Value();
}

BaStruct BAINIT(std::size_t members) {
    return BaStruct(members);
}

void BASTRUCT(BaStruct& aStruct, double number) {
    aStruct.append({wordOf(number), false});
}

void BASTRUCT(BaStruct& aStruct, std::string& text) {
    // Checked before registering: append would drop the member, and the destructor would never
    // find its table entry.
    if (aStruct.members_.size() >= aStruct.declared_) return;
    Addresses& table = addresses();
    const std::uint32_t address = table.next++;
    table.texts[address] = &text;
    aStruct.append({address, true});
}

std::string BAACCESS(BaStruct& aStruct) {
    std::string bytes(aStruct.declared_ * kWordSize, '\0');
    for (std::size_t k = 0; k < aStruct.members_.size(); ++k)
        setRecordWord(bytes, k * kWordSize, aStruct.members_[k].word);
    return bytes;
}

Value BAEXTRACT(BaStruct& aStruct, std::string_view bytes) {
    aStruct.bytes_ = bytes;
    aStruct.next_ = 1;
    return aStruct.member(0);
}

Value BAEXTRACT(BaStruct& aStruct) {
    return aStruct.member(aStruct.next_++);
}

std::string* addressedText(std::uint32_t address) {
    const auto& texts = addresses().texts;
    const auto found = texts.find(address);
    return found == texts.end() ? nullptr : found->second;
}

std::uint32_t recordWord(std::string_view record, std::size_t offset) {
    if (offset + kWordSize > record.size()) return 0;
    std::uint32_t word = 0;
    // From the highest byte down: bytes 01 02 00 00 give 513.
    for (std::size_t k = kWordSize; k-- > 0;)
        word = (word << 8) | static_cast<unsigned char>(record[offset + k]);
    return word;
}

void setRecordWord(std::string& record, std::size_t offset, std::uint32_t word) {
    if (offset + kWordSize > record.size()) return;
    for (std::size_t k = 0; k < kWordSize; ++k)
        record[offset + k] = static_cast<char>((word >> (8 * k)) & 0xff);
}
