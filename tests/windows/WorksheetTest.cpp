// SPDX-License-Identifier: GPL-3.0-or-later
// Worksheets from the drawing: the picture as PNG, SVG and PDF, the printed page, the copy on the
// clipboard, and the commands of the main window that make them.
#include "MainWindowFixture.h"

#include "core/model/Messages.h"
#include "platform/ui/Palette.h"
#include "support/DesktopCanvas.h"
#include "support/FileFixtures.h"
#include "support/SmallDisk.h"
#include "windows/OutputModule.h"
#include "windows/PrintPage.h"
#include "windows/Worksheet.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

// What a PDF holds, by the tools of poppler-utils.
struct PdfFacts {
    // Stays 0 when pdfinfo prints no such line, so a failed run shows up as a wrong page count in
    // the tests.
    int pages = 0;
    QString pageSize; // "595.276 x 841.89 pts (A4)"
    QString title;
    QString text;
};

// Waits up to 30 seconds for the tool to end. A tool that does not start, runs too long or exits
// with another code than 0 is recorded as a failure, but the test goes on with whatever was
// printed, possibly nothing.
QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Collects the facts from two runs: pdfinfo gives one "key: value" line per property, pdftotext
// the words. Both are asked for UTF-8, since Run decodes the output as UTF-8 and the titles are
// Japanese.
PdfFacts ReadPdf(const QString& path)
{
    PdfFacts facts;
    const QString info = Run(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path});
    for (const QString& line : info.split(QLatin1Char('\n'))) {
        // The cut is at the first colon, so a value with colons of its own stays whole. Lines
        // without a colon, such as the empty piece after the last newline, are passed over.
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        const QString key = line.left(colon);
        const QString value = line.mid(colon + 1).trimmed();
        if (key == QStringLiteral("Pages"))
            facts.pages = value.toInt();
        else if (key == QStringLiteral("Page size"))
            facts.pageSize = value;
        else if (key == QStringLiteral("Title"))
            facts.title = value;
    }
    // The closing "-" sends the text to standard output, where Run picks it up; without it
    // pdftotext would write a text file beside the PDF.
    facts.text = Run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    return facts;
}

// The elements of an SVG document by name, with their texts.
struct SvgFacts {
    std::map<QString, int> elements;
    QStringList texts;
    int twoPointLines = 0; // polylines of two points: the lines
    // Set only after the whole document has been read; until then it counts as broken.
    bool wellFormed = false;
};

// Reads the document once from start to end, counting the start tags by name. An XML error also
// makes atEnd() true, so the loop ends on broken input and the counts hold what came before the
// error.
SvgFacts ReadSvg(const QByteArray& bytes)
{
    SvgFacts facts;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        ++facts.elements[name];
        if (name == QStringLiteral("polyline")) {
            const QStringList points =
                xml.attributes().value(QStringLiteral("points")).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // The comparison adds 0 or 1: "0,0 5,0" splits into two points and counts, a polyline
            // of three points does not. Empty parts are dropped so that a trailing space is not
            // taken for a point.
            facts.twoPointLines += points.size() == 2;
        } else if (name == QStringLiteral("text")) {
            // This moves the reader on to the closing tag. A child element inside the text is an
            // error to readElementText, so such a document ends up as not well formed.
            facts.texts << xml.readElementText();
        }
    }
    facts.wellFormed = !xml.hasError();
    return facts;
}

int LinesIn(const rt::DrawingList& drawing)
{
    int lines = 0;
    for (int i = 0; i < drawing.size(); ++i)
        lines += drawing.at(i).kind == rt::DrawingOp::Kind::Line;
    return lines;
}

// Pixels whose colours differ by more than tolerance in some channel.
int DifferingPixels(const QImage& a, const QImage& b, int tolerance)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // The whole chain is one condition, so a pixel counts once however many channels are
            // off. The comparison is strict: at tolerance 64 a difference of 64 passes and 65
            // counts. The second image must be at least as large as the first.
            count += std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance ||
                     std::abs(qBlue(p) - qBlue(q)) > tolerance;
        }
    }
    return count;
}

// The first row is the heading, the others one position each with a cell per vertex. The printing
// test looks for each cell in the page's text.
const TextTable kPositions = {
    {QStringLiteral("位置"), QStringLiteral("A"), QStringLiteral("B")},
    {QStringLiteral("1"), QStringLiteral("(0, 0, 0)"), QStringLiteral("(4, 0, 0)")},
    {QStringLiteral("2"), QStringLiteral("(1, 0, 0)"), QStringLiteral("(5, 0, 0)")},
};

