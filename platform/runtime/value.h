// Dynamic values: what every variable, array element and argument of the program holds.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// An error of the running program (a wrong type, an index out of range, an unknown
// function). It travels up to the one error handler; nothing catches it on the way.
class RuntimeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Base of everything a Value holds by reference. The count is not atomic: the program
// has one thread.
class Object {
  public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    virtual std::string className() const { return "Object"; }

    void retain() noexcept { ++refs_; }
    void release() noexcept {
        if (--refs_ == 0) delete this;
    }
    std::uint32_t refCount() const noexcept { return refs_; }

  private:
    std::uint32_t refs_ = 0;
};

// Intrusive shared handle to an Object.
template <class T>
class Ref {
  public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    explicit Ref(T* p) noexcept : p_(p) {
        if (p_) p_->retain();
    }
    Ref(const Ref& o) noexcept : Ref(o.p_) {}
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o)
    noexcept : Ref(o.get()) {}
    ~Ref() {
        if (p_) p_->release();
    }
    Ref& operator=(Ref o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }

    T* get() const noexcept { return p_; }
    T* operator->() const noexcept { return p_; }
    T& operator*() const noexcept { return *p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.p_ == b.p_; }

  private:
    T* p_ = nullptr;
};

template <class T, class... A>
Ref<T> make(A&&... args) {
    return Ref<T>(new T(std::forward<A>(args)...));
}

// Downcast of a handle; empty when the object is of another class.
template <class T, class U>
Ref<T> refCast(const Ref<U>& r) {
    return Ref<T>(dynamic_cast<T*>(r.get()));
}

// A calendar date as a day number; 0 is the empty date.
struct Date {
    std::int32_t day = 0;

    static Date fromYmd(int year, int month, int day);  // empty date when not a valid day
    bool empty() const { return day == 0; }
    void ymd(int& year, int& month, int& dayOfMonth) const;
    friend bool operator==(Date, Date) = default;
    friend auto operator<=>(Date, Date) = default;
};

class Value;

// A shared, growable array of values with 1-based element access. Copies of an Array are
// handles to the same elements; `clone()` makes a deep copy. An array made at its size (from
// a count, a list or a copy) holds its elements in the same allocation as its handle's
// shared part, so that a table of a million short rows costs one allocation per row.
class Array {
  public:
    Array();
    Array(std::initializer_list<Value> items);
    explicit Array(std::size_t n);  // n NIL elements
    static Array of(std::span<const Value> items);
    static Array of(std::vector<Value>&& items);
    // No move: an Array always refers to elements, also after it was passed on.
    Array(const Array&) noexcept;
    Array& operator=(const Array&) noexcept;
    ~Array();

    std::size_t size() const noexcept;
    bool empty() const noexcept { return size() == 0; }

    // 1-based; an index outside 1..size() raises RuntimeError.
    Value& operator[](std::size_t n);
    const Value& operator[](std::size_t n) const;
    // 1-based; NIL for an index outside 1..size().
    const Value& get(std::size_t n) const;

    void push(Value v);
    void resize(std::size_t n);
    void insert(std::size_t n, Value v);  // before position n (1-based); n = size()+1 appends
    void erase(std::size_t n);            // removes position n (1-based)
    void reserve(std::size_t n);
    void shrinkToFit();  // gives back room beyond the elements
    void clear();
    Array clone() const;  // deep copy: nested arrays are copied too

    std::span<Value> items() noexcept;  // 0-based view for loops and algorithms
    std::span<const Value> items() const noexcept;
    Value* begin() noexcept;
    Value* end() noexcept;
    const Value* begin() const noexcept;
    const Value* end() const noexcept;

    bool sameAs(const Array& o) const noexcept { return rep_ == o.rep_; }
    // Whether this handle is the only one to its elements (no other Array or Value shares
    // them), so that changing them in place is seen by no one else.
    bool unshared() const noexcept;

