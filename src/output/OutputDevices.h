// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The paint devices that need the heavy parts of the toolkit: the SVG generator (QtSvg), the
// printer and its dialog (QtPrintSupport, which brings CUPS and many libraries with it), and the
// PDF writer beside them. They live in a module of their own, beside the program, that the
// program loads at the first export, print or copy (windows/OutputModule.h), so that starting
// the program loads none of that. The program paints; the module only makes the devices.
#include <QByteArray>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>

class QIODevice;
class QPainter;
class QWidget;

namespace output {

// Paints a picture in logical pixels from the painter's origin.
using PictureRoutine = std::function<void(QPainter& painter)>;
// Paints one page: page is the printable area in the painter's units (its top-left corner at
// the origin), dotsPerInch the device's resolution in those units.
using PageRoutine = std::function<void(QPainter& painter, const QRectF& page, double dotsPerInch)>;
// Paints sheet number page (from 0) of paper in millimetres from its top-left corner; landscape
// says how the sheet lies (the print dialog may have turned it).
using SheetRoutine = std::function<void(QPainter& painter, bool landscape, int page)>;

// ToFile: the user chose to print into a PDF file; the page was made in memory, and the caller
// saves it (safely, keeping an old file on failure), for the printer writes unchecked.
enum class PrintResult { Printed, Cancelled, Failed, ToFile };

// The PDF file that the print dialog asked for: its path and its bytes.
struct PrintFile {
    QString path;
    QByteArray bytes;
};

class Devices {
public:
    virtual ~Devices() = default;

    // An SVG document of size logical pixels written to out; false when nothing could be written.
    virtual bool WriteSvg(QIODevice& out, QSize size, const QString& title, const PictureRoutine& paint) = 0;
    // A PDF of one page of size logical pixels, one pixel to the point, written to out.
    virtual bool WritePdf(QIODevice& out, QSize size, const QString& title, const PictureRoutine& paint) = 0;
    // One A4 page as the printer makes it, as a PDF written to out, without a dialog.
    virtual bool WritePrintedPdf(QIODevice& out, const QString& title, bool landscape, const PageRoutine& paint) = 0;

    // A worksheet: pages A4 sheets without margins (the sheets keep their own), written to out as
    // a PDF.
    virtual bool WriteSheetPdf(QIODevice& out, const QString& title, bool landscape, int pages,
                               const SheetRoutine& paint) = 0;
    // The system print dialog for one A4 sheet, its orientation preset, with the widget choices
    // (may be null) as a tab of its options; paints the sheet (page 0) when accepted. Its entry
    // for a PDF file reads 「PDFとして印刷」: a sheet printed into a PDF file goes into file,
    // nothing is written, and the result is ToFile.
    virtual PrintResult PrintSheet(QWidget* parent, const QString& title, bool landscape, QWidget* choices,
                                   const SheetRoutine& paint, PrintFile& file) = 0;

protected:
    Devices() = default;
    Devices(const Devices&) = default;
    Devices& operator=(const Devices&) = default;
};

// The module's one entry point, looked up by this name.
inline constexpr char kFactoryName[] = "FiguranOutputDevices";
using Factory = Devices* (*)();

} // namespace output

extern "C" {
// The devices; the same object for the whole run.
output::Devices* FiguranOutputDevices();
}
