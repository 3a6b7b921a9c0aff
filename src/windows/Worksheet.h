// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Worksheets from the drawing: the picture exported to PNG, SVG or PDF, printed on one page,
// or copied to the clipboard. PNG and the clipboard image come from the surfaces' own pixel
// rules; SVG, PDF and the printer from one vector replay of the same lists, on devices that the
// output module makes.
#include "core/worksheet/WorksheetLayout.h"
#include "windows/ExportDialog.h"
#include "windows/Picture.h"
#include "windows/PrintPage.h"

#include <QString>
#include <vector>

class QWidget;

// Writes the picture to path in format (scale for PNG). An existing file is replaced only by a
// complete new one; on failure nothing has changed and why says what went wrong, in words.
bool WritePictureFile(const Picture& picture, const QString& path, PictureFormat format, int scale,
                      QString* why = nullptr);
// The printed page (picture and table) as a one-page A4 PDF at path, as the printer makes it,
// saved as WritePictureFile saves.
bool PrintPictureToPdf(const QString& path, const Picture& picture, const TextTable& table, bool landscape,
                       QString* why = nullptr);
// The box's text of a failed export: the path, "　画像を保存できませんでした" and the reason.
QString PictureNotSavedText(const QString& path, const QString& why);

// The worksheet of the figures, four to an A4 sheet, written to path in format: a PDF of every
// sheet, or of one sheet (no more than four figures) PNG at 96 x scale dots to the inch or the
// core's SVG document. As safe as WritePictureFile.
bool WriteWorksheetFile(const std::vector<WorksheetFigure>& figures, const WorksheetOptions& options,
                        const QString& path, PictureFormat format, int scale, QString* why = nullptr);

// The commands, with their dialogs and boxes.
// 画像として保存…: asks for a file, type and scale, then writes; a failure is told in a box.
void ExportPicture(QWidget& parent, const Picture& picture);
// 印刷…: the system print dialog with the worksheet's choices as its tab ワークシート
// (windows/PrintChoices.h), then the worksheet of figure with the table in decimals, or, when
// chosen, the page of the picture and the table of table() (windows/PrintPage.h).
void PrintWorksheet(QWidget& parent, const WorksheetFigure& figure, int decimals, const Picture& picture,
                    const TableProvider& table);
// 図をコピー: the picture on the clipboard as an image, and as SVG for those who take it.
void CopyPicture(const Picture& picture);
