// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The export dialog: the toolkit's own file dialog (in Japanese once the toolkit's translations
// are loaded) with the types PNG, SVG and PDF and, for PNG, the scale.
#include <QString>
#include <optional>

class QWidget;

enum class PictureFormat { Png, Svg, Pdf };

inline constexpr int kSmallestScale = 1;
inline constexpr int kLargestScale = 4;
inline constexpr int kDefaultScale = 2;

// The type a file name asks for by its extension (any case), if any.
std::optional<PictureFormat> FormatOfPath(const QString& path);
// ".png", ".svg" or ".pdf".
QString SuffixOf(PictureFormat format);

struct ExportTarget {
    QString path;
    PictureFormat format = PictureFormat::Png;
    int scale = kDefaultScale; // PNG only
};

// Asks where to save the picture, proposing name in the folder used last (the home folder at
// first). A name without a known extension gets the chosen type's. An existing file is
// replaced only when the user says yes to the program's question. Nothing when cancelled.
std::optional<ExportTarget> AskExportTarget(QWidget& parent, const QString& name);
