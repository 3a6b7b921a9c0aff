// SPDX-License-Identifier: GPL-3.0-or-later
// The help-text reader on arbitrary bytes: the text it gives is the lines of the file, each
// followed by CR LF, and never more than the file can hold.
#include "FuzzSupport.h"

#include "files/HelpText.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::WriteInput(data, size, QStringLiteral("usage.txt"));
    const QString text = ReadHelpText(fuzz::ScratchFolder(), QStringLiteral("usage.txt"));
    if (size == 0)
        fuzz::Require(text.isEmpty(), "an empty help file gave text");
    else
        fuzz::Require(text.endsWith(QLatin1String("\r\n")), "the help text does not end with a line break");
    // One character per byte at most, and one CR LF per line (lines <= bytes).
    fuzz::Require(text.size() <= static_cast<qsizetype>(3 * size), "the help text is longer than its file allows");
    return 0;
}
