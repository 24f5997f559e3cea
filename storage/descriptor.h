// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/system_calls.h"

#include <utility>

namespace tumsvaldis {

// An open descriptor, closed through the system calls when this goes; or none.
class Descriptor {
public:
    Descriptor() = default;
    // Takes ownership of the descriptor. A negative result of a failed open may be passed in; it
    // is held as none and not closed.
    Descriptor(SystemCalls& calls, int descriptor)
        : calls_(&calls)
        , descriptor_(descriptor)
    { }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept
        : calls_(other.calls_)
        , descriptor_(std::exchange(other.descriptor_, -1))
    { }
    // Swapping leaves this object's former descriptor in other, whose destructor closes it; moving
    // onto itself changes nothing.
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        std::swap(calls_, other.calls_);
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~Descriptor()
    {
        // Also guards calls_, which is null in a default-made object.
        if (descriptor_ >= 0) {
            calls_->Close(descriptor_);
        }
    }

    int Get() const { return descriptor_; }

private:
    SystemCalls* calls_ = nullptr;
    int descriptor_ = -1;
};

} // namespace tumsvaldis
