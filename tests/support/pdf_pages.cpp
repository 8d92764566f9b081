/*
 * Each PDF reader starts one command-line tool through a shared helper, which waits for it and
 * yields nothing on failure; the reader turns that into its own failure value: -1, a null image or
 * an empty string. The page image goes through a temporary folder, because the tool writes a file.
 * Counting ink needs no tool and works on pixels already in memory.
 */
#include "tests/support/pdf_pages.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>

namespace {

// Runs a program to its end; its standard output, or nothing when it failed.
std::optional<QByteArray> run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // The wait, at most 60 seconds, also fails when the program cannot be started, so a missing
    // tool ends here too.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

}  // namespace

int pdfPageCount(const std::string& file) {
    const std::optional<QByteArray> info = run("pdfinfo", {QString::fromStdString(file)});
    if (!info) return -1;
    for (const QByteArray& line : info->split('\n')) {
        // Skips the six characters of "Pages:", so "Pages:   12" gives 12.
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    }
    return -1;
}

QImage pdfPageImage(const std::string& file, int page, int dpi) {
    const QTemporaryDir folder;
    if (!folder.isValid()) return {};
    const QString prefix = folder.filePath("page");
    const QString number = QString::number(page);
    // With -singlefile the tool adds no page number to the name, so the result is exactly the
    // prefix plus ".png".
    if (!run("pdftoppm", {"-r", QString::number(dpi), "-f", number, "-l", number, "-png",
                          "-singlefile", QString::fromStdString(file), prefix})) {
        return {};
    }
    return QImage(prefix + ".png").convertToFormat(QImage::Format_RGB32);
}

std::string pdfPageText(const std::string& file, int page) {
    const QString number = QString::number(page);
    const std::optional<QByteArray> text =
        run("pdftotext",
            {"-f", number, "-l", number, "-enc", "UTF-8", QString::fromStdString(file), "-"});
    return text ? text->toStdString() : std::string();
}

PageInk pageInk(const QImage& page) {
    PageInk ink;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QRgb c = page.pixel(x, y);
            const int r = qRed(c), g = qGreen(c), b = qBlue(c);
            // (250, 250, 250) counts as white; (255, 255, 240) is inked but, with a spread of 15,
            // not coloured.
            if (r > 245 && g > 245 && b > 245) continue;
            ++ink.inked;
            if (std::max({r, g, b}) - std::min({r, g, b}) > 40) ++ink.coloured;
        }
    }
    return ink;
}
