// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The CP932 (Shift-JIS, Windows) code page. Byte 0x5C is a backslash, 0x7E a tilde.
#include <QByteArray>
#include <QString>

namespace rt {

// Bytes that are not CP932 become U+FFFD.
QString DecodeCp932(const QByteArray& bytes);
// Characters that CP932 cannot hold become "?".
QByteArray EncodeCp932(const QString& text);

} // namespace rt
