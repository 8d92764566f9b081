// What the fuzz targets share: a headless application whose boxes answer themselves, a scratch
// folder for the files a reader takes by name, and checks that stop the run on a wrong result,
// so that libFuzzer keeps the input that showed it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/runtime.h"

namespace fuzz {

// The input's bytes as a text.
inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A file of the scratch folder holding `bytes`; its full name.
std::string file(const std::string& name, std::string_view bytes);

// Forgets the boxes shown so far, so that a long run keeps no growing record.
void forgetBoxes();
// The boxes shown so far, each as "title: text".
std::vector<std::string> boxes();

// Stops the run with the input kept when `ok` is false: `what` tells which rule broke,
// `detail` the values that broke it.
void check(bool ok, std::string_view what, const std::string& detail = {});

// A value written out whole: {"a", 12, {.T., NIL}}; control characters as \xNN.
std::string show(const Value& v);

// Stops the run unless both values are written out alike.
void checkSame(const Value& a, const Value& b, std::string_view what);

// A number comes back from a file only as far as its cell holds it: a whole number that fits.
bool cellHoldsNumber(const Value& leaf);

// Stops the run unless `read` has the shape of `expected` with the same type at every leaf,
// and, where `comesBack` accepts the expected leaf, the same value.
void checkLeaves(const Array& expected, const Array& read,
                 const std::function<bool(const Value&)>& comesBack);

}  // namespace fuzz
