// Fonts made from compound names and fitted to a width or a height a point at a time, and the
// measures of how much text a width holds.
#include <algorithm>
#include <cmath>

#include "ulk2win/graphics/graphics_internal.h"

namespace detail {

FontName splitFontName(std::string_view compoundName) {
    const std::size_t dot = compoundName.find('.');
    if (dot == std::string_view::npos) return {0, std::string(compoundName)};
    return {VAL(compoundName.substr(0, dot)), std::string(compoundName.substr(dot + 1))};
}

Ref<XbpFont> makeFont(const FontSpec& spec) {
    auto font = make<XbpFont>();
    font->familyName = spec.face;
    font->nominalPointSize = spec.size;
    if (spec.codePage && *spec.codePage != 0) font->codePage = static_cast<int>(*spec.codePage);
    font->bold = spec.bold;
    font->italic = spec.italic;
    font->create();
    return font;
}

Ref<XbpFont> makeFont(const FontName& name) {
    return makeFont(FontSpec{name.face, name.size, std::nullopt, false, false});
}

SizeWH textExtent(XbpPresSpace& ps, std::string_view text) {
    const GraTextBox box = GraQueryTextBox(ps, text);
    return {box.width(), box.height()};
}

WindowLock::WindowLock(const Ref<XbpWindow>& window) : window_(window) {
    if (window_) {
        ps_ = window_->lockPS();
    } else {
        ps_ = make<XbpPresSpace>();
        ps_->create();
    }
    font_ = GraSetFont(*ps_);
}

WindowLock::~WindowLock() {
    GraSetFont(*ps_, font_);
    if (window_) window_->unlockPS(ps_);
}

}  // namespace detail

namespace {

using detail::FontSpec;

// The longest run of "M" that fFontWidthCA measures, wider than any page.
constexpr int kMaxMRun = 1 << 16;

// A size in the fitting range; NaN counts as none.
double boundedSize(double size) {
    return std::isnan(size) ? 0 : std::min(size, kMaxFitPointSize);
}

// Makes the font current and measures the text in it.
double extentIn(XbpPresSpace& ps, const Ref<XbpFont>& font, std::string_view text, bool width) {
    GraSetFont(ps, font);
    const SizeWH extent = detail::textExtent(ps, text);
    return width ? extent.width : extent.height;
}

// The font of the next size in place of the current one.
void replaceFont(Ref<XbpFont>& font, FontSpec& spec, double size) {
    font->destroy();
    spec.size = size;
    font = detail::makeFont(spec);
}

}  // namespace

Ref<XbpFont> fSetFontS(XbpPresSpace&, std::string_view cFont, std::optional<double> nFontSize,
                       const Value&, const Value&, std::optional<double> nCoPa) {
    const detail::FontName name = detail::splitFontName(cFont);
    return detail::makeFont(
        FontSpec{name.face, nFontSize.value_or(name.size), nCoPa, false, false});
}

Ref<XbpFont> fGetSetFont(XbpPresSpace& oPS, double nDim, std::string_view cText,
                         std::string_view cFontIn, std::optional<double> nCoPa, bool lBold,
                         bool lItalic) {
    const detail::FontName name = detail::splitFontName(cFontIn);
    FontSpec spec{name.face, boundedSize(name.size), nCoPa, lBold, lItalic};
    if (spec.size == 0) spec.size = 20;
    Ref<XbpFont> font = detail::makeFont(spec);
    // Size 0 is the end, and so is a negative size that a name may give.
    while (extentIn(oPS, font, cText, true) > nDim && spec.size > 0)
        replaceFont(font, spec, spec.size - 1);
    return font;
}