class WorksheetTest : public MainWindowTest {
protected:
    // Takes the picture anew at each call, so a test that loads another figure first gets that
    // one.
    Picture Now() const { return TakePicture(window->reportPanel(), window->drawingArea(), window->figureName()); }

    // Exports the present picture and returns the file's bytes. Each format has one path in the
    // folder, so a second call writes over the first file, while the bytes already returned stay
    // as they were.
    QByteArray Written(PictureFormat format, int scale = 1)
    {
        const QString path = folder.file(QStringLiteral("図") + SuffixOf(format));
        QString why;
        EXPECT_TRUE(WritePictureFile(Now(), path, format, scale, &why)) << why.toStdString();
        return ReadBytes(path);
    }

    JapaneseTempDir folder;
};

} // namespace

// The cube is the figure the fixture's window comes with. The SVG and PDF tests below look for
// this name as title and text, so they depend on it too.
TEST_F(WorksheetTest, TheFigureIsNamedAfterItsCatalogueEntry)
{
    EXPECT_EQ(window->figureName(), QStringLiteral("立方体"));
}

TEST_F(WorksheetTest, PngAtScaleOneIsTheScreenPixelForPixel)
{
    QImage png;
    ASSERT_TRUE(png.loadFromData(Written(PictureFormat::Png), "PNG"));
    ASSERT_EQ(png.size(), kPictureSize);
    // QImage's comparison also looks at the format, so everything compared is brought to RGB32
    // first, where the alpha byte does not count.
    const QImage area = desktop::ImageOf(window->drawingArea()).convertToFormat(QImage::Format_RGB32);
    const QImage panel = desktop::ImageOf(window->reportPanel()).convertToFormat(QImage::Format_RGB32);
    const QImage picture = png.convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(picture.copy(QRect(QPoint(0, kDrawingAreaTop), area.size())), area);
    EXPECT_EQ(picture.copy(QRect(0, 0, panel.width(), kDrawingAreaTop)), panel.copy(0, 0, panel.width(), kDrawingAreaTop));
    // Right of the drawing area, below the panel: the window's white.
    for (int y = kDrawingAreaTop + 1; y < kPictureSize.height(); ++y)
        ASSERT_EQ(picture.pixel(area.width(), y), qRgb(255, 255, 255)) << "row " << y;
    // The two surfaces share one row. In the design the panel is 324 wide and 73 high, the drawing
    // area 323 wide from row 72 on: at column 323 row 72 still belongs to the panel, which is why
    // the loop for the white starts one row lower.
    EXPECT_EQ(picture.pixel(area.width(), kDrawingAreaTop), panel.pixel(area.width(), kDrawingAreaTop));
}

