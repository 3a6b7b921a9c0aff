// SPDX-License-Identifier: GPL-3.0-or-later
// The help-text reader on arbitrary bytes: the text it gives is the lines of the file, each
// followed by CR LF, and never more than the file can hold. (Files without an end, which stop at
// the limits, are tests/core/files/HostileInputTest.cpp's: each takes a megabyte or more.)
#include "FuzzSupport.h"

#include "core/files/HelpText.h"
#include "core/runtime/ByteSource.h"

#include <string>

namespace {

const std::u16string kPath = u"/fuzz/usage.txt";

bool EndsWithLineBreak(const std::u16string& text)
{
    return text.size() >= 2 && text.compare(text.size() - 2, 2, u"\r\n") == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes = fuzz::Bytes(data, size);
    rt::MemorySource source(bytes);
    const std::u16string text = ReadHelpText(source, kPath);
    if (size == 0)
        fuzz::Require(text.empty(), "an empty help file gave text");
    else
        fuzz::Require(EndsWithLineBreak(text), "the help text does not end with a line break");
    // One character per byte at most, and one CR LF per line (lines <= bytes).
    fuzz::Require(text.size() <= 3 * size, "the help text is longer than its file allows");
    return 0;
}
