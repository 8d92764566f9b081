// Fonts: face names mapped to installed faces, fonts realised from CompoundFontNames, text
// metrics at a fixed 96 dpi, and the conversion of the program's texts to Qt's.
#include <QFontDatabase>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>

#include "platform/gui/pres_space_impl.h"

namespace {

constexpr std::string_view kFallbackFamily = "Liberation Sans";
constexpr std::string_view kDefaultFontName = "8.Arial";

std::string lowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// Strips a trailing style word (" bold" or " italic", lower case) and reports it.
bool stripSuffix(std::string& name, std::string_view suffix) {
    if (name.size() <= suffix.size() || !name.ends_with(suffix)) return false;
    name.resize(name.size() - suffix.size());
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    return true;
}

QString installedFamily(const std::string& lowerName) {
    static const QStringList families = QFontDatabase::families();
    const QString wanted = QString::fromStdString(lowerName);
    for (const QString& f : families)
        if (f.compare(wanted, Qt::CaseInsensitive) == 0) return f;
    return {};
}

// The number a CompoundFontName's size text begins with (leading blanks skipped); 0 when
// it does not begin with one.
double sizeOf(std::string_view text) {
    text = trimBlanks(text);
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && std::isfinite(value) ? value : 0;
}

// The parts of a CompoundFontName: the point size, the number that the text before the first
// "." begins with (0 when it does not), and the face, all text after that "." (the whole name
// when it has none).
struct CompoundName {
    double points = 0;
    std::string_view face;
};

CompoundName splitCompoundName(std::string_view name) {
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) return {0, name};
    return {sizeOf(name.substr(0, dot)), name.substr(dot + 1)};
}

// A text printed without trailing zeros: 8, 7.5.
std::string numberText(double v) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

const QPaintDevice& metricsDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(detail::kMetricsDotsPerMeter);
        image.setDotsPerMeterY(detail::kMetricsDotsPerMeter);
        return image;
    }();
    return device;
}

// An installed face for a face name of the program; `bold` for the faces that are drawn heavy.
struct Alias {
    std::string_view family;
    bool bold = false;
};

}  // namespace

FontFace mapFontFace(std::string_view faceName) {
    static const std::map<std::string, Alias, std::less<>> aliases{
        {"arial", {"Liberation Sans"}},
        {"helvetica", {"Liberation Sans"}},
        {"courier new", {"Liberation Mono"}},
        {"courier", {"Liberation Mono"}},
        {"times new roman", {"Liberation Serif"}},
        {"ms serif", {"Liberation Serif"}},
        {"tahoma", {"DejaVu Sans"}},
        {"ms sans serif", {"DejaVu Sans"}},
        {"small fonts", {"DejaVu Sans"}},
        {"system", {"DejaVu Sans", true}},
        {"terminal", {"DejaVu Sans Mono"}},
        {"fixedsys", {"DejaVu Sans Mono", true}},
        {lowerAscii(kConsoleFontFace), {"DejaVu Sans Mono"}},
        {"modern", {"URW Gothic"}},
        {"roman", {"Liberation Serif"}},
        {"script", {"Z003"}},
    };
    FontFace face;
    std::string name = lowerAscii(trimBlanks(faceName));
    for (bool changed = true; changed;) {
        changed = false;
        if (stripSuffix(name, " bold")) face.bold = changed = true;
        if (stripSuffix(name, " italic")) face.italic = changed = true;
    }
    if (const auto it = aliases.find(name); it != aliases.end()) {
        const std::string_view family = it->second.family;
        face.family = QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size()));
        face.bold = face.bold || it->second.bold;
        return face;
    }
    face.family = name.empty() ? QString() : installedFamily(name);
    if (face.family.isEmpty())
        face.family = QString::fromUtf8(kFallbackFamily.data(), kFallbackFamily.size());
    return face;
}

QFont qFontOf(std::string_view compoundName) {
    const CompoundName parts = splitCompoundName(compoundName);
    const double points = parts.points > 0 ? std::min(parts.points, kLargestFontPoints) : 8;
    const FontFace mapped = mapFontFace(parts.face);
    QFont font(mapped.family);
    font.setPixelSize(
        std::max(1, static_cast<int>(std::lround(points * detail::kMetricsDpi / 72.0))));
    font.setBold(mapped.bold);
    font.setItalic(mapped.italic);
    return font;
}

XbpFont::XbpFont() = default;
XbpFont::~XbpFont() = default;

bool XbpFont::create(std::string_view compoundName) {
    if (!compoundName.empty()) {
        const CompoundName parts = splitCompoundName(compoundName);
        nominalPointSize = parts.points;
        familyName = std::string(parts.face);
    }
    return configure();
}

bool XbpFont::configure() {
    const FontFace face = mapFontFace(familyName);
    if (nominalPointSize <= 0 && height > 0) nominalPointSize = height * 72 / detail::kMetricsDpi;
    nominalPointSize = std::min(nominalPointSize, kLargestFontPoints);
    QFont font(face.family);
    font.setPointSizeF(nominalPointSize > 0 ? nominalPointSize : 1.0);
    font.setBold(bold || face.bold);
    font.setItalic(italic || face.italic);
    // Unhinted glyphs scale linearly, so a text measured at 96 dpi has the same extent on a
    // printer or at any zoom.
    font.setHintingPreference(QFont::PreferNoHinting);
    qfont_ = font;
    metrics_.emplace(qfont_, &metricsDevice());
    width = metrics_->averageCharWidth();
    height = metrics_->height();
    created_ = true;
    return true;
}

void XbpFont::destroy() {
    created_ = false;
    metrics_.reset();
}

std::string XbpFont::compoundName() const {
    return numberText(nominalPointSize) + "." + familyName;
}

const QFontMetricsF& XbpFont::metrics() const {
    if (!metrics_) throw RuntimeError("XbpFont: the font is not created");
    return *metrics_;
}

Ref<XbpFont> GraSetFont(XbpPresSpace& ps, Ref<XbpFont> font) {
    auto& d = ps.impl();
    Ref<XbpFont> previous = d.font;
    if (font) d.font = std::move(font);
    return previous;
}

XbpFont& XbpPresSpace::Impl::currentFont() {
    if (font && font->isCreated()) return *font;
    if (!defaultFont) {
        defaultFont = make<XbpFont>();
        defaultFont->create(kDefaultFontName);
    }
    return *defaultFont;
}
