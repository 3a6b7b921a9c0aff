// SPDX-License-Identifier: GPL-3.0-or-later
// The sequential reading statements (Line Input, Input # text and number fields, EOF) on
// arbitrary bytes, in an order the input chooses: every statement either reads something or
// raises a numbered error, and each one that succeeds takes at least one byte, so no loop over a
// file can spin forever; at the end every reading statement raises "input past end".
#include "FuzzSupport.h"

#include "core/runtime/ByteSource.h"
#include "core/runtime/RuntimeError.h"
#include "core/runtime/SeqReader.h"

#include <cmath>
#include <functional>
#include <string>

namespace {

bool RaisesInputPastEnd(const std::function<void()>& statement)
{
    try {
        statement();
    } catch (const rt::RuntimeError& error) {
        return error.number() == rt::ErrInputPastEnd;
    }
    return false;
}

} // namespace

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

    rt::MemorySource source(fuzz::Bytes(body, bodySize));
    rt::SeqReader file(source);
    size_t statements = 0;
    try {
        for (; !file.Eof(); ++statements) {
            fuzz::Require(statements <= bodySize, "a statement read nothing and the file never ended");
            switch (script[statements % scriptLength] % 4) {
            case 0:
                (void)file.LineInput();
                break;
            case 1: {
                const std::u16string field = file.InputString();
                fuzz::Require(field.size() <= bodySize, "a field longer than its file");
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
        fuzz::Require(RaisesInputPastEnd([&] { (void)file.LineInput(); }),
                      "Line Input at the end of the file did not raise error 62");
        fuzz::Require(RaisesInputPastEnd([&] { (void)file.InputString(); }),
                      "Input # at the end of the file did not raise error 62");
        fuzz::Require(RaisesInputPastEnd([&] { (void)file.InputNumberText(); }),
                      "a numeric Input # at the end of the file did not raise error 62");
        fuzz::Require(RaisesInputPastEnd([&] { (void)file.InputSingle(); }),
                      "a single Input # at the end of the file did not raise error 62");
        fuzz::Require(file.Eof(), "the end of the file did not stay the end");
    } catch (const rt::RuntimeError& error) {
        const int n = error.number();
        fuzz::Require(n == rt::ErrInputPastEnd || n == rt::ErrOverflow || n == rt::ErrDeviceIo,
                      "a statement raised an unexpected error");
    }
    return 0;
}