  private:
    struct Rep;
    explicit Array(Ref<Rep> rep);
    Ref<Rep> rep_;
    friend class Value;
};

// A table: an array whose elements are rows. Write a table literal as Table{row, ...}: a list
// of one array, Array{Array{...}}, copies that array under some compilers and makes a table of
// one row under others, while Table{Array{...}} is a table of one row everywhere. A Table is an
// Array and goes wherever one is taken.
class Table : public Array {
  public:
    Table() = default;
    Table(std::initializer_list<Array> rows);
};

// A code block: a callable that takes its arguments as values.
class Block {
  public:
    using Fn = std::function<Value(std::span<const Value>)>;
    Block() = default;
    explicit Block(Fn fn);
    Block(const Block&) noexcept;
    Block(Block&&) noexcept;
    Block& operator=(const Block&) noexcept;
    Block& operator=(Block&&) noexcept;
    ~Block();
    Value operator()(std::span<const Value> args = {}) const;
    template <class... A>
    Value call(A&&... args) const;
    explicit operator bool() const noexcept { return static_cast<bool>(rep_); }

  private:
    struct Rep;
    Ref<Rep> rep_;
    friend class Value;
};

enum class Type : std::uint8_t { Nil, Number, Text, Logical, Date, Array, Object, Block };

