// SPDX-License-Identifier: GPL-3.0-or-later
#include "encodings/cp1257.h"
#include "encodings/utf8.h"
#include "game/catalogue.h"
#include "session/data_files.h"
#include "storage/directory_store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace tumsvaldis {
namespace {

// Checks the sample crime.dat of each language, first as raw bytes and then as text.
// CatalogueBytes loads the file, RawLines splits it, DecodedLines turns the lines into UTF-8, and
// BlockStart, Title and Crimes pick out the parts of a rank. These helpers do not use the game's
// reader, so the last parameterised test can compare that reader with them. BlockStart does not
// check its range, so tests that use it first assert that there are 100 lines.
constexpr int kRanks = 10;
// One title, seven crimes and two free lines.
constexpr int kLinesPerRank = 10;
constexpr int kCrimesPerRank = 7;
// Counted in characters, not bytes: ā is one here, though it takes two bytes in UTF-8.
constexpr std::size_t kLongestCrime = 38;

// The sample catalogue of one language: its folder in data/ and the titles of its lowest and top
// ranks.
struct SampleCase {
    const char* name;
    const char* folder;
    const char* lowestTitle;
    const char* topTitle;
};

void PrintTo(const SampleCase& param, std::ostream* out) { *out << param.name; }

// The folder is joined from two string literals, so the macro must expand to a literal as well.
const SampleCase kLatvian {"Latvian", TUMSVALDIS_DATA_DIR "/lv", "Atmarozs", "Tumsvaldis"};
const SampleCase kEnglish {"English", TUMSVALDIS_DATA_DIR "/en", "Street Punk", "Tumsvaldis"};

std::string CatalogueBytes(const SampleCase& sample)
{
    // Binary mode keeps CR LF as it is on every platform. A file that cannot be opened gives an
    // empty string, not an error.
    std::ifstream input(std::string(sample.folder) + "/crime.dat", std::ios::binary);
    return {std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
}

// The file's lines as bytes, split at CR LF only, so any other line end stays inside a line.
std::vector<std::string> RawLines(const SampleCase& sample)
{
    const std::string bytes = CatalogueBytes(sample);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Two line ends in a row give an empty line, which must be kept because the free lines count
    // towards the places of later ranks.
    for (std::size_t end = bytes.find("\r\n"); end != std::string::npos; end = bytes.find("\r\n", start)) {
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    // A rest without a line end is a line too, but nothing is added after a final CR LF: "a\r\nb"
    // and "a\r\nb\r\n" both give two lines.
    if (start != bytes.size()) {
        lines.push_back(bytes.substr(start));
    }
    return lines;
}

std::vector<std::string> DecodedLines(const SampleCase& sample)
{
    std::vector<std::string> lines;
    for (const std::string& raw : RawLines(sample)) {
        lines.push_back(DecodeCp1257(raw));
    }
    return lines;
}

using Lines = std::vector<std::string>;

// Rank 1 starts at index 0 and rank 10 at index 90. The iterator points into the given lines,
// which must stay alive and unchanged while it is used.
Lines::const_iterator BlockStart(const Lines& lines, int rank)
{
    return lines.begin() + std::ptrdiff_t {kLinesPerRank} * (rank - 1);
}

std::string Title(const Lines& lines, int rank) { return *BlockStart(lines, rank); }

// Starts one line after the title and stops before the free lines, which gives 70 names in rank
// order.
std::vector<std::string> Crimes(const std::vector<std::string>& lines)
{
    std::vector<std::string> crimes;
    for (int rank = 1; rank <= kRanks; ++rank) {
        const auto first = BlockStart(lines, rank) + 1;
        crimes.insert(crimes.end(), first, first + kCrimesPerRank);
    }
    return crimes;
}

class CrimeDat : public ::testing::TestWithParam<SampleCase> { };

TEST_P(CrimeDat, HasOneHundredLinesEachEndedByCrLf)
{
    const std::string bytes = CatalogueBytes(GetParam());
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(RawLines(GetParam()).size(), 100u);
    // The count alone would not prove this, since RawLines also counts a last line that has no
    // end.
    EXPECT_TRUE(bytes.ends_with("\r\n"));
    for (const std::string& line : RawLines(GetParam())) {
        // A lone CR or LF does not split a line in RawLines, so it shows up here.
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
    }
}

TEST_P(CrimeDat, DecodesWithoutUndefinedBytesOrAmpersands)
{
    const std::string bytes = CatalogueBytes(GetParam());
    // U+FFFD in the decoded text marks a byte that has no character in the code page.
    EXPECT_EQ(DecodeCp1257(bytes).find("\uFFFD"), std::string::npos);
    EXPECT_EQ(bytes.find('&'), std::string::npos);
}

TEST_P(CrimeDat, EveryBlockHasTitleSevenCrimesAndTwoFreeLines)
{
    const auto lines = DecodedLines(GetParam());
    ASSERT_EQ(lines.size(), 100u);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        // Index 7 is the last crime of rank 1, 8 and 9 are free, and 10 is the next title. The
        // comparison fails both for text on a free line and for a gap among the names.
        const bool freeLine = index % kLinesPerRank >= 8;
        EXPECT_EQ(lines[index].empty(), freeLine) << "line " << index + 1;
    }
}

TEST_P(CrimeDat, TitlesRiseFromTheLowestToTheTopAndDiffer)
{
    const auto lines = DecodedLines(GetParam());
    ASSERT_EQ(lines.size(), 100u);
    EXPECT_EQ(Title(lines, 1), GetParam().lowestTitle);
    EXPECT_EQ(Title(lines, kRanks), GetParam().topTitle);
    std::set<std::string> titles;
    for (int rank = 1; rank <= kRanks; ++rank) {
        titles.insert(Title(lines, rank));
    }
    // The set drops repeated titles, so its size reaches ten only if they all differ.
    EXPECT_EQ(titles.size(), static_cast<std::size_t>(kRanks));
}

TEST_P(CrimeDat, CrimeNamesDifferAndFitTheCaption)
{
    const auto lines = DecodedLines(GetParam());
    ASSERT_EQ(lines.size(), 100u);
    const auto crimes = Crimes(lines);
    // Names are compared across all ranks, so a crime may not return at a higher rank either.
    EXPECT_EQ(std::set<std::string>(crimes.begin(), crimes.end()).size(), crimes.size());
    for (const std::string& crime : crimes) {
        EXPECT_LE(DecodeUtf8(crime).size(), kLongestCrime) << crime;
    }
}

// Runs for the Latvian file alone, as the English one need not have these letters. Capitals do not
// count, because the search is for the exact lower-case letter.
TEST(LatvianCrimeDat, UsesLatvianLetters)
{
    const std::string text = DecodeCp1257(CatalogueBytes(kLatvian));
    for (const char* letter : {"ā", "č", "ē", "ģ", "ī", "ķ", "ļ", "ņ", "š", "ū", "ž"}) {
        EXPECT_NE(text.find(letter), std::string::npos) << letter;
    }
}

TEST_P(CrimeDat, EveryRankReadsThroughTheCatalogue)
{
    const auto lines = DecodedLines(GetParam());
    ASSERT_EQ(lines.size(), 100u);
    DirectoryStore files(GetParam().folder, WrittenDataFiles());
    for (int rank = 1; rank <= kRanks; ++rank) {
        const auto first = BlockStart(lines, rank);
        // The expected block is the title and seven crimes, without the two free lines.
        EXPECT_EQ(ReadCatalogueBlock(files, rank), std::vector<std::string>(first, first + 8))
            << "rank " << rank;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CrimeDat, ::testing::Values(kLatvian, kEnglish),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tumsvaldis
