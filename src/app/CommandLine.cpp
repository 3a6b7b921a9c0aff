// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include "core/worksheet/WorksheetLayout.h"
#include "windows/Zoom.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace {

// Turns the program's arguments into one CommandLine value: a start request, an export request, or
// a text to print with an exit status. ReadCommandLine splits off the toolkit's options, lets
// QCommandLineParser read the rest, then runs the handler of each option given, in table order. A
// handler changes the CommandLine and returns an empty string, or returns a Japanese reason that
// Refused turns into a two-language error. Checks between options come last and apply only while
// start is still true. The same table feeds the parser and HelpText, and ArgumentVector turns a
// list of arguments back into argc and argv form.
const QString kCommand = QStringLiteral("figuran");

// Clearing start ends the handler loop in ReadCommandLine and skips the checks after it, so
// "--help --names" prints the help although --names alone is refused.
QString TakeHelp(CommandLine& line, const QString&)
{
    line.start = false;
    line.output = HelpText();
    return {};
}

QString TakeVersion(CommandLine& line, const QString&)
{
    line.start = false;
    line.output = VersionText();
    return {};
}

// The format comes from the path alone, so an unusable ending is refused here before any drawing.
// A non-empty out is what later marks the run as an export.
QString TakeExport(CommandLine& line, const QString& value)
{
    const std::optional<PictureFormat> format = FormatOfPath(value);
    if (!format)
        return QStringLiteral("「%1」の種類が分かりません。.png .svg .pdf のどれかにしてください。").arg(value);
    // Made absolute against the current directory at this moment, so a later change of directory
    // does not move the output.
    line.exportRequest.out = QDir::cleanPath(QFileInfo(value).absoluteFilePath());
    line.exportRequest.format = *format;
    return {};
}

QString TakeFlat(CommandLine& line, const QString&)
{
    line.exportRequest.flat = true;
    return {};
}

QString TakeNames(CommandLine& line, const QString&)
{
    line.exportRequest.names = true;
    return {};
}

// Unlike the other export switches this one clears its field, because circles are shown by
// default.
QString TakeNoCircles(CommandLine& line, const QString&)
{
    line.exportRequest.circles = false;
    return {};
}

QString TakeScale(CommandLine& line, const QString& value)
{
    bool number = false;
    // toInt takes whole numbers only: "2.5" and "abc" leave number false and are refused, just as
    // an integer outside the two limits is.
    const int scale = value.toInt(&number);
    if (!number || scale < kSmallestScale || scale > kLargestScale)
        return QStringLiteral("倍率は %1 から %2 までの整数です。").arg(kSmallestScale).arg(kLargestScale);
    line.exportRequest.scale = scale;
    return {};
}

QString TakeView(CommandLine& line, const QString& value)
{
    static const struct {
        const char* english;
        const char16_t* japanese;
        ViewDirection direction;
    } kViews[] = {
        {"oblique", u"見取図", ViewDirection::Oblique},
        {"front", u"正面図", ViewDirection::Front},
        {"top", u"平面図", ViewDirection::Top},
        {"side", u"側面図", ViewDirection::Side},
    };
    // The match is exact and case-sensitive, in either language: "front" and "正面図" both give
    // Front, while "Front" falls through to the error.
    for (const auto& view : kViews) {
        if (value == QLatin1String(view.english) || value == QString::fromUtf16(view.japanese)) {
            line.exportRequest.direction = view.direction;
            return {};
        }
    }
    return QStringLiteral("「--view」は oblique（見取図）・front（正面図）・top（平面図）・side（側面図）のどれかです。");
}

QString TakeTitle(CommandLine& line, const QString& value)
{
    // Spaces at both ends are dropped, so a title of spaces alone becomes an empty title.
    line.exportRequest.title = value.trimmed();
    return {};
}

// A switch that takes no value.
template <bool ExportRequest::*kSwitch>
QString TakeSwitch(CommandLine& line, const QString&)
{
    // The field is a template argument, not a parameter, so each instance keeps the common handler
    // signature and its address fits the take column of the table.
    line.exportRequest.*kSwitch = true;
    return {};
}

QString TakeZoom(CommandLine& line, const QString& value)
{
    // The text is parsed and its range judged by FactorFromText; an empty result is the one sign
    // of a bad factor, and options.zoom then stays as it was.
    const std::optional<double> factor = zoom::FactorFromText(value);
    if (!factor)
        return QStringLiteral("「--zoom」の倍率は 1 から 4 までの数で指定してください（例: --zoom 1.5）。");
    line.options.zoom = *factor;
    return {};
}

