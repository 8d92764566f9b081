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

// How many whole points a span of sizes holds: none for a span of 0 or less.
std::size_t pointsIn(double span) {
    return span > 0 ? static_cast<std::size_t>(span) : 0;
}

// Makes the font current and measures the text in it.
double extentIn(XbpPresSpace& ps, const Ref<XbpFont>& font, std::string_view text, bool width) {
    GraSetFont(ps, font);
    const SizeWH extent = detail::textExtent(ps, text);
    return width ? extent.width : extent.height;
}

// The font at another size in place of the current one, made current.
void resize(XbpPresSpace& ps, Ref<XbpFont>& font, FontSpec& spec, double size) {
    if (size != spec.size) {
        font->destroy();
        spec.size = size;
        font = detail::makeFont(spec);
    }
    GraSetFont(ps, font);
}

// The first size below the font's own, a point apart down to the last above 0, at which the
// text's width (or height) is at most nDim; the size past the last (0 or less) where there is
// none.
double shrunkSize(XbpPresSpace& ps, Ref<XbpFont>& font, FontSpec& spec, std::string_view text,
                  bool width, double nDim) {
    const double first = spec.size;
    const auto below = [first](std::size_t k) { return first - double(k + 1); };
    const std::size_t k = firstStepReached(pointsIn(std::ceil(first) - 1), [&](std::size_t k) {
        resize(ps, font, spec, below(k));
        return extentIn(ps, font, text, width) <= nDim;
    });
    return below(k);
}

}  // namespace

std::size_t firstStepReached(std::size_t steps, const std::function<bool(std::size_t)>& reached) {
    std::size_t notYet = 0;
    std::size_t end = steps;
    while (notYet < end) {
        const std::size_t middle = notYet + (end - notYet) / 2;
        if (reached(middle)) {
            end = middle;
        } else {
            notYet = middle + 1;
        }
    }
    return notYet;
}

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
    const double first = spec.size;
    Ref<XbpFont> font = detail::makeFont(spec);
    // A negative size that a name may give is an end as size 0 is.
    if (extentIn(oPS, font, cText, true) <= nDim || first <= 0) return font;
    resize(oPS, font, spec, shrunkSize(oPS, font, spec, cText, true, nDim));
    return font;
}

Ref<XbpFont> fGetSetFontFit(XbpPresSpace& oPS, double nDim, std::string_view cText,
                            std::string_view cFont, bool lH, std::optional<double> nCoPa,
                            bool lBold, bool lItalic, bool lStop) {
    const detail::FontName name = detail::splitFontName(cFont);
    FontSpec spec{name.face, boundedSize(name.size), nCoPa, lBold, lItalic};
    const double first = spec.size;
    Ref<XbpFont> font = detail::makeFont(spec);
    const double extent = extentIn(oPS, font, cText, lH);
    const bool shrink = extent > nDim || first <= 0;
    const bool grow = !shrink && extent < nDim;
    if (lStop || (!grow && !shrink)) return font;
    const auto extentAt = [&](double size) {
        resize(oPS, font, spec, size);
        return extentIn(oPS, font, cText, lH);
    };

    if (grow) {
        // Growing stops at the first size that reaches the target, and steps back a point where
        // that size passes it; a text that never reaches it stops at the largest size.
        const std::size_t larger = pointsIn(kMaxFitPointSize - first);
        const auto above = [first](std::size_t k) { return first + double(k + 1); };
        const std::size_t k =
            firstStepReached(larger, [&](std::size_t k) { return extentAt(above(k)) >= nDim; });
        if (k == larger) {
            resize(oPS, font, spec, first + double(larger));
        } else if (extentAt(above(k)) > nDim) {
            resize(oPS, font, spec, above(k) - 1);
        }
        return font;
    }
    if (first <= 0) return font;
    // Shrinking stops at 1 point where no size is within the target.
    resize(oPS, font, spec, std::max(shrunkSize(oPS, font, spec, cText, lH, nDim), 1.0));
    return font;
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
