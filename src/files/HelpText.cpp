// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/HelpText.h"

#include "files/FileChecks.h"
#include "model/Messages.h"
#include "core/runtime/RuntimeError.h"
#include "platform/core/SeqFile.h"

QString ReadHelpText(const QString& programFolder, const QString& fileName)
{
    const QString path = WithSeparator(programFolder) + fileName;
    rt::SeqFile file;
    try {
        file.OpenInput(path);
        QString text;
        while (!file.Eof() && text.size() < kMaxHelpTextChars)
            text += file.LineInput() + QStringLiteral("\r\n");
        file.Close();
        return text;
    } catch (const rt::RuntimeError&) {
        file.Close();
        return path + msg::kHelpMissingSuffix;
    }
}
