// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Worksheet.h"

#include "core/model/Messages.h"
#include "platform/core/QtText.h"
#include "platform/core/SaveFile.h"
#include "platform/ui/MsgBox.h"
#include "core/worksheet/WorksheetSvg.h"
#include "windows/OutputModule.h"
#include "windows/PrintChoices.h"
#include "windows/SheetPainting.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>

namespace {

const QString kSvgMime = QStringLiteral("image/svg+xml");
constexpr double kPngDotsPerInch = 96.0;
constexpr double kMillimetresPerInch = 25.4;
// The page of the picture and the table, printed on a whole sheet: the printer's margins and
// resolution it was made for.
constexpr double kPrintMargin = 10.0;
constexpr double kPrintDotsPerInch = 1200.0;

output::PictureRoutine Painting(const Picture& picture)
{
    return [&picture](QPainter& painter) { PaintPicture(painter, picture); };
}

output::PageRoutine PagePainting(const Picture& picture, const TextTable& table)
{
    return [&picture, &table](QPainter& painter, const QRectF& page, double dotsPerInch) {
        PaintPrintPage(painter, page, dotsPerInch, picture, table);
    };
}

// The module, or the box that says it is missing.
output::Devices* DevicesOrTell()
{
    QString failure;
    output::Devices* devices = OutputDevices(&failure);
    if (!devices)
        rt::MsgBox(ToQString(msg::kNoFilePrefix) + QStringLiteral(FIGURAN_OUTPUT_MODULE) + ToQString(msg::kNoFileSuffix),
                   rt::MbExclamation, ToQString(msg::kTitleConfirm));
    return devices;
}

bool WriteContent(QIODevice& out, const Picture& picture, PictureFormat format, int scale, QString* why)
{
    if (format == PictureFormat::Png) {
        // Encoded in memory first: the image writer loses memory when the device fails it.
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        if (!PictureImage(picture, scale).save(&png, "PNG"))
            return false;
        return out.write(png.data()) == png.data().size();
    }
    QString failure;
    output::Devices* devices = OutputDevices(&failure);
    if (!devices) {
        if (why)
            *why = failure;
        return false;
    }
    if (format == PictureFormat::Svg)
        return devices->WriteSvg(out, kPictureSize, picture.name, Painting(picture));
    return devices->WritePdf(out, kPictureSize, picture.name, Painting(picture));
}

// Whether the save was done; else why holds its reason in words.
bool Saved(const Outcome& outcome, QString* why)
{
    if (outcome.done())
        return true;
    if (why)
        *why = ToQString(ReasonText(outcome.reason, outcome.errorNumber));
    return false;
}

bool WriteSheetContent(QIODevice& out, const std::vector<WorksheetPage>& pages, const QString& title,
                       PictureFormat format, int scale, QString* why)
{
    if (format != PictureFormat::Pdf && pages.size() != 1) {
        if (why)
            *why = QStringLiteral("PNG and SVG hold one page");
        return false;
    }
    const WorksheetPage& page = pages.front();
    if (format == PictureFormat::Svg) {
        const std::string svg = WorksheetSvg(page, DesktopSvgFonts());
        return out.write(svg.data(), static_cast<qint64>(svg.size())) == static_cast<qint64>(svg.size());
    }
    if (format == PictureFormat::Png) {
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        if (!SheetImage(page, kPngDotsPerInch * scale).save(&png, "PNG"))
            return false;
        return out.write(png.data()) == png.data().size();
    }
    QString failure;
    output::Devices* devices = OutputDevices(&failure);
    if (!devices) {
        if (why)
            *why = failure;
        return false;
    }
    return devices->WriteSheetPdf(out, title, page.landscape(), static_cast<int>(pages.size()),
                                  [&pages](QPainter& painter, bool, int number) {
                                      PaintSheet(painter, pages[static_cast<size_t>(number)]);
                                  });
}

// Makes the file's bytes whole in memory through content, then saves them as a figure file is
// saved (rt::SaveFileBytes): the old file stays unless every byte of the new one was written, a
// device is written in place, and why gives the reason of a failure in words.
template <typename Content>
bool WriteSafely(const QString& path, QString* why, const Content& content)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!content(buffer))
        return false;
    return Saved(rt::SaveFileBytes(path, bytes), why);
}

