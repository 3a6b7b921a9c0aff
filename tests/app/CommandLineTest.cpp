// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: what each form of it asks for, the texts it prints, and that the manual
// pages and the package's changelog agree with it.
#include "app/CommandLine.h"
#include "platform/core/FileErrors.h"

#include "platform/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Gives the absolute path expected for a bare name on the command line. The name is appended as it
// stands, so a name with "." or ".." in it would not match the cleaned path that ReadCommandLine
// returns.
QString Cwd(const QString& name)
{
    return QDir::currentPath() + QLatin1Char('/') + name;
}

// Reads a file of the source tree as UTF-8; the FIGURAN_SOURCE environment variable must hold the
// tree's root. A file that cannot be opened fails the test without stopping it and yields an empty
// string, so the caller's own check on the text fails as well.
QString SourceFile(const QString& path)
{
    QFile file(qEnvironmentVariable("FIGURAN_SOURCE") + QLatin1Char('/') + path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

// One command line and what must come of it. The fields file and toolkit are compared only where
// start is true; the status, the output and the errors are compared for every row.
struct LineCase {
    const char* what;
    QStringList arguments; // after the program's name
    bool start;
    // 0 for a line that starts the program and also for help and version, which end it without an
    // error; kExitBadCommandLine for a refused line.
    int status;
    QString file;
    QStringList toolkit;   // after the program's name
    QString output;        // the whole standard output; "help" and "version" for those texts
    QStringList errorsHave; // pieces of the standard error; empty: nothing on it
};

// Each row goes through ReadCommandLine with a program path in front, and the result is compared
// field by field, so a refusal must also keep standard output empty and a start must keep standard
// error empty.
TEST(CommandLine, EachFormAsksForItsStart)
{
    // The English usage line, which every refused row expects beside its own reason.
    const QString wrong = QStringLiteral("Usage: figuran [options] [FILE]");
    // The paths are expected cleaned: in "/授業/./図形/../三角形" the "." goes and "図形/.." cancels out,
    // leaving "/授業/三角形". An empty name must stay empty and not turn into the current folder. For
    // the toolkit, "-platform offscreen a.usd --display :5" splits into the file a.usd and the
    // four other words in their old order.
    const LineCase cases[] = {
        {"nothing", {}, true, 0, {}, {}, {}, {}},
        {"a file by its own name", {QStringLiteral("三角形.usd")}, true, 0, Cwd(QStringLiteral("三角形.usd")), {}, {}, {}},
        {"a file by a path with dots", {QStringLiteral("/授業/./図形/../三角形")}, true, 0,
         QStringLiteral("/授業/三角形"), {}, {}, {}},
        {"a file named like an option, after --", {QStringLiteral("--"), QStringLiteral("-x.usd")}, true, 0,
         Cwd(QStringLiteral("-x.usd")), {}, {}, {}},
        {"an empty file name", {QString()}, true, 0, {}, {}, {}, {}},
        {"the toolkit's options", {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("a.usd"),
                                   QStringLiteral("--display"), QStringLiteral(":5")},
         true, 0, Cwd(QStringLiteral("a.usd")),
         {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--display"), QStringLiteral(":5")},
         {}, {}},
        {"-platform after -- is a file", {QStringLiteral("--"), QStringLiteral("-platform")}, true, 0,
         Cwd(QStringLiteral("-platform")), {}, {}, {}},
        {"-h", {QStringLiteral("-h")}, false, 0, {}, {}, QStringLiteral("help"), {}},
        {"--help", {QStringLiteral("--help"), QStringLiteral("a.usd")}, false, 0, {}, {}, QStringLiteral("help"), {}},
        {"-v", {QStringLiteral("-v")}, false, 0, {}, {}, QStringLiteral("version"), {}},
        {"--version", {QStringLiteral("--version")}, false, 0, {}, {}, QStringLiteral("version"), {}},
        {"--help before --version", {QStringLiteral("--version"), QStringLiteral("--help")}, false, 0, {}, {},
         QStringLiteral("help"), {}},
        {"an unknown long option", {QStringLiteral("--zoomm"), QStringLiteral("a.usd")}, false, kExitBadCommandLine,
         {}, {}, {}, {QStringLiteral("「--zoomm」というオプションはありません。"), QStringLiteral("unknown option '--zoomm'"), wrong}},
        {"an unknown short option", {QStringLiteral("-x")}, false, kExitBadCommandLine, {}, {}, {},
         {QStringLiteral("unknown option '-x'"), wrong}},
        {"a wrong option wins over --help", {QStringLiteral("--help"), QStringLiteral("--bogus")}, false,
         kExitBadCommandLine, {}, {}, {}, {QStringLiteral("'--bogus'"), wrong}},
        {"a value for a switch", {QStringLiteral("--help=yes")}, false, kExitBadCommandLine, {}, {}, {},
         {QStringLiteral("コマンドラインを読めません。"), wrong}},
        {"two files", {QStringLiteral("a.usd"), QStringLiteral("b.usd")}, false, kExitBadCommandLine, {}, {}, {},
         {QStringLiteral("only one FILE may be given"), wrong}},
        {"a toolkit option without its value", {QStringLiteral("a.usd"), QStringLiteral("-platform")}, false,
         kExitBadCommandLine, {}, {}, {}, {QStringLiteral("missing value after '-platform'"), wrong}},
    };
    for (const LineCase& c : cases) {
        // The first argument is a full path on purpose: it must come back unchanged at the head of
        // toolkitArguments.
        const CommandLine line = ReadCommandLine(QStringList{QStringLiteral("/usr/lib/figuran/figuran")} + c.arguments);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(line.start, c.start);
        EXPECT_EQ(line.exitStatus, c.status);
        // Nothing is asked of the file and the toolkit's arguments when the program does not
        // start, so "--help a.usd" may leave them in whatever state it likes.
        if (c.start) {
            EXPECT_EQ(line.options.file, c.file);
            EXPECT_EQ(line.toolkitArguments, QStringList{QStringLiteral("/usr/lib/figuran/figuran")} + c.toolkit);
        }
        // Turns the two key words of the table into the real texts. The other rows have an empty
        // output here, so the comparison below demands that nothing is printed for them.
        const QString output = c.output == QStringLiteral("help")      ? HelpText()
                               : c.output == QStringLiteral("version") ? VersionText()
                                                                       : c.output;
        EXPECT_EQ(line.output, output);
        for (const QString& piece : c.errorsHave)
            EXPECT_TRUE(line.errors.contains(piece)) << line.errors.toStdString();
        // The loop above does nothing for an empty list, so silence on standard error needs its
        // own check. Where there are errors, they must open with the program's name, as command
        // line tools do.
        if (c.errorsHave.isEmpty())
            EXPECT_TRUE(line.errors.isEmpty()) << line.errors.toStdString();
        else
            EXPECT_TRUE(line.errors.startsWith(QStringLiteral("figuran: "))) << line.errors.toStdString();
    }
}

// The accepted zoom runs from 1 to 4 with both ends allowed: 4 passes while 0 and 5 are refused,
// and leaving the option out gives 1.0. Fractions need a point, so "1.5" is read and "1,5" is not.
TEST(CommandLine, ZoomAndFullScreenAskForTheStartsDisplay)
{
    // A zoom of 0 can mark the refused rows because 0 is itself outside the accepted range, so no
    // good row can need it. In those rows fullScreen is not compared.
    const struct {
        QStringList arguments;
        double zoom; // 0: refused
        bool fullScreen;
        QString error;
    } cases[] = {
        {{}, 1.0, false, {}},
        {{QStringLiteral("--zoom"), QStringLiteral("2")}, 2.0, false, {}},
        {{QStringLiteral("--zoom=1.5"), QStringLiteral("a.usd")}, 1.5, false, {}},
        {{QStringLiteral("--zoom"), QStringLiteral("4")}, 4.0, false, {}},
        {{QStringLiteral("--fullscreen")}, 1.0, true, {}},
        {{QStringLiteral("--fullscreen"), QStringLiteral("--zoom"), QStringLiteral("2.5")}, 2.5, true, {}},
        {{QStringLiteral("--zoom"), QStringLiteral("0")}, 0, false, QStringLiteral("bad value '0' for --zoom")},
        {{QStringLiteral("--zoom"), QStringLiteral("5")}, 0, false, QStringLiteral("bad value '5' for --zoom")},
        {{QStringLiteral("--zoom"), QStringLiteral("abc")}, 0, false, QStringLiteral("bad value 'abc' for --zoom")},
        {{QStringLiteral("--zoom=1,5")}, 0, false, QStringLiteral("bad value '1,5' for --zoom")},
        // Numbers are written as --scale's are: no sign, no spaces, no exponent.
        {{QStringLiteral("--zoom"), QStringLiteral("+2")}, 0, false, QStringLiteral("bad value '+2' for --zoom")},
        {{QStringLiteral("--zoom"), QStringLiteral("1e0")}, 0, false, QStringLiteral("bad value '1e0' for --zoom")},
        {{QStringLiteral("--zoom"), QStringLiteral(" 2")}, 0, false, QStringLiteral("bad value ' 2' for --zoom")},
        {{QStringLiteral("--zoom"), QStringLiteral("2"), QStringLiteral("--zoom"), QStringLiteral("3")}, 0, false,
         QStringLiteral("'--zoom' may be given only once")},
        {{QStringLiteral("--zoom")}, 0, false, QStringLiteral("Missing value after '--zoom'")},
    };
    for (const auto& c : cases) {
        const CommandLine line = ReadCommandLine(QStringList{QStringLiteral("figuran")} + c.arguments);
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        // An exact test is enough, since the 0 comes straight from the table and not from a
        // calculation.
        if (c.zoom == 0) {
            EXPECT_FALSE(line.start);
            EXPECT_EQ(line.exitStatus, kExitBadCommandLine);
            // The errors hold a Japanese text beside the English one, so the table's piece is
            // searched for and not compared whole. The search minds upper and lower case: "Missing
            // value" for --zoom has a capital, unlike the "missing value" of a toolkit option.
            EXPECT_TRUE(line.errors.contains(c.error)) << line.errors.toStdString();
            EXPECT_TRUE(line.errors.startsWith(QStringLiteral("figuran: ")));
            continue;
        }
        EXPECT_TRUE(line.start);
        // Comparing doubles exactly works here because 1, 1.5, 2, 2.5 and 4 have exact binary
        // forms. A row with 1.1 would hold only if the parser rounded just as the C++ compiler
        // does.
        EXPECT_EQ(line.options.zoom, c.zoom);
        EXPECT_EQ(line.options.fullScreen, c.fullScreen);
    }
    // The table looks for the English half of the message; this looks for the Japanese half, which
    // also tells the user the range.
    const CommandLine bad = ReadCommandLine({QStringLiteral("figuran"), QStringLiteral("--zoom"), QStringLiteral("5")});
    EXPECT_TRUE(bad.errors.contains(QStringLiteral("「--zoom」の倍率は 1 から 4 までの数で指定してください")));
}

TEST(CommandLine, HelpNamesEveryOptionInJapaneseAndEnglish)
{
    const QString help = HelpText();
    // Fixes the first four lines of the help with their order and indentation, so a change in the
    // usage text has to be made here too.
    EXPECT_TRUE(help.startsWith(QStringLiteral("使い方: figuran [オプション] [ファイル]\n"
                                               "        figuran --export 画像 [オプション] ファイル\n"
                                               "Usage: figuran [options] [FILE]\n"
                                               "       figuran --export OUT [options] FILE\n")));
    // Walks the program's own option table, so a newly added option is checked without touching
    // this test. The last entry in names has to be the long form, since two hyphens are put before
    // it.
    for (const OptionRow& row : CommandLineOptions()) {
        EXPECT_TRUE(help.contains(QStringLiteral("--") + row.names.last())) << row.names.last().toStdString();
        EXPECT_TRUE(help.contains(row.japanese));
        EXPECT_TRUE(help.contains(row.english));
    }
    // A toolkit option is written with one hyphen, so the search in the loop, which uses two,
    // would not find it.
    EXPECT_TRUE(help.contains(QStringLiteral("-platform NAME")));
}

TEST(CommandLine, VersionIsTheOneOfThePackagesChangelogAndOfTheLatestRelease)
{
    // Takes the text up to the first line break; the version number must stand on that line alone
    // with the two names.
    const QString firstLine = VersionText().section(QLatin1Char('\n'), 0, 0);
    const QRegularExpressionMatch version =
        QRegularExpression(QStringLiteral("^フィグラン \\(figuran\\) (\\d+\\.\\d+\\.\\d+)$")).match(firstLine);
    // Has to stop the test: without a match captured(1) is empty, and the checks below would
    // search for a version that is not there.
    ASSERT_TRUE(version.hasMatch()) << firstLine.toStdString();
    // The file must begin with this entry, which makes it the changelog's newest. The hyphen after
    // the number closes it, so version 1.2.3 is not satisfied by an entry for 1.2.30.
    EXPECT_TRUE(SourceFile(QStringLiteral("packaging/debian/changelog"))
                    .startsWith(QStringLiteral("figuran (%1-").arg(version.captured(1))));
    // Here the closing quote ends the number in the same way; the release may stand at any place
    // in the file.
    EXPECT_TRUE(SourceFile(QStringLiteral("packaging/jp.figuran.Figuran.metainfo.xml"))
                    .contains(QStringLiteral("<release version=\"%1\"").arg(version.captured(1))));
    EXPECT_TRUE(VersionText().contains(QStringLiteral("GPL-3.0-or-later")));
}

// Goes through both pages with the option table that the help test uses, and here with every name
// of an option, the short ones included. An option added to the table therefore fails until both
// pages describe it.
TEST(CommandLine, BothManualPagesDescribeEveryOption)
{
    for (const char* page : {"packaging/man/figuran.1", "packaging/man/ja/figuran.1"}) {
        const QString text = SourceFile(QString::fromLatin1(page));
        for (const OptionRow& row : CommandLineOptions()) {
            for (const QString& name : row.names) {
                // Every hyphen escaped, as a minus sign that can be copied into a terminal.
                QString escaped = name;
                // Hyphens inside a name count too: "no-circles" must stand in the page as
                // "\-\-no\-circles".
                escaped.replace(QLatin1Char('-'), QStringLiteral("\\-"));
                // The length of the name decides the prefix: a single letter such as "h" becomes
                // "\-h", while "help" becomes "\-\-help".
                const QString roff = (name.size() == 1 ? QStringLiteral("\\-") : QStringLiteral("\\-\\-")) + escaped;
                EXPECT_TRUE(text.contains(roff)) << page << " lacks " << roff.toStdString();
            }
        }
        EXPECT_TRUE(text.contains(QStringLiteral("\\-platform"))) << page;
        EXPECT_TRUE(text.contains(QStringLiteral("\\-display"))) << page;
    }
}

// Sends a list through ArgumentVector and back through ArgumentsOf; the two must undo each other,
// with non-ASCII names included.
TEST(CommandLine, ArgumentVectorKeepsEveryArgumentForTheToolkit)
{
    const QStringList arguments = {QStringLiteral("figuran"), QStringLiteral("-display"), QStringLiteral(":1"),
                                   QStringLiteral("図形.usd")};
    ArgumentVector vector(arguments);
    // Must hold before the index 4 is used below, since that element is the terminator only when
    // there are four arguments.
    ASSERT_EQ(vector.argc(), 4);
    EXPECT_EQ(ArgumentsOf(vector.argc(), vector.argv()), arguments);
    // The vector ends in a null pointer that argc does not count, as the C standard promises for
    // the argv of main.
    EXPECT_EQ(vector.argv()[4], nullptr);
}

} // namespace

namespace {

// Regression: a name that is not UTF-8 (CP932 from Windows) lost its bytes on the way in: they
// are kept, and given back as they came, to the toolkit too.
TEST(CommandLine, ANameThatIsNotUtf8KeepsItsBytes)
{
    // The arrays are not const because argv wants writable char pointers, and they must outlive
    // argv, which only points into them. The last name begins with the UTF-8 bytes of 図, followed
    // by bytes that are not valid UTF-8. In these literals the "." also ends the hex escape before
    // it; a letter from a to f there would be taken into the escape.
    QByteArray program("figuran"), option("--export"), out("\x90\x7d\x8c\x60.png"), file("\x8e\x4f\x8a\x70.usd"),
        mixed("\xe5\x9b\xb3\x93\xfa.usd");
    char* argv[] = {program.data(), option.data(), out.data(), file.data(), mixed.data(), nullptr};
    const QStringList arguments = ArgumentsOf(5, argv);
    ArgumentVector again(arguments);
    // Compares the bytes and not the decoded strings, since two different byte sequences could
    // decode to the same replacement characters. Building a QByteArray from the pointer reads up
    // to the terminating zero.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(QByteArray(again.argv()[i]), QByteArray(argv[i])) << i;
    EXPECT_TRUE(arguments[4].startsWith(QStringLiteral("図"))) << "the UTF-8 part reads as text";
    // Leaves out the fifth argument, because an export without --worksheet takes only one FILE.
    const CommandLine line = ReadCommandLine(arguments.mid(0, 4));
    ASSERT_TRUE(line.start) << line.errors.toStdString();
    // NativePath turns the string back into the bytes of the file system. Only the end is
    // compared, as the folder in front depends on where the test is run.
    EXPECT_TRUE(rt::NativePath(line.exportRequest.out).endsWith("/\x90\x7d\x8c\x60.png"));
    EXPECT_TRUE(rt::NativePath(line.options.file).endsWith("/\x8e\x4f\x8a\x70.usd"));
    // And every FILE of a worksheet.
    const CommandLine sheet = ReadCommandLine(QStringList{arguments[0], arguments[1], QStringLiteral("図.pdf"),
                                                          QStringLiteral("--worksheet"), arguments[3], arguments[4], arguments[3]});
    ASSERT_TRUE(sheet.start) << sheet.errors.toStdString();
    // Three files were given, and the first goes to options.file, which leaves two here in the
    // order of the command line. The repeated name is kept and not merged with the first.
    ASSERT_EQ(sheet.exportRequest.moreFiles.size(), 2);
    EXPECT_TRUE(rt::NativePath(sheet.exportRequest.moreFiles[0]).endsWith("/\xe5\x9b\xb3\x93\xfa.usd"));
    EXPECT_TRUE(rt::NativePath(sheet.exportRequest.moreFiles[1]).endsWith("/\x8e\x4f\x8a\x70.usd"));
}

} // namespace
