#pragma once
// The program's pictograms and icon, drawn from SVGs in the resources.
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// The pictogram stretched to size (logical pixels), rendered at the device pixel ratio.
QPixmap SvgPixmap(const QString& resource, QSize size, qreal devicePixelRatio = 1.0);
// The program's icon, for the window frames and the main window's picture.
QIcon ProgramIcon();
inline const QString kProgramIconResource = QStringLiteral(":/icons/figuran.svg");
