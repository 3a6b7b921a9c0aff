// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core's text (UTF-16 in std::u16string) and the toolkit's meet here: both hold UTF-16
// units, so a conversion is a copy of the same units. So do their bytes (std::string and
// QByteArray).
#include <QByteArray>
#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

inline QString ToQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::u16string ToUtf16(QStringView text)
{
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size()));
}

inline QByteArray ToQByteArray(std::string_view bytes)
{
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The bytes of the array, without a copy: valid as long as the array is and stays unchanged.
inline std::string_view ToByteView(const QByteArray& bytes)
{
    return std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()));
}
