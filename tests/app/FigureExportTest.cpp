// SPDX-License-Identifier: GPL-3.0-or-later
// `figuran --export OUT FILE`: the options it reads, the picture it writes (the figure as the
// program draws it right after loading the file), and what it says and leaves behind when FILE
// or OUT is wrong, in-process and as the program started with no display at all.
#include "ProgramRunFixture.h"

#include "app/CommandLine.h"
#include "app/FigureExport.h"
#include "platform/core/QtText.h"

#include "core/display/Axes.h"
#include "core/display/FigureDrawing.h"
#include "core/display/ReportPanel.h"
#include "core/display/CanvasSetup.h"
#include "core/files/FigureFile.h"
#include "core/model/Messages.h"
#include "core/model/Program.h"
#include "support/DesktopCanvas.h"
#include "platform/core/FileSource.h"
#include "support/DesktopCanvas.h"
#include "support/FileFixtures.h"
#include "windows/Picture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QImage>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// The first line lists the points in the order they are joined; then each point has a label line
// and a line with x, y and z. Every z is 0, which makes the figure flat: the tests below expect it
// to load in display mode 2.
const QByteArray kFlatTriangle = QByteArrayLiteral("@A-B-C-A\r\nA\r\n 0, 0, 0\r\nB\r\n 4, 0, 0\r\nC\r\n 0, 3, 0\r\n");
// The z values 0 and 2 differ, so this figure is not flat and is expected in display mode 3. It
// also has numbers without a leading zero, ".8" and "-.25".
const QByteArray kSolidSegment = QByteArrayLiteral("@A-B\r\nA\r\n .8,-1, 0\r\nB\r\n-.25, 1.5, 2\r\n");
// A label line without its coordinates line.
const QByteArray kMalformed = QByteArrayLiteral("@A-B\r\nA\r\n 1, 2, 3\r\nB\r\n");

// The cube comes from the data folder named by the FIGURAN_DATA environment variable, which must
// be set for these tests.
QString CubeFile()
{
    return qEnvironmentVariable("FIGURAN_DATA") + QStringLiteral("/cube.dat");
}

// Puts the program's name in front, so the tables below list just what a user types after it.
CommandLine Read(const QStringList& arguments)
{
    return ReadCommandLine(QStringList{QStringLiteral("figuran")} + arguments);
}

// The drawing area and the panel as the main window shows them after LOAD read file.
struct Screen {
    QImage area;
    QImage panel;
};
// The panel shows panelLine (the file's name, or the title asked for).
Screen AsLoaded(const QString& file, int displayMode, bool names, bool circles, const QString& panelLine,
               const ViewSettings& view = {})
{
    // Builds the expected picture without going through the export: a fresh program state, the
    // file read into it, and the drawing made by the test support. The export is then measured
    // against this.
    Program program;
    InitialiseState(program.state);
    // Has to follow InitialiseState, which sets up the whole state and could undo a view given
    // earlier.
    program.state.view = view;
    rt::FileSource source(file);
    EXPECT_TRUE(ReadFigure(program.figure, source, ToUtf16(file)).outcome.done());
    // The mode comes from the caller and is not worked out from the figure, so each test states
    // which view it expects the load to choose.
    program.state.displayMode = static_cast<int16_t>(displayMode);
    program.state.showNames = names ? kTrue : kFalse;
    const rt::Canvas area = desktop::FreshDrawing(program, circles);
    rt::Canvas panel = desktop::NewReportPanel();
    PrintOnPanel(panel, 0, 1, ToUtf16(panelLine));
    // Both images get the same pixel format because QImage treats images of different formats as
    // unequal, even when they look alike.
    return {desktop::ImageOf(area).convertToFormat(QImage::Format_RGB32),
            desktop::ImageOf(panel).convertToFormat(QImage::Format_RGB32)};
}

// Cuts the drawing area out of an exported picture; the rows above kDrawingAreaTop belong to the
// panel. The result has the same format as the images in Screen, so the two can be compared
// directly.
QImage AreaOf(const QImage& picture, QSize size)
{
    return picture.convertToFormat(QImage::Format_RGB32).copy(QRect(QPoint(0, kDrawingAreaTop), size));
}

} // namespace

