// GIF files through giflib. A graph holds few colours, and they stay exact; a picture with
// more than 256 is reduced by a median cut.
#include <gif_lib.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/gui/pres_space_impl.h"

namespace {

// The colour table in order, and for each colour of the picture the entry it is drawn in. Keys
// have their top byte cleared. After a median cut several keys share an entry, so index can hold
// more than colors, which stays within 256.
struct Palette {
    std::vector<QRgb> colors;
    std::unordered_map<QRgb, GifPixelType> index;
};

struct ColorCount {
    QRgb rgb;
    std::size_t count;
};

// Channel 0 is red, 1 green, 2 blue: for 0x123456, channel 1 shifts by 8 and gives 0x34.
int channel(QRgb rgb, int c) {
    return static_cast<int>((rgb >> (16 - 8 * c)) & 0xff);
}

// A box of the median cut: colours [begin, end) and its widest channel.
struct Box {
    std::size_t begin;
    std::size_t end;
    int widest = 0;
    int range = 0;
};

// Has to run again whenever a box's bounds change, since the choice of the next box to split
// relies on range. On equal spreads the earlier channel wins.
void measure(const std::vector<ColorCount>& colors, Box& box) {
    int low[3] = {255, 255, 255};
    int high[3] = {0, 0, 0};
    for (std::size_t i = box.begin; i < box.end; ++i)
        for (int c = 0; c < 3; ++c) {
            low[c] = std::min(low[c], channel(colors[i].rgb, c));
            high[c] = std::max(high[c], channel(colors[i].rgb, c));
        }
    box.range = -1;
    for (int c = 0; c < 3; ++c)
        if (high[c] - low[c] > box.range) {
            box.range = high[c] - low[c];
            box.widest = c;
        }
}

// Splits the colour space into up to 256 boxes at the weighted median of the widest
// channel; each box is drawn in its most frequent colour, so dominant colours stay exact.
void medianCut(std::vector<ColorCount>& colors, Palette& palette) {
    std::vector<Box> boxes{{0, colors.size()}};
    measure(colors, boxes[0]);
    while (boxes.size() < 256) {
        // An index past the end stands for no box found yet.
        std::size_t pick = boxes.size();
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i].end - boxes[i].begin > 1 && boxes[i].range > 0 &&
                (pick == boxes.size() || boxes[i].range > boxes[pick].range))
                pick = i;
        if (pick == boxes.size()) break;
        // Works on a copy, written back before push_back, which may move the vector's elements.
        Box box = boxes[pick];
        const int c = box.widest;
        // Sorts only this box's stretch, so the bounds of the other boxes keep naming the same
        // colours.
        std::sort(colors.begin() + box.begin, colors.begin() + box.end,
                  [c](const ColorCount& a, const ColorCount& b) {
                      return channel(a.rgb, c) < channel(b.rgb, c);
                  });
        std::size_t total = 0;
        for (std::size_t i = box.begin; i < box.end; ++i)
            total += colors[i].count;
        std::size_t split = box.begin + 1;
        // Counts 5, 1, 1, 3 total 10: the first colour already reaches half, so it forms the lower
        // box alone.
        for (std::size_t i = box.begin, sum = 0; i < box.end; ++i) {
            sum += colors[i].count;
            if (2 * sum >= total) {
                split = i + 1;
                break;
            }
        }
        // Keeps both halves non-empty. With counts 1, 1, 8 the half is reached only at the last
        // colour, which would put the split at the box's end.
        split = std::clamp(split, box.begin + 1, box.end - 1);
        Box upper{split, box.end};
        box.end = split;
        measure(colors, box);
        measure(colors, upper);
        boxes[pick] = box;
        boxes.push_back(upper);
    }
    for (const Box& box : boxes) {
        const auto most = std::max_element(
            colors.begin() + box.begin, colors.begin() + box.end,
            [](const ColorCount& a, const ColorCount& b) { return a.count < b.count; });
        // Taken before the push, so it is the number of the entry about to be added, at most 255.
        const auto index = static_cast<GifPixelType>(palette.colors.size());
        palette.colors.push_back(most->rgb);
        for (std::size_t i = box.begin; i < box.end; ++i)
            palette.index.emplace(colors[i].rgb, index);
    }
}

