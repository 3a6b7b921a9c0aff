#pragma once
// The checks and messages shared by everything that touches a file.
#include <QString>
#include <cstdint>

// 1 exists and readable; 0 missing (nothing shown); -1 other failure (told to the user).
// errorNumber receives the run-time error met (0 on success).
int16_t ProbeFile(const QString& path, int* errorNumber = nullptr);
// "ファイル" + path + "がありません", style 0, the program's title.
void ShowNoFile(const QString& path);
// The folder followed by "/", unless it already ends in one.
QString WithSeparator(const QString& folder);