QString TakeFullScreen(CommandLine& line, const QString&)
{
    line.options.fullScreen = true;
    return {};
}

// Row order matters: handlers run in this order whatever the order typed, so help comes before
// version and both come before any value is checked. An empty value name makes the option a
// switch. The long name stands last, since error messages quote names.last(). The names in
// kWithExport and kWithWorksheet must match the spelling here, as they are looked up in the
// parser.
const OptionRow kOptions[] = {
    {{QStringLiteral("h"), QStringLiteral("help")}, {},
     QStringLiteral("この説明を表示して終わります"), QStringLiteral("show this help and exit"), &TakeHelp},
    {{QStringLiteral("v"), QStringLiteral("version")}, {},
     QStringLiteral("版と使用許諾を表示して終わります"), QStringLiteral("show the version and the licence and exit"),
     &TakeVersion},
    {{QStringLiteral("export")}, QStringLiteral("OUT"),
     QStringLiteral("ファイルの図形を画像 OUT（.png .svg .pdf）に書き出して終わります（画面は使いません）"),
     QStringLiteral("write FILE's figure to the picture OUT (.png, .svg or .pdf) and exit, with no display"),
     &TakeExport},
    {{QStringLiteral("2d")}, {}, QStringLiteral("--export で平面（２次元）の表示にします"),
     QStringLiteral("with --export: the flat (2D) view"), &TakeFlat},
    {{QStringLiteral("names")}, {}, QStringLiteral("--export で頂点の名前を付けます"),
     QStringLiteral("with --export: the vertex names"), &TakeNames},
    {{QStringLiteral("no-circles")}, {}, QStringLiteral("--export で頂点の丸を付けません"),
     QStringLiteral("with --export: no vertex circles"), &TakeNoCircles},
    {{QStringLiteral("scale")}, QStringLiteral("N"),
     QStringLiteral("--export の PNG の倍率（1〜4、既定は 2）"),
     QStringLiteral("with --export: the PNG's scale, 1 to 4 (default 2)"), &TakeScale},
    {{QStringLiteral("view")}, QStringLiteral("VIEW"),
     QStringLiteral("--export で VIEW（oblique 見取図・front 正面図・top 平面図・side 側面図）の向きから３次元で見ます"),
     QStringLiteral("with --export: the 3D view from VIEW (oblique, front, top or side)"), &TakeView},
    {{QStringLiteral("hidden-dashed")}, {}, QStringLiteral("--export で立体の隠れた辺を破線にします"),
     QStringLiteral("with --export: the hidden edges of solids dashed"), &TakeSwitch<&ExportRequest::hiddenDashed>},
    {{QStringLiteral("grid")}, {}, QStringLiteral("--export で方眼（1目もりが座標の1）をかきます"),
     QStringLiteral("with --export: a grid, a tick every unit"), &TakeSwitch<&ExportRequest::grid>},
    {{QStringLiteral("title")}, QStringLiteral("TEXT"),
     QStringLiteral("--export で表示欄（ワークシートではタイトル）に TEXT を出します（既定はファイル名）"),
     QStringLiteral("with --export: TEXT on the panel (the worksheet's title); the file's name by default"),
     &TakeTitle},
    {{QStringLiteral("worksheet")}, {},
     QStringLiteral("--export で A4 のワークシート（名前・日付、図、凡例、記録の表、答えの欄）にします"),
     QStringLiteral("with --export: an A4 worksheet (name and date, picture, legend, record, answer space)"),
     &TakeSwitch<&ExportRequest::worksheet>},
    {{QStringLiteral("landscape")}, {}, QStringLiteral("--worksheet で用紙を横向きにします"),
     QStringLiteral("with --worksheet: landscape paper"), &TakeSwitch<&ExportRequest::landscape>},
    {{QStringLiteral("panel")}, {}, QStringLiteral("--worksheet で表示欄を入れます"),
     QStringLiteral("with --worksheet: the report panel"), &TakeSwitch<&ExportRequest::panel>},
    {{QStringLiteral("blank-grid")}, {}, QStringLiteral("--worksheet で図のとなりに白紙の方眼を入れます"),
     QStringLiteral("with --worksheet: a blank grid beside the figure"), &TakeSwitch<&ExportRequest::blankGrid>},
    {{QStringLiteral("zoom")}, QStringLiteral("FACTOR"),
     QStringLiteral("すべての画面を FACTOR 倍（1 から 4 まで。たとえば 1.5）で表示して始めます"),
     QStringLiteral("start with every window zoomed by FACTOR (1 to 4, such as 1.5)"), &TakeZoom},
    {{QStringLiteral("fullscreen")}, {},
     QStringLiteral("プロジェクター向けに全画面で始めます（F11 で切り替え）"),
     QStringLiteral("start full screen, for a projector (F11 switches)"), &TakeFullScreen},
};

