// SPDX-License-Identifier: GPL-3.0-or-later
// The sequential-file statements (Line Input, Input # text and number fields, EOF) on arbitrary
// files, in an order the input chooses: every statement either reads something or raises a
// numbered error, and each one that succeeds takes at least one byte, so no loop over a file
// can spin forever.
#include "FuzzSupport.h"

#include "core/runtime/RuntimeError.h"
#include "platform/core/SeqFile.h"

#include <cmath>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // First byte: how many of the following bytes (1 to 8) are the statement script.
    const size_t scriptLength = 1 + (data[0] & 0x7);
    if (size < 1 + scriptLength)
        return 0;
    const uint8_t* script = data + 1;
    const uint8_t* body = script + scriptLength;
    const size_t bodySize = size - 1 - scriptLength;
    const QString path = fuzz::WriteInput(body, bodySize, QStringLiteral("入力.txt"));

    rt::SeqFile file;
    file.OpenInput(path);
    size_t statements = 0;
    try {
        for (; !file.Eof(); ++statements) {
            fuzz::Require(statements <= bodySize, "a statement read nothing and the file never ended");
            switch (script[statements % scriptLength] % 4) {
            case 0:
                (void)file.LineInput();
                break;
            case 1: {
                const QString field = file.InputString();
                fuzz::Require(field.size() <= static_cast<qsizetype>(bodySize), "a field longer than its file");
                break;
            }
            case 2:
                fuzz::Require(std::isfinite(file.InputNumber()), "a numeric field that is not finite");
                break;
            case 3:
                fuzz::Require(std::isfinite(file.InputSingle()), "a single field that is not finite");
                break;
            }
        }
        // At the end every reading statement raises "input past end".
        bool raised = false;
        try {
            (void)file.LineInput();
        } catch (const rt::RuntimeError& error) {
            raised = error.number() == rt::ErrInputPastEnd;
        }
        fuzz::Require(raised, "Line Input at the end of the file did not raise error 62");
    } catch (const rt::RuntimeError& error) {
        const int n = error.number();
        fuzz::Require(n == rt::ErrInputPastEnd || n == rt::ErrOverflow || n == rt::ErrDeviceIo,
                      "a statement raised an unexpected error");
    }
    file.Close();
    bool closed = false;
    try {
        file.Eof();
    } catch (const rt::RuntimeError& error) {
        closed = error.number() == rt::ErrBadFileNumber;
    }
    fuzz::Require(closed, "the file stayed open after Close");
    return 0;
}
