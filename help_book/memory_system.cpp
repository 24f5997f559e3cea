// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory_system.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mspack.h>

namespace tumsvaldis::viewer {

// What the calls of libmspack work on.
struct MemorySystem::Bridge {
    mspack_system system {};
    std::string_view archive;
    std::size_t budget = 0;
    std::size_t allocated = 0;
    std::string output;
    std::size_t largestOutput = 0;
};

namespace {

using Bridge = MemorySystem::Bridge;

// An open file: the archive read from a position, or the output.
struct MemoryFile {
    Bridge* bridge = nullptr;
    bool output = false;
    std::size_t at = 0;
};

// Each allocation keeps in front of it whose budget it counts against and its size, for freeing, which
// libmspack asks for with the block alone.
struct BlockHeader {
    Bridge* bridge;
    std::size_t size;
};
constexpr std::size_t kHeaderSize = alignof(std::max_align_t);
static_assert(sizeof(BlockHeader) <= kHeaderSize);

// libmspack hands to its allocations a copy of the system it was given, not the system itself, so
// the calls find their bridge here, set while ChmArchive calls into libmspack.
thread_local Bridge* active = nullptr; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
// libmspack's file handle is opaque to it; the system's own calls alone make and take them.
MemoryFile& FileOf(mspack_file* file)
{
    return *reinterpret_cast<MemoryFile*>(file); // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
}

mspack_file* Open(mspack_system* /*self*/, const char* /*name*/, int mode)
{
    if (active == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<mspack_file*>( // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
        new MemoryFile {active, mode != MSPACK_SYS_OPEN_READ});
}

void Close(mspack_file* file) { delete &FileOf(file); }

int Read(mspack_file* file, void* buffer, int bytes)
{
    MemoryFile& from = FileOf(file);
    if (from.output || bytes < 0) {
        return -1;
    }
    const std::string_view archive = from.bridge->archive;
    const std::size_t count = std::min(static_cast<std::size_t>(bytes), archive.size() - from.at);
    std::memcpy(buffer, archive.data() + from.at, count);
    from.at += count;
    return static_cast<int>(count);
}

int Write(mspack_file* file, void* buffer, int bytes)
{
    const MemoryFile& to = FileOf(file);
    std::string& output = to.bridge->output;
    if (!to.output || bytes < 0
        || static_cast<std::size_t>(bytes) > to.bridge->largestOutput - output.size()) {
        return -1;
    }
    output.append(static_cast<const char*>(buffer), static_cast<std::size_t>(bytes));
    return bytes;
}

// Only the archive is read with a position, and no position lies outside it.
int Seek(mspack_file* file, off_t offset, int mode)
{
    MemoryFile& in = FileOf(file);
    const auto size = static_cast<off_t>(in.bridge->archive.size());
    const off_t base = mode == MSPACK_SYS_SEEK_START ? 0
        : mode == MSPACK_SYS_SEEK_CUR                ? static_cast<off_t>(in.at)
                                                     : size;
    if (in.output || offset > size || offset < -size || base + offset < 0 || base + offset > size) {
        return -1;
    }
    in.at = static_cast<std::size_t>(base + offset);
    return 0;
}

off_t Tell(mspack_file* file) { return static_cast<off_t>(FileOf(file).at); }

// libmspack's messages are for debugging; the reader tells what it left out in its own way.
void Message(mspack_file* /*file*/, const char* /*format*/, ...) { }

void* Allocate(mspack_system* /*self*/, std::size_t bytes)
{
    if (active == nullptr || bytes > active->budget - active->allocated) {
        return nullptr;
    }
    // A block with its header in front, freed by the block's address alone.
    auto* block = static_cast<unsigned char*>(
        std::malloc(kHeaderSize + bytes)); // NOLINT(cppcoreguidelines-no-malloc)
    if (block == nullptr) {
        return nullptr;
    }
    active->allocated += bytes;
    const BlockHeader header {active, bytes};
    std::memcpy(block, &header, sizeof header);
    return block + kHeaderSize;
}

void Free(void* memory)
{
    if (memory == nullptr) {
        return;
    }
    unsigned char* block = static_cast<unsigned char*>(memory) - kHeaderSize;
    BlockHeader header {};
    std::memcpy(&header, block, sizeof header);
    header.bridge->allocated -= header.size;
    std::free(block); // NOLINT(cppcoreguidelines-no-malloc)
}

void Copy(void* from, void* to, std::size_t bytes) { std::memmove(to, from, bytes); }

} // namespace

MemorySystem::MemorySystem(std::string_view archive, std::size_t memoryBudget)
    : bridge_(std::make_unique<Bridge>())
{
    bridge_->archive = archive;
    bridge_->budget = memoryBudget;
    mspack_system& system = bridge_->system;
    system.open = Open;
    system.close = Close;
    system.read = Read;
    system.write = Write;
    system.seek = Seek;
    system.tell = Tell;
    system.message = Message;
    system.alloc = Allocate;
    system.free = Free;
    system.copy = Copy;
    system.null_ptr = nullptr;
}

MemorySystem::~MemorySystem() = default;

mspack_system* MemorySystem::System() { return &bridge_->system; }

MemorySystem::InUse::InUse(MemorySystem& system)
    : previous_(active)
{
    active = system.bridge_.get();
}

MemorySystem::InUse::~InUse() { active = previous_; }

void MemorySystem::StartOutput(std::size_t largest)
{
    bridge_->output.clear();
    bridge_->largestOutput = largest;
}

std::string MemorySystem::TakeOutput() { return std::move(bridge_->output); }

} // namespace tumsvaldis::viewer
