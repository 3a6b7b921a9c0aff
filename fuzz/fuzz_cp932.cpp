// SPDX-License-Identifier: GPL-3.0-or-later
// The CP932 code page on arbitrary bytes and arbitrary UTF-16: decoding never fails, and what
// was decoded encodes to bytes that decode to the same text (undecodable bytes become "?").
#include "FuzzSupport.h"

#include "platform/core/Cp932.h"

#include <QByteArray>
#include <QString>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = rt::DecodeCp932(bytes);
    fuzz::Require(text.size() <= bytes.size(), "more characters than bytes");

    const QByteArray encoded = rt::EncodeCp932(text);
    QString expected = text;
    expected.replace(QChar(0xFFFD), QLatin1Char('?'));
    fuzz::Require(rt::DecodeCp932(encoded) == expected, "decoded text does not survive encoding");

    // The same bytes taken as UTF-16 units, lone surrogates included: encoding must cope.
    QString units(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    for (qsizetype i = 0; i < units.size(); ++i)
        units[i] = QChar(static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8));
    const QByteArray fromUnits = rt::EncodeCp932(units);
    fuzz::Require(fromUnits.size() <= 2 * units.size(), "more than two bytes per character");
    return 0;
}
