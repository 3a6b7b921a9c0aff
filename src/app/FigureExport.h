// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `figuran --export OUT FILE`: a figure file drawn as the program shows it right after loading
// it, written as a picture, without any window. The application must exist (on the offscreen
// platform: no display is needed).
#include "app/CommandLine.h"

#include <QString>

struct ExportResult {
    int exitStatus = 0; // 0, or kExitFileError
    QString errors;     // for the standard error: the texts of the boxes the program would show
};

// Reads file as LOAD reads it (its messages when it cannot), draws it with the start-up settings
// and the request's options, the panel showing the file's name (or the request's title), and
// writes request.out: the picture, or with request.worksheet an A4 worksheet of the figure and
// those of request.moreFiles, four to a page. On any failure nothing is written.
ExportResult ExportFigureFile(const ExportRequest& request, const QString& file);
