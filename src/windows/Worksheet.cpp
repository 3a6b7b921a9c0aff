// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Worksheet.h"

#include "core/model/Messages.h"
#include "platform/core/QtText.h"
#include "platform/ui/MsgBox.h"
#include "windows/OutputModule.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QSaveFile>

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

} // namespace

bool WritePictureFile(const Picture& picture, const QString& path, PictureFormat format, int scale, QString* why)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (why)
            *why = file.errorString();
        return false;
    }
    // Flushed here: a write error of the last buffered part would not stop the commit.
    if (!WriteContent(file, picture, format, scale, why) || !file.flush() || file.error() != QFileDevice::NoError) {
        if (why && why->isEmpty())
            *why = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (why)
            *why = file.errorString();
        return false;
    }
    return true;
}

bool PrintPictureToPdf(const QString& path, const Picture& picture, const TextTable& table, bool landscape)
{
    output::Devices* devices = OutputDevices();
    return devices && devices->PrintToPdfFile(path, picture.name, landscape, PagePainting(picture, table));
}

void ExportPicture(QWidget& parent, const Picture& picture)
{
    const std::optional<ExportTarget> target = AskExportTarget(parent, picture.name);
    if (!target)
        return;
    if (target->format != PictureFormat::Png && !DevicesOrTell())
        return;
    if (!WritePictureFile(picture, target->path, target->format, target->scale))
        rt::MsgBox(target->path + ToQString(msg::kPictureNotSaved), rt::MbExclamation, ToQString(msg::kTitleConfirm));
}

void PrintPicture(QWidget& parent, const Picture& picture, const TableProvider& table)
{
    output::Devices* devices = DevicesOrTell();
    if (!devices)
        return;
    const TextTable rows = table ? table() : TextTable();
    if (devices->Print(&parent, picture.name, PagePainting(picture, rows)) == output::PrintResult::Failed)
        rt::MsgBox(ToQString(msg::kNotPrinted), rt::MbExclamation, ToQString(msg::kTitleConfirm));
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
