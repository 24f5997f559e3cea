// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/catalogue.h"
#include "session/data_files.h"
#include "storage/directory_store.h"
#include "tests/support/memory_store.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace tumsvaldis {
namespace {

using Block = std::vector<std::string>;

std::string Line(int number)
{
    std::string line = "L";
    line += std::to_string(number);
    return line;
}

// A catalogue whose line n reads "Ln".
std::string Catalogue(int lineCount)
{
    std::string bytes;
    for (int number = 1; number <= lineCount; ++number) {
        bytes += Line(number) + "\r\n";
    }
    return bytes;
}

// Both ends are included, so Lines(11, 18) holds eight texts; a last number below the first gives
// an empty block.
Block Lines(int first, int last)
{
    Block lines;
    for (int number = first; number <= last; ++number) {
        lines.push_back(Line(number));
    }
    return lines;
}

Block Repeated(const std::string& text, std::size_t count)
{
    Block block;
    block.assign(count, text);
    return block;
}

// The first block is taken by value, so the texts are added to a copy and the caller's block stays
// as it was.
Block Joined(Block first, const Block& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Each call fills a new store, so nothing read for one rank can carry over to the next.
Block ReadFrom(const std::string& catalogue, int level)
{
    testing::MemoryStore files;
    files.files[kCatalogueFile] = catalogue;
    return ReadCatalogueBlock(files, level);
}

struct BlockCase {
    // Becomes part of the test's name, so it must be unique in the suite and made of letters and
    // digits.
    std::string label;
    std::string catalogue;
    int level;
    Block expected;
};

void PrintTo(const BlockCase& testCase, std::ostream* out) { *out << testCase.label; }

class CatalogueBlock : public ::testing::TestWithParam<BlockCase> { };

TEST_P(CatalogueBlock, ReadsTheRankBlock)
{
    EXPECT_EQ(ReadFrom(GetParam().catalogue, GetParam().level), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Catalogues, CatalogueBlock,
    ::testing::Values(BlockCase {"FirstRank", Catalogue(98), 1, Lines(1, 8)},
        BlockCase {"SecondRank", Catalogue(98), 2, Lines(11, 18)},
        BlockCase {"LastRank", Catalogue(98), 10, Lines(91, 98)},
        BlockCase {"FullFileLastRank", Catalogue(100), 10, Lines(91, 98)},
        BlockCase {"BlockBeyondTheEnd", Catalogue(85), 10, Repeated(Line(85), 8)},
        BlockCase {"BlockBreaksOff", Catalogue(93), 10, Joined(Lines(91, 93), Repeated(Line(93), 5))},
        BlockCase {"EmptyFreeLinesBeforeTheEnd", Catalogue(88) + "\r\n\r\n", 10, Repeated("", 8)},
        BlockCase {"EmptyFile", "", 1, Repeated("", 8)},
        BlockCase {"EmptyFileLastRank", "", 10, Repeated("", 8)},
        BlockCase {"LinuxLineEnds", "Atmarozs\nA\nB\nC\nD\nE\nF\nG\n", 1,
            Block {"Atmarozs", "A", "B", "C", "D", "E", "F", "G"}},
        BlockCase {"LinesTakenWhole", " Zagt & b\xE7gt \r\n" + Catalogue(7), 1,
            Joined(Block {" Zagt & bēgt "}, Lines(1, 7))}),
    [](const auto& info) { return info.param.label; });

TEST(Catalogue, NinetyEightLinesServeEveryRankWithoutTheFreeLines)
{
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(ReadFrom(Catalogue(98), level), Lines(10 * level - 9, 10 * level - 2));
    }
}

TEST(Catalogue, MissingFileGivesEightEmptyTexts)
{
    testing::MemoryStore files;
    EXPECT_EQ(ReadCatalogueBlock(files, 4), Repeated("", 8));
    // The missing file is asked for once, not once for each of the eight texts.
    EXPECT_EQ(files.opens[kCatalogueFile], 1);
}

// Hands out one shared buffer, so a test can see how far it was read and that it was closed.
class WatchedStore final : public FileStore {
public:
    explicit WatchedStore(std::string bytes)
        : buffer_(std::move(bytes))
    { }

    OpenedFile OpenForReading(const std::string& /*name*/) override
    {
        // The stream works on the store's own buffer and flag, so both can still be checked after
        // the reader has destroyed the stream. The store must therefore outlive the streams it
        // hands out.
        return {{FileCondition::Readable, {}}, std::make_unique<WatchedStream>(buffer_, closed_)};
    }

    SaveResult Replace(const std::string& /*name*/, const std::string& /*bytes*/,
        const std::optional<FileSeen>& /*unlessChangedSince*/) override
    {
        return SaveResult::OtherFailure;
    }

    SaveResult Append(
        const std::string& /*name*/, const std::string& /*bytes*/, const FileSeen& /*seen*/) override
    {
        return SaveResult::OtherFailure;
    }

    // Moving by zero from the current place leaves the read position alone and returns it as a
    // count from the start of the buffer.
    std::streamoff BytesRead() { return buffer_.pubseekoff(0, std::ios_base::cur, std::ios_base::in); }

    bool Closed() const { return closed_; }

private:
    class WatchedStream final : public std::istream {
    public:
        WatchedStream(std::streambuf& buffer, bool& closed)
            : std::istream(&buffer)
            , closed_(closed)
        { }

        WatchedStream(const WatchedStream&) = delete;
        WatchedStream& operator=(const WatchedStream&) = delete;
        WatchedStream(WatchedStream&&) = delete;
        WatchedStream& operator=(WatchedStream&&) = delete;

        // Destruction is what counts as closing. The flag is never set back, so a store can show
        // this for its first stream only.
        ~WatchedStream() override { closed_ = true; }

    private:
        bool& closed_;
    };

    std::stringbuf buffer_;
    bool closed_ = false;
};

TEST(Catalogue, StopsAfterTheBlockAndClosesTheFile)
{
    WatchedStore files(Catalogue(98) + "L99\r\nL100\r\n");
    EXPECT_EQ(ReadCatalogueBlock(files, 10), Lines(91, 98));
    EXPECT_EQ(files.BytesRead(), static_cast<std::streamoff>(Catalogue(98).size()));
    EXPECT_TRUE(files.Closed());
}

// The real system calls, counting the bytes read.
class CountingCalls final : public SystemCalls {
public:
    std::size_t bytesRead = 0;

    ssize_t Read(int descriptor, void* buffer, std::size_t size) override
    {
        const ssize_t count = SystemCalls::Read(descriptor, buffer, size);
        // A failed read returns -1, which would turn into a huge number as std::size_t, so it adds
        // nothing.
        bytesRead += count > 0 ? static_cast<std::size_t>(count) : 0;
        return count;
    }
};

using HugeCatalogue = testing::TemporaryFolder;

// A 2 GiB catalogue (a sparse file: five lines, then zero bytes without a line end) is read only
// as far as its bounds, at every rank, however often the rank changes.
TEST_F(HugeCatalogue, IsReadOnlyUpToItsBounds)
{
    WriteRaw(kCatalogueFile, Catalogue(5));
    // The first factor is an off_t because the product, 2^31, does not fit a 32-bit int.
    constexpr off_t kSize = off_t {2} * 1024 * 1024 * 1024;
    ASSERT_EQ(::truncate((folder_ / kCatalogueFile).c_str(), kSize), 0);
    CountingCalls calls;
    DirectoryStore files(folder_, WrittenDataFiles(), calls);
    // The file system's read size: the reader may take one read beyond what it keeps.
    constexpr std::size_t kOneRead = 4096;
    // The zero bytes form one line without an end, of which the reader keeps just this many.
    const std::string zeros(kCatalogueBounds.lineBytes, '\0');

    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        // The bound holds for one call, so the count starts again at each rank.
        calls.bytesRead = 0;
        const Block block = ReadCatalogueBlock(files, level);
        EXPECT_LE(calls.bytesRead, kCatalogueBounds.fileBytes + kOneRead);
        EXPECT_EQ(block, level == 1 ? Joined(Lines(1, 5), Repeated(zeros, 3)) : Repeated(zeros, 8));
    }
}

} // namespace
} // namespace tumsvaldis
