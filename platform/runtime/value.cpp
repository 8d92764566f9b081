#include <cstdlib>
#include <new>

#include "platform/runtime/runtime.h"

// ---- Date ---------------------------------------------------------------------------------

namespace {

// Days from the civil calendar (proleptic Gregorian), shifted so that every date of
// interest is positive and 0 stays free for the empty date.
constexpr std::int32_t kDayBias = 2440588;  // 1970-01-01 becomes this day number

std::int32_t daysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(std::int32_t z, int& y, int& m, int& d) {
    z += 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = z - era * 146097;
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp + (mp < 10 ? 3 : -9);
    y = yoe + era * 400 + (m <= 2);
}

}  // namespace

Date Date::fromYmd(int year, int month, int dayOfMonth) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || dayOfMonth < 1) return {};
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int last = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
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

struct Array::Rep : Object {
    std::vector<Value> items;
    std::string className() const override { return "Array"; }
};

Array::Array() : rep_(make<Rep>()) {}
Array::Array(Ref<Rep> rep) : rep_(std::move(rep)) {}

Array::Array(const Array&) noexcept = default;
Array& Array::operator=(const Array&) noexcept = default;
Array::~Array() = default;

Array::Array(std::initializer_list<Value> items) : Array() {
    rep_->items.assign(items);
}

Array::Array(std::size_t n) : Array() {
    rep_->items.resize(n);
}

Array Array::of(std::vector<Value> items) {
    Array a;
    a.rep_->items = std::move(items);
    return a;
}

Table::Table(std::initializer_list<Array> rows)
    : Array(of(std::vector<Value>(rows.begin(), rows.end()))) {}

std::size_t Array::size() const noexcept {
    return rep_->items.size();
}
std::vector<Value>& Array::items() noexcept {
    return rep_->items;
}
const std::vector<Value>& Array::items() const noexcept {
    return rep_->items;
}

namespace {
[[noreturn]] void badIndex(std::size_t n, std::size_t size) {
    throw RuntimeError("Array access: index " + std::to_string(n) + " outside 1.." +
                       std::to_string(size));
}
}  // namespace

Value& Array::operator[](std::size_t n) {
    if (n < 1 || n > size()) badIndex(n, size());
    return rep_->items[n - 1];
}

const Value& Array::operator[](std::size_t n) const {
    if (n < 1 || n > size()) badIndex(n, size());
    return rep_->items[n - 1];
}

const Value& Array::get(std::size_t n) const {
    static const Value nil;
    return n >= 1 && n <= size() ? rep_->items[n - 1] : nil;
}

void Array::push(Value v) {
    rep_->items.push_back(std::move(v));
}
void Array::resize(std::size_t n) {
    rep_->items.resize(n);
}
void Array::reserve(std::size_t n) {
    rep_->items.reserve(n);
}
void Array::clear() {
    rep_->items.clear();
}

void Array::insert(std::size_t n, Value v) {
    if (n < 1 || n > size() + 1) badIndex(n, size());
    rep_->items.insert(rep_->items.begin() + static_cast<std::ptrdiff_t>(n - 1), std::move(v));
}

void Array::erase(std::size_t n) {
    if (n < 1 || n > size()) badIndex(n, size());
    rep_->items.erase(rep_->items.begin() + static_cast<std::ptrdiff_t>(n - 1));
}

Array Array::clone() const {
    Array copy;
    copy.rep_->items.reserve(size());
    for (const Value& v : rep_->items) {
        copy.rep_->items.push_back(v.isArray() ? Value(v.array().clone()) : v);
    }
    return copy;
}

// ---- Block --------------------------------------------------------------------------------

struct Block::Rep : Object {
    Fn fn;
    explicit Rep(Fn f) : fn(std::move(f)) {}
    std::string className() const override { return "Block"; }
};

Block::Block(Fn fn) : rep_(make<Rep>(std::move(fn))) {}
Block::Block(const Block&) noexcept = default;
Block::Block(Block&&) noexcept = default;
Block& Block::operator=(const Block&) noexcept = default;
Block& Block::operator=(Block&&) noexcept = default;
Block::~Block() = default;

Value Block::operator()(std::span<const Value> args) const {
    if (!rep_ || !rep_->fn) throw RuntimeError("Evaluation of an empty code block");
    return rep_->fn(args);
}

// ---- Value --------------------------------------------------------------------------------

struct Value::TextRep : Object {
    std::string s;
    explicit TextRep(std::string_view t) : s(t) {}
};

Value::Value(std::string_view s) {
    if (s.size() <= kShortMax) {
        std::memcpy(raw_.bytes, s.data(), s.size());
        raw_.bytes[14] = static_cast<char>(s.size());
        setTag(kShortText);
        return;
    }
    auto* rep = new TextRep(s);
    rep->retain();
    store<Object*>(rep);
    setTag(kLongText);
}

Value::Value(Array a) noexcept {
    Object* p = a.rep_.get();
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

Object* Value::shared() const noexcept {
    switch (tag()) {
        case kLongText:
        case kArray:
        case kObject:
        case kBlock:
            return load<Object*>();
        default:
            return nullptr;
    }
}

void Value::retainShared() const noexcept {
    if (Object* p = shared()) p->retain();
}

void Value::drop() noexcept {
    if (Object* p = shared()) p->release();
    setTag(kNil);
}

Value::Value(const Value& o) noexcept : raw_(o.raw_) {
    retainShared();
}

Value& Value::operator=(const Value& o) noexcept {
    if (this != &o) {
        o.retainShared();
        drop();
        raw_ = o.raw_;
    }
    return *this;
}

Value& Value::operator=(Value&& o) noexcept {
    if (this != &o) {
        drop();
        raw_ = o.raw_;
        o.setTag(kNil);
    }
    return *this;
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

namespace {
[[noreturn]] void badType(const char* wanted) {
    throw RuntimeError(std::string("Argument error: a value of type ") + wanted + " expected");
}
}  // namespace

double Value::num() const {
    if (!isNumber()) badType("N");
    return load<double>();
}

std::string_view Value::text() const {
    if (tag() == kShortText) {
        return {raw_.bytes, static_cast<std::size_t>(static_cast<unsigned char>(raw_.bytes[14]))};
    }
    if (tag() == kLongText) return static_cast<TextRep*>(load<Object*>())->s;
    badType("C");
}

bool Value::logical() const {
    if (!isLogical()) badType("L");
    return load<bool>();
}

Date Value::date() const {
    if (!isDate()) badType("D");
    return Date{load<std::int32_t>()};
}

Array Value::array() const {
    if (!isArray()) badType("A");
    return Array(Ref<Array::Rep>(static_cast<Array::Rep*>(load<Object*>())));
}

Ref<Object> Value::object() const {
    if (!isObject()) badType("O");
    return Ref<Object>(load<Object*>());
}

Block Value::block() const {
    if (!isBlock()) badType("B");
    Block b;
    b.rep_ = Ref<Block::Rep>(static_cast<Block::Rep*>(load<Object*>()));
    return b;
}