TEST_F(WorksheetTest, PngAtScaleThreeIsTheScreenScaledWithTextAtFullResolution)
{
    QImage png;
    ASSERT_TRUE(png.loadFromData(Written(PictureFormat::Png, 3), "PNG"));
    ASSERT_EQ(png.size(), kPictureSize * 3);
    // Three times 96 is 288 dots per inch; 288 / 0.0254 = 11338.6 dots per metre, rounded to
    // 11339.
    EXPECT_EQ(png.dotsPerMeterX(), 11339); // 288 dots per inch
    const QImage area = desktop::ImageOf(window->drawingArea());
    // Discs and texts are drawn anew at the scale too (a disc's ring stays one logical pixel
    // wide), so their edges cover other pixels than on the screen; lines are compared away from
    // them.
    const rt::DrawingList& drawing = window->drawingArea().drawing();
    // Covers texts as well as discs. A disc has its centre in x1, y1 and its radius in x2, and one
    // pixel is added around it: radius 2 at (50, 50) gives a box from 47 to 53. A text's box is
    // estimated at 20 pixels per character and 22 high.
    auto nearDisc = [&drawing](int x, int y) {
        for (int i = 0; i < drawing.size(); ++i) {
            const rt::DrawingOp& op = drawing.at(i);
            QRectF box;
            if (op.kind == rt::DrawingOp::Kind::Disc)
                box = QRectF(op.x1 - op.x2 - 1, op.y1 - op.x2 - 1, 2 * op.x2 + 2, 2 * op.x2 + 2);
            else if (op.kind == rt::DrawingOp::Kind::Text)
                box = QRectF(op.x1 - 1, op.y1 - 1, 20 * drawing.textOf(op).text.size() + 2, 22);
            if (box.contains(x, y))
                return true;
        }
        return false;
    };
    // The alpha byte is set here and in each pixel compared, so only the colours decide.
    const QRgb axis = rt::PaletteColour(12).rgb() | 0xFF000000u;
    int axisPixels = 0;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            if ((area.pixel(x, y) | 0xFF000000u) != axis || nearDisc(x, y))
                continue;
            ++axisPixels;
            // Each logical pixel must fill a block of 3 x 3. With the drawing area starting at row
            // 72, its pixel (160, 160) becomes columns 480 to 482 and rows 3 * 232 = 696 to 698 of
            // the PNG.
            for (int dy = 0; dy < 3; ++dy)
                for (int dx = 0; dx < 3; ++dx)
                    ASSERT_EQ(png.pixel(3 * x + dx, 3 * (kDrawingAreaTop + y) + dy) | 0xFF000000u, axis) << x << "," << y;
        }
    }
    // Without a lower bound the loops would also pass if no pixel had the axis colour.
    EXPECT_GT(axisPixels, 300);
    // The title is drawn anew, not enlarged: its glyphs have edges finer than 3 x 3 blocks.
    const QImage title = png.copy(0, 3 * 16, 3 * 324, 3 * 20).convertToFormat(QImage::Format_RGB32);
    // In an enlarged picture each block has one colour and this stays 0. The index d runs over the
    // other eight pixels of a block, d % 3 being the column and d / 3 the row (5 is column 2, row
    // 1); the break counts a block once.
    int cutBlocks = 0;
    for (int y = 0; y + 3 <= title.height(); y += 3)
        for (int x = 0; x + 3 <= title.width(); x += 3)
            for (int d = 1; d < 9; ++d)
                if (title.pixel(x + d % 3, y + d / 3) != title.pixel(x, y)) {
                    ++cutBlocks;
                    break;
                }
    EXPECT_GT(cutBlocks, 20);
}

TEST_F(WorksheetTest, SvgHoldsEveryLineAndTheLettersAsText)
{
    const QByteArray svg = Written(PictureFormat::Svg);
    const SvgFacts facts = ReadSvg(svg);
    ASSERT_TRUE(facts.wellFormed);
    // One line element per segment of the axes (three axes, three ticks) and of the wire.
    const int lines = LinesIn(window->drawingArea().drawing()) + LinesIn(window->reportPanel().drawing());
    // The axes and ticks alone make six, so more than six means that the wire is there too.
    EXPECT_GT(lines, 6);
    EXPECT_EQ(facts.twoPointLines, lines);
    for (const char16_t* letter : {u"O", u"ｘ", u"ｙ", u"z", u"5", u"立方体"})
        EXPECT_TRUE(facts.texts.contains(QString::fromUtf16(letter))) << QString::fromUtf16(letter).toStdString();
    // The vertex circles, as circles.
    EXPECT_EQ(facts.elements.count(QStringLiteral("circle")) ? facts.elements.at(QStringLiteral("circle")) : 0,
              program().figure.vertexCount);
}

TEST_F(WorksheetTest, SvgDrawnBackMatchesThePngBarAntiAliasing)
{
    QImage png;
    ASSERT_TRUE(png.loadFromData(Written(PictureFormat::Png), "PNG"));
    QSvgRenderer renderer(Written(PictureFormat::Svg));
    ASSERT_TRUE(renderer.isValid());
    // The view box must equal the picture's size, or drawing into a rectangle of that size below
    // would scale the lines off their pixels.
    EXPECT_EQ(renderer.viewBox(), QRect(QPoint(0, 0), kPictureSize));
    QImage drawn(kPictureSize, QImage::Format_RGB32);
    // A colour foreign to the picture, so that places the SVG leaves unpainted count as differing.
    drawn.fill(Qt::magenta);
    {
        QPainter painter(&drawn);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(kPictureSize)));
    }
    // Lines lie on the same pixels; only the smoothed edges of slanted lines, circles and
    // glyphs differ. Tolerance: at most 2 % of the pixels off by more than a quarter of the range.
    const int total = kPictureSize.width() * kPictureSize.height();
    const int differing = DifferingPixels(png.convertToFormat(QImage::Format_RGB32), drawn, 64);
    // For a picture of 324 x 371 the total is 120204 and the limit 2404 pixels.
    EXPECT_LT(differing, total / 50);
    std::printf("SVG drawn back: %d of %d pixels differ by more than 64\n", differing, total);
    // The x axis lies on exactly the same pixels, up to its letter.
    for (int x = 160; x <= 300; ++x)
        ASSERT_EQ(drawn.pixel(x, kDrawingAreaTop + 160), png.pixel(x, kDrawingAreaTop + 160)) << x;
}

