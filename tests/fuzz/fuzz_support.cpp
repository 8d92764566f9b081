#include "tests/fuzz/fuzz_support.h"

#include <QApplication>
#include <QFileInfo>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/gui/gui.h"
#include "tests/support/scripted_service.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_helpers.h"

namespace {

// The application is never destroyed: Qt takes its globals down before the process's own
// static objects, and libFuzzer ends the process through exit().
struct World {
    QApplication* application = nullptr;
    ScriptedService service;
    TempFolder scratch;
};

World* world = nullptr;

}  // namespace

// libFuzzer calls this once before the first input.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The readers take files by name: in memory, a run makes several times the inputs. Only
    // the scratch folder goes there.
    const bool inMemory =
        qEnvironmentVariableIsEmpty("TMPDIR") && QFileInfo("/dev/shm").isWritable();
    if (inMemory) qputenv("TMPDIR", "/dev/shm");
    static World instance;
    if (inMemory) qunsetenv("TMPDIR");
    instance.application = new QApplication(*argc, *argv);
    setGuiService(&instance.service);
    world = &instance;
    return 0;
}

namespace fuzz {

std::string file(const std::string& name, std::string_view bytes) {
    world->scratch.write(name, std::string(bytes));
    return world->scratch / name;
}

void forgetBoxes() {
    world->service.shown.clear();
}

std::vector<std::string> boxes() {
    return world->service.boxes();
}

void check(bool ok, std::string_view what, const std::string& detail) {
    if (ok) return;
    std::fprintf(stderr, "fuzz check failed: %.*s\n%s\n", static_cast<int>(what.size()),
                 what.data(), detail.c_str());
    std::abort();
}

std::string show(const Value& v) {
    return ::show(v);
}

void checkSame(const Value& a, const Value& b, std::string_view what) {
    const std::string left = fuzz::show(a), right = fuzz::show(b);
    check(left == right, what, left + "\n  differs from\n" + right);
}

bool cellHoldsNumber(const Value& leaf) {
    return !leaf.isNumber() ||
           (leaf.num() == std::trunc(leaf.num()) && std::fabs(leaf.num()) < 1e8);
}

void checkLeaves(const Array& expected, const Array& read,
                 const std::function<bool(const Value&)>& comesBack) {
    check(expected.size() == read.size(), "the array keeps its shape", fuzz::show(read));
    for (std::size_t i = 1; i <= expected.size(); ++i) {
        const Value& a = expected[i];
        const Value& b = read[i];
        check(a.type() == b.type(), "a leaf keeps its type", fuzz::show(read));
        if (a.isArray()) {
            checkLeaves(a.array(), b.array(), comesBack);
        } else if (comesBack(a)) {
            checkSame(a, b, "a leaf comes back as it was written");
        }
    }
}

}  // namespace fuzz