// Options that only go with --export.
const char* const kWithExport[] = {"2d", "names", "no-circles", "scale", "view", "hidden-dashed", "grid", "title", "worksheet"};
// Options that only go with --worksheet.
const char* const kWithWorksheet[] = {"landscape", "panel", "blank-grid"};

// Options the toolkit reads itself from the program's arguments; each takes a value.
const char* const kToolkitOptions[] = {"platform", "display"};

// Accepts one or two dashes: "--platform" loses one dash and compares equal to "-platform". The
// whole argument must match, so "--platform=x" is not taken here and goes to the parser. Without
// this step the parser would read "-platform" as a cluster of one-letter options.
bool IsToolkitOption(const QString& argument)
{
    QString name = argument;
    if (name.startsWith(QStringLiteral("--")))
        name.remove(0, 1);
    return std::any_of(std::begin(kToolkitOptions), std::end(kToolkitOptions),
                       [&](const char* option) { return name == QLatin1Char('-') + QLatin1String(option); });
}

QString UsageLines()
{
    return QStringLiteral("使い方: figuran [オプション] [ファイル]\n"
                          "        figuran --export 画像 [オプション] ファイル\n"
                          "Usage: figuran [options] [FILE]\n"
                          "       figuran --export OUT [options] FILE\n");
}

// Builds a fresh CommandLine, so nothing that earlier handlers stored survives in a refused one.
// The Japanese and English reasons each get a line beginning with the command name, followed by
// the usage lines.
CommandLine Refused(const QString& japanese, const QString& english)
{
    CommandLine line;
    line.start = false;
    line.exitStatus = kExitBadCommandLine;
    line.errors = kCommand + QStringLiteral(": ") + japanese + QLatin1Char('\n') + kCommand + QStringLiteral(": ") +
                  english + QLatin1Char('\n') + UsageLines() +
                  QStringLiteral("詳しくは「figuran --help」を見てください。\nMore: figuran --help\n");
    return line;
}

// One-letter names take one dash and longer ones two: "h" gives "-h", "help" gives "--help".
QString Dashed(const QString& name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

} // namespace

// The span views the static table itself, so it stays valid while the program runs and nothing is
// copied.
std::span<const OptionRow> CommandLineOptions()
{
    return kOptions;
}

