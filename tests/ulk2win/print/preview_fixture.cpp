/*
 * Registers a page painter under the name "fTestPainter" for each test and records what it is
 * called with. The painter is a free function without a fixture object, so the record, its result
 * and its box are static members. SetUp must therefore clear them, as they outlive a test.
 */
#include "tests/ulk2win/print/preview_fixture.h"

#include <algorithm>

std::vector<PainterCall> PrintTest::calls;
Value PrintTest::painterResult;
std::optional<GraRect> PrintTest::painterBox;

namespace {

// Fills the drawable area of each page drawn, less 10 mm on every side (or the box asked for),
// in the page's colour (black in black and white); on a printer every page, with a new page
// between them.
Value testPainter(std::span<const Value> args) {
    const Ref<XbpPresSpace> ps = argAt(args, 1).as<XbpPresSpace>();
    PainterCall& call = PrintTest::calls.emplace_back();
    call.deviceClass = ps && ps->device() ? ps->device()->className() : "";
    // Cloned so that the record does not share its array with the caller.
    call.paper = argAt(args, 2).isArray() ? argAt(args, 2).array().clone() : Array();
    call.x = argAt(args, 3).numOr(0);
    call.y = argAt(args, 4).numOr(0);
    call.page = argAt(args, 5);
    call.pages = argAt(args, 6);
    call.colorMode = argAt(args, 7);
    call.printer = argAt(args, 8);
    const int count = static_cast<int>(call.pages.numOr(1));
    const bool printing = call.deviceClass == "XbpPrinter";
    // Page 0 of 3 becomes 1 and page 5 becomes 3; the inner max keeps the bounds in order, as
    // std::clamp requires, when the count is 0.
    const int current = std::clamp(static_cast<int>(call.page.numOr(1)), 1, std::max(count, 1));
    // With paper {2100, 2970, 50, 50, 2050, 2920} the width is 2000, so the default box runs from
    // 100 to 1900.
    const double width = call.paper.get(5).numOr(0) - call.paper.get(3).numOr(0);
    const double height = call.paper.get(6).numOr(0) - call.paper.get(4).numOr(0);
    const GraRect box =
        PrintTest::painterBox.value_or(GraRect{100, 100, width - 100, height - 100});
    for (int page = printing ? 1 : current; page <= (printing ? count : current); ++page) {
        const bool black = call.colorMode.numOr(1) == kPrintBlackWhite;
        GraSetAttrArea(*ps, Array{black ? kColorBlack : kPageColors[(page - 1) % 3]});
        GraBox(*ps, {call.x + box.left, call.y + box.bottom},
               {call.x + box.right, call.y + box.top}, kGraBoxFill);
        // Three pages take two breaks, none after the last.
        if (printing && page < count) dynamic_cast<XbpPrinter*>(ps->device())->newPage();
    }
    return PrintTest::painterResult.isNil() ? call.pages : PrintTest::painterResult;
}

}  // namespace

void PrintTest::SetUp() {
    MainWindowTest::SetUp();
    calls.clear();
    painterResult = {};
    painterBox.reset();
    registerFunction("fTestPainter", testPainter);
    service.printerList = {pdfPrinter("Office"), pdfPrinter("Lab")};
    service.defaultPrinterName = "Office";
}

void PrintTest::TearDown() {
    registerFunction("fTestPainter", {});
    MainWindowTest::TearDown();
}

void PrintTest::click(const Ref<XbpWindow>& control) {
    QTest::mouseClick(control->widget(), Qt::LeftButton);
    // Handles the events the click queued, so that callers can check its effects at once.
    dispatchAll();
}
