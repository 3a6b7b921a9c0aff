// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line, `figuran [options] [FILE]`, read before the toolkit starts, so
// that --help, --version and a wrong option need no display. The options are rows of one table
// (CommandLine.cpp); an option of a new feature is one more row and one more field below.
#include "core/actions/ViewCommands.h"
#include "windows/ExportDialog.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <vector>

// What the program is asked to do when it starts with its window.
struct StartOptions {
    QString file; // a figure file to load at start-up (absolute path), or empty
    double zoom = 1.0;       // the factor every window is shown at (--zoom)
    bool fullScreen = false; // full screen from the start (--fullscreen)
};

// A picture of the figure file written without any window (--export OUT FILE).
struct ExportRequest {
    QString out;          // the picture to write (absolute path); empty: no export asked
    PictureFormat format = PictureFormat::Png; // from out's extension
    bool flat = false;    // --2d: the flat view whatever the file holds
    bool names = false;   // --names
    bool circles = true;  // --no-circles clears it
    int scale = kDefaultScale; // --scale, for PNG
    std::optional<ViewDirection> direction; // --view: 見取図, 正面図, 平面図 or 側面図 (three-dimensional)
    bool hiddenDashed = false; // --hidden-dashed: the hidden edges of convex solids dashed
    bool grid = false;         // --grid: 方眼, a tick every unit
    QString title;        // --title: the panel's line (else the file's name), the worksheet's title
    bool worksheet = false; // --worksheet: an A4 worksheet instead of the picture
    bool landscape = false; // --landscape, with --worksheet
    bool panel = false;     // --panel
    bool blankGrid = false; // --blank-grid
    QStringList moreFiles;  // with --worksheet: the figure files after FILE (absolute paths)
};

struct CommandLine {
    bool start = true;   // false: print output and errors, exit with exitStatus, no window
    int exitStatus = 0;
    QString output;      // for the standard output
    QString errors;      // for the standard error
    StartOptions options;
    ExportRequest exportRequest; // with options.file, when out is set: no window at all
    QStringList toolkitArguments; // the program name and the toolkit's own options, for QApplication
};

// Exit statuses besides 0.
constexpr int kExitFileError = 1; // --export: FILE could not be read or OUT not written
constexpr int kExitBadCommandLine = 2;

struct OptionRow {
    QStringList names;   // short and long names without dashes, as "h", "help"
    QString valueName;   // empty for a switch, else the option takes a value
    QString japanese;    // its line in the help, in Japanese and in English
    QString english;
    // Takes the option (and its value) into the command line; gives an error text for a bad
    // value, else an empty one.
    QString (*take)(CommandLine& line, const QString& value);
};

// Every option, in the order of the help.
std::span<const OptionRow> CommandLineOptions();

// arguments[0] is the program as it was started.
CommandLine ReadCommandLine(const QStringList& arguments);

QString HelpText();
QString VersionText();

// The command line as the system passed it.
QStringList ArgumentsOf(int argc, char** argv);

// An argc/argv pair for QApplication that lives as long as this object.
class ArgumentVector {
public:
    explicit ArgumentVector(const QStringList& arguments);
    int& argc() { return argc_; }
    char** argv() { return pointers_.data(); }

private:
    std::vector<QByteArray> bytes_;
    std::vector<char*> pointers_;
    int argc_ = 0;
};
