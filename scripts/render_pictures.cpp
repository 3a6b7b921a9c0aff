// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time tool: draws the program's SVG pictures at the sizes its windows show them into a
// C++ include file of raw pixels, so that the program shows them without loading the SVG
// renderer or any image-format plug-in.
//
// Usage: render_pictures SIZES SVG_FOLDER OUTPUT RATIO...
//   SIZES       lines "name size...", sizes in logical pixels ("25" or "25x30"); '#' starts a
//               comment. name.svg is read from SVG_FOLDER.
//   RATIO       device pixel ratios to draw every size at (1, 2, ...)
//
// Every picture is drawn as the SVG image-format plug-in draws it when asked for a scaled
// size: a transparent premultiplied ARGB32 image of the device size with the whole drawing
// fitted into it. The output defines the pixels (QImage's premultiplied ARGB32, rows top to
// bottom) and the table
//   kBuiltInPictures[] = {{u"name", device width, device height, pixels}, ...}
// of the struct BuiltInPicture that the including file declares; a device size that several
// sizes and ratios come to is drawn once. The arrays of the ratios after the first carry the
// attribute FIGURAN_COLD_PIXELS, which the including file defines.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Entry {
    QString name;
    QSize size;
};

[[noreturn]] void Fail(const QString& message)
{
    std::fprintf(stderr, "render_pictures: %s\n", qPrintable(message));
    std::exit(1);
}

std::vector<Entry> ReadSizes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        Fail(QStringLiteral("cannot read %1").arg(path));
    std::vector<Entry> entries;
    const QRegularExpression size(QStringLiteral("^([1-9][0-9]*)(?:x([1-9][0-9]*))?$"));
    int lineNumber = 0;
    QTextStream in(&file);
    while (!in.atEnd()) {
        ++lineNumber;
        QString line = in.readLine();
        const qsizetype comment = line.indexOf(QLatin1Char('#'));
        if (comment >= 0)
            line.truncate(comment);
        const QStringList words = line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        if (words.size() < 2)
            Fail(QStringLiteral("%1:%2: a name needs at least one size").arg(path).arg(lineNumber));
        for (qsizetype i = 1; i < words.size(); ++i) {
            const QRegularExpressionMatch m = size.match(words[i]);
            if (!m.hasMatch())
                Fail(QStringLiteral("%1:%2: bad size \"%3\"").arg(path).arg(lineNumber).arg(words[i]));
            const int width = m.captured(1).toInt();
            const int height = m.captured(2).isEmpty() ? width : m.captured(2).toInt();
            entries.push_back({words[0], QSize(width, height)});
        }
    }
    return entries;
}

QImage Draw(QSvgRenderer& renderer, QSize deviceSize)
{
    QImage image(deviceSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(deviceSize)));
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s SIZES SVG_FOLDER OUTPUT RATIO...\n", argv[0]);
        return 2;
    }
    // No screen is needed to draw into an image.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QString sizesPath = QString::fromLocal8Bit(argv[1]);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const QString outputPath = QString::fromLocal8Bit(argv[3]);
    std::vector<double> ratios;
    for (int i = 4; i < argc; ++i) {
        char* end = nullptr;
        const double ratio = std::strtod(argv[i], &end);
        if (*end != '\0' || !(ratio > 0))
            Fail(QStringLiteral("bad ratio \"%1\"").arg(QString::fromLocal8Bit(argv[i])));
        ratios.push_back(ratio);
    }

    // A picture is its SVG drawn into so many device pixels, whatever the ratio that asks for
    // them: each device size is drawn once, in the array of the first ratio (in the order
    // given) that asks for it, so that the pages of a ratio a screen does not use are never
    // read in.
    std::vector<std::string> arrays(ratios.size());
    std::vector<size_t> filled(ratios.size(), 0);
    std::set<std::pair<QString, std::pair<int, int>>> drawn;
    std::string table = "const BuiltInPicture kBuiltInPictures[] = {\n";
    char buffer[128];
    const std::vector<Entry> entries = ReadSizes(sizesPath);
    for (size_t r = 0; r < ratios.size(); ++r) {
        for (const Entry& entry : entries) {
            const QSize deviceSize = entry.size * ratios[r]; // rounded as the program rounds it
            if (!drawn.insert({entry.name, {deviceSize.width(), deviceSize.height()}}).second)
                continue;
            const QString svg = folder + QLatin1Char('/') + entry.name + QStringLiteral(".svg");
            QSvgRenderer renderer(svg);
            if (!renderer.isValid())
                Fail(QStringLiteral("cannot draw %1").arg(svg));
            const QImage image = Draw(renderer, deviceSize);
            std::snprintf(buffer, sizeof buffer, "    {u\"%s\", %d, %d, kPixels%zu + %zu},\n", qPrintable(entry.name),
                          deviceSize.width(), deviceSize.height(), r, filled[r]);
            table += buffer;
            for (int y = 0; y < image.height(); ++y) {
                const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
                for (int x = 0; x < image.width(); ++x) {
                    std::snprintf(buffer, sizeof buffer, "%s0x%08xu,", filled[r] % 8 == 0 ? "\n" : "", unsigned(row[x]));
                    arrays[r] += buffer;
                    ++filled[r];
                }
            }
        }
    }
    table += "};\n";
    std::string text = "// Generated by render_pictures from the SVGs and their sizes list; do not edit.\n";
    for (size_t r = 0; r < ratios.size(); ++r) {
        // An array is never empty, even when a ratio adds no size of its own.
        std::snprintf(buffer, sizeof buffer, "const uint32_t kPixels%zu[] %s= {", r, r > 0 ? "FIGURAN_COLD_PIXELS " : "");
        text += buffer + (arrays[r].empty() ? std::string("0u") : arrays[r]) + "\n};\n";
    }
    text += table;

    QFile out(outputPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(text.data(), qint64(text.size())) != qint64(text.size()) || !out.flush())
        Fail(QStringLiteral("cannot write %1").arg(outputPath));
    return 0;
}
