/*
 * Implements dates, arrays, code blocks and the parts of Value that deal with shared data. A date
 * is one day number, converted to and from the calendar by a pair of inverse functions. An array's
 * elements start out behind the header of its shared part; growth goes through Rep::grow and
 * reallocate, which move them to separate storage. A Value of a shared kind keeps a raw pointer
 * and owns one count on it: constructors and copies retain, drop releases, and the tag decides how
 * the pointer is read.
 */
#include <algorithm>
#include <cstdlib>
#include <new>

#include "platform/runtime/runtime.h"

// ---- Date ---------------------------------------------------------------------------------

namespace {

// Days from the civil calendar (proleptic Gregorian), shifted so that every date of
// interest is positive and 0 stays free for the empty date.
constexpr std::int32_t kDayBias = 2440588;  // 1970-01-01 becomes this day number

// Years are counted from March, so the leap day comes last and shifts no month within the year.
// For 1970-01-01 that makes year 1969, era 4, year 369 of the era and day 306 of the year; the sum
// is 719468, and the result 0.
std::int32_t daysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    // With March as month 0, (153 * month + 2) / 5 is the number of days before the month: 0, 31,
    // 61 for March, April, May.
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(std::int32_t z, int& y, int& m, int& d) {
    z += 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. For the last day of an era, 146096, this is
    // (146096 - 100 + 4 - 1) / 365 = 399, while the plain quotient would be 400.
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp + (mp < 10 ? 3 : -9);
    // January and February belong to the March-based year before, so they get the 1 back.
    y = yoe + era * 400 + (m <= 2);
}

}  // namespace

Date Date::fromYmd(int year, int month, int dayOfMonth) {
    // The month must be checked before it indexes the table below.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || dayOfMonth < 1) return {};
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int last = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
    // 29 February gives a date in 2000 but the empty date in 1900.
    if (dayOfMonth > last) return {};
    return Date{daysFromCivil(year, month, dayOfMonth) + kDayBias};
}

void Date::ymd(int& year, int& month, int& dayOfMonth) const {
    if (empty()) {
        year = month = dayOfMonth = 0;
        return;
    }
    civilFromDays(day - kDayBias, year, month, dayOfMonth);
}

// ---- Array --------------------------------------------------------------------------------

