/*
 * Edits and searches arrays by positions that count from 1, so 0 can mean "from the start" as an
 * argument and "not found" as ASCAN's result. ADEL and AINS keep the array's length.
 */
#include <algorithm>

#include "platform/runtime/runtime.h"

void AADD(Array& a, Value v) {
    a.push(std::move(v));
}

void ASIZE(Array& a, std::size_t n) {
    a.resize(n);
}

Array ACLONE(const Array& a) {
    return a.clone();
}

void AFILL(Array& a, const Value& v, std::size_t start, std::size_t count) {
    if (start == 0) start = 1;
    if (start > a.size()) return;
    // The count is clipped before it is added, so a huge one cannot overflow: with 5 elements,
    // start 4 and count 10, end is 3 + min(10, 2) = 5.
    const std::size_t end = start - 1 + std::min(count, a.size() - (start - 1));
    std::fill(a.items().begin() + static_cast<std::ptrdiff_t>(start - 1),
              a.items().begin() + static_cast<std::ptrdiff_t>(end), v);
}

std::size_t ASCAN(const Array& a, const Value& v, std::size_t start) {
    return ASCAN(
        a, [&v](const Value& item) { return isEqual(item, v); }, start);
}

std::size_t ASCAN(const Array& a, const std::function<bool(const Value&)>& test,
                  std::size_t start) {
    for (std::size_t i = std::max<std::size_t>(start, 1); i <= a.size(); ++i) {
        if (test(a[i])) return i;
    }
    return 0;
}

void ADEL(Array& a, std::size_t n) {
    if (n < 1 || n > a.size()) return;
    a.erase(n);
    a.push(Value());
}

void AINS(Array& a, std::size_t n) {
    if (n < 1 || n > a.size()) return;
    // Dropping the last element first lets the insert restore the old length.
    a.resize(a.size() - 1);
    a.insert(n, Value());
}

Value ATAIL(const Array& a) {
    return a.empty() ? Value() : a.items().back();
}
