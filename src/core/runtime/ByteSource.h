// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the sequential reader takes its bytes from: a file on the desktop, bytes in memory in
// the browser and in the tests.
#include <cstddef>
#include <string_view>

namespace rt {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Copies the next bytes, at most size of them, to buffer and returns how many; 0 only at
    // the end. A failure raises RuntimeError with its classic number.
    virtual size_t Read(char* buffer, size_t size) = 0;
};

// The bytes of a string_view, which must outlive the source.
class MemorySource : public ByteSource {
public:
    explicit MemorySource(std::string_view bytes) : rest_(bytes) {}
    size_t Read(char* buffer, size_t size) override;

private:
    std::string_view rest_;
};

} // namespace rt
