// The glyph numbering that every table and renderer of the font shares.
#include "ulk2win/ocrfont/ocrfont.h"
#include "ulk2win/ocrfont/ocrfont_internal.h"

int ocrGlyphNumber(char c) {
    switch (static_cast<unsigned char>(c)) {
        case kOcrHookCode:
            return kOcrGlyphHook;
        case kOcrChairCode:
            return kOcrGlyphChair;
        case kOcrForkCode:
            return kOcrGlyphFork;
        default:
            return c >= '1' && c <= '9' ? c - '0' : kOcrGlyphZero;
    }
}

void ocr::makeRoomForGlyphs(Array& aOcr) {
    if (aOcr.size() < kOcrGlyphCount) aOcr.resize(kOcrGlyphCount);
}
