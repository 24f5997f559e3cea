// SPDX-License-Identifier: GPL-3.0-or-later
#include "descriptor_stream.h"

#include <cerrno>
#include <system_error>

namespace tumsvaldis {

// Fills a fixed chunk from a descriptor whenever the stream runs out of characters, and closes the
// descriptor at the end.
DescriptorBuffer::DescriptorBuffer(SystemCalls& calls, int descriptor)
    : calls_(calls)
    , descriptor_(descriptor)
{ }

DescriptorBuffer::~DescriptorBuffer() { calls_.Close(descriptor_); }

DescriptorBuffer::int_type DescriptorBuffer::underflow()
{
    ssize_t count = 0;
    do {
        count = calls_.Read(descriptor_, chunk_.data(), chunk_.size());
    } while (count < 0 && errno == EINTR);
    if (count < 0) {
        throw std::system_error(errno, std::generic_category(), "read");
    }
    if (count == 0) {
        return traits_type::eof();
    }
    setg(chunk_.data(), chunk_.data(), chunk_.data() + count);
    // Converted through the traits so that a 0xFF byte is not mistaken for eof.
    return traits_type::to_int_type(chunk_.front());
}

DescriptorStream::DescriptorStream(SystemCalls& calls, int descriptor)
    : std::istream(nullptr)
    , buffer_(calls, descriptor)
{
    // The base is built before buffer_, so it starts with no buffer; setting it here also clears
    // the bad state that left.
    rdbuf(&buffer_);
}

} // namespace tumsvaldis