// A value of any type in 16 bytes. A number, a logical, a date or a text of up to 14 bytes
// lives inside the value; longer texts, arrays, objects and blocks are shared references.
// Texts are byte strings (code page 1250 as files hold them).
class Value {
  public:
    Value() noexcept { setTag(kNil); }
    template <class N>
    requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool> && !std::is_same_v<N, char>)
        Value(N n)
    noexcept {
        store(static_cast<double>(n));
        setTag(kNumber);
    }
    // Only a real bool is a logical: an enumerator is a number, and a pointer is no value.
    template <class B>
    requires std::is_same_v<B, bool> Value(B b)
    noexcept {
        store(b);
        setTag(kLogical);
    }
    template <class E>
    requires std::is_enum_v<E> Value(E e)
    noexcept : Value(static_cast<double>(e)) {}
    Value(const char* s) : Value(std::string_view(s)) {}
    Value(const std::string& s) : Value(std::string_view(s)) {}
    Value(std::string_view s) {
        if (s.size() > kShortMax) {
            makeLongText(s);
            return;
        }
        copyShort(s.data(), s.size());
        raw_.bytes[14] = static_cast<char>(s.size());
        setTag(kShortText);
    }
    Value(Date d) noexcept {
        store(d.day);
        setTag(kDate);
    }
    Value(Array a) noexcept;
    Value(Block b) noexcept;
    template <class T>
    requires std::is_base_of_v<Object, T> Value(Ref<T> o)
    noexcept : Value(Ref<Object>(o), 0) {}

    // Copies, moves and ends are inline for the kinds held in place, which a table of numbers
    // and short texts copies millions of times.
    Value(const Value& o) noexcept : raw_(o.raw_) {
        if (holdsShared()) retainShared();
    }
    Value(Value&& o) noexcept : raw_(o.raw_) { o.setTag(kNil); }
    Value& operator=(const Value& o) noexcept {
        if (this != &o) {
            if (o.holdsShared()) o.retainShared();
            if (holdsShared()) drop();
            raw_ = o.raw_;
        }
        return *this;
    }
    Value& operator=(Value&& o) noexcept {
        if (this != &o) {
            if (holdsShared()) drop();
            raw_ = o.raw_;
            o.setTag(kNil);
        }
        return *this;
    }
    ~Value() {
        if (holdsShared()) drop();
    }

    Type type() const noexcept;
    bool isNil() const noexcept { return tag() == kNil; }
    bool isNumber() const noexcept { return tag() == kNumber; }
    bool isText() const noexcept { return tag() == kShortText || tag() == kLongText; }
    bool isLogical() const noexcept { return tag() == kLogical; }
    bool isDate() const noexcept { return tag() == kDate; }
    bool isArray() const noexcept { return tag() == kArray; }
    bool isObject() const noexcept { return tag() == kObject; }
    bool isBlock() const noexcept { return tag() == kBlock; }

    // Typed access; a value of another type raises RuntimeError.
    double num() const {
        if (!isNumber()) wrongType("N");
        return load<double>();
    }
    std::string_view text() const {  // valid while this value lives unchanged
        if (tag() != kShortText) return longText();
        return {raw_.bytes, static_cast<std::size_t>(static_cast<unsigned char>(raw_.bytes[14]))};
    }
    std::string str() const { return std::string(text()); }
    bool logical() const;
    Date date() const;
    Array array() const;  // a handle to the same elements
    // Asks the processor to fetch what the value refers to (an array's elements, a long text)
    // before it is read: a loop over a large table reads each row once, and without a hint
    // waits for each.
    void prefetch() const noexcept {
        if (!holdsShared()) return;
        const char* p = load<const char*>();
        __builtin_prefetch(p);
        __builtin_prefetch(p + 64);
    }
    // The elements of an array, without a handle to them: valid while the array lives
    // unchanged. None for a value of another type.
    std::span<const Value> elements() const noexcept;
    std::span<Value> elements() noexcept;
    Ref<Object> object() const;
    Block block() const;

    // Typed access with a fallback for NIL and other types.
    double numOr(double fallback) const noexcept { return isNumber() ? load<double>() : fallback; }
    std::string strOr(std::string_view fallback) const {
        return std::string(isText() ? text() : fallback);
    }
    bool logicalOr(bool fallback) const noexcept { return isLogical() ? load<bool>() : fallback; }

    // The object as class T, empty when it is no object or of another class.
    template <class T>
    Ref<T> as() const {
        return isObject() ? refCast<T>(object()) : Ref<T>();
    }

  private:
    enum : std::uint8_t {
        kNil,
        kNumber,
        kShortText,
        kLongText,
        kLogical,
        kDate,
        kArray,
        kObject,
        kBlock
    };
    static constexpr std::size_t kShortMax = 14;
    struct TextRep;

    Value(Ref<Object> o, int);
    bool holdsShared() const noexcept {
        constexpr unsigned kShared = 1u << kLongText | 1u << kArray | 1u << kObject | 1u << kBlock;
        return ((kShared >> tag()) & 1u) != 0;
    }
    void drop() noexcept;
    void retainShared() const noexcept;
    std::string_view longText() const;
    void makeLongText(std::string_view s);
    // Copies up to kShortMax bytes to the payload in two overlapping moves of a fixed size,
    // reading nothing outside the text (an empty one, whose view may point nowhere, is not
    // read at all): a data file's fields are mostly short texts.
    void copyShort(const char* s, std::size_t n) noexcept {
        const auto copy = [&](std::size_t width) {
            std::memcpy(raw_.bytes, s, width);
            std::memcpy(raw_.bytes + n - width, s + n - width, width);
        };
        if (n >= 8) {
            copy(8);
        } else if (n >= 4) {
            copy(4);
        } else if (n >= 2) {
            copy(2);
        } else if (n == 1) {
            raw_.bytes[0] = s[0];
        }
    }
    [[noreturn]] static void wrongType(const char* wanted);
    Object* shared() const noexcept;  // the referenced object of a shared kind but an array

    // Bytes 0..13 hold the payload (a number, a logical, a day, a pointer or the bytes of a
    // short text), byte 14 a short text's length, byte 15 the kind.
    struct Raw {
        alignas(8) char bytes[16];
    } raw_;

    std::uint8_t tag() const noexcept { return static_cast<std::uint8_t>(raw_.bytes[15]); }
    void setTag(std::uint8_t t) noexcept { raw_.bytes[15] = static_cast<char>(t); }
    template <class P>
    P load() const noexcept {
        P p;
        std::memcpy(&p, raw_.bytes, sizeof(P));
        return p;
    }
    template <class P>
    void store(P p) noexcept {
        std::memcpy(raw_.bytes, &p, sizeof(P));
    }
};
static_assert(sizeof(Value) == 16);