Palette choosePalette(const QImage& image) {
    std::unordered_map<QRgb, std::size_t> counts;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ++counts[line[x] & 0xffffff];
    }
    std::vector<ColorCount> colors;
    colors.reserve(counts.size());
    for (const auto& [rgb, count] : counts)
        colors.push_back({rgb, count});
    // The hash map has no set order; breaking ties by colour value gives the table a defined one.
    std::sort(colors.begin(), colors.end(), [](const ColorCount& a, const ColorCount& b) {
        return a.count != b.count ? a.count > b.count : a.rgb < b.rgb;
    });
    Palette palette;
    if (colors.size() > 256) {
        medianCut(colors, palette);
        return palette;
    }
    for (const ColorCount& c : colors) {
        palette.index.emplace(c.rgb, static_cast<GifPixelType>(palette.colors.size()));
        palette.colors.push_back(c.rgb);
    }
    return palette;
}

// Write callback of giflib, which takes a returned count other than length as a failed write.
int appendOutput(GifFileType* gif, const GifByteType* data, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

}  // namespace

// Gives an empty array on any failure. GIF stores width and height in 16 bits, hence the limit.
QByteArray detail::encodeGif(const QImage& source, std::optional<QRgb> transparent) {
    if (source.isNull() || source.width() > 65535 || source.height() > 65535) return {};
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    Palette palette = choosePalette(image);

    // giflib accepts only powers of two as map size: 5 colours take 8 entries, the spare ones
    // black.
    int mapSize = 2;
    while (mapSize < static_cast<int>(palette.colors.size()))
        mapSize *= 2;
    ColorMapObject* map = GifMakeMapObject(mapSize, nullptr);
    if (!map) return {};
    for (int i = 0; i < mapSize; ++i) {
        const QRgb c = i < static_cast<int>(palette.colors.size()) ? palette.colors[i] : 0;
        map->Colors[i] = {static_cast<GifByteType>(qRed(c)), static_cast<GifByteType>(qGreen(c)),
                          static_cast<GifByteType>(qBlue(c))};
    }

    QByteArray out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, appendOutput, &error);
    if (!gif) {
        GifFreeMapObject(map);
        return {};
    }
    // The graphics control extension belongs to GIF89a, and the version is written with the screen
    // descriptor, so it is set first.
    EGifSetGifVersion(gif, true);
    bool ok = EGifPutScreenDesc(gif, image.width(), image.height(), 8, 0, map) == GIF_OK;
    // giflib keeps its own copy of the map, so this one goes whether or not the call succeeded.
    GifFreeMapObject(map);
    if (ok && transparent) {
        const auto it = palette.index.find(*transparent & 0xffffff);
        // A colour that the picture does not contain has no entry, and no extension is written.
        // The extension has to precede the image it applies to.
        if (it != palette.index.end()) {
            GraphicsControlBlock control{};
            control.DisposalMode = DISPOSAL_UNSPECIFIED;
            control.TransparentColor = it->second;
            GifByteType extension[4];
            EGifGCBToExtension(&control, extension);
            ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK;
        }
    }
    ok = ok && EGifPutImageDesc(gif, 0, 0, image.width(), image.height(), false, nullptr) == GIF_OK;
    std::vector<GifPixelType> line(static_cast<std::size_t>(image.width()));
    for (int y = 0; ok && y < image.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // The palette was built from this same image, so at() finds every pixel's colour.
        for (int x = 0; x < image.width(); ++x)
            line[x] = palette.index.at(pixels[x] & 0xffffff);
        ok = EGifPutLine(gif, line.data(), image.width()) == GIF_OK;
    }
    // Closing stands first in the condition so that it also runs after a failure: it writes the
    // trailer and frees gif.
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    return ok ? out : QByteArray();
}
