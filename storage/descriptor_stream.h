// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/system_calls.h"

#include <array>
#include <istream>
#include <streambuf>

namespace tumsvaldis {

// Reads an open file descriptor through the system calls, and closes it when destroyed.
// An interrupted read is repeated; any other failed read throws std::system_error, which an
// istream reading through the buffer turns into its bad() state.
class DescriptorBuffer final : public std::streambuf {
public:
    DescriptorBuffer(SystemCalls& calls, int descriptor);
    DescriptorBuffer(const DescriptorBuffer&) = delete;
    DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;
    DescriptorBuffer(DescriptorBuffer&&) = delete;
    DescriptorBuffer& operator=(DescriptorBuffer&&) = delete;
    ~DescriptorBuffer() override;

protected:
    int_type underflow() override;

private:
    static constexpr std::size_t kChunk = 4096;

    SystemCalls& calls_;
    int descriptor_;
    std::array<char, kChunk> chunk_ {};
};

// An input stream that owns its descriptor.
class DescriptorStream final : public std::istream {
public:
    DescriptorStream(SystemCalls& calls, int descriptor);

private:
    DescriptorBuffer buffer_;
};

} // namespace tumsvaldis