// FILE may stand before or after --export, and the value may follow a space or an equals sign.
// Without further options the picture is in the loaded view, with circles, without names and at
// kDefaultScale.
TEST(ExportOptions, EachFormAsksForItsPicture)
{
    const QString cwd = QDir::currentPath() + QLatin1Char('/');
    struct Case {
        const char* what;
        QStringList arguments;
        QString out;
        PictureFormat format;
        bool flat;
        bool names;
        bool circles;
        int scale;
    };
    // The extension picks the format regardless of case, so "図.SVG" is an SVG and keeps its
    // spelling in the path. As with FILE, the path is cleaned: "x/../図.pdf" becomes "図.pdf" in the
    // current folder.
    const Case cases[] = {
        {"the plain form", {QStringLiteral("--export"), QStringLiteral("図.png"), QStringLiteral("a.usd")},
         cwd + QStringLiteral("図.png"), PictureFormat::Png, false, false, true, kDefaultScale},
        {"every option", {QStringLiteral("--2d"), QStringLiteral("--names"), QStringLiteral("--no-circles"),
                          QStringLiteral("--scale"), QStringLiteral("4"), QStringLiteral("--export=/授業/図.SVG"),
                          QStringLiteral("a.usd")},
         QStringLiteral("/授業/図.SVG"), PictureFormat::Svg, true, true, false, 4},
        {"a PDF", {QStringLiteral("a.usd"), QStringLiteral("--export"), QStringLiteral("x/../図.pdf"),
                   QStringLiteral("--scale=1")},
         cwd + QStringLiteral("図.pdf"), PictureFormat::Pdf, false, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CommandLine line = Read(c.arguments);
        // Ends the whole test at the first row that is refused, since the request of such a line
        // has nothing worth comparing.
        ASSERT_TRUE(line.start) << line.errors.toStdString();
        EXPECT_EQ(line.options.file, cwd + QStringLiteral("a.usd"));
        EXPECT_EQ(line.exportRequest.out, c.out);
        EXPECT_EQ(line.exportRequest.format, c.format);
        EXPECT_EQ(line.exportRequest.flat, c.flat);
        EXPECT_EQ(line.exportRequest.names, c.names);
        EXPECT_EQ(line.exportRequest.circles, c.circles);
        EXPECT_EQ(line.exportRequest.scale, c.scale);
    }
}

// The English and the Japanese words lead to the same ViewDirection values. The two switches are
// independent of the direction and of each other.
TEST(ExportOptions, TheViewOptionsTakeADirectionInEitherLanguageAndTheirSwitches)
{
    struct Case {
        QStringList view;
        // Empty when --view is not given, which is different from asking for the oblique view by
        // name.
        std::optional<ViewDirection> direction;
        bool hiddenDashed;
        bool grid;
    };
    const Case cases[] = {
        {{}, std::nullopt, false, false},
        {{QStringLiteral("--view"), QStringLiteral("top")}, ViewDirection::Top, false, false},
        {{QStringLiteral("--view=正面図"), QStringLiteral("--hidden-dashed")}, ViewDirection::Front, true, false},
        {{QStringLiteral("--view"), QStringLiteral("側面図"), QStringLiteral("--grid")}, ViewDirection::Side, false, true},
        {{QStringLiteral("--view=oblique"), QStringLiteral("--hidden-dashed"), QStringLiteral("--grid")},
         ViewDirection::Oblique, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view.join(u' ').toStdString());
        // Puts the row's options between OUT and FILE, so an option that wrongly swallowed the
        // next word would lose a.usd and the line would be refused.
        const CommandLine line =
            Read(QStringList{QStringLiteral("--export"), QStringLiteral("図.png")} + c.view + QStringList{QStringLiteral("a.usd")});
        ASSERT_TRUE(line.start) << line.errors.toStdString();
        EXPECT_EQ(line.exportRequest.direction, c.direction);
        EXPECT_EQ(line.exportRequest.hiddenDashed, c.hiddenDashed);
        EXPECT_EQ(line.exportRequest.grid, c.grid);
    }
}

// Every refusal must give its own reason and the usage, and must end with kExitBadCommandLine
// before a file is touched.
TEST(ExportOptions, AWrongFormExitsTwoWithItsReasonAndTheUsage)
{
    struct Case {
        QStringList arguments;
        QString reason;
    };
    // The reasons fall into groups: an OUT with an unknown extension or none, a missing OUT or
    // FILE, options that need --export, values out of range, and options that exclude each other.
    // The scale must be a whole number from 1 to 4, so 1.5 is refused here although --zoom accepts
    // it. Some reasons are shortened to the part that tells them from others.
    const Case cases[] = {
        {{QStringLiteral("--export"), QStringLiteral("図.bmp"), QStringLiteral("a.usd")}, QStringLiteral("「図.bmp」の種類が分かりません。")},
        {{QStringLiteral("--export"), QStringLiteral("図"), QStringLiteral("a.usd")}, QStringLiteral("「図」の種類が分かりません。")},
        {{QStringLiteral("--export"), QStringLiteral("図.png")}, QStringLiteral("--export には図形ファイルが要ります。")},
        {{QStringLiteral("--export")}, QStringLiteral("--export")},
        {{QStringLiteral("--names"), QStringLiteral("a.usd")}, QStringLiteral("「--names」は --export と一緒に使います。")},
        {{QStringLiteral("--scale"), QStringLiteral("2"), QStringLiteral("a.usd")}, QStringLiteral("「--scale」は --export")},
        {{QStringLiteral("--export"), QStringLiteral("図.png"), QStringLiteral("--scale"), QStringLiteral("5"),
          QStringLiteral("a.usd")}, QStringLiteral("倍率は 1 から 4 までの整数です。")},
        {{QStringLiteral("--export"), QStringLiteral("図.png"), QStringLiteral("--scale"), QStringLiteral("1.5"),
          QStringLiteral("a.usd")}, QStringLiteral("倍率は 1 から 4 までの整数です。")},
        {{QStringLiteral("--export"), QStringLiteral("図.png"), QStringLiteral("--view"), QStringLiteral("back"),
          QStringLiteral("a.usd")}, QStringLiteral("「--view」は oblique（見取図）")},
        {{QStringLiteral("--export"), QStringLiteral("図.png"), QStringLiteral("--2d"), QStringLiteral("--view=top"),
          QStringLiteral("a.usd")}, QStringLiteral("「--2d」と「--view」は一緒に使えません。")},
        {{QStringLiteral("--grid"), QStringLiteral("a.usd")}, QStringLiteral("「--grid」は --export と一緒に使います。")},
        {{QStringLiteral("--hidden-dashed"), QStringLiteral("a.usd")}, QStringLiteral("「--hidden-dashed」は --export")},
    };
    for (const Case& c : cases) {
        const CommandLine line = Read(c.arguments);
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        EXPECT_FALSE(line.start);
        EXPECT_EQ(line.exitStatus, kExitBadCommandLine);
        EXPECT_TRUE(line.errors.contains(c.reason)) << line.errors.toStdString();
        EXPECT_TRUE(line.errors.contains(QStringLiteral("Usage: figuran [options] [FILE]"))) << line.errors.toStdString();
    }
}

// The title also works on a plain export, whereas --panel and --landscape are refused without
// --worksheet.
TEST(ExportOptions, TheWorksheetAndItsChoices)
{
    struct Case {
        const char* what;
        QStringList arguments;
        bool worksheet, landscape, grid, panel, blankGrid;
        QString title;
    };
    // The last row gives the title with a space on either side, and the request must hold it
    // trimmed.
    const Case cases[] = {
        {"a plain export with a title",
         {QStringLiteral("--export"), QStringLiteral("図.png"), QStringLiteral("--title"), QStringLiteral("第３回"),
          QStringLiteral("a.usd")},
         false, false, false, false, false, QStringLiteral("第３回")},
        {"a worksheet", {QStringLiteral("--export"), QStringLiteral("図.pdf"), QStringLiteral("--worksheet"), QStringLiteral("a.usd")},
         true, false, false, false, false, {}},
        {"every choice",
         {QStringLiteral("--export=図.svg"), QStringLiteral("--worksheet"), QStringLiteral("--title= 回転 "),
          QStringLiteral("--landscape"), QStringLiteral("--grid"), QStringLiteral("--panel"), QStringLiteral("--blank-grid"),
          QStringLiteral("a.usd")},
         true, true, true, true, true, QStringLiteral("回転")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CommandLine line = Read(c.arguments);
        ASSERT_TRUE(line.start) << line.errors.toStdString();
        EXPECT_EQ(line.exportRequest.worksheet, c.worksheet);
        EXPECT_EQ(line.exportRequest.landscape, c.landscape);
        EXPECT_EQ(line.exportRequest.grid, c.grid);
        EXPECT_EQ(line.exportRequest.panel, c.panel);
        EXPECT_EQ(line.exportRequest.blankGrid, c.blankGrid);
        EXPECT_EQ(line.exportRequest.title, c.title);
    }

    // Several figures go on a worksheet.
    const QString cwd = QDir::currentPath() + QLatin1Char('/');
    const CommandLine several = Read({QStringLiteral("--export"), QStringLiteral("図.pdf"), QStringLiteral("--worksheet"),
                                      QStringLiteral("a.usd"), QStringLiteral("b.usd"), QStringLiteral("x/../c.usd")});
    ASSERT_TRUE(several.start) << several.errors.toStdString();
    // The first FILE has its own place in options.file; the others follow in moreFiles in the
    // order given, with their paths cleaned in the same way.
    EXPECT_EQ(several.options.file, cwd + QStringLiteral("a.usd"));
    // The parentheses around the list are needed: the preprocessor does not regard braces as
    // grouping and would split the macro's arguments at the comma.
    EXPECT_EQ(several.exportRequest.moreFiles, (QStringList{cwd + QStringLiteral("b.usd"), cwd + QStringLiteral("c.usd")}));

    struct Wrong {
        QStringList arguments;
        QString reason;
    };
    // One more than the four figures that fit on a page. A PNG or SVG is a single page, so this
    // must be refused there, while a PDF goes on to a second page.
    const QStringList fiveFiles = {QStringLiteral("1.usd"), QStringLiteral("2.usd"), QStringLiteral("3.usd"),
                                   QStringLiteral("4.usd"), QStringLiteral("5.usd")};
    // The type is written out in the row that adds fiveFiles, because a bare braced list cannot be
    // an operand of +.
    const Wrong wrongs[] = {
        {QStringList{QStringLiteral("--export"), QStringLiteral("図.pdf"), QStringLiteral("a.usd"), QStringLiteral("b.usd")},
         QStringLiteral("ファイルは一つだけ指定できます（--worksheet では複数）。")},
        {QStringList{QStringLiteral("--export"), QStringLiteral("図.svg"), QStringLiteral("--worksheet")} + fiveFiles,
         QStringLiteral("PNG と SVG のワークシートは一枚なので、ファイルは 4 つまでです。")},
        {{QStringLiteral("--worksheet"), QStringLiteral("a.usd")}, QStringLiteral("「--worksheet」は --export と一緒に使います。")},
        {{QStringLiteral("--title"), QStringLiteral("x"), QStringLiteral("a.usd")}, QStringLiteral("「--title」は --export と一緒に使います。")},
        {{QStringLiteral("--export"), QStringLiteral("図.pdf"), QStringLiteral("--panel"), QStringLiteral("a.usd")},
         QStringLiteral("「--panel」は --worksheet と一緒に使います。")},
        {{QStringLiteral("--export"), QStringLiteral("図.pdf"), QStringLiteral("--landscape"), QStringLiteral("a.usd")},
         QStringLiteral("「--landscape」は --worksheet と一緒に使います。")},
    };
    for (const Wrong& c : wrongs) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CommandLine line = Read(c.arguments);
        EXPECT_FALSE(line.start);
        EXPECT_EQ(line.exitStatus, kExitBadCommandLine);
        EXPECT_TRUE(line.errors.contains(c.reason)) << line.errors.toStdString();
    }
}

// GoogleTest builds a new fixture object for each test, so every test gets its own folder and its
// files cannot disturb another test.
class FigureExportTest : public ::testing::Test {
protected:
    // Makes a request for a file in the test's folder with the format that its name implies. The
    // match is case-sensitive, and a name that ends in neither .svg nor .pdf becomes a PNG. The
    // other fields keep the defaults of ExportRequest, and the tests change what they need.
    ExportRequest Request(const QString& name) const
    {
        ExportRequest request;
        request.out = folder.file(name);
        request.format = name.endsWith(QStringLiteral(".svg")) ? PictureFormat::Svg
                         : name.endsWith(QStringLiteral(".pdf")) ? PictureFormat::Pdf
                                                                  : PictureFormat::Png;
        // At scale 1 a PNG has exactly kPictureSize pixels, so it can be compared with the screen
        // images pixel by pixel.
        request.scale = 1;
        return request;
    }

    JapaneseTempDir folder;
};

// Exports each figure as a PNG, reads it back and compares the drawing area and the panel strip
// separately with what AsLoaded draws for the same settings.
TEST_F(FigureExportTest, ThePictureIsTheFigureAsLoadShowsIt)
{
    const QString flat = folder.file(QStringLiteral("三角形.usd"));
    WriteBytes(flat, kFlatTriangle);
    const QString solid = folder.file(QStringLiteral("線分.usd"));
    WriteBytes(solid, kSolidSegment);
    struct Case {
        const char* what;
        QString file;
        bool flat, names, circles;
        int displayMode; // the view LOAD leaves
        QString title;
    };
    // Display mode 2 is reached in two ways: the triangle gets it because it is flat, without the
    // option, and the segment gets it through --2d although it has depth.
    const Case cases[] = {
        {"start-up settings, a solid figure", CubeFile(), false, false, true, 3, {}},
        {"a flat figure is shown flat", flat, false, false, true, 2, {}},
        {"--2d", solid, true, false, true, 2, {}},
        {"--names --no-circles", solid, false, true, false, 3, {}},
        {"--title", solid, false, false, true, 3, QStringLiteral("第３回　回転移動")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every row writes to the same name, so from the second row on the export must also
        // replace an existing picture.
        ExportRequest request = Request(QStringLiteral("図.png"));
        request.flat = c.flat;
        request.names = c.names;
        request.circles = c.circles;
        request.title = c.title;
        const ExportResult result = ExportFigureFile(request, c.file);
        ASSERT_EQ(result.exitStatus, 0) << result.errors.toStdString();
        EXPECT_TRUE(result.errors.isEmpty());
        QImage picture;
        // Naming the format makes the load fail if the file holds another kind of picture,
        // whatever its extension says.
        ASSERT_TRUE(picture.load(request.out, "PNG"));
        // Checked before the comparison, since cutting pieces out of a picture of the wrong size
        // would give differences that hide the real cause.
        ASSERT_EQ(picture.size(), kPictureSize);
        // The file's name, not its path: a path is cut off at the panel's edge.
        const Screen screen = AsLoaded(c.file, c.displayMode, c.names, c.circles,
                                       c.title.isEmpty() ? QFileInfo(c.file).fileName() : c.title);
        EXPECT_EQ(AreaOf(picture, screen.area.size()), screen.area);
        // Both sides are cut to the same rectangle, so rows of the panel image below
        // kDrawingAreaTop, if it has them, do not count.
        EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32).copy(0, 0, screen.panel.width(), kDrawingAreaTop),
                  screen.panel.copy(0, 0, screen.panel.width(), kDrawingAreaTop));
    }
}

