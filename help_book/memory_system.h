// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

struct mspack_system;

namespace tumsvaldis::viewer {

// The files libmspack sees, all in memory and all bounded: whatever name it opens for reading is the
// archive's bytes, and whatever it opens for writing is one output that takes up to a set number
// of bytes (a write beyond fails). What it allocates is counted, and an allocation beyond the
// budget fails as when memory runs out.
class MemorySystem {
public:
    MemorySystem(std::string_view archive, std::size_t memoryBudget);
    MemorySystem(const MemorySystem&) = delete;
    MemorySystem& operator=(const MemorySystem&) = delete;
    ~MemorySystem();

    mspack_system* System();

    struct Bridge;

    // The system libmspack's calls use while this lives; every call into libmspack is made with one.
    class InUse {
    public:
        explicit InUse(MemorySystem& system);
        InUse(const InUse&) = delete;
        InUse& operator=(const InUse&) = delete;
        ~InUse();

    private:
        Bridge* previous_;
    };

    // Starts a new output that takes up to `largest` bytes.
    void StartOutput(std::size_t largest);
    // What was written since, as far as it was taken.
    std::string TakeOutput();

private:
    std::unique_ptr<Bridge> bridge_;
};

} // namespace tumsvaldis::viewer
