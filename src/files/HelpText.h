#pragma once
// The help texts beside the program.
#include <QString>

// The whole text of fileName in programFolder, every line followed by CR LF; on a failure
// the path followed by "がありません。".
QString ReadHelpText(const QString& programFolder, const QString& fileName);
