// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue.h"

#include "game/career_rules.h"

#include <optional>
#include <utility>

namespace tumsvaldis {

namespace {

constexpr int kLinesPerRank = 10;
constexpr int kBlockEntries = 8;
constexpr int kRanks = kLastLevel;
static_assert(kCatalogueBounds.lines == kLinesPerRank * (kRanks - 1) + kBlockEntries);

// Reads lines into one buffer; a read that fails leaves the buffer as it was.
class LineBuffer {
public:
    explicit LineBuffer(std::istream* input)
    {
        if (input != nullptr) {
            reader_.emplace(*input, kCatalogueBounds);
        }
    }

    const std::string& ReadNext()
    {
        if (reader_) {
            if (auto line = reader_->Next()) {
                line_ = std::move(*line);
            }
        }
        return line_;
    }

private:
    std::optional<LineReader> reader_;
    std::string line_;
};

} // namespace

std::vector<std::string> ReadCatalogueBlock(FileStore& files, int level)
{
    const OpenedFile catalogue = files.OpenForReading(kCatalogueFile);
    LineBuffer buffer(catalogue.stream.get());
    for (int skipped = 0; skipped < kLinesPerRank * (level - 1); ++skipped) {
        buffer.ReadNext();
    }
    std::vector<std::string> block;
    block.reserve(kBlockEntries);
    for (int entry = 0; entry < kBlockEntries; ++entry) {
        block.push_back(buffer.ReadNext());
    }
    return block;
}

} // namespace tumsvaldis