// Builds the expected view by hand from the same settings that the request carries, and then asks
// for the same pixels.
TEST_F(FigureExportTest, TheViewOptionsDrawTheCubeAsTheViewPanelWould)
{
    const QString flat = folder.file(QStringLiteral("三角形.usd"));
    WriteBytes(flat, kFlatTriangle);
    struct Case {
        const char* what;
        QString file;
        std::optional<ViewDirection> direction;
        bool hiddenDashed;
        bool grid;
    };
    // The second row leaves hiddenDashed off and still expects dashes, which must come from
    // TurnToDirection alone.
    const Case cases[] = {
        {"the classic view with its hidden edges dashed", CubeFile(), std::nullopt, true, false},
        {"the top view, dashed by itself, with the grid", CubeFile(), ViewDirection::Top, false, true},
        {"a turned view of a flat figure shows it in three dimensions", flat, ViewDirection::Side, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExportRequest request = Request(QStringLiteral("図.png"));
        request.direction = c.direction;
        request.hiddenDashed = c.hiddenDashed;
        request.grid = c.grid;
        const ExportResult result = ExportFigureFile(request, c.file);
        ASSERT_EQ(result.exitStatus, 0) << result.errors.toStdString();
        QImage picture;
        ASSERT_TRUE(picture.load(request.out, "PNG"));
        // The direction is applied first and the dashes and the grid after it, so a setting asked
        // for by name has the last word over what the turn brings with it.
        ViewSettings view;
        if (c.direction)
            TurnToDirection(view, *c.direction);
        if (c.hiddenDashed)
            view.hiddenEdges = HiddenEdges::Dashed;
        view.grid = c.grid;
        const QString name = QFileInfo(c.file).fileName();
        // Mode 3 is used even for the flat triangle, which loads in mode 2 when no direction is
        // given: asking for a direction switches to three dimensions.
        const Screen screen = AsLoaded(c.file, 3, false, true, name, view);
        EXPECT_EQ(AreaOf(picture, screen.area.size()), screen.area);
        // Makes sure that the options change the picture at all. If both the export and AsLoaded
        // ignored them, the comparison above would still hold.
        EXPECT_NE(screen.area, AsLoaded(c.file, 3, false, true, name).area);
    }
}

TEST_F(FigureExportTest, TheHiddenEdgesAreDashedInTheSvgToo)
{
    // Exports the cube and counts the dash attributes in the SVG text. The two calls write to
    // different names, so neither reads the other's file.
    auto dashedLines = [this](bool hiddenDashed) {
        ExportRequest svg = Request(hiddenDashed ? QStringLiteral("破線.svg") : QStringLiteral("実線.svg"));
        svg.hiddenDashed = hiddenDashed;
        // EXPECT and not ASSERT, because a failed ASSERT returns without a value and so cannot be
        // used in a lambda that returns a count.
        EXPECT_EQ(ExportFigureFile(svg, CubeFile()).exitStatus, 0);
        return QString::fromUtf8(ReadBytes(svg.out)).count(QStringLiteral("stroke-dasharray"));
    };
    // With no dashes at all in the plain drawing, the ones counted below can come only from the
    // hidden edges.
    EXPECT_EQ(dashedLines(false), 0);
    // The cube's three hidden edges (the painter may join the two that meet into one path).
    EXPECT_GE(dashedLines(true), 2);
}

TEST_F(FigureExportTest, SvgAndPdfAndTheScaleOfPng)
{
    ExportRequest svg = Request(QStringLiteral("図.svg"));
    ASSERT_EQ(ExportFigureFile(svg, CubeFile()).exitStatus, 0);
    QXmlStreamReader xml(ReadBytes(svg.out));
    QStringList texts;
    // The reader reports its end on a syntax error as well, so the loop cannot hang on a broken
    // file; the check of hasError after it tells the two endings apart.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QStringLiteral("text"))
            texts << xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError());
    // The label must be in the file as text that can be searched, not just as drawn outlines.
    EXPECT_TRUE(texts.contains(QStringLiteral("ｘ")));

    ExportRequest pdf = Request(QStringLiteral("図.pdf"));
    ASSERT_EQ(ExportFigureFile(pdf, CubeFile()).exitStatus, 0);
    EXPECT_TRUE(ReadBytes(pdf.out).startsWith("%PDF"));

    ExportRequest png = Request(QStringLiteral("図.png"));
    png.scale = 3;
    ASSERT_EQ(ExportFigureFile(png, CubeFile()).exitStatus, 0);
    // The scale applies to both sides, so a scale of 3 gives nine times as many pixels.
    EXPECT_EQ(QImage(png.out).size(), kPictureSize * 3);
}

