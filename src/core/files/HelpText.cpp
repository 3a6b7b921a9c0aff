// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/HelpText.h"

#include "core/model/Messages.h"
#include "core/runtime/RuntimeError.h"
#include "core/runtime/SeqReader.h"

// Gathers a help text line by line and turns a reader error into the missing-file text, so the
// caller gets something to show either way.
std::u16string ReadHelpText(rt::ByteSource& source, const std::u16string& path)
{
    try {
        rt::SeqReader file(source);
        std::u16string text;
        // The size is tested before a line is added, so the result can pass the limit by the rest
        // of that line and its CR LF.
        while (!file.Eof() && text.size() < kMaxHelpTextChars)
            text += file.LineInput() + u"\r\n";
        return text;
    } catch (const rt::RuntimeError&) {
        // Lines gathered before the error are dropped with the local text.
        return HelpMissingText(path);
    }
}

std::u16string HelpMissingText(const std::u16string& path)
{
    return path + std::u16string(msg::kHelpMissingSuffix);
}
