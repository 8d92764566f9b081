// Printers: the queues of the system's printing service (CUPS, seen through Qt Print Support),
// and printers that write every job into a PDF file. Which printers there are, and which is the
// default, the interaction service tells (GuiService in gui.h), so that tests offer printers of
// their own.
//
// Lengths are in 0.1 mm. A presentation space prints on a printer once a document is started:
// configure it on qprinter() with the printer as its device object; it then draws with the
// printer's document painter, and newPage() and endDoc() turn and end its pages.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/runtime.h"

class QPaintDevice;
class QPainter;
class QPrinter;

// A printer that can be chosen: a system queue, or a file that receives the PDF of each job.
struct PrinterEntry {
    std::string name;
    std::string pdfFile;      // empty for a system queue of that name
    bool color = true;        // prints in colour
    bool orientation = true;  // has an orientation setting
};

// The system's queues as Qt Print Support lists them, and the name of its default queue ("" when
// it has none).
std::vector<PrinterEntry> systemPrinters();
std::string systemDefaultPrinter();

// Orientations and colour modes.
inline constexpr int kPrinterPortrait = 1;
inline constexpr int kPrinterLandscape = 2;
inline constexpr int kPrinterMonochrome = 1;
inline constexpr int kPrinterColor = 2;

class XbpPrinter : public Object {
  public:
    XbpPrinter();
    ~XbpPrinter() override;
    std::string className() const override { return "XbpPrinter"; }

    // The names of the printers the interaction service offers, in its order; NIL when it
    // offers none.
    Value list() const;

    // Connects to the printer of that name, or to the default printer without one; false (and
    // not connected) when the service offers no such printer.
    bool create(std::string_view name = {});
    // Ends the connection, and a document left open; the printer can be connected again.
    void destroy();
    int status() const { return printer_ ? 1 : 0; }  // 1 connected
    std::string devName() const;

    // Without an argument the current orientation, NIL for a printer
    // without an orientation setting; with one it is set, and the one before is returned.
    Value setOrientation() const;
    Value setOrientation(int orientation);
    // The colour mode; NIL when not connected. Setting it returns the old one.
    Value setColorMode() const;
    Value setColorMode(int mode);

    // PaperRect: {paper width, paper height, left, bottom, right, top of the printable area},
    // measured from the paper's lower-left corner in 0.1 mm; an empty array when not connected.
    Array paperSize() const;

    // The printer's own settings dialog, through the interaction service; true when accepted.
    bool setupDialog();

    // A print job: startDoc opens it (false when the printer cannot start one), newPage ends a
    // page and begins the next, endDoc sends it (false when that failed).
    bool startDoc(std::string_view docName = "");
    bool newPage();
    bool endDoc();
    bool isPrinting() const { return static_cast<bool>(painter_); }
    // A step of the document since startDoc failed.
    bool failed() const { return failed_; }

    QPrinter* qprinter() const { return printer_.get(); }
    // The printer as the device of a presentation space; null when not connected.
    QPaintDevice* paintDevice() const;
    // The painter of the open document (null when none) and the number of its current page.
    QPainter* documentPainter() const { return painter_.get(); }
    int pageNumber() const { return page_; }
    const PrinterEntry& entry() const { return entry_; }

  private:
    PrinterEntry entry_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    int page_ = 0;
    bool failed_ = false;
};