TEST_F(WorksheetTest, PdfIsOnePageWithTheNameAndTheAxisLettersAsText)
{
    const QString path = folder.file(QStringLiteral("図.pdf"));
    ASSERT_TRUE(WritePictureFile(Now(), path, PictureFormat::Pdf, 1));
    const PdfFacts pdf = ReadPdf(path);
    EXPECT_EQ(pdf.pages, 1);
    // One point per logical pixel. Only the beginning is compared, as pdfinfo may add a paper name
    // after the size.
    EXPECT_TRUE(pdf.pageSize.startsWith(QStringLiteral("324 x 371 pts"))) << pdf.pageSize.toStdString();
    EXPECT_EQ(pdf.title, QStringLiteral("立方体"));
    for (const char16_t* text : {u"立方体", u"ｘ", u"ｙ", u"z", u"O"})
        EXPECT_TRUE(pdf.text.contains(QString::fromUtf16(text))) << QString::fromUtf16(text).toStdString() << " in "
                                                                 << pdf.text.toStdString();
}

TEST_F(WorksheetTest, APathLongerThanThePanelIsCutThereAndStaysTextInThePdf)
{
    const QString longFolder = folder.file(QStringLiteral("授業で使う図形のファイルをしまっておくフォルダ"));
    ASSERT_TRUE(QDir().mkpath(longFolder));
    const QString path = longFolder + QStringLiteral("/三角形.usd");
    WriteBytes(path, QByteArrayLiteral("@A-B-C-A\r\nA\r\n 0, 0, 0\r\nB\r\n 4, 0, 0\r\nC\r\n 0, 3, 0\r\n"));
    window->LoadFigureFile(path);
    // Checks that the file was really loaded; otherwise the exports below would show the cube and
    // its short name.
    ASSERT_EQ(window->figureName(), QStringLiteral("三角形.usd"));

    // The PDF clips the path at the panel's edge and keeps what shows as text.
    const QString pdfPath = folder.file(QStringLiteral("図.pdf"));
    ASSERT_TRUE(WritePictureFile(Now(), pdfPath, PictureFormat::Pdf, 1));
    const QString text = ReadPdf(pdfPath).text;
    EXPECT_TRUE(text.contains(path.left(24))) << text.toStdString();

    // The SVG generator does not clip: there the path is its outline, cut at the edge.
    const SvgFacts svg = ReadSvg(Written(PictureFormat::Svg));
    EXPECT_FALSE(svg.texts.contains(path));
    QSvgRenderer renderer(Written(PictureFormat::Svg));
    // The image is 40 pixels wider than the picture, while the SVG is drawn at the picture's own
    // size. Whatever runs over the right edge lands in this black strip, which the loop below
    // checks.
    QImage drawn(kPictureSize + QSize(40, 0), QImage::Format_RGB32);
    drawn.fill(Qt::black);
    {
        QPainter painter(&drawn);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(kPictureSize)));
    }
    for (int y = 0; y < kPictureSize.height(); ++y)
        for (int x = kPictureSize.width(); x < drawn.width(); ++x)
            ASSERT_EQ(drawn.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;
}

TEST_F(WorksheetTest, PrintedToPdfIsOneA4PageWithTitleAndTable)
{
    struct Case {
        bool landscape;
        const char* size;
    };
    // Both rounds print to the same path, so the second also has to replace an existing file. The
    // size tells them apart.
    for (const Case& c : {Case{false, "595 x 842 pts (A4)"}, Case{true, "842 x 595 pts (A4)"}}) {
        const QString path = folder.file(QStringLiteral("印刷.pdf"));
        ASSERT_TRUE(PrintPictureToPdf(path, Now(), kPositions, c.landscape));
        const PdfFacts pdf = ReadPdf(path);
        EXPECT_EQ(pdf.pages, 1);
        EXPECT_EQ(pdf.pageSize.toStdString(), c.size);
        EXPECT_EQ(pdf.title, QStringLiteral("立方体"));
        for (const QStringList& row : kPositions)
            for (const QString& cell : row)
                EXPECT_TRUE(pdf.text.contains(cell)) << cell.toStdString() << " in " << pdf.text.toStdString();
        // The title, and the picture's own text (the panel and the axis letters).
        EXPECT_GE(pdf.text.count(QStringLiteral("立方体")), 2);
        EXPECT_TRUE(pdf.text.contains(QStringLiteral("ｘ")));
    }
}

