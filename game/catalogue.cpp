// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue.h"

#include "encodings/cp1257.h"
#include "game/career_rules.h"

#include <array>
#include <cstddef>
#include <optional>

namespace tumsvaldis {

namespace {

constexpr int kLinesPerRank = 10;
constexpr int kBlockEntries = 8;
constexpr int kRanks = kLastLevel;
static_assert(kCatalogueBounds.lines == kLinesPerRank * (kRanks - 1) + kBlockEntries);

// Reads lines into one of two buffers, the other holding the last line read, so that a read
// that fails leaves that line as it was. Lines passed over are kept as bytes only, and decoded only
// if a later read fails and repeats them.
class LineBuffer {
public:
    explicit LineBuffer(std::istream* input)
    {
        if (input != nullptr) {
            reader_.emplace(*input, kCatalogueBounds);
        }
    }

    void SkipNext()
    {
        if (reader_ && reader_->NextBytesInto(lines_.at(1 - last_))) {
            last_ = 1 - last_;
        }
    }

    std::string ReadNext()
    {
        SkipNext();
        return DecodeCp1257(lines_.at(last_));
    }

private:
    std::optional<LineReader> reader_;
    std::array<std::string, 2> lines_;
    std::size_t last_ = 0;
};

} // namespace

std::vector<std::string> ReadCatalogueBlock(FileStore& files, int level)
{
    const OpenedFile catalogue = files.OpenForReading(kCatalogueFile);
    LineBuffer buffer(catalogue.stream.get());
    for (int skipped = 0; skipped < kLinesPerRank * (level - 1); ++skipped) {
        buffer.SkipNext();
    }
    std::vector<std::string> block;
    block.reserve(kBlockEntries);
    for (int entry = 0; entry < kBlockEntries; ++entry) {
        block.push_back(buffer.ReadNext());
    }
    return block;
}

} // namespace tumsvaldis
