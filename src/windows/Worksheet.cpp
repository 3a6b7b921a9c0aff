// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Worksheet.h"

#include "core/model/Messages.h"
#include "platform/core/QtText.h"
#include "platform/core/SaveFile.h"
#include "platform/ui/MsgBox.h"
#include "windows/OutputModule.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>

namespace {

const QString kSvgMime = QStringLiteral("image/svg+xml");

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

} // namespace

bool WritePictureFile(const Picture& picture, const QString& path, PictureFormat format, int scale, QString* why)
{
    // Made whole in memory, then saved as a figure file is: the old file stays unless every
    // byte of the new one was written.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!WriteContent(buffer, picture, format, scale, why))
        return false;
    return Saved(rt::SaveFileBytes(path, bytes), why);
}

bool PrintPictureToPdf(const QString& path, const Picture& picture, const TextTable& table, bool landscape,
                       QString* why)
{
    output::Devices* devices = OutputDevices(why);
    if (!devices)
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!devices->WritePrintedPdf(buffer, picture.name, landscape, PagePainting(picture, table)))
        return false;
    return Saved(rt::SaveFileBytes(path, bytes), why);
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

void PrintPicture(QWidget& parent, const Picture& picture, const TableProvider& table)
{
    output::Devices* devices = DevicesOrTell();
    if (!devices)
        return;
    const TextTable rows = table ? table() : TextTable();
    output::PrintFile file;
    const output::PrintResult result = devices->Print(&parent, picture.name, PagePainting(picture, rows), file);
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

QString PictureNotSavedText(const QString& path, const QString& why)
{
    QString text = path + ToQString(msg::kPictureNotSaved);
    if (!why.isEmpty())
        text += QStringLiteral("\r\n") + why;
    return text;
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