TEST_F(WorksheetTest, PrintedPageWithoutPositionsHasNoTable)
{
    const QString path = folder.file(QStringLiteral("印刷.pdf"));
    // An empty table, without even the heading row.
    ASSERT_TRUE(PrintPictureToPdf(path, Now(), {}, false));
    const PdfFacts pdf = ReadPdf(path);
    EXPECT_EQ(pdf.pages, 1);
    EXPECT_FALSE(pdf.text.contains(QStringLiteral("位置")));
}

TEST_F(WorksheetTest, ATableTooLongForThePageIsCutAndSaysHowManyRowsAreLeftOut)
{
    TextTable table = {{QStringLiteral("位置"), QStringLiteral("A")}};
    // Far more rows than one A4 page holds. The opening bracket belongs to the texts looked for:
    // "(1, 0, 0)" is found in row 1 alone, not within "(11, 0, 0)".
    for (int i = 1; i <= 400; ++i)
        table.append({QString::number(i), QStringLiteral("(%1, 0, 0)").arg(i)});
    const QString path = folder.file(QStringLiteral("長い表.pdf"));
    ASSERT_TRUE(PrintPictureToPdf(path, Now(), table, false));
    const PdfFacts pdf = ReadPdf(path);
    EXPECT_EQ(pdf.pages, 1);
    EXPECT_TRUE(pdf.text.contains(QStringLiteral("(1, 0, 0)")));
    EXPECT_FALSE(pdf.text.contains(QStringLiteral("(400, 0, 0)")));
    EXPECT_TRUE(pdf.text.contains(QStringLiteral("行）"))) << pdf.text.toStdString();
}

TEST_F(WorksheetTest, AFailedExportLeavesTheOldFileAsItWas)
{
    const QString mount = folder.file(QStringLiteral("小さな円盤"));
    SmallDisk disk(mount);
    // Where the small disk cannot be mounted the test is skipped with the reason, not failed.
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason();
    const QByteArray old = QByteArrayLiteral("old picture");
    for (const PictureFormat format : {PictureFormat::Png, PictureFormat::Svg, PictureFormat::Pdf}) {
        const QString path = mount + QStringLiteral("/図") + SuffixOf(format);
        // The old picture is written while there is still room, and only then is the disk filled,
        // so that the export is what fails.
        WriteBytes(path, old);
        disk.Fill();
        EXPECT_FALSE(WritePictureFile(Now(), path, format, 4)) << SuffixOf(format).toStdString();
        EXPECT_EQ(ReadBytes(path), old) << SuffixOf(format).toStdString();
        disk.Free();
        EXPECT_EQ(QDir(mount).entryList(QDir::Files).size(), 1) << "a part of the new file was left";
        // Each round starts from an empty disk; a file left from the format before would spoil the
        // count of one.
        ASSERT_TRUE(QFile::remove(path));
    }
}

TEST_F(WorksheetTest, AnExportIntoAMissingFolderWritesNothing)
{
    // The folder in this path is never made, and the export must report that in words rather than
    // create it.
    const QString path = folder.file(QStringLiteral("ない/図.png"));
    QString why;
    EXPECT_FALSE(WritePictureFile(Now(), path, PictureFormat::Png, 2, &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(WorksheetTest, CopyPutsAnImageAndAnSvgOnTheClipboard)
{
    // Emptied first, so that what is found afterwards can only come from this copy.
    QGuiApplication::clipboard()->clear();
    window->CopyPicture();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasImage());
    EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).size(), kPictureSize * kDefaultScale);
    ASSERT_TRUE(data->hasFormat(QStringLiteral("image/svg+xml")));
    EXPECT_TRUE(ReadSvg(data->data(QStringLiteral("image/svg+xml"))).wellFormed);
}

TEST_F(WorksheetTest, TheOutputModuleLoadsFromTheProgramFolder)
{
    QString failure;
    output::Devices* devices = OutputDevices(&failure);
    ASSERT_NE(devices, nullptr) << failure.toStdString();
    // Equal pointers mean that loading found the module already in the process and did not bring
    // in a second copy with devices of its own.
    EXPECT_EQ(devices, FiguranOutputDevices()); // the module the tests link is that one
    EXPECT_TRUE(OutputModuleLoaded());
}