// Needs no application object, so it can run before one is made from toolkitArguments. For
// "figuran -platform offscreen a.usd" the parser sees "figuran a.usd" and the toolkit list holds
// "figuran -platform offscreen".
CommandLine ReadCommandLine(const QStringList& arguments)
{
    // The toolkit's options go to QApplication untouched; the rest is read here.
    QStringList own;
    QStringList toolkit;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        // The program name goes into both lists, because the parser and the toolkit each skip
        // their first entry as the name of the program.
        if (i == 0) {
            own << arguments[i];
            toolkit << arguments[i];
        } else if (arguments[i] == QStringLiteral("--")) {
            // The "--" is passed on with all that follows it, so the parser treats the rest as
            // files, even one named "-platform".
            own << arguments.mid(i);
            break;
        } else if (IsToolkitOption(arguments[i])) {
            if (i + 1 >= arguments.size())
                return Refused(QStringLiteral("「%1」には値が要ります。").arg(arguments[i]),
                               QStringLiteral("missing value after '%1'").arg(arguments[i]));
            toolkit << arguments[i] << arguments[i + 1];
            // Steps over the value as well, or it would be taken for a figure file on the next
            // turn.
            ++i;
        } else {
            own << arguments[i];
        }
    }
    // With an empty argument list the parser still needs a first entry to skip as the program
    // name.
    if (own.isEmpty())
        own << kCommand;

    QCommandLineParser parser;
    std::vector<QCommandLineOption> options;
    // Keeps options parallel to kOptions: index i means the same option in both, which the handler
    // loop below relies on.
    for (const OptionRow& row : kOptions) {
        QCommandLineOption option(row.names, row.english, row.valueName);
        options.push_back(option);
        parser.addOption(option);
    }
    // parse() only reports failure, whereas process() would print a message and end the program
    // itself. Unknown names come back without dashes and only the first is quoted; other failures,
    // such as "--scale" with no value, use the parser's own text.
    if (!parser.parse(own)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            const QString name = Dashed(unknown.first());
            return Refused(QStringLiteral("「%1」というオプションはありません。").arg(name),
                           QStringLiteral("unknown option '%1'").arg(name));
        }
        return Refused(QStringLiteral("コマンドラインを読めません。"), parser.errorText());
    }
    const QStringList files = parser.positionalArguments();

    CommandLine line;
    line.toolkitArguments = toolkit;
    // An empty first argument counts as no file, so an export with it is refused by the last
    // check.
    if (!files.isEmpty() && !files.first().isEmpty())
        line.options.file = QDir::cleanPath(QFileInfo(files.first()).absoluteFilePath());
    // Stops once a handler clears start. For an option given twice, value() returns the last one,
    // so "--scale 2 --scale 3" gives 3.
    for (std::size_t i = 0; i < options.size() && line.start; ++i) {
        if (!parser.isSet(options[i]))
            continue;
        const OptionRow& row = kOptions[i];
        const QString value = row.valueName.isEmpty() ? QString() : parser.value(options[i]);
        const QString error = row.take(line, value);
        // The first bad value in table order ends the reading, for example "bad value '9' for
        // --scale".
        if (!error.isEmpty())
            return Refused(error, QStringLiteral("bad value '%1' for %2").arg(value, Dashed(row.names.last())));
    }
    // Asks the parser, not the request's fields, because a value equal to the default, such as
    // "--scale 2", would leave no trace there.
    if (line.start && line.exportRequest.out.isEmpty()) {
        for (const char* name : kWithExport) {
            if (parser.isSet(QString::fromLatin1(name)))
                return Refused(QStringLiteral("「--%1」は --export と一緒に使います。").arg(QLatin1String(name)),
                               QStringLiteral("'--%1' goes with --export only").arg(QLatin1String(name)));
        }
    }
    // direction is tested for being set at all, so "--2d --view oblique" is refused too, though
    // oblique is one of the ordinary views.
    if (line.start && line.exportRequest.flat && line.exportRequest.direction)
        return Refused(QStringLiteral("「--2d」と「--view」は一緒に使えません。"),
                       QStringLiteral("'--2d' and '--view' do not go together"));
    // Runs after the --export check, which already covers --worksheet itself; "--landscape" alone
    // is therefore told that it needs --worksheet.
    if (line.start && !line.exportRequest.worksheet) {
        for (const char* name : kWithWorksheet) {
            if (parser.isSet(QString::fromLatin1(name)))
                return Refused(QStringLiteral("「--%1」は --worksheet と一緒に使います。").arg(QLatin1String(name)),
                               QStringLiteral("'--%1' goes with --worksheet only").arg(QLatin1String(name)));
        }
    }
    if (line.start && files.size() > 1) {
        // A worksheet takes several figures, four to a page; one page for PNG and SVG.
        if (!line.exportRequest.worksheet)
            return Refused(QStringLiteral("ファイルは一つだけ指定できます（--worksheet では複数）。"),
                           QStringLiteral("only one FILE may be given (several with --worksheet)"));
        if (line.exportRequest.format != PictureFormat::Pdf && files.size() > kFiguresPerPage)
            return Refused(QStringLiteral("PNG と SVG のワークシートは一枚なので、ファイルは %1 つまでです。").arg(kFiguresPerPage),
                           QStringLiteral("a PNG or SVG worksheet is one page: %1 FILEs at most").arg(kFiguresPerPage));
        // The first file stays in options.file and the others follow here in the order given, so
        // the full list is options.file and then moreFiles.
        for (const QString& file : files.mid(1))
            line.exportRequest.moreFiles << QDir::cleanPath(QFileInfo(file).absoluteFilePath());
    }
    if (line.start && !line.exportRequest.out.isEmpty() && line.options.file.isEmpty())
        return Refused(QStringLiteral("--export には図形ファイルが要ります。"), QStringLiteral("--export needs a FILE"));
    return line;
}