Ref<XbpFont> fGetSetFontFit(XbpPresSpace& oPS, double nDim, std::string_view cText,
                            std::string_view cFont, bool lH, std::optional<double> nCoPa,
                            bool lBold, bool lItalic, bool lStop) {
    const detail::FontName name = detail::splitFontName(cFont);
    FontSpec spec{name.face, boundedSize(name.size), nCoPa, lBold, lItalic};
    double size = spec.size;
    Ref<XbpFont> font = detail::makeFont(spec);
    const double first = extentIn(oPS, font, cText, lH);
    const bool shrink = first > nDim || size <= 0;
    const bool grow = !shrink && first < nDim;
    if (lStop || (!grow && !shrink)) return font;

    if (grow) {
        // Growing passes the target by one step; the shrinking below steps back.
        for (;;) {
            const double extent = extentIn(oPS, font, cText, lH);
            if (extent == nDim) return font;
            if (extent > nDim) break;
            // A text that never reaches the target stops at the largest size.
            if (size + 1 > kMaxFitPointSize) return font;
            size += 1;
            replaceFont(font, spec, size);
        }
    }
    for (;;) {
        const double extent = extentIn(oPS, font, cText, lH);
        if (extent <= nDim || size <= 0) return font;
        size -= 1;
        replaceFont(font, spec, size > 0 ? size : 1);
    }
}

std::string fitTextWidth(XbpPresSpace& oPS, std::string_view cString, double width) {
    if (fGraStrLenPS(oPS, cString).width <= width) return std::string(cString);
    constexpr std::string_view kEllipsis = "...";
    const QString text = toQString(cString);
    const auto cut = [&](qsizetype length) {
        return fromQString(text.left(length)) + std::string(kEllipsis);
    };
    // The widths grow with the length: the longest that fits lies between these two.
    qsizetype fits = -1;
    qsizetype tooLong = text.size();
    while (tooLong - fits > 1) {
        const qsizetype middle = fits + (tooLong - fits) / 2;
        if (fGraStrLenPS(oPS, cut(middle)).width <= width) {
            fits = middle;
        } else {
            tooLong = middle;
        }
    }
    return fits < 0 ? std::string() : cut(fits);
}

int fFontWidthC(const Ref<XbpWindow>& obj, std::string_view cFontIn, std::string_view cText,
                double nWidthP) {
    detail::WindowLock lock(obj);
    const detail::FontName name = detail::splitFontName(cFontIn);
    const Ref<XbpFont> font = detail::makeFont(name);
    std::string_view text = cText;
    // The empty text ends the search, also for a width that nothing fits in.
    while (!text.empty() && extentIn(lock.ps(), font, text, true) > nWidthP)
        text.remove_suffix(1);
    font->destroy();
    return static_cast<int>(text.size());
}

int fFontWidthCA(const Ref<XbpWindow>& obj, std::string_view cFontIn, std::string_view cText,
                 double nWidthP) {
    detail::WindowLock lock(obj);
    const detail::FontName name = detail::splitFontName(cFontIn);
    const Ref<XbpFont> font = detail::makeFont(name);
    const auto wider = [&](int n) {
        return extentIn(lock.ps(), font, std::string(static_cast<std::size_t>(n), 'M'), true) >
               nWidthP;
    };
    int count = static_cast<int>(cText.size());
    if (!wider(1)) {
        // Runs grow wider with every "M": the shortest wide one is found by halving, and a
        // width that no run of kMaxMRun reaches ends the search there.
        int fits = 1;
        int wide = 2;
        while (wide < kMaxMRun && !wider(wide)) {
            fits = wide;
            wide = std::min(2 * wide, kMaxMRun);
        }
        while (wide - fits > 1) {
            const int middle = fits + (wide - fits) / 2;
            (wider(middle) ? wide : fits) = middle;
        }
        count = wide;
    }
    font->destroy();
    return count;
}

Ref<XbpFont> fSetFont(XbpPresSpace&, const Value&) {
    auto font = make<XbpFont>();
    font->familyName = "Courier New";
    font->width = 20;
    font->height = 20;
    font->create();
    return font;
}

std::string fGetFontName(const Ref<XbpWindow>& dA) {
    detail::WindowLock lock(dA);
    const Ref<XbpFont> font = GraSetFont(lock.ps());
    if (!font) return {};
    return ALLTRIM(STR(font->nominalPointSize)) + "." + font->familyName;
}