// The shared part of an array: its count of handles and of elements, and after this header,
// in the same allocation, the room it was made with. The elements live in that room as long
// as they are no more than they were (an inline array's capacity is its size); beyond that
// they move to storage of their own, whose address and capacity the room then holds. Elements
// are moved between storages by their bytes, as realloc moves them: a Value holds nothing that
// points into itself.
struct Array::Rep {
    std::uint32_t refs = 0;
    // The elements, and kOwnStorage when they live in storage of their own.
    std::uint32_t count = 0;

    static constexpr std::uint32_t kOwnStorage = 0x80000000u;
    static constexpr std::size_t kMostElements = kOwnStorage - 1;
    struct Storage {
        Value* items;
        std::size_t capacity;
    };

    void retain() noexcept { ++refs; }
    void release() noexcept {
        if (--refs == 0) destroy(this);
    }

    std::size_t size() const noexcept { return count & ~kOwnStorage; }
    void setSize(std::size_t n) noexcept {
        count = static_cast<std::uint32_t>(n) | (count & kOwnStorage);
    }
    bool external() const noexcept { return (count & kOwnStorage) != 0; }
    std::byte* room() noexcept { return reinterpret_cast<std::byte*>(this + 1); }
    Storage storage() noexcept {
        Storage s;
        std::memcpy(&s, room(), sizeof s);
        return s;
    }
    void setStorage(Storage s) noexcept { std::memcpy(room(), &s, sizeof s); }
    Value* data() noexcept {
        return external() ? storage().items : reinterpret_cast<Value*>(room());
    }
    std::size_t capacity() noexcept { return external() ? storage().capacity : size(); }

    static Rep* create(std::size_t slots);
    static void destroy(Rep* rep) noexcept;
    void reallocate(std::size_t newCapacity);
    void grow(std::size_t wanted) {
        const std::size_t has = capacity();
        if (wanted > has) reallocate(std::max<std::size_t>({wanted, 2 * has, 4}));
    }
};

inline Array::Array(const Array&) noexcept = default;
inline Array& Array::operator=(const Array&) noexcept = default;
inline Array::~Array() = default;

inline std::size_t Array::size() const noexcept {
    return rep_->size();
}
inline std::span<Value> Array::items() noexcept {
    return {rep_->data(), rep_->size()};
}
inline std::span<const Value> Array::items() const noexcept {
    return {rep_->data(), rep_->size()};
}
inline std::span<const Value> Value::elements() const noexcept {
    if (!isArray()) return {};
    Array::Rep* rep = load<Array::Rep*>();
    return {rep->data(), rep->size()};
}
inline std::span<Value> Value::elements() noexcept {
    if (!isArray()) return {};
    Array::Rep* rep = load<Array::Rep*>();
    return {rep->data(), rep->size()};
}
// For a pass over the rows of a large table: fetches the row some places after row `at` (0-based)
// ahead of its turn, so that the pass does not wait for each row.
inline void prefetchAhead(std::span<const Value> rows, std::size_t at) noexcept {
    constexpr std::size_t kAhead = 16;
    if (at + kAhead < rows.size()) rows[at + kAhead].prefetch();
}

inline Value* Array::begin() noexcept {
    return items().data();
}
inline Value* Array::end() noexcept {
    return begin() + size();
}
inline const Value* Array::begin() const noexcept {
    return items().data();
}
inline const Value* Array::end() const noexcept {
    return begin() + size();
}

template <class... A>
Value Block::call(A&&... args) const {
    const Value a[] = {Value(std::forward<A>(args))..., Value()};
    return (*this)(std::span<const Value>(a, sizeof...(A)));
}