// The text of a print that did not print, and the reason: a page for a PDF file that could not
// be saved (the old file kept) says which file and why.
void TellNotPrinted(output::PrintResult result, const output::PrintFile& file)
{
    QString why;
    if (result == output::PrintResult::ToFile) {
        const Outcome saved = rt::SaveFileBytes(file.path, file.bytes);
        if (saved.done())
            return;
        why = ToQString(msg::kCannotWritePrefix) + file.path + ToQString(msg::kCannotWriteSuffix) + QStringLiteral("\r\n") +
              ToQString(ReasonText(saved.reason, saved.errorNumber));
    } else if (result != output::PrintResult::Failed) {
        return;
    }
    rt::MsgBox(ToQString(msg::kNotPrinted) + (why.isEmpty() ? QString() : QStringLiteral("\r\n") + why), rt::MbExclamation,
               ToQString(msg::kTitleConfirm));
}

} // namespace

bool WriteWorksheetFile(const std::vector<WorksheetFigure>& figures, const WorksheetOptions& options,
                        const QString& path, PictureFormat format, int scale, QString* why)
{
    const std::vector<WorksheetPage> pages = ComposeDesktopWorksheet(figures, options);
    const QString title = !options.title.empty() ? ToQString(options.title)
                          : figures.empty()      ? QString()
                                                 : ToQString(figures.front().name);
    return WriteSafely(path, why, [&](QIODevice& out) { return WriteSheetContent(out, pages, title, format, scale, why); });
}

bool WritePictureFile(const Picture& picture, const QString& path, PictureFormat format, int scale, QString* why)
{
    return WriteSafely(path, why, [&](QIODevice& out) { return WriteContent(out, picture, format, scale, why); });
}

bool PrintPictureToPdf(const QString& path, const Picture& picture, const TextTable& table, bool landscape,
                       QString* why)
{
    output::Devices* devices = OutputDevices(why);
    if (!devices)
        return false;
    return WriteSafely(path, why, [&](QIODevice& out) {
        return devices->WritePrintedPdf(out, picture.name, landscape, PagePainting(picture, table));
    });
}

void ExportPicture(QWidget& parent, const Picture& picture)
{
    const std::optional<ExportTarget> target = AskExportTarget(parent, picture.name);
    if (!target)
        return;
    if (target->format != PictureFormat::Png && !DevicesOrTell())
        return;
    QString why;
    if (!WritePictureFile(picture, target->path, target->format, target->scale, &why))
        rt::MsgBox(PictureNotSavedText(target->path, why), rt::MbExclamation, ToQString(msg::kTitleConfirm));
}

QString PictureNotSavedText(const QString& path, const QString& why)
{
    QString text = path + ToQString(msg::kPictureNotSaved);
    if (!why.isEmpty())
        text += QStringLiteral("\r\n") + why;
    return text;
}

void PrintWorksheet(QWidget& parent, const WorksheetFigure& figure, int decimals, const Picture& picture,
                    const TableProvider& table)
{
    output::Devices* devices = DevicesOrTell();
    if (!devices)
        return;
    PrintChoices choices(picture.name);
    const auto paint = [&](QPainter& painter, bool landscape, int) {
        if (choices.worksheet()) {
            const std::vector<WorksheetPage> pages = ComposeDesktopWorksheet({figure}, choices.options(landscape, decimals));
            PaintSheet(painter, pages.front());
            return;
        }
        // The page of the picture and the table, inside margins a printer keeps, in its own units.
        const TextTable rows = table ? table() : TextTable();
        const double width = landscape ? kA4LongSide : kA4ShortSide;
        const double height = landscape ? kA4ShortSide : kA4LongSide;
        painter.save();
        painter.scale(kMillimetresPerInch / kPrintDotsPerInch, kMillimetresPerInch / kPrintDotsPerInch);
        const double toDots = kPrintDotsPerInch / kMillimetresPerInch;
        const QRectF page(kPrintMargin * toDots, kPrintMargin * toDots, (width - 2 * kPrintMargin) * toDots,
                          (height - 2 * kPrintMargin) * toDots);
        painter.translate(page.topLeft());
        PaintPrintPage(painter, QRectF(QPointF(0, 0), page.size()), kPrintDotsPerInch, picture, rows);
        painter.restore();
    };
    output::PrintFile file;
    TellNotPrinted(devices->PrintSheet(&parent, picture.name, false, &choices, paint, file), file);
}

void CopyPicture(const Picture& picture)
{
    auto* data = new QMimeData;
    data->setImageData(PictureImage(picture, kDefaultScale));
    if (output::Devices* devices = OutputDevices()) {
        QBuffer svg;
        svg.open(QIODevice::WriteOnly);
        if (devices->WriteSvg(svg, kPictureSize, picture.name, Painting(picture)))
            data->setData(kSvgMime, svg.data());
    }
    QGuiApplication::clipboard()->setMimeData(data);
}
