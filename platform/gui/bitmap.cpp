// Bitmaps: an image that a presentation space draws on, loaded from and saved to picture
// files by the program's format codes.

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <cmath>

#include "platform/gui/pres_space_impl.h"

namespace {

// Brings an image of whatever depth a picture file had to a 32-bit format that QPainter can draw
// on, premultiplied where there is transparency to keep.
QImage drawable(const QImage& image) {
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

// Lays the image on white for the formats that are saved without an alpha channel; a half
// transparent black pixel comes out mid grey. An image without alpha is returned as it is.
QImage flattened(const QImage& image) {
    if (!image.hasAlphaChannel()) return image;
    QImage flat(image.size(), QImage::Format_RGB32);
    // A new QImage starts with a default resolution, so the source's is carried over for the saved
    // file to keep.
    flat.setDotsPerMeterX(image.dotsPerMeterX());
    flat.setDotsPerMeterY(image.dotsPerMeterY());
    // A new QImage has undefined pixels; the white must be there before the image is blended over
    // it.
    flat.fill(Qt::white);
    QPainter p(&flat);
    p.drawImage(0, 0, image);
    return flat;
}

// Returns an empty array when the writer fails, which saveFile takes as its sign to give up. A
// quality of -1 leaves the choice to Qt.
QByteArray encodeWithQt(const QImage& image, const char* format, int quality) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image)) return {};
    return data;
}

// Takes the presentation space off the image when it draws on it.
void letGo(const Ref<XbpPresSpace>& ps, const QImage& image) {
    // The device is compared because the space may have been configured for another one since; it
    // is then left alone.
    if (ps && ps->paintDevice() == &image) ps->configure(nullptr);
}

// What a presentation space draws of an image: a copy when it draws on that image itself.
QImage drawnOn(const XbpPresSpace::Impl& d, const QImage& image) {
    // The copy gives the painter pixels to read that do not change while it writes. Otherwise the
    // returned QImage merely shares the data.
    return d.device == &image ? image.copy() : image;
}

}  // namespace

XbpBitmap::XbpBitmap() = default;

XbpBitmap::~XbpBitmap() {
    // The space can outlive the bitmap through other references, so it must drop its pointer to
    // `image_` before that member goes.
    letGo(ps_, image_);
}

bool XbpBitmap::create(XbpPresSpace*) {
    return true;
}

void XbpBitmap::destroy() {
    // Comes before the two resets: afterwards neither the reference nor the image would be there
    // to detach.
    letGo(ps_, image_);
    ps_ = {};
    image_ = QImage();
}

Ref<XbpPresSpace> XbpBitmap::presSpace() const {
    return ps_;
}

bool XbpBitmap::presSpace(const Ref<XbpPresSpace>& ps) {
    // Only a different space is released; the same one given again is simply configured anew by
    // rebind. An empty reference detaches the old space and leaves none.
    if (ps_ != ps) letGo(ps_, image_);
    ps_ = ps;
    rebind();
    return true;
}

void XbpBitmap::rebind() {
    // The space gets the address of the member, not a copy, so what it draws lands in this bitmap.
    // While there is no image it is configured without a device.
    if (ps_) ps_->configure(image_.isNull() ? nullptr : &image_, {}, kGraUnitPixel, this);
}

// The last two arguments are ignored: the image is 32-bit RGB whatever is asked for.
bool XbpBitmap::make(int width, int height, int, int) {
    if (width <= 0 || height <= 0) return false;
    QImage image(width, height, QImage::Format_RGB32);
    // QImage reports a failed allocation, as for an enormous size, by being null.
    if (image.isNull()) return false;
    image.fill(Qt::white);
    image.setDotsPerMeterX(detail::kMetricsDotsPerMeter);
    image.setDotsPerMeterY(detail::kMetricsDotsPerMeter);
    return setImage(image);
}

bool XbpBitmap::loadFile(std::string_view fileName) {
    const std::string bytes = MEMOREAD(fileName);
    QImage image;
    // Qt recognises the format from the bytes, so the file's extension plays no part. Bytes that
    // cannot be decoded leave the present image in place.
    if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                            static_cast<int>(bytes.size())))
        return false;
    return setImage(image);
}

