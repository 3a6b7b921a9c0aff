// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/FileErrors.h"
#include "core/runtime/RuntimeError.h"
#include "platform/core/ErrnoNumbers.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace rt {

namespace {

constexpr char16_t kFirstRaw = 0xDC80;
constexpr char16_t kLastRaw = 0xDCFF;

// A low surrogate that follows no high one: a byte kept from a name that was not UTF-8.
bool IsRawByte(const QString& text, qsizetype at)
{
    const char16_t c = text[at].unicode();
    return c >= kFirstRaw && c <= kLastRaw && (at == 0 || !text[at - 1].isHighSurrogate());
}

// The length of the well-formed UTF-8 sequence at bytes[at], or 0.
qsizetype Utf8Length(const QByteArray& bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    unsigned char low = 0x80, high = 0xBF; // the second byte's range
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (at + length > bytes.size() || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    }
    return length;
}

} // namespace

QByteArray RawBytesOf(const QString& text)
{
    if (!HoldsRawBytes(text))
        return QFile::encodeName(text);
    QByteArray bytes;
    qsizetype from = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (!IsRawByte(text, at))
            continue;
        bytes += QFile::encodeName(text.mid(from, at - from));
        bytes += static_cast<char>(text[at].unicode() - 0xDC00);
        from = at + 1;
    }
    return bytes + QFile::encodeName(text.mid(from));
}

QByteArray NativePath(const QString& path)
{
    if (path.contains(QChar(u'\0')))
        throw RuntimeError(ErrBadFileName);
    return RawBytesOf(path);
}

QString PathFromNative(const QByteArray& bytes)
{
    QString text;
    qsizetype from = 0;
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype length = Utf8Length(bytes, at);
        if (length > 0) {
            at += length;
            continue;
        }
        text += QString::fromUtf8(bytes.mid(from, at - from));
        text += QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(bytes[at])));
        from = ++at;
    }
    return text + QString::fromUtf8(bytes.mid(from));
}

bool HoldsRawBytes(const QString& path)
{
    for (qsizetype at = 0; at < path.size(); ++at) {
        if (IsRawByte(path, at))
            return true;
    }
    return false;
}

namespace {

// The folder part of a path: "." for a bare name, "/" for a name in the root.
QByteArray ParentFolder(QByteArray path)
{
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    if (slash == 0)
        return QByteArrayLiteral("/");
    return path.left(slash);
}

} // namespace

int PathErrorNumber(int err, const QByteArray& nativePath)
{
    if (err != ENOENT)
        return ErrorNumberFromErrno(err);
    struct stat st {};
    const QByteArray folder = ParentFolder(nativePath);
    if (::stat(folder.constData(), &st) == 0 && S_ISDIR(st.st_mode))
        return ErrFileNotFound;
    return ErrPathNotFound;
}

RuntimeError PathError(int err, const QByteArray& nativePath)
{
    const int number = PathErrorNumber(err, nativePath);
    if (err == ENOENT)
        return RuntimeError(number, number == ErrFileNotFound ? FileReason::Missing : FileReason::NoFolder);
    return RuntimeError(number, ReasonFromErrno(err));
}

} // namespace rt
