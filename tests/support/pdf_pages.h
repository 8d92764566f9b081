// Reads printed PDF files back with an independent decoder (poppler's pdfinfo, pdftoppm and
// pdftotext), so that print tests check what a reader of the file would see.
#pragma once

#include <QImage>
#include <string>

// The number of pages of a PDF file; -1 when it is no readable PDF.
int pdfPageCount(const std::string& file);

// Page `page` (1-based) rendered at `dpi`; a null image when it cannot be rendered.
QImage pdfPageImage(const std::string& file, int page, int dpi = 40);
// The text of page `page` (1-based) in UTF-8, as a reader copies it out; "" when it cannot be read.
std::string pdfPageText(const std::string& file, int page);

// What a rendered page holds: how many pixels are not white, and how many of them are coloured
// (their red, green and blue differ by more than a little).
struct PageInk {
    int inked = 0;
    int coloured = 0;
};
PageInk pageInk(const QImage& page);