// Works in two passes: the first builds every label and finds the widest, the second prints each
// option as a Japanese line with the English one below it.
QString HelpText()
{
    QStringList names;
    qsizetype width = 0;
    for (const OptionRow& row : kOptions) {
        QStringList dashed;
        for (const QString& name : row.names)
            dashed << Dashed(name);
        QString text = dashed.join(QStringLiteral(", "));
        if (!row.valueName.isEmpty())
            text += QLatin1Char(' ') + row.valueName;
        width = std::max(width, text.size());
        names << text;
    }
    QString help = UsageLines() + QStringLiteral(
        "\n"
        "図形を平行移動・回転移動・拡大縮小・対称移動・連続変形で一歩ずつ動かして学ぶプログラムです。\n"
        "ファイル（*.usd など）を与えると、LOAD で読み込んだようにその図形を表示して始まります。\n"
        "A geometry teaching program: move a figure step by step by translation, rotation, scaling,\n"
        "reflection and continuous transformation. Given FILE (a figure file such as *.usd), it\n"
        "starts with that figure shown, as the LOAD button would load it.\n"
        "--export は画面を使わずに、FILE の図形を読み込んだ直後の表示（３次元、名前なし、丸あり）で\n"
        "画像に書き出します。表示欄にはファイル名（--title があればその文字）が出ます。\n"
        "--worksheet を付けると、A4 のワークシート（PNG・SVG・PDF）になります。ファイルをいくつか\n"
        "与えると、一枚に４つずつ並べます（PDF は何枚でも）。\n"
        "--export draws FILE's figure as it is shown right after loading it (3D, no names, circles)\n"
        "into the picture OUT, with no display; the panel shows the file's name (or --title).\n"
        "With --worksheet it writes an A4 worksheet (PNG, SVG or PDF) instead; several FILEs go\n"
        "four to a page (a PDF has as many pages as they need).\n"
        "\n"
        "オプション / Options:\n");
    // Two leading spaces plus a label padded to width + 2 make width + 4, so the English text
    // starts under the Japanese. With "--hidden-dashed" as the widest label, at 15 characters,
    // both start after 19.
    const QString indent(width + 4, QLatin1Char(' '));
    for (std::size_t i = 0; i < std::size(kOptions); ++i) {
        help += QStringLiteral("  ") + names[i].leftJustified(width + 2) + kOptions[i].japanese + QLatin1Char('\n');
        help += indent + kOptions[i].english + QLatin1Char('\n');
    }
    help += QStringLiteral(
        "\n"
        "Qt の -platform NAME と -display DISPLAY も使えます。\n"
        "Qt's own -platform NAME and -display DISPLAY are accepted too.\n"
        "\n"
        "終了状態 / Exit status: 0 正常 / success;\n"
        "  1 --export でファイルを読めない・画像を書けない / --export could not read FILE or write OUT;\n"
        "  2 コマンドラインの誤り / bad command line\n");
    return help;
}

QString VersionText()
{
    // FIGURAN_VERSION must be a string literal, since it is joined to its neighbours at compile
    // time.
    return QStringLiteral("フィグラン (figuran) " FIGURAN_VERSION "\n"
                          "Copyright (C) 2026 Figuran developers\n"
                          "使用許諾: GNU 一般公衆利用許諾書 第3版以降 (GPL-3.0-or-later)\n"
                          "License: GNU GPL version 3 or later <https://www.gnu.org/licenses/gpl-3.0.html>\n"
                          "これはフリーソフトウェアです。自由に変更・再配布できます。法律の許す限り、無保証です。\n"
                          "This is free software: you are free to change and redistribute it.\n"
                          "There is NO WARRANTY, to the extent permitted by law.\n");
}

// Decodes with the local 8-bit encoding, the same one ArgumentVector encodes with on the way back.
QStringList ArgumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// The pointers are taken in a second loop, once bytes_ has stopped growing. They point into the
// byte arrays it owns, so this object must outlive whatever uses them; QApplication keeps using
// argc and argv for its whole life.
ArgumentVector::ArgumentVector(const QStringList& arguments)
{
    for (const QString& argument : arguments)
        bytes_.push_back(argument.toLocal8Bit());
    for (QByteArray& bytes : bytes_)
        pointers_.push_back(bytes.data());
    argc_ = static_cast<int>(bytes_.size());
    // Ends the array with the null that argv[argc] must be; argc_ was set before it and does not
    // count it.
    pointers_.push_back(nullptr);
}