bool XbpBitmap::saveFile(std::string_view fileName, int format, int compression) const {
    if (image_.isNull()) return false;
    std::optional<QRgb> transparent;
    // The number is looked up in the fixed palette, not in a presentation space's table. One that
    // names no colour means saving without a transparent colour.
    if (transparent_)
        if (const auto color = colorFromNumber(*transparent_)) transparent = color->rgb();
    QByteArray data;
    switch (format) {
        case kBitmapFormatDefault:
            data = encodeWithQt(flattened(image_), "bmp", -1);
            break;
        case kBitmapFormatJpeg:
            // A compression of 1 to 100 is passed on as the JPEG quality, and anything else gives
            // 90: 75 stays 75, while 0 and 150 both become 90.
            data = encodeWithQt(flattened(image_), "jpeg",
                                compression > 0 && compression <= 100 ? compression : 90);
            break;
        case kBitmapFormatPng: {
            QImage image = image_;
            if (transparent) {
                // Unpremultiplied, so that each pixel holds its true colour for the comparison.
                // Writing to this copy detaches it from `image_`, which keeps its pixels.
                image = image.convertToFormat(QImage::Format_ARGB32);
                // The comparison masks out the alpha byte: for transparent blue, 0xff0000ff
                // matches 0x0000ff and is set to 0, fully transparent.
                for (int y = 0; y < image.height(); ++y) {
                    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
                    for (int x = 0; x < image.width(); ++x)
                        if ((line[x] & 0xffffff) == (*transparent & 0xffffff)) line[x] = 0;
                }
            }
            data = encodeWithQt(image, "png", -1);
            break;
        }
        case kBitmapFormatGif:
            data = detail::encodeGif(flattened(image_), transparent);
            break;
        default:
            return false;
    }
    // Checked before the writer is made, so that a failed encoding does not touch a file already
    // there.
    if (fileName.empty() || data.isEmpty()) return false;
    ReplacingWriter file{std::string(fileName)};
    return file.write(std::string_view(data.constData(), static_cast<std::size_t>(data.size()))) &&
           file.commit();
}

bool XbpBitmap::draw(XbpPresSpace& ps, const GraRect& target) const {
    auto& d = ps.impl();
    if (image_.isNull()) return false;
    const QRectF area = d.deviceArea(target);
    if (area.isEmpty()) return false;
    QPainter* painter = d.activePainter();
    if (!painter) return false;
    // The image is stretched or shrunk to fill the target's device rectangle.
    painter->drawImage(area, drawnOn(d, image_));
    return true;
}

bool XbpBitmap::draw(XbpPresSpace& ps, GraPoint at) const {
    auto& d = ps.impl();
    if (image_.isNull()) return false;
    QPainter* painter = d.activePainter();
    if (!painter) return false;
    // The point is the image's lower left corner, whereas Qt places an image by its upper left one
    // with y growing downwards. A corner at device y 100 with an image 30 high is drawn from y 70,
    // unscaled.
    const QPointF corner = d.pageMap.map(QPointF(at.x, at.y));
    painter->drawImage(QPointF(corner.x(), corner.y() - image_.height()), drawnOn(d, image_));
    return true;
}

int XbpBitmap::xSize() const {
    return image_.width();
}

int XbpBitmap::ySize() const {
    return image_.height();
}

int XbpBitmap::planes() const {
    return image_.isNull() ? 0 : 1;
}

int XbpBitmap::bits() const {
    if (image_.isNull()) return 0;
    return image_.hasAlphaChannel() ? 32 : 24;
}

std::optional<double> XbpBitmap::transparentClr() const {
    return transparent_;
}

// Only remembered here: the number is resolved when saveFile runs, and drawing does not look at
// it.
void XbpBitmap::setTransparentClr(std::optional<double> colorNumber) {
    transparent_ = colorNumber;
}

const QImage& XbpBitmap::image() const {
    return image_;
}

bool XbpBitmap::setImage(const QImage& image) {
    if (image.isNull()) return false;
    // Painting must end before the assignment, as a painter may still be active on the image being
    // replaced; rebind then configures the space for the new one.
    if (ps_) ps_->endPaint();
    image_ = drawable(image);
    rebind();
    return true;
}
