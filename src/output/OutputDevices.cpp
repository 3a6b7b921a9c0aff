// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/OutputDevices.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgGenerator>

#include <utility>

namespace output {

namespace {

constexpr double kPixelsPerInch = 96.0;
constexpr double kPointsPerInch = 72.0;
const QString kProgramName = QStringLiteral("フィグラン");
// The print dialog's entry that prints into a PDF file.
const QString kPdfEntry = QStringLiteral("PDFとして印刷");

// Paints one page on a printer or PDF writer made ready, of that resolution; false when the
// device would not start.
bool PrintPage(QPagedPaintDevice& device, int resolution, const PageRoutine& paint)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRectF page = device.pageLayout().paintRectPixels(resolution);
    paint(painter, QRectF(QPointF(0, 0), page.size()), resolution);
    return painter.end();
}

// The page that the printer would write into a PDF file, made in memory into out instead: the
// printer's own file writing ignores a failed write.
bool PrintPdfLike(const QPrinter& printer, QIODevice& out, const PageRoutine& paint)
{
    QPdfWriter pdf(&out);
    pdf.setResolution(printer.resolution());
    pdf.setTitle(printer.docName());
    pdf.setCreator(printer.creator());
    pdf.setPageLayout(printer.pageLayout());
    return PrintPage(pdf, printer.resolution(), paint);
}

constexpr double kMillimetresPerInch = 25.4;

// Paints the sheets on a device whose painter starts at the paper's corner; newPage starts the
// next sheet.
bool PaintSheets(QPaintDevice& device, double dotsPerInch, bool landscape, int pages, const SheetRoutine& paint,
                 const std::function<bool()>& newPage)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(dotsPerInch / kMillimetresPerInch, dotsPerInch / kMillimetresPerInch);
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !newPage()) {
            painter.end();
            return false;
        }
        paint(painter, landscape, page);
    }
    return painter.end();
}

void PrepareA4(QPrinter& printer, const QString& title, bool landscape)
{
    printer.setDocName(title);
    printer.setCreator(kProgramName);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setFullPage(false);
}

// Shows the entry for a PDF file under the program's own name, and in Japanese the few texts
// the toolkit's translations leave in English. The dialog adds the entry only as it is shown, so
// the names are given then.
class PdfEntryNamer final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            const QString asQtSays = QCoreApplication::translate("QPrintDialog", "Print to File (PDF)");
            for (QComboBox* box : watched->findChildren<QComboBox*>()) {
                for (int i = 0; i < box->count(); ++i) {
                    if (box->itemText(i) == asQtSays)
                        box->setItemText(i, kPdfEntry);
                }
            }
            for (const auto& [english, japanese] : kUntranslated) {
                const QString from = QString::fromUtf8(english);
                const QString to = QString::fromUtf8(japanese);
                for (QAbstractButton* button : watched->findChildren<QAbstractButton*>())
                    if (button->text() == from)
                        button->setText(to);
                for (QGroupBox* group : watched->findChildren<QGroupBox*>())
                    if (group->title() == from)
                        group->setTitle(to);
            }
        }
        return false;
    }

private:
    static constexpr std::pair<const char*, const char*> kUntranslated[] = {
        {"Double Sided Printing", "両面印刷"},
        {"Off", "しない"},
        {"Long side binding", "長辺とじ"},
        {"Short side binding", "短辺とじ"},
        {"Pages", "ページ指定"},
    };
};

class ToolkitDevices final : public Devices {
public:
    bool WriteSvg(QIODevice& out, QSize size, const QString& title, const PictureRoutine& paint) override
    {
        QSvgGenerator svg;
        svg.setOutputDevice(&out);
        svg.setResolution(static_cast<int>(kPixelsPerInch));
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(title);
        svg.setDescription(kProgramName);
        QPainter painter;
        if (!painter.begin(&svg))
            return false;
        paint(painter);
        return painter.end();
    }

    bool WritePdf(QIODevice& out, QSize size, const QString& title, const PictureRoutine& paint) override
    {
        // One pixel to the point: a PDF page measures whole points, and so the page is exactly
        // the picture.
        QPdfWriter pdf(&out);
        pdf.setResolution(static_cast<int>(kPointsPerInch));
        pdf.setTitle(title);
        pdf.setCreator(kProgramName);
        pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(size), QPageSize::Point, QString(), QPageSize::ExactMatch),
                                      QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&pdf))
            return false;
        paint(painter);
        return painter.end();
    }

    bool WritePrintedPdf(QIODevice& out, const QString& title, bool landscape, const PageRoutine& paint) override
    {
        QPrinter printer(QPrinter::HighResolution);
        PrepareA4(printer, title, landscape);
        printer.setOutputFormat(QPrinter::PdfFormat);
        return PrintPdfLike(printer, out, paint);
    }

    bool WriteSheetPdf(QIODevice& out, const QString& title, bool landscape, int pages,
                       const SheetRoutine& paint) override
    {
        QPdfWriter pdf(&out);
        pdf.setResolution(kSheetResolution);
        pdf.setTitle(title);
        pdf.setCreator(kProgramName);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        pdf.setPageMargins(QMarginsF());
        return PaintSheets(pdf, kSheetResolution, landscape, pages, paint, [&pdf] { return pdf.newPage(); });
    }

    PrintResult PrintSheet(QWidget* parent, const QString& title, bool landscape, QWidget* choices,
                           const SheetRoutine& paint, PrintFile& file) override
    {
        QPrinter printer(QPrinter::HighResolution);
        PrepareA4(printer, title, landscape);
        // The sheet keeps margins of its own, wider than a printer's.
        printer.setFullPage(true);
        QPrintDialog dialog(&printer, parent);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        if (choices)
            dialog.setOptionTabs({choices});
        PdfEntryNamer namer;
        dialog.installEventFilter(&namer);
        const int accepted = dialog.exec();
        if (choices)
            choices->setParent(nullptr); // the caller's, not the dialog's
        if (accepted != QDialog::Accepted)
            return PrintResult::Cancelled;
        const bool turned = printer.pageLayout().orientation() == QPageLayout::Landscape;
        if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
            file.path = printer.outputFileName();
            QBuffer buffer(&file.bytes);
            buffer.open(QIODevice::WriteOnly);
            return WriteSheetPdf(buffer, title, turned, 1, paint) ? PrintResult::ToFile : PrintResult::Failed;
        }
        return PaintSheets(printer, printer.resolution(), turned, 1, paint, [] { return true; }) ? PrintResult::Printed
                                                                                                 : PrintResult::Failed;
    }

private:
    static constexpr int kSheetResolution = 1200;
};

} // namespace

} // namespace output

extern "C" Q_DECL_EXPORT output::Devices* FiguranOutputDevices()
{
    static output::ToolkitDevices devices;
    return &devices;
}