namespace {

[[noreturn]] void tooLong() {
    throw std::length_error("Array: more elements than an array holds");
}

void* allocate(std::size_t bytes) {
    void* p = std::malloc(bytes);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

}  // namespace

Array::Rep* Array::Rep::create(std::size_t slots) {
    // The elements start right behind the header, so its size must keep their alignment, and a
    // single slot must have room for a Storage.
    static_assert(sizeof(Rep) % alignof(Value) == 0 && sizeof(Storage) <= sizeof(Value));
    if (slots > kMostElements) tooLong();
    // The room holds at least what storage of their own needs to be found.
    const std::size_t roomBytes = std::max(slots, std::size_t(1)) * sizeof(Value);
    // The new part has no handles and size 0. The caller wraps it in a Ref, constructs the
    // elements in the raw room and only then sets the size.
    return new (allocate(sizeof(Rep) + roomBytes)) Rep;
}

void Array::Rep::destroy(Rep* rep) noexcept {
    Value* items = rep->data();
    for (std::size_t i = 0, n = rep->size(); i < n; ++i)
        items[i].~Value();
    // The elements had to be destroyed first, and the header must still be there now: the address
    // of separate storage is kept in the room behind it.
    if (rep->external()) std::free(rep->storage().items);
    rep->~Rep();
    std::free(rep);
}

// Gives the elements storage of their own for `newCapacity` of them, at least their number.
void Array::Rep::reallocate(std::size_t newCapacity) {
    if (newCapacity > kMostElements) tooLong();
    // Never asks for zero bytes, for which malloc and realloc may return null and look like a
    // failure.
    const std::size_t bytes = std::max(newCapacity, std::size_t(1)) * sizeof(Value);
    if (external()) {
        void* moved = std::realloc(static_cast<void*>(storage().items), bytes);
        // A failed realloc leaves the old block as it was, so the array is still whole when this
        // throws.
        if (moved == nullptr) throw std::bad_alloc();
        setStorage({static_cast<Value*>(moved), newCapacity});
        return;
    }
    auto* own = static_cast<Value*>(allocate(bytes));
    // The copy must come before setStorage, which writes over the first slot of the room. No
    // element is constructed or destroyed, so reference counts stay right.
    std::memcpy(static_cast<void*>(own), room(), size() * sizeof(Value));
    setStorage({own, newCapacity});
    count |= kOwnStorage;
}

// Even an empty array has a shared part; other methods use `rep_` without a null test.
Array::Array() : rep_(Rep::create(0)) {}
Array::Array(Ref<Rep> rep) : rep_(std::move(rep)) {}


Array::Array(std::initializer_list<Value> items)
    : Array(of(std::span(items.begin(), items.size()))) {}

Array::Array(std::size_t n) : rep_(Rep::create(n)) {
    Value* items = rep_->data();
    for (std::size_t i = 0; i < n; ++i)
        new (&items[i]) Value();
    rep_->setSize(n);
}

Array Array::of(std::span<const Value> items) {
    Array a(Ref<Rep>(Rep::create(items.size())));
    Value* out = a.rep_->data();
    for (const Value& v : items)
        new (out++) Value(v);
    a.rep_->setSize(items.size());
    return a;
}

Array Array::of(std::vector<Value>&& items) {
    Array a(Ref<Rep>(Rep::create(items.size())));
    Value* out = a.rep_->data();
    // Moving passes references on without touching their counts; the vector is left with NILs and
    // then cleared.
    for (Value& v : items)
        new (out++) Value(std::move(v));
    a.rep_->setSize(items.size());
    items.clear();
    return a;
}

Table::Table(std::initializer_list<Array> rows)
    : Array(of(std::vector<Value>(rows.begin(), rows.end()))) {}

bool Array::unshared() const noexcept {
    return rep_->refs == 1;
}

namespace {
[[noreturn]] void badIndex(std::size_t n, std::size_t size) {
    throw RuntimeError("Array access: index " + std::to_string(n) + " outside 1.." +
                       std::to_string(size));
}
}  // namespace

Value& Array::operator[](std::size_t n) {
    if (n < 1 || n > size()) badIndex(n, size());
    return rep_->data()[n - 1];
}

const Value& Array::operator[](std::size_t n) const {
    if (n < 1 || n > size()) badIndex(n, size());
    return rep_->data()[n - 1];
}

const Value& Array::get(std::size_t n) const {
    // One NIL serves all indexes out of range; the reference to it stays valid.
    static const Value nil;
    return n >= 1 && n <= size() ? rep_->data()[n - 1] : nil;
}

// `v` is taken by value, so an array may push one of its own elements: the copy exists before grow
// moves the storage.
void Array::push(Value v) {
    Rep& r = *rep_;
    const std::size_t n = r.size();
    r.grow(n + 1);
    new (r.data() + n) Value(std::move(v));
    r.setSize(n + 1);
}

void Array::resize(std::size_t n) {
    Rep& r = *rep_;
    const std::size_t had = r.size();
    Value* items = r.data();
    for (std::size_t i = n; i < had; ++i)
        items[i].~Value();
    if (n > had) {
        r.grow(n);
        // grow may have moved the elements, so the pointer must be fetched again.
        items = r.data();
        for (std::size_t i = had; i < n; ++i)
            new (&items[i]) Value();
    }
    r.setSize(n);
}

void Array::reserve(std::size_t n) {
    // Asking for more than the size of an inline array moves its elements to separate storage at
    // once.
    if (n > rep_->capacity()) rep_->reallocate(n);
}

void Array::shrinkToFit() {
    if (rep_->capacity() > rep_->size()) rep_->reallocate(rep_->size());
}

void Array::clear() {
    resize(0);
}

void Array::insert(std::size_t n, Value v) {
    if (n < 1 || n > size() + 1) badIndex(n, size());
    Rep& r = *rep_;
    const std::size_t had = r.size();
    r.grow(had + 1);
    Value* at = r.data() + (n - 1);
    std::memmove(static_cast<void*>(at + 1), at, (had - (n - 1)) * sizeof(Value));
    // After the shift this slot still has the bytes of the element now one place up. It must be
    // constructed anew: an assignment would release a reference that the moved element still owns.
    new (at) Value(std::move(v));
    r.setSize(had + 1);
}

void Array::erase(std::size_t n) {
    if (n < 1 || n > size()) badIndex(n, size());
    Rep& r = *rep_;
    Value* at = r.data() + (n - 1);
    at->~Value();
    // For position 2 of 5 this moves 3 elements down. The last slot keeps stale bytes beyond the
    // new size, which nothing destroys again.
    std::memmove(static_cast<void*>(at), at + 1, (r.size() - n) * sizeof(Value));
    r.setSize(r.size() - 1);
}

Array Array::clone() const {
    Array copy(Ref<Rep>(Rep::create(size())));
    Value* out = copy.rep_->data();
    // Only arrays are copied in depth; long texts, objects and blocks in the copy share their data
    // with the original.
    for (const Value& v : items())
        new (out++) Value(v.isArray() ? Value(v.array().clone()) : v);
    copy.rep_->setSize(size());
    return copy;
}

// ---- Block --------------------------------------------------------------------------------

struct Block::Rep : Object {
    Fn fn;
    explicit Rep(Fn f) : fn(std::move(f)) {}
    std::string className() const override { return "Block"; }
};

Block::Block(Fn fn) : rep_(make<Rep>(std::move(fn))) {}
// Defaulted here, where Rep is a complete type, because Ref calls its retain and release.
Block::Block(const Block&) noexcept = default;
Block::Block(Block&&) noexcept = default;
Block& Block::operator=(const Block&) noexcept = default;
Block& Block::operator=(Block&&) noexcept = default;
Block::~Block() = default;

Value Block::operator()(std::span<const Value> args) const {
    // Covers both a default-made block and one made from an empty function.
    if (!rep_ || !rep_->fn) throw RuntimeError("Evaluation of an empty code block");
    return rep_->fn(args);
}

// ---- Value --------------------------------------------------------------------------------

struct Value::TextRep : Object {
    std::string s;
    explicit TextRep(std::string_view t) : s(t) {}
};

void Value::makeLongText(std::string_view s) {
    auto* rep = new TextRep(s);
    rep->retain();
    // Stored as Object*, the type that shared() and longText() load again; payload bytes must be
    // read as the type they were written as.
    store<Object*>(rep);
    setTag(kLongText);
}

Value::Value(Array a) noexcept {
    Array::Rep* p = a.rep_.get();
    // The parameter gives up its own count when it ends, so the value needs one for itself.
    p->retain();
    store(p);
    setTag(kArray);
}

Value::Value(Block b) noexcept {
    Object* p = b.rep_.get();
    if (p == nullptr) {
        setTag(kNil);
        return;
    }
    p->retain();
    store(p);
    setTag(kBlock);
}

// The unused int keeps this private constructor apart from the public template that delegates to
// it. A null handle becomes NIL, so a value tagged as an object always has one.
Value::Value(Ref<Object> o, int) {
    Object* p = o.get();
    if (p == nullptr) {
        setTag(kNil);
        return;
    }
    p->retain();
    store(p);
    setTag(kObject);
}

// Arrays are left out because their shared part is not an Object and has its own count.
Object* Value::shared() const noexcept {
    switch (tag()) {
        case kLongText:
        case kObject:
        case kBlock:
            return load<Object*>();
        default:
            return nullptr;
    }
}

void Value::retainShared() const noexcept {
    if (tag() == kArray) {
        load<Array::Rep*>()->retain();
    } else if (Object* p = shared()) {
        p->retain();
    }
}

void Value::drop() noexcept {
    if (tag() == kArray) {
        load<Array::Rep*>()->release();
    } else if (Object* p = shared()) {
        p->release();
    }
    // With the tag at NIL, a later destructor or assignment does not release the reference a
    // second time.
    setTag(kNil);
}

Type Value::type() const noexcept {
    switch (tag()) {
        case kNumber:
            return Type::Number;
        case kShortText:
        case kLongText:
            return Type::Text;
        case kLogical:
            return Type::Logical;
        case kDate:
            return Type::Date;
        case kArray:
            return Type::Array;
        case kObject:
            return Type::Object;
        case kBlock:
            return Type::Block;
        default:
            return Type::Nil;
    }
}

void Value::wrongType(const char* wanted) {
    throw RuntimeError(std::string("Argument error: a value of type ") + wanted + " expected");
}

std::string_view Value::longText() const {
    // text() comes here for every kind but short texts, so this is where values that are no text
    // are refused.
    if (tag() != kLongText) wrongType("C");
    return static_cast<TextRep*>(load<Object*>())->s;
}

bool Value::logical() const {
    if (!isLogical()) wrongType("L");
    return load<bool>();
}

Date Value::date() const {
    if (!isDate()) wrongType("D");
    return Date{load<std::int32_t>()};
}

Array Value::array() const {
    if (!isArray()) wrongType("A");
    // The new handle adds its own count, so the elements outlive this value if need be.
    return Array(Ref<Array::Rep>(load<Array::Rep*>()));
}

Ref<Object> Value::object() const {
    if (!isObject()) wrongType("O");
    return Ref<Object>(load<Object*>());
}

Block Value::block() const {
    if (!isBlock()) wrongType("B");
    Block b;
    b.rep_ = Ref<Block::Rep>(static_cast<Block::Rep*>(load<Object*>()));
    return b;
}
