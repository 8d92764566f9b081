// Fonts: face names mapped to installed faces, fonts realised from CompoundFontNames, text
// metrics at a fixed 96 dpi, and the conversion of the program's texts to Qt's.
#include <QFontDatabase>
#include <QStringDecoder>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>

#include "platform/gui/pres_space_impl.h"

namespace {

// Unicode of the bytes 0x80 to 0xFF of code page 1250; the five unassigned bytes keep their
// own code.
constexpr std::array<char16_t, 128> kCp1250High{
    0x20ac, 0x0081, 0x201a, 0x0083, 0x201e, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039,
    0x015a, 0x0164, 0x017d, 0x0179, 0x0090, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203a, 0x015b, 0x0165, 0x017e, 0x017a, 0x00a0, 0x02c7, 0x02d8, 0x0141,
    0x00a4, 0x0104, 0x00a6, 0x00a7, 0x00a8, 0x00a9, 0x015e, 0x00ab, 0x00ac, 0x00ad, 0x00ae, 0x017b,
    0x00b0, 0x00b1, 0x02db, 0x0142, 0x00b4, 0x00b5, 0x00b6, 0x00b7, 0x00b8, 0x0105, 0x015f, 0x00bb,
    0x013d, 0x02dd, 0x013e, 0x017c, 0x0154, 0x00c1, 0x00c2, 0x0102, 0x00c4, 0x0139, 0x0106, 0x00c7,
    0x010c, 0x00c9, 0x0118, 0x00cb, 0x011a, 0x00cd, 0x00ce, 0x010e, 0x0110, 0x0143, 0x0147, 0x00d3,
    0x00d4, 0x0150, 0x00d6, 0x00d7, 0x0158, 0x016e, 0x00da, 0x0170, 0x00dc, 0x00dd, 0x0162, 0x00df,
    0x0155, 0x00e1, 0x00e2, 0x0103, 0x00e4, 0x013a, 0x0107, 0x00e7, 0x010d, 0x00e9, 0x0119, 0x00eb,
    0x011b, 0x00ed, 0x00ee, 0x010f, 0x0111, 0x0144, 0x0148, 0x00f3, 0x00f4, 0x0151, 0x00f6, 0x00f7,
    0x0159, 0x016f, 0x00fa, 0x0171, 0x00fc, 0x00fd, 0x0163, 0x02d9};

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

// A text printed without trailing zeros: 8, 7.5.
std::string numberText(double v) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

const QPaintDevice& metricsDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(static_cast<int>(std::lround(detail::kMetricsDpi / 0.0254)));
        image.setDotsPerMeterY(static_cast<int>(std::lround(detail::kMetricsDpi / 0.0254)));
        return image;
    }();
    return device;
}

}  // namespace

QString detail::textToQString(std::string_view bytes) {
    const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!utf8.hasError()) return text;
    text.clear();
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        text.append(b < 0x80 ? QChar(b) : QChar(kCp1250High[b - 0x80]));
    }
    return text;
}

FontFace mapFontFace(std::string_view faceName) {
    static const std::map<std::string, std::string_view, std::less<>> aliases{
        {"arial", "Liberation Sans"},
        {"helvetica", "Liberation Sans"},
        {"courier new", "Liberation Mono"},
        {"courier", "Liberation Mono"},
        {"times new roman", "Liberation Serif"},
        {"ms serif", "Liberation Serif"},
        {"tahoma", "DejaVu Sans"},
        {"ms sans serif", "DejaVu Sans"},
        {"small fonts", "DejaVu Sans"},
        {"terminal", "DejaVu Sans Mono"},
        {lowerAscii(kConsoleFontFace), "DejaVu Sans Mono"},
    };
    FontFace face;
    std::string name = lowerAscii(trimBlanks(faceName));
    for (bool changed = true; changed;) {
        changed = false;
        if (stripSuffix(name, " bold")) face.bold = changed = true;
        if (stripSuffix(name, " italic")) face.italic = changed = true;
    }
    if (const auto it = aliases.find(name); it != aliases.end()) {
        face.family =
            QString::fromUtf8(it->second.data(), static_cast<qsizetype>(it->second.size()));
        return face;
    }
    face.family = name.empty() ? QString() : installedFamily(name);
    if (face.family.isEmpty())
        face.family = QString::fromUtf8(kFallbackFamily.data(), kFallbackFamily.size());
    return face;
}

XbpFont::XbpFont() = default;
XbpFont::~XbpFont() = default;

bool XbpFont::create(std::string_view compoundName) {
    if (!compoundName.empty()) {
        const std::size_t dot = compoundName.find('.');
        if (dot == std::string_view::npos) {
            nominalPointSize = 0;
            familyName = std::string(compoundName);
        } else {
            nominalPointSize = sizeOf(compoundName.substr(0, dot));
            familyName = std::string(compoundName.substr(dot + 1));
        }
    }
    return configure();
}

bool XbpFont::configure() {
    const FontFace face = mapFontFace(familyName);
    if (nominalPointSize <= 0 && height > 0) nominalPointSize = height * 72 / detail::kMetricsDpi;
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