// Runs a tool and returns its standard output as UTF-8. If the tool is not installed or takes
// longer than 30 seconds, the check fails and the text collected so far, possibly none, is
// returned. The exit status is not looked at.
QString ProgramOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Checks the page size in the unit of each format. A4 is 210 by 297 mm; at 72 points to the inch
// that is 595.3 by 841.9, shown as 595 x 842, and at 96 dots to the inch 793.7 by 1122.5, rounded
// to 794 x 1123.
TEST_F(FigureExportTest, TheWorksheetIsOneA4PageInEveryFormat)
{
    struct Case {
        const char* what;
        QString out;
        bool landscape;
        QString pageSize; // for a PDF, as pdfinfo says it
        QSize pixels;     // for a PNG at scale 1: 96 dots to the inch
    };
    // The SVG row leaves both sizes empty because its check below has the portrait size in
    // millimetres written into it; a landscape SVG row would need its own text.
    const Case cases[] = {
        {"a portrait PDF", QStringLiteral("ワークシート.pdf"), false, QStringLiteral("595 x 842 pts (A4)"), {}},
        {"a landscape PDF", QStringLiteral("横.pdf"), true, QStringLiteral("842 x 595 pts (A4)"), {}},
        {"a PNG", QStringLiteral("ワークシート.png"), false, {}, QSize(794, 1123)},
        {"a landscape PNG", QStringLiteral("横.png"), true, {}, QSize(1123, 794)},
        {"an SVG", QStringLiteral("ワークシート.svg"), false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExportRequest request = Request(c.out);
        request.worksheet = true;
        request.title = QStringLiteral("回転移動の練習");
        request.landscape = c.landscape;
        request.grid = true;
        const ExportResult result = ExportFigureFile(request, CubeFile());
        ASSERT_EQ(result.exitStatus, 0) << result.errors.toStdString();
        // The tools pdfinfo and pdftotext have to be installed where the tests run, since the PDF
        // is checked through them.
        if (request.format == PictureFormat::Pdf) {
            const QString info = ProgramOutput(QStringLiteral("pdfinfo"), {request.out});
            // The run of spaces belongs to the column layout of pdfinfo and must match exactly.
            EXPECT_TRUE(info.contains(QStringLiteral("Pages:           1"))) << info.toStdString();
            EXPECT_TRUE(info.contains(c.pageSize)) << info.toStdString();
            // The final "-" sends the text to standard output, where ProgramOutput picks it up,
            // and the encoding is set to the one it decodes.
            const QString text = ProgramOutput(QStringLiteral("pdftotext"),
                                               {QStringLiteral("-enc"), QStringLiteral("UTF-8"), request.out, QStringLiteral("-")});
            // Finding these words shows that the title, the headings and the file's name are
            // stored as real text with usable character codes, not as shapes.
            for (const QString& word : {request.title, QStringLiteral("日付"), QStringLiteral("名前"),
                                        QStringLiteral("cube.dat"), QStringLiteral("番号"), QStringLiteral("読み込み"),
                                        QStringLiteral("答え"), QStringLiteral("1目もり")})
                EXPECT_TRUE(text.contains(word)) << word.toStdString() << " in " << text.toStdString();
        } else if (request.format == PictureFormat::Png) {
            EXPECT_EQ(QImage(request.out).size(), c.pixels);
        } else {
            const QByteArray svg = ReadBytes(request.out);
            // On failure only the first 300 bytes are printed, which is where the size stands.
            EXPECT_TRUE(svg.contains("width=\"210mm\" height=\"297mm\"")) << svg.left(300).toStdString();
            EXPECT_TRUE(svg.contains(request.title.toUtf8()));
        }
    }
}

// The figure passed to ExportFigureFile comes first and the four in moreFiles follow, five in all.
// Four fill the first page, so 図5 stands on the second and the page numbers run to 2/2.
TEST_F(FigureExportTest, SeveralFiguresGoFourToAPage)
{
    const QString flat = folder.file(QStringLiteral("三角形.usd"));
    WriteBytes(flat, kFlatTriangle);
    ExportRequest request = Request(QStringLiteral("五つの図.pdf"));
    request.worksheet = true;
    request.title = QStringLiteral("いろいろな図形");
    // The same files appear more than once on purpose: repeats are drawn again and counted, or
    // there would be only one page.
    request.moreFiles = {flat, CubeFile(), flat, CubeFile()};
    const ExportResult result = ExportFigureFile(request, CubeFile());
    ASSERT_EQ(result.exitStatus, 0) << result.errors.toStdString();
    const QString info = ProgramOutput(QStringLiteral("pdfinfo"), {request.out});
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:           2"))) << info.toStdString();
    const QString text = ProgramOutput(QStringLiteral("pdftotext"),
                                       {QStringLiteral("-enc"), QStringLiteral("UTF-8"), request.out, QStringLiteral("-")});
    // pdftotext leaves out the spaces of the page numbers "1 / 2".
    for (const QString& word : {QStringLiteral("図1"), QStringLiteral("図4"), QStringLiteral("図5"), QStringLiteral("三角形.usd"),
                                QStringLiteral("1/2"), QStringLiteral("2/2")})
        EXPECT_TRUE(QString(text).remove(QLatin1Char(' ')).contains(word)) << word.toStdString() << " in " << text.toStdString();

    // One figure that cannot be read: its message, and no sheet.
    const QString missing = folder.file(QStringLiteral("ない.usd"));
    ExportRequest bad = Request(QStringLiteral("ならない.pdf"));
    bad.worksheet = true;
    // The first figure is good and the second is not, so this shows that a sheet is written either
    // with all its figures or not at all.
    bad.moreFiles = {missing};
    const ExportResult refused = ExportFigureFile(bad, CubeFile());
    EXPECT_EQ(refused.exitStatus, kExitFileError);
    // Compared whole: the one bad file gives exactly one message, and the good one adds nothing.
    EXPECT_EQ(refused.errors, ToQString(msg::kNoFilePrefix) + missing + ToQString(msg::kNoFileSuffix) + QLatin1Char('\n'));
    EXPECT_FALSE(QFile::exists(bad.out));
}

// The folder in OUT is never created, so the file cannot be opened for writing. The export must
// report it through its status and text, and must not create the folder to get round it.
TEST_F(FigureExportTest, AWorksheetThatCannotBeWrittenIsToldAndLeavesNothing)
{
    ExportRequest request = Request(QStringLiteral("ないフォルダ/ワークシート.pdf"));
    request.worksheet = true;
    const ExportResult result = ExportFigureFile(request, CubeFile());
    EXPECT_EQ(result.exitStatus, kExitFileError);
    EXPECT_EQ(result.errors, request.out + ToQString(msg::kPictureNotSaved) + QLatin1Char('\n'));
    EXPECT_FALSE(QFile::exists(request.out));
}

// The texts are compared whole and not searched for a piece, so a message too many, a wrong order
// or a lost line break at the end fails as well.
TEST_F(FigureExportTest, ABadFileIsToldAsTheProgramsBoxesTellItAndNothingIsWritten)
{
    const QString malformed = folder.file(QStringLiteral("壊れた.usd"));
    WriteBytes(malformed, kMalformed);
    const QString missing = folder.file(QStringLiteral("ない.usd"));
    const QString inMissingFolder = folder.file(QStringLiteral("ないフォルダ/図.usd"));
    struct Case {
        QString file;
        QString errors;
    };
    // A missing file in an existing folder gives one message, but a missing folder gives two,
    // first that the path was not found and then that there is no such file. A file that opens but
    // cannot be parsed gets the structure message instead.
    const Case cases[] = {
        {missing, ToQString(msg::kNoFilePrefix) + missing + ToQString(msg::kNoFileSuffix) + QLatin1Char('\n')},
        {inMissingFolder, inMissingFolder + ToQString(msg::kPathNotFound) + QLatin1Char('\n') + ToQString(msg::kNoFilePrefix) +
                              inMissingFolder + ToQString(msg::kNoFileSuffix) + QLatin1Char('\n')},
        {malformed, malformed + ToQString(msg::kBadStructure) + QLatin1Char('\n')},
    };
    for (const Case& c : cases) {
        // The rows share one output name; none of them may create it, so a picture left by one row
        // would show up in the check at its end.
        const ExportRequest request = Request(QStringLiteral("図.png"));
        const ExportResult result = ExportFigureFile(request, c.file);
        EXPECT_EQ(result.exitStatus, kExitFileError);
        EXPECT_EQ(result.errors, c.errors);
        EXPECT_FALSE(QFile::exists(request.out));
    }
}

// The counterpart of the worksheet test for a plain picture: the status, the message and the
// absence of a file must be the same, although one figure is drawn and not a sheet.
TEST_F(FigureExportTest, APictureThatCannotBeWrittenIsToldAndLeavesNothing)
{
    ExportRequest request = Request(QStringLiteral("ないフォルダ/図.pdf"));
    const ExportResult result = ExportFigureFile(request, CubeFile());
    EXPECT_EQ(result.exitStatus, kExitFileError);
    EXPECT_EQ(result.errors, request.out + ToQString(msg::kPictureNotSaved) + QLatin1Char('\n'));
    EXPECT_FALSE(QFile::exists(request.out));
}

// Repeats the main outcomes with the real program in a process of its own, which also covers what
// the in-process tests skip: passing the arguments on, the exit status and the output streams.
TEST_F(FigureExportTest, TheProgramExportsWithoutADisplay)
{
    const QString malformed = folder.file(QStringLiteral("壊れた.usd"));
    WriteBytes(malformed, kMalformed);
    const QString missing = folder.file(QStringLiteral("ない.usd"));
    struct Case {
        const char* what;
        QString out;
        QString file;
        int status;
        QString errorsHave;
    };
    // The last row uses a good FILE, so its status can come only from the extension of OUT, and it
    // differs from the status of the two rows with a bad file.
    const Case cases[] = {
        {"a missing file", QStringLiteral("図.png"), missing, kExitFileError, ToQString(msg::kNoFilePrefix) + missing + ToQString(msg::kNoFileSuffix)},
        {"a malformed file", QStringLiteral("図.svg"), malformed, kExitFileError, malformed + ToQString(msg::kBadStructure)},
        {"an unknown extension", QStringLiteral("図.gif"), CubeFile(), kExitBadCommandLine,
         QStringLiteral("Usage: figuran [options] [FILE]")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString out = folder.file(c.out);
        const ProgramRun run = RunProgram({QStringLiteral("--export"), out, c.file});
        EXPECT_EQ(run.status, c.status) << run.errors.toStdString();
        // Searched and not compared whole, since the real process may have other lines on its
        // standard error.
        EXPECT_TRUE(run.errors.contains(c.errorsHave)) << run.errors.toStdString();
        EXPECT_FALSE(QFile::exists(out));
    }

    // And a good one: the SVG needs the output module, found beside the program.
    const QString out = folder.file(QStringLiteral("立方体.svg"));
    const ProgramRun run = RunProgram({QStringLiteral("--export"), out, QStringLiteral("--names"), CubeFile()});
    EXPECT_EQ(run.status, 0) << run.errors.toStdString();
    // Looks anywhere in the file, because an XML declaration may stand before the svg element.
    EXPECT_TRUE(ReadBytes(out).contains("<svg"));

    // And a worksheet, through the module as well.
    const QString sheet = folder.file(QStringLiteral("ワークシート.pdf"));
    const ProgramRun sheetRun = RunProgram({QStringLiteral("--export"), sheet, QStringLiteral("--worksheet"),
                                            QStringLiteral("--title"), QStringLiteral("第３回"), CubeFile()});
    EXPECT_EQ(sheetRun.status, 0) << sheetRun.errors.toStdString();
    // Reads just the signature at the start of the file; the contents of a worksheet are checked
    // in the in-process tests above.
    EXPECT_TRUE(ReadBytes(sheet).startsWith("%PDF"));
}
