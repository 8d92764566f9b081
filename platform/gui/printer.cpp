// XbpPrinter over Qt Print Support: a system queue is a native QPrinter, which Qt hands to CUPS;
// a PDF-file printer is Qt's PDF output into its file. The printers come from the interaction
// service.
#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>

#include "platform/gui/gui_internal.h"

namespace {

// The printable area of a PDF-file printer leaves this margin on every side, as a real printer's
// does.
constexpr double kPdfMarginMm = 5;

std::unique_ptr<QPrinter> makeQPrinter(const PrinterEntry& entry) {
    if (!entry.pdfFile.empty()) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QFile::decodeName(fileSystemName(entry.pdfFile).c_str()));
        printer->setPageSize(QPageSize(QPageSize::A4));
        printer->setPageMargins(QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm),
                                QPageLayout::Millimeter);
        printer->setColorMode(entry.color ? QPrinter::Color : QPrinter::GrayScale);
        return printer;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(toQString(entry.name));
    if (info.isNull()) return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

// Converts millimetres to units of 0.1 mm and keeps one decimal: 297.039 mm becomes 29704 / 10 =
// 2970.4.
double tenths(double mm) {
    return std::round(mm * 100) / 10;  // to a hundredth of a millimetre
}

}  // namespace

std::vector<PrinterEntry> systemPrinters() {
    std::vector<PrinterEntry> entries;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
        // pdfFile stays empty, which is what makes makeQPrinter treat the entry as a system queue;
        // orientation keeps its default of true.
        PrinterEntry& e = entries.emplace_back();
        e.name = fromQString(info.printerName());
        e.color = info.supportedColorModes().contains(QPrinter::Color);
    }
    return entries;
}

std::string systemDefaultPrinter() {
    return fromQString(QPrinterInfo::defaultPrinterName());
}

// The dialog works directly on the connected QPrinter, so accepted settings apply to the next job
// without being copied back. An unconnected printer gives false before any dialog is built.
bool GuiService::printerSetup(XbpPrinter& printer) {
    if (!printer.qprinter()) return false;
    QPageSetupDialog dialog(printer.qprinter(), GuiCore::modalParent(nullptr));
    return dialog.exec() == QDialog::Accepted;
}

XbpPrinter::XbpPrinter() = default;

XbpPrinter::~XbpPrinter() {
    destroy();
}

QPaintDevice* XbpPrinter::paintDevice() const {
    return printer_.get();
}

Value XbpPrinter::list() const {
    Array names;
    for (const PrinterEntry& e : guiService().printers())
        names.push(e.name);
    return names.empty() ? Value() : Value(names);
}

// Drops the present connection first, so a failed call leaves the printer unconnected rather than
// on its former queue. The name must match an offered entry exactly, including case, and the
// default printer's name is checked against the same list.
bool XbpPrinter::create(std::string_view name) {
    destroy();
    const std::string wanted = name.empty() ? guiService().defaultPrinter() : std::string(name);
    if (wanted.empty()) return false;
    const std::vector<PrinterEntry> offered = guiService().printers();
    const auto found = std::find_if(offered.begin(), offered.end(),
                                    [&](const PrinterEntry& e) { return e.name == wanted; });
    if (found == offered.end()) return false;
    printer_ = makeQPrinter(*found);
    if (!printer_) return false;
    // Stored only after the QPrinter exists, so entry_ describes a connected printer or is blank.
    entry_ = *found;
    return true;
}

// The painter has to end and go before the QPrinter it paints on; the reverse order would leave it
// with a dead device. Calling this while unconnected does no harm, and both create() and the
// destructor rely on that.
void XbpPrinter::destroy() {
    if (painter_) painter_->end();
    painter_.reset();
    printer_.reset();
    entry_ = {};
    page_ = 0;
}

std::string XbpPrinter::devName() const {
    return printer_ ? entry_.name : std::string();
}

Value XbpPrinter::setOrientation() const {
    if (!printer_ || !entry_.orientation) return {};
    return printer_->pageLayout().orientation() == QPageLayout::Landscape ? kPrinterLandscape
                                                                          : kPrinterPortrait;
}

// Returns the value from before the call in every case. Nothing changes when the printer has no
// orientation setting, while a document is open, or when the argument is neither of the two
// constants.
Value XbpPrinter::setOrientation(int orientation) {
    Value previous = setOrientation();
    if (previous.isNil() || isPrinting()) return previous;
    if (orientation == kPrinterPortrait || orientation == kPrinterLandscape) {
        printer_->setPageOrientation(orientation == kPrinterLandscape ? QPageLayout::Landscape
                                                                      : QPageLayout::Portrait);
    }
    return previous;
}

Value XbpPrinter::setColorMode() const {
    if (!printer_) return {};
    return printer_->colorMode() == QPrinter::Color ? kPrinterColor : kPrinterMonochrome;
}

Value XbpPrinter::setColorMode(int mode) {
    Value previous = setColorMode();
    if (previous.isNil() || isPrinting()) return previous;
    if (mode == kPrinterMonochrome) printer_->setColorMode(QPrinter::GrayScale);
    // Colour is taken only if the entry can print it; otherwise the request is ignored and the
    // mode stays as it was.
    if (mode == kPrinterColor && entry_.color) printer_->setColorMode(QPrinter::Color);
    return previous;
}

// Qt measures down from the top edge, the result up from the bottom, so vertical values are
// subtracted from the paper height. For A4 with 5 mm margins the printable area runs from 5 to 292
// mm in Qt's terms, giving about {2100, 2970, 50, 50, 2050, 2920}.
Array XbpPrinter::paperSize() const {
    if (!printer_) return {};
    const QRectF paper = printer_->paperRect(QPrinter::Millimeter);
    const QRectF page = printer_->pageRect(QPrinter::Millimeter);
    const double height = paper.height();
    return Array{tenths(paper.width()),          tenths(height),       tenths(page.left()),
                 tenths(height - page.bottom()), tenths(page.right()), tenths(height - page.top())};
}

bool XbpPrinter::setupDialog() {
    if (!printer_ || isPrinting()) return false;
    // Held in scope for as long as the service's dialog runs, and released on return.
    ServiceDialogScope open;
    return guiService().printerSetup(*this);
}

bool XbpPrinter::startDoc(std::string_view docName) {
    if (!printer_ || isPrinting()) return false;
    failed_ = false;
    printer_->setDocName(toQString(docName));
    // The painter is kept in a local until begin() succeeds, because isPrinting() tests painter_:
    // a job that could not start must not count as open.
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(printer_.get())) {
        failed_ = true;
        return false;
    }
    painter_ = std::move(painter);
    page_ = 1;
    return true;
}

bool XbpPrinter::newPage() {
    // A failure leaves the document open with its page number unchanged. The failure is remembered
    // in failed_, so endDoc() must still be called and will report false.
    if (!isPrinting() || !printer_->newPage()) {
        failed_ = true;
        return false;
    }
    ++page_;
    return true;
}

bool XbpPrinter::endDoc() {
    if (!isPrinting()) return false;
    const bool ended = painter_->end();
    painter_.reset();
    page_ = 0;
    if (!ended) failed_ = true;
    // A job counts as successful only if the painter ended well and no earlier page turn failed;
    // failed_ stays readable until the next startDoc() clears it.
    return ended && !failed_;
}
