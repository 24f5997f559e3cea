// SPDX-License-Identifier: GPL-3.0-or-later
// Help files made to harm the reader: entries claiming sizes no help has, files found by the fuzzer,
// and things that are no file at all. Each is read within the reader's bounds, without a fault, and
// what was left out is said.
#include "help_book/chm_archive.h"
#include "help_book/help_book.h"
#include "help_book/page_links.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <sys/stat.h>

namespace tumsvaldis::viewer {
namespace {

using testing::FileBytes;

// A help file's directory chunk: where its entries begin and end, and how many there are.
constexpr std::size_t kFirstChunk = 0xCC;
constexpr std::size_t kChunkSize = 0x1000;
constexpr std::size_t kEntries = kFirstChunk + 20;

std::uint64_t TakeNumber(const std::string& bytes, std::size_t& at)
{
    std::uint64_t number = 0;
    unsigned char byte = 0;
    do {
        byte = static_cast<unsigned char>(bytes.at(at++));
        number = (number << 7U) | (byte & 0x7FU);
    } while ((byte & 0x80U) != 0);
    return number;
}

std::string Number(std::uint64_t number)
{
    std::string encoded(1, static_cast<char>(number & 0x7FU));
    while ((number >>= 7U) != 0) {
        encoded.insert(encoded.begin(), static_cast<char>(0x80U | (number & 0x7FU)));
    }
    return encoded;
}

// The help file with the length its directory gives the named file changed; the chunk's free space
// takes the longer number.
std::string WithClaimedLength(std::string bytes, const std::string& name, std::uint64_t length)
{
    std::size_t at = kEntries;
    while (true) {
        const std::uint64_t nameLength = TakeNumber(bytes, at);
        const std::string entryName = bytes.substr(at, nameLength);
        at += nameLength;
        TakeNumber(bytes, at);
        TakeNumber(bytes, at);
        const std::size_t lengthAt = at;
        TakeNumber(bytes, at);
        if (entryName == name) {
            // The entry count at the chunk's end stays; the quick reference before it is not read.
            const std::size_t end = kFirstChunk + kChunkSize - 2;
            const std::string moved = Number(length) + bytes.substr(at, end - at);
            bytes.replace(lengthAt, end - lengthAt, moved.substr(0, end - lengthAt));
            return bytes;
        }
    }
}

class ClaimedLength : public ::testing::TestWithParam<std::uint64_t> { };

// 2^63 - 1, 4 GB, and a length past the compressed section's bound.
TEST_P(ClaimedLength, LeavesOutTheFileAndReadsTheRest)
{
    const HelpBook book(
        "tv.chm", WithClaimedLength(FileBytes(TUMSVALDIS_HELP_FILE), "/index.html", GetParam()));
    ASSERT_TRUE(book.IsOpen());
    EXPECT_EQ(book.PageHtml("/index.html"), std::nullopt);
    EXPECT_TRUE(
        book.PageHtml("/sezona.html").value_or("").find("Viena spēle ir viena sezona") != std::string::npos);
    EXPECT_TRUE(book.LeftOut());
}

INSTANTIATE_TEST_SUITE_P(Lengths, ClaimedLength,
    ::testing::Values(std::uint64_t {0x7FFF'FFFF'FFFF'FFFF}, std::uint64_t {0x1'0000'0000},
        std::uint64_t {ChmArchive::kLargestEntry + 1}));

class FoundByTheFuzzer : public ::testing::TestWithParam<std::string> { };

// Every topic of the contents leads to a page the file holds.
TEST_P(FoundByTheFuzzer, EveryTopicLeadsToAPageOfTheFile)
{
    const HelpBook book("tv.chm", FileBytes(std::string(TUMSVALDIS_HOSTILE_FILES) + "/" + GetParam()));
    for (const Topic& topic : book.Contents()) {
        if (!topic.page.empty()) {
            EXPECT_TRUE(book.Holds(ResolveLink("/", topic.page).value_or(PagePlace {}).path)) << topic.page;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, FoundByTheFuzzer, ::testing::Values("unreachable_page"));

class NotAFile : public testing::TemporaryFolder { };

// A FIFO would hold the reader until someone writes to it, and /dev/zero never ends.
TEST_F(NotAFile, IsNotReadAsAHelpFile)
{
    const std::string fifo = (folder_ / "tv.chm").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(HelpBook(fifo).IsOpen());
    EXPECT_FALSE(HelpBook("/dev/zero").IsOpen());
}

} // namespace
} // namespace tumsvaldis::viewer
