// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/ExportDialog.h"

#include "core/model/Messages.h"
#include "platform/core/QtText.h"
#include "platform/ui/MsgBox.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// Asks for the path, type and scale of an exported picture. The table kFormats ties each type to
// its suffix and filter text, and the lookups in both directions go through it. AskExportTarget
// sets up one file dialog, adds the scale row and shows it again until a target is settled or the
// user cancels. A known extension in the name outranks the chosen filter.
const QString kTitle = QStringLiteral("画像として保存");
const QString kScaleLabel = QStringLiteral("倍率（PNG）:");
const QString kScaleItem = QStringLiteral("%1 倍");
const QString kCrLf = QStringLiteral("\r\n");

struct FormatRow {
    PictureFormat format;
    const char* suffix;
    const char16_t* filter;
};
// The filter texts are also the keys by which FormatOfFilter recognises a choice. PNG stays first:
// RowOf falls back on this row, and the proposed name ends in .png.
const FormatRow kFormats[] = {
    {PictureFormat::Png, ".png", u"PNG 画像 (*.png)"},
    {PictureFormat::Svg, ".svg", u"SVG 画像 (*.svg)"},
    {PictureFormat::Pdf, ".pdf", u"PDF 文書 (*.pdf)"},
};

const FormatRow& RowOf(PictureFormat format)
{
    for (const FormatRow& row : kFormats) {
        if (row.format == format)
            return row;
    }
    return kFormats[0];
}

std::optional<PictureFormat> FormatOfFilter(const QString& filter)
{
    for (const FormatRow& row : kFormats) {
        if (filter == QString::fromUtf16(row.filter))
            return row.format;
    }
    return std::nullopt;
}

// Characters that no file name may hold on the systems the pupils' files travel to.
QString FileNameOf(const QString& name)
{
    // For example " 3/4: a " becomes "3_4_ a"; a blank name becomes "figuran".
    QString cleaned = name.trimmed();
    for (QChar& c : cleaned) {
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.unicode() < 0x20)
            c = QLatin1Char('_');
    }
    return cleaned.isEmpty() ? QStringLiteral("figuran") : cleaned;
}

QString& LastFolder()
{
    // Lasts as long as the program runs and is not stored; empty until a first target has been
    // chosen.
    static QString folder;
    return folder;
}

// The scale choice, added below the dialog's own rows.
QComboBox* AddScaleChoice(QFileDialog& dialog)
{
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    // Without a grid there is no scale row, so callers must expect nullptr; the target then keeps
    // kDefaultScale.
    if (!grid)
        return nullptr;
    auto* choice = new QComboBox(&dialog);
    choice->setObjectName(QStringLiteral("scaleChoice"));
    for (int scale = kSmallestScale; scale <= kLargestScale; ++scale)
        choice->addItem(kScaleItem.arg(scale), scale);
    // Turns a scale into an index: 2 - 1 = 1, the second entry.
    choice->setCurrentIndex(kDefaultScale - kSmallestScale);
    auto* label = new QLabel(kScaleLabel, &dialog);
    label->setBuddy(choice);
    // Read once before adding, since the first addWidget makes the grid one row longer and would
    // part label and box.
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(choice, row, 1);
    return choice;
}

bool MayReplace(const QString& path)
{
    if (!QFileInfo::exists(path))
        return true;
    const QString ask = path + kCrLf + ToQString(msg::kOverwriteExists) + kCrLf + ToQString(msg::kOverwriteAsk);
    return rt::MsgBox(ask, rt::MbYesNo | rt::MbQuestion, ToQString(msg::kTitleConfirm)) == rt::IdYes;
}

} // namespace

std::optional<PictureFormat> FormatOfPath(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const FormatRow& row : kFormats) {
        // mid(1) drops the dot, as QFileInfo gives the suffix without it: "A.PNG" yields "png" and
        // matches ".png".
        if (QLatin1String(row.suffix).mid(1) == suffix)
            return row.format;
    }
    return std::nullopt;
}

QString SuffixOf(PictureFormat format)
{
    return QString::fromLatin1(RowOf(format).suffix);
}

std::optional<ExportTarget> AskExportTarget(QWidget& parent, const QString& name)
{
    QFileDialog dialog(&parent, kTitle);
    dialog.setObjectName(QStringLiteral("exportDialog"));
    // The toolkit's own dialog on every desktop: the scale choice needs its layout, and the
    // overwrite question is the program's.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const FormatRow& row : kFormats)
        filters << QString::fromUtf16(row.filter);
    dialog.setNameFilters(filters);
    dialog.setDirectory(LastFolder().isEmpty() ? QDir::homePath() : LastFolder());
    const QString base = FileNameOf(name);
    dialog.selectFile(base + SuffixOf(PictureFormat::Png));
    QComboBox* scale = AddScaleChoice(dialog);

    // Another type: the scale is for PNG only, and the proposed name follows the type.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, scale](const QString& filter) {
        const std::optional<PictureFormat> format = FormatOfFilter(filter);
        if (!format)
            return;
        if (scale)
            scale->setEnabled(*format == PictureFormat::Png);
        // The object name Qt gives its own name box; if it is not found, only the proposed name
        // stays as it was.
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // Only a known extension is exchanged: "a.b.png" becomes "a.b.svg", while "a.txt" is left
        // alone.
        if (edit && FormatOfPath(edit->text()))
            edit->setText(QFileInfo(edit->text()).completeBaseName() + SuffixOf(*format));
    });

    // The same dialog is shown each time, so a refused overwrite returns to it with the scale
    // still chosen.
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        ExportTarget target;
        target.path = dialog.selectedFiles().constFirst();
        // "fig.svg" is saved as SVG even under the PNG filter; "fig.v2" under the PDF filter
        // becomes "fig.v2.pdf".
        if (const std::optional<PictureFormat> byName = FormatOfPath(target.path)) {
            target.format = *byName;
        } else {
            target.format = FormatOfFilter(dialog.selectedNameFilter()).value_or(PictureFormat::Png);
            target.path += SuffixOf(target.format);
        }
        if (scale)
            target.scale = scale->currentData().toInt();
        // Remembered before the overwrite question, so the folder counts even when the answer is
        // no.
        LastFolder() = QFileInfo(target.path).absolutePath();
        // Asked about the final path: the suffix may just have been added, and the dialog's own
        // check would not have seen it.
        if (MayReplace(target.path))
            return target;
        // No: back to the dialog to choose another name.
    }
}
